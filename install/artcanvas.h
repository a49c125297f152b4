// Drawing in code for the starter installation: an 8-bit canvas with the
// few primitives the generated sprites need, and its archive writer.
#pragma once

#include "common/fontfile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace art {

constexpr uint8_t kClear = 255; // transparent in sprite archives

// Named colours of the generated palette.
enum Colour : uint8_t {
    kBlack = 0,
    kDarkGrey = 1,
    kGrey = 2,
    kLightGrey = 3,
    kWhite = 4,
    kDarkRed = 5,
    kRed = 6,
    kDarkGreen = 7,
    kGreen = 8,
    kDarkBlue = 9,
    kTextWhite = 10,
    kButtonInk = 11,
    kOrange = 12,
    kValueYellow = 13,
    kHoverInk = 14,
    kLabelCyan = 15,
    kRampGreen = 16, // 16 shades each, dark to light
    kRampBrown = 32,
    kRampGrey = 48,
    kRampRed = 64,
    kRampBlue = 80,
    kRampKhaki = 96,
};

// A small deterministic generator, so that every build draws the same art.
struct Dice {
    uint32_t s;
    explicit Dice(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    int operator()(int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) % uint32_t(n));
    }
};

struct Canvas {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    Canvas(int width, int height, uint8_t fill = kClear)
        : w(width), h(height), px(std::size_t(width) * height, fill) {}
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[std::size_t(y) * w + x] = c;
    }
    uint8_t Get(int x, int y) const { return px[std::size_t(y) * w + x]; }
    void Fill(int x0, int y0, int x1, int y1, uint8_t c); // inclusive corners
    void Frame(int x0, int y0, int x1, int y1, uint8_t c);
    void Line(int x0, int y0, int x1, int y1, uint8_t c);
    void Disc(int cx, int cy, int r, uint8_t c);
    void Circle(int cx, int cy, int r, uint8_t c);
    // A raised (or sunken) bevelled box over the whole canvas area given.
    void Bevel(int x0, int y0, int x1, int y1, uint8_t face, uint8_t light, uint8_t dark,
               bool sunken = false);
    // Text in a lettering (a font read from its textual source): the ink of
    // each glyph in colour c, the glyph cells' top left at (x, y).
    void Text(int x, int y, const char* text, uint8_t c, const zr::FontSource& lettering);
    // The text centred on the box (x0, y0)-(x1, y1) by its width and by the
    // rows its ink covers, so captions sit in the middle whatever their case.
    void TextCentred(int x0, int y0, int x1, int y1, const char* text, uint8_t c,
                     const zr::FontSource& lettering);
    static int TextWidth(const char* text, const zr::FontSource& lettering);
    // A seven-segment digit in a box of w x h.
    void SevenSegment(int x, int y, int w, int h, int digit, uint8_t on, uint8_t off);
};

// A filled polygon, by rows through the middles of its pixels (even-odd
// where its edges cross).
void FillPolygon(Canvas& c, const std::vector<std::pair<double, double>>& pts, uint8_t colour);

// A small unit counter in button pictures: an 8 x 6 box of the fill colour
// framed in black, its top left at (x, y).
void UnitCounter(Canvas& c, int x, int y, uint8_t fill);

// Writes the canvases as a sprite archive, one image each (255 transparent);
// false with the error text when it cannot.
bool WriteCanvasArchive(const std::filesystem::path& file, const std::vector<Canvas>& frames,
                        std::string& error);

} // namespace art

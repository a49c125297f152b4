#include "install/artcanvas.h"

#include "common/shapefile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace art {

namespace {

// 3 x 5 dot glyphs: five rows of three bits, the high bit on the left.
struct Glyph {
    char c;
    uint8_t rows[5];
};
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {'?', {7, 1, 2, 0, 2}},
    {'<', {1, 2, 4, 2, 1}}, {'>', {4, 2, 1, 2, 4}}, {'/', {1, 1, 2, 4, 4}}, {' ', {0, 0, 0, 0, 0}},
};

const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

} // namespace

void Canvas::Fill(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
            Set(x, y, c);
}

void Canvas::Frame(int x0, int y0, int x1, int y1, uint8_t c) {
    Line(x0, y0, x1, y0, c);
    Line(x0, y1, x1, y1, c);
    Line(x0, y0, x0, y1, c);
    Line(x1, y0, x1, y1, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::Disc(int cx, int cy, int r, uint8_t c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) Set(cx + x, cy + y, c);
}

void Canvas::Circle(int cx, int cy, int r, uint8_t c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            int d = x * x + y * y;
            if (d <= r * r && d > (r - 1) * (r - 1)) Set(cx + x, cy + y, c);
        }
}

void Canvas::Bevel(int x0, int y0, int x1, int y1, uint8_t face, uint8_t light, uint8_t dark,
                   bool sunken) {
    Fill(x0, y0, x1, y1, face);
    const uint8_t tl = sunken ? dark : light, br = sunken ? light : dark;
    for (int k = 0; k < 2; ++k) {
        Line(x0 + k, y0 + k, x1 - k, y0 + k, tl);
        Line(x0 + k, y0 + k, x0 + k, y1 - k, tl);
        Line(x0 + k, y1 - k, x1 - k, y1 - k, br);
        Line(x1 - k, y0 + k, x1 - k, y1 - k, br);
    }
    Frame(x0, y0, x1, y1, kBlack);
}

void Canvas::Text(int x, int y, const char* text, uint8_t c, int scale) {
    for (const char* p = text; *p; ++p) {
        const Glyph* g = FindGlyph(*p);
        if (g)
            for (int r = 0; r < 5; ++r)
                for (int b = 0; b < 3; ++b)
                    if (g->rows[r] & (4 >> b))
                        Fill(x + b * scale, y + r * scale, x + b * scale + scale - 1,
                             y + r * scale + scale - 1, c);
        x += 4 * scale;
    }
}

int Canvas::TextWidth(const char* text, int scale) {
    int n = int(std::strlen(text));
    return n > 0 ? n * 4 * scale - scale : 0;
}

void Canvas::SevenSegment(int x, int y, int sw, int sh, int digit, uint8_t on, uint8_t off) {
    // Segments a..g: top, upper right, lower right, bottom, lower left,
    // upper left, middle.
    static const uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const uint8_t mask = digit >= 0 && digit <= 9 ? kSegments[digit] : 0;
    const int t = std::max(2, sw / 6), mid = y + sh / 2;
    auto seg = [&](int bit, int x0, int y0, int x1, int y1) {
        Fill(x0, y0, x1, y1, (mask & (1 << bit)) ? on : off);
    };
    seg(0, x + t, y, x + sw - 1 - t, y + t - 1);
    seg(1, x + sw - t, y + t, x + sw - 1, mid - 1);
    seg(2, x + sw - t, mid + 1, x + sw - 1, y + sh - 1 - t);
    seg(3, x + t, y + sh - t, x + sw - 1 - t, y + sh - 1);
    seg(4, x, mid + 1, x + t - 1, y + sh - 1 - t);
    seg(5, x, y + t, x + t - 1, mid - 1);
    seg(6, x + t, mid - t / 2, x + sw - 1 - t, mid - t / 2 + t - 1);
}

bool WriteCanvasArchive(const std::filesystem::path& file, const std::vector<Canvas>& frames,
                        std::string& error) {
    std::vector<zr::ShapeFrame> out;
    out.reserve(frames.size());
    for (const Canvas& c : frames)
        out.push_back(zr::EncodeShapeFrame(c.px.data(), c.w, c.h));
    return zr::WriteShapeArchive(file, out, {}, error);
}

} // namespace art

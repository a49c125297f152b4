/*
 * Rasterises shapes and lettering into a canvas of palette indices and turns finished canvases
 * into a sprite archive. Pixels are written through Canvas::Set, which drops those outside the
 * canvas, so a shape may hang over an edge; the compound shapes are built from Fill and Line.
 * Later drawing covers earlier drawing, so the order of calls decides what shows. Text is drawn
 * and measured from the same glyph widths, which keeps centred captions in step with what is
 * painted.
 */
#include "install/artcanvas.h"

#include "common/shapefile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

namespace {

// The width of a character's glyph; 0 for a character the lettering lacks.
int WidthOf(const zr::FontSource& l, char ch) {
    // A plain char may be signed; without the cast a letter above 127 would give a negative index.
    const int c = static_cast<unsigned char>(ch);
    if (c >= zr::kFontGlyphs || l.widths[c] <= 0) return 0;
    // A glyph whose bitmap is shorter than width times height counts as lacking, so ForEachInk can
    // index its pixels without a check of its own.
    const bool whole = l.bitmaps[c].size() >= std::size_t(l.widths[c] * l.glyphHeight);
    return whole ? l.widths[c] : 0;
}

// Calls ink(x, row) for each ink pixel of the text, x counted from its left.
template <typename Ink> void ForEachInk(const zr::FontSource& l, const char* text, Ink ink) {
    int x = 0;
    for (const char* p = text; *p; ++p) {
        const int w = WidthOf(l, *p);
        // The remainder only keeps the subscript in range: a character past the table has width 0,
        // and the glyph picked for it is not read.
        const std::vector<uint8_t>& g = l.bitmaps[static_cast<unsigned char>(*p) % zr::kFontGlyphs];
        for (int r = 0; r < l.glyphHeight && w > 0; ++r)
            for (int b = 0; b < w; ++b)
                if (g[std::size_t(r * w + b)] == zr::kFontInk) ink(x + b, r);
        x += w;
    }
}

} // namespace

void Canvas::Fill(int x0, int y0, int x1, int y1, uint8_t c) {
    // The corners are clipped before the loops, so a huge box costs no more than the canvas;
    // corners given in the wrong order paint nothing.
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

// Bresenham's line in whole numbers, both ends included, in any direction. From (0, 0) to (3, 1)
// it sets (0, 0), (1, 0), (2, 1) and (3, 1).
void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        // Taken once for both tests, because the first may change err; when both pass, the step is
        // diagonal.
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
            // The ring lies between the circles of radius r - 1 and r: for r = 3 the squared
            // distances 5 to 9. A radius of 0 draws nothing, while Disc sets one pixel.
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
    // Drawn last, over the outer edges of k = 0; the light and dark that stay visible are those of
    // k = 1.
    Frame(x0, y0, x1, y1, kBlack);
}

void FillPolygon(Canvas& c, const std::vector<std::pair<double, double>>& pts, uint8_t colour) {
    // With no points these bounds leave no rows to visit.
    double top = c.h, bottom = -1;
    for (auto [x, y] : pts)
        top = std::min(top, y), bottom = std::max(bottom, y);
    for (int y = std::max(0, int(std::floor(top))); y <= std::min(c.h - 1, int(std::ceil(bottom)));
         ++y) {
        std::vector<double> xs;
        const double sy = y + 0.5;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto [x0, y0] = pts[i];
            const auto [x1, y1] = pts[(i + 1) % pts.size()];
            // The half-open test counts a corner lying on the row once where the outline passes
            // through it, and skips level edges, so y1 - y0 is not 0 here.
            if ((y0 <= sy) != (y1 <= sy)) xs.push_back(x0 + (sy - y0) * (x1 - x0) / (y1 - y0));
        }
        std::sort(xs.begin(), xs.end());
        // Pixels whose middles lie between a pair of crossings are painted: 1.2 and 4.6 give x = 1
        // to 4.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x)
                c.Set(x, y, colour);
    }
}

void Canvas::Text(int x, int y, const char* text, uint8_t c, const zr::FontSource& lettering) {
    ForEachInk(lettering, text, [&](int dx, int row) { Set(x + dx, y + row, c); });
}

void Canvas::TextCentred(int x0, int y0, int x1, int y1, const char* text, uint8_t c,
                         const zr::FontSource& lettering) {
    // The rows the text's ink covers within its glyph cells.
    int top = lettering.glyphHeight, bottom = -1;
    ForEachInk(lettering, text, [&](int, int row) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    });
    // Without ink, as for an empty text, there are no rows to centre.
    if (bottom < 0) return;
    const int x = x0 + (x1 - x0 + 1 - TextWidth(text, lettering)) / 2;
    // In a box of rows 0 to 19, ink in glyph rows 2 to 8 gives y = 6 - 2 = 4, and the ink lands on
    // rows 6 to 12.
    const int y = y0 + (y1 - y0 + 1 - (bottom - top + 1)) / 2 - top;
    Text(x, y, text, c, lettering);
}

int Canvas::TextWidth(const char* text, const zr::FontSource& lettering) {
    int w = 0;
    for (const char* p = text; *p; ++p)
        w += WidthOf(lettering, *p);
    return w;
}

void Canvas::SevenSegment(int x, int y, int sw, int sh, int digit, uint8_t on, uint8_t off) {
    // Segments a..g: top, upper right, lower right, bottom, lower left,
    // upper left, middle.
    static const uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // A digit outside 0 to 9 lights nothing, which draws a blank display.
    const uint8_t mask = digit >= 0 && digit <= 9 ? kSegments[digit] : 0;
    const int t = std::max(2, sw / 6), mid = y + sh / 2;
    auto seg = [&](int bit, int x0, int y0, int x1, int y1) {
        // Unlit segments are painted too, so a new digit replaces the one drawn there before.
        Fill(x0, y0, x1, y1, (mask & (1 << bit)) ? on : off);
    };
    // Horizontal segments leave t columns free at each side for the vertical ones, so the two
    // kinds share no pixel.
    seg(0, x + t, y, x + sw - 1 - t, y + t - 1);
    seg(1, x + sw - t, y + t, x + sw - 1, mid - 1);
    seg(2, x + sw - t, mid + 1, x + sw - 1, y + sh - 1 - t);
    seg(3, x + t, y + sh - t, x + sw - 1 - t, y + sh - 1);
    seg(4, x, mid + 1, x + t - 1, y + sh - 1 - t);
    seg(5, x, y + t, x + t - 1, mid - 1);
    seg(6, x + t, mid - t / 2, x + sw - 1 - t, mid - t / 2 + t - 1);
}

void UnitCounter(Canvas& c, int x, int y, uint8_t fill) {
    c.Fill(x, y, x + 7, y + 5, fill);
    c.Frame(x, y, x + 7, y + 5, kBlack);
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

#include "platform/gfx.h"

#include "common/fontfile.h"
#include "common/ilbm.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

zr::PaletteEntry gGfxPalette[256] = {};

namespace {

// The tiles of a window that keeps its drawn parts, across and down.
int32_t TileColumns(const GfxWindow* window) {
    return (window->width + kGfxDrawnTile - 1) / kGfxDrawnTile;
}
int32_t TileRows(const GfxWindow* window) {
    return (window->height + kGfxDrawnTile - 1) / kGfxDrawnTile;
}

// A pane with its clip rectangle worked out once, for drawing that sets or
// reads many single pixels (lines, ellipses, glyphs, pictures).
class ClippedPane {
  public:
    explicit ClippedPane(const GfxPane* pane) {
        if (!GfxClipRect(pane, x0_, y0_, x1_, y1_)) return;
        if (!pane->window->drawnTiles.empty()) tiles_ = pane->window->drawnTiles.data();
        if (!pane->window->watchedTiles.empty()) watched_ = pane->window->watchedTiles.data();
        if (tiles_ || watched_) tileColumns_ = std::size_t(TileColumns(pane->window));
        pixels_ = pane->window->pixels.data();
        width_ = pane->window->width;
        originX_ = pane->x0;
        originY_ = pane->y0;
    }
    // The window byte of pane point (x, y), null when it is clipped away.
    uint8_t* At(int32_t x, int32_t y) const {
        const int64_t wx = int64_t(originX_) + x, wy = int64_t(originY_) + y;
        if (!pixels_ || wx < x0_ || wx > x1_ || wy < y0_ || wy > y1_) return nullptr;
        return pixels_ + wy * width_ + wx;
    }
    // True when pane point (x, y) can be drawn.
    bool Inside(int32_t x, int32_t y) const { return At(x, y) != nullptr; }
    // Sets pane point (x, y), which can be drawn, marking its tile unless it
    // is the tile `last` (the tile of the point set before), as Set does.
    void SetInside(int32_t x, int32_t y, uint8_t v, std::size_t& last) const {
        const int64_t wx = int64_t(originX_) + x, wy = int64_t(originY_) + y;
        pixels_[wy * width_ + wx] = v;
        if (!tiles_ && !watched_) return;
        const std::size_t tile =
            std::size_t(wy) / kGfxDrawnTile * tileColumns_ + std::size_t(wx) / kGfxDrawnTile;
        if (tile == last) return;
        if (tiles_) tiles_[tile] = 1;
        if (watched_) watched_[tile] = 1;
        last = tile;
    }
    // The part of a w x h box with its top left at pane point (x, y) that
    // can be drawn, as offsets into the box (columns i0..i1, rows j0..j1);
    // false when none of it can.
    bool Cut(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& i0, int32_t& j0, int32_t& i1,
             int32_t& j1) const {
        if (!pixels_ || w <= 0 || h <= 0) return false;
        const int64_t wx = int64_t(originX_) + x, wy = int64_t(originY_) + y;
        i0 = int32_t(std::max<int64_t>(0, x0_ - wx));
        j0 = int32_t(std::max<int64_t>(0, y0_ - wy));
        i1 = int32_t(std::min<int64_t>(w - 1, x1_ - wx));
        j1 = int32_t(std::min<int64_t>(h - 1, y1_ - wy));
        return i0 <= i1 && j0 <= j1;
    }
    void Set(int32_t x, int32_t y, uint8_t v) const {
        uint8_t* p = At(x, y);
        if (!p) return;
        *p = v;
        if (!tiles_ && !watched_) return;
        const std::size_t tile = std::size_t((originY_ + y) / kGfxDrawnTile) * tileColumns_ +
                                 std::size_t((originX_ + x) / kGfxDrawnTile);
        if (tiles_) tiles_[tile] = 1;
        if (watched_) watched_[tile] = 1;
    }

  private:
    uint8_t* tiles_ = nullptr;   // the window's drawn tiles, when it keeps them
    uint8_t* watched_ = nullptr; // its watched tiles, when it is watched
    std::size_t tileColumns_ = 0;
    uint8_t* pixels_ = nullptr;
    int64_t width_ = 0;
    int32_t originX_ = 0, originY_ = 0;
    int32_t x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
};

// Calls plot(x, y) for each point of the line from (x0, y0) to (x1, y1),
// both ends included.
template <typename Plot> void WalkLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Plot plot) {
    int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int32_t err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace

bool GfxClipRect(const GfxPane* pane, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) {
    if (!pane || !pane->window || pane->window->pixels.empty()) return false;
    x0 = std::max(pane->x0, 0);
    y0 = std::max(pane->y0, 0);
    x1 = std::min(pane->x1, pane->window->width - 1);
    y1 = std::min(pane->y1, pane->window->height - 1);
    if (pane->held) {
        x0 = std::max(x0, pane->heldX0);
        y0 = std::max(y0, pane->heldY0);
        x1 = std::min(x1, pane->heldX1);
        y1 = std::min(y1, pane->heldY1);
    }
    return x0 <= x1 && y0 <= y1;
}

void GfxHoldDrawingTo(GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (!pane) return;
    pane->held = true;
    pane->heldX0 = x0;
    pane->heldY0 = y0;
    pane->heldX1 = x1;
    pane->heldY1 = y1;
}

void GfxReleaseDrawing(GfxPane* pane) {
    if (pane) pane->held = false;
}

void GfxKeepDrawnParts(GfxWindow* window) {
    if (!window) return;
    window->drawnTiles.assign(std::size_t(TileColumns(window)) * std::size_t(TileRows(window)), 1);
}

void GfxWatchDrawnParts(GfxWindow* window) {
    if (!window) return;
    window->watchedTiles.assign(std::size_t(TileColumns(window)) * std::size_t(TileRows(window)),
                                1);
}

namespace {

// Marks the tiles under window pixels x0..x1 by y0..y1 (inside the window)
// drawn and watched, where the window keeps them.
void MarkTiles(GfxWindow* window, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const std::size_t columns = std::size_t(TileColumns(window));
    const std::size_t c0 = std::size_t(x0) / kGfxDrawnTile;
    const std::size_t n = std::size_t(x1) / kGfxDrawnTile - c0 + 1;
    const std::size_t r0 = std::size_t(y0) / kGfxDrawnTile, r1 = std::size_t(y1) / kGfxDrawnTile;
    for (std::vector<uint8_t>* tiles : {&window->drawnTiles, &window->watchedTiles}) {
        if (tiles->empty()) continue;
        uint8_t* row = tiles->data() + r0 * columns + c0;
        // Most drawings (a tile, a sprite) cover one or two tiles across.
        for (std::size_t r = r0; r <= r1; ++r, row += columns)
            if (n <= 2)
                row[0] = row[n - 1] = 1;
            else
                std::memset(row, 1, n);
    }
}

} // namespace

void GfxMarkDrawn(GfxWindow* window, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (!window || (window->drawnTiles.empty() && window->watchedTiles.empty())) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, window->width - 1);
    y1 = std::min(y1, window->height - 1);
    if (x0 > x1 || y0 > y1) return;
    MarkTiles(window, x0, y0, x1, y1);
}

namespace {

void TakeBoxes(const GfxWindow* window, std::vector<uint8_t>& tiles,
               std::vector<zr::ScreenBox>& boxes) {
    boxes.clear();
    if (!window || tiles.empty()) return;
    const int32_t columns = TileColumns(window), rows = TileRows(window);
    // Each row's runs of drawn tiles; a run that spans the same columns as a
    // box ending on the row above lengthens that box. The lists are kept
    // from call to call: a present takes boxes many times a second. The
    // drawn tiles are sought across the rows at once: most rows of a
    // present hold none.
    static std::vector<std::size_t> open, next;
    open.clear();
    next.clear();
    uint8_t* all = tiles.data();
    const std::size_t total = std::size_t(columns) * std::size_t(rows);
    int32_t current = -1; // the row whose boxes `next` holds
    for (std::size_t at = 0; at < total;) {
        const void* drawn = std::memchr(all + at, 1, total - at);
        if (!drawn) break;
        at = std::size_t(static_cast<const uint8_t*>(drawn) - all);
        const int32_t r = int32_t(at / std::size_t(columns)),
                      c = int32_t(at % std::size_t(columns));
        if (r != current) {
            // The boxes ending on the row above stay open only on the row
            // right below it.
            if (r == current + 1)
                open.swap(next);
            else
                open.clear();
            next.clear();
            current = r;
        }
        uint8_t* row = all + std::size_t(r) * std::size_t(columns);
        int32_t end = c;
        while (end < columns && row[end])
            row[end++] = 0;
        const zr::ScreenBox box{c * kGfxDrawnTile, r * kGfxDrawnTile,
                                std::min(end * kGfxDrawnTile, window->width),
                                std::min((r + 1) * kGfxDrawnTile, window->height)};
        const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
            return boxes[i].x0 == box.x0 && boxes[i].x1 == box.x1;
        });
        if (above != open.end()) {
            boxes[*above].y1 = box.y1;
            next.push_back(*above);
        } else {
            boxes.push_back(box);
            next.push_back(boxes.size() - 1);
        }
        at = std::size_t(r) * std::size_t(columns) + std::size_t(end);
    }
}

} // namespace

void GfxTakeDrawnBoxes(GfxWindow* window, std::vector<zr::ScreenBox>& boxes) {
    boxes.clear();
    if (window) TakeBoxes(window, window->drawnTiles, boxes);
}

std::vector<zr::ScreenBox> GfxTakeDrawnBoxes(GfxWindow* window) {
    std::vector<zr::ScreenBox> boxes;
    GfxTakeDrawnBoxes(window, boxes);
    return boxes;
}

std::vector<zr::ScreenBox> GfxTakeWatchedBoxes(GfxWindow* window) {
    std::vector<zr::ScreenBox> boxes;
    if (window) TakeBoxes(window, window->watchedTiles, boxes);
    return boxes;
}

GfxWindow* GfxCreateWindow(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
    auto* w = new GfxWindow;
    w->width = width;
    w->height = height;
    w->pixels.assign(static_cast<std::size_t>(width) * height, 0);
    return w;
}

void GfxDestroyWindow(GfxWindow* window) {
    delete window;
}

GfxPane* GfxCreatePane(GfxWindow* window, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (!window) return nullptr;
    return new GfxPane{window, x0, y0, x1, y1};
}

void GfxDestroyPane(GfxPane* pane) {
    delete pane;
}

void GfxPrepareWindow(GfxWindow* /*window*/, int32_t /*a*/, int32_t /*b*/) {}

void GfxLockWindow(GfxWindow* window, int32_t /*mode*/) {
    if (window) ++window->locks;
}

void GfxUnlockWindow(GfxWindow* window, int32_t show) {
    if (!window) return;
    if (window->locks > 0) --window->locks;
    if (show == 1) GfxPresent(window);
}

int32_t GfxPaneWidth(const GfxPane* pane) {
    return pane ? pane->x1 - pane->x0 + 1 : 0;
}
int32_t GfxPaneHeight(const GfxPane* pane) {
    return pane ? pane->y1 - pane->y0 + 1 : 0;
}

void GfxFill(const GfxPane* pane, int32_t colour) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    const auto v = static_cast<uint8_t>(colour & 0xFF);
    GfxMarkDrawn(pane->window, x0, y0, x1, y1);
    for (int32_t y = y0; y <= y1; ++y) {
        uint8_t* row = &pane->window->pixels[static_cast<std::size_t>(y) * pane->window->width];
        std::fill(row + x0, row + x1 + 1, v);
    }
}

void GfxSetPixel(const GfxPane* pane, int32_t x, int32_t y, int32_t colour) {
    ClippedPane(pane).Set(x, y, static_cast<uint8_t>(colour));
}

void GfxSetPixelRow(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* values, int32_t n) {
    int32_t x0, y0, x1, y1;
    if (!values || n <= 0 || !GfxClipRect(pane, x0, y0, x1, y1)) return;
    const int64_t wy = int64_t(pane->y0) + y, wx = int64_t(pane->x0) + x;
    if (wy < y0 || wy > y1) return;
    const int64_t from = std::max<int64_t>(wx, x0), to = std::min<int64_t>(wx + n - 1, x1);
    if (from > to) return;
    GfxMarkDrawn(pane->window, int32_t(from), int32_t(wy), int32_t(to), int32_t(wy));
    std::memcpy(&pane->window->pixels[std::size_t(wy) * std::size_t(pane->window->width) +
                                      std::size_t(from)],
                values + (from - wx), std::size_t(to - from + 1));
}

int32_t GfxGetPixel(const GfxPane* pane, int32_t x, int32_t y) {
    const uint8_t* p = ClippedPane(pane).At(x, y);
    return p ? *p : -1;
}

void GfxLine(const GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
    const ClippedPane target(pane);
    const auto v = static_cast<uint8_t>(colour);
    // A line with both ends drawable lies wholly in the clip rectangle: its
    // points need no clipping each.
    if (target.Inside(x0, y0) && target.Inside(x1, y1)) {
        std::size_t last = SIZE_MAX;
        WalkLine(x0, y0, x1, y1, [&](int32_t x, int32_t y) { target.SetInside(x, y, v, last); });
        return;
    }
    WalkLine(x0, y0, x1, y1, [&](int32_t x, int32_t y) { target.Set(x, y, v); });
}

void GfxEllipse(const GfxPane* pane, int32_t cx, int32_t cy, int32_t rx, int32_t ry,
                int32_t colour) {
    if (rx < 0 || ry < 0) return;
    const ClippedPane target(pane);
    const auto v = static_cast<uint8_t>(colour);
    auto plot4 = [&](int32_t x, int32_t y) {
        target.Set(cx + x, cy + y, v);
        target.Set(cx - x, cy + y, v);
        target.Set(cx + x, cy - y, v);
        target.Set(cx - x, cy - y, v);
    };
    // Midpoint ellipse in 64-bit to keep large radii exact.
    int64_t a2 = int64_t(rx) * rx, b2 = int64_t(ry) * ry;
    int64_t x = 0, y = ry;
    int64_t px = 0, py = 2 * a2 * y;
    int64_t p = b2 - a2 * ry + a2 / 4;
    while (px < py) {
        plot4(int32_t(x), int32_t(y));
        ++x;
        px += 2 * b2;
        if (p < 0)
            p += b2 + px;
        else {
            --y;
            py -= 2 * a2;
            p += b2 + px - py;
        }
    }
    p = b2 * (2 * x + 1) * (2 * x + 1) / 4 + a2 * (y - 1) * (y - 1) - a2 * b2;
    while (y >= 0) {
        plot4(int32_t(x), int32_t(y));
        --y;
        py -= 2 * a2;
        if (p > 0)
            p += a2 - py;
        else {
            ++x;
            px += 2 * b2;
            p += a2 - py + px;
        }
    }
}

void GfxCopy(const GfxPane* source, int32_t sx, int32_t sy, const GfxPane* target, int32_t tx,
             int32_t ty, int32_t key) {
    int32_t sx0, sy0, sx1, sy1, tx0, ty0, tx1, ty1;
    if (!GfxClipRect(source, sx0, sy0, sx1, sy1) || !GfxClipRect(target, tx0, ty0, tx1, ty1))
        return;
    // Offsets i, j of the target pane's size whose source and target pixels
    // both lie inside their clipped rectangles.
    const int32_t srcX = source->x0 + sx, srcY = source->y0 + sy;
    const int32_t dstX = target->x0 + tx, dstY = target->y0 + ty;
    int32_t i0 = std::max({0, sx0 - srcX, tx0 - dstX});
    int32_t j0 = std::max({0, sy0 - srcY, ty0 - dstY});
    int32_t i1 = std::min({GfxPaneWidth(target) - 1, sx1 - srcX, tx1 - dstX});
    int32_t j1 = std::min({GfxPaneHeight(target) - 1, sy1 - srcY, ty1 - dstY});
    if (i0 > i1 || j0 > j1) return;
    GfxMarkDrawn(target->window, dstX + i0, dstY + j0, dstX + i1, dstY + j1);
    const std::size_t n = std::size_t(i1 - i0 + 1);
    // Row by row from the top, from the first rows' starts.
    const std::size_t sourceStride = std::size_t(source->window->width),
                      targetStride = std::size_t(target->window->width);
    const uint8_t* sourceRow = source->window->pixels.data() +
                               std::size_t(srcY + j0) * sourceStride + std::size_t(srcX + i0);
    uint8_t* targetRow = target->window->pixels.data() + std::size_t(dstY + j0) * targetStride +
                         std::size_t(dstX + i0);
    for (std::size_t row = 0; row <= std::size_t(j1 - j0); ++row) {
        const uint8_t* s = sourceRow + row * sourceStride;
        uint8_t* t = targetRow + row * targetStride;
        if (key < 0) {
            std::memmove(t, s, n);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i)
            if (s[i] != key) t[i] = s[i];
    }
}

namespace {

// The pixels of a glyph other than its most common value (its background,
// which the text tables draw as nothing), kept for the glyphs drawn lately
// and known again by a copy of all their pixels: such a glyph is drawn by
// its lettering alone rather than by every pixel of its box.
struct GlyphLettering {
    const uint8_t* font = nullptr;
    int32_t c = -1, width = 0, height = 0;
    std::vector<uint8_t> pixels; // the glyph's pixels when it was kept
    uint8_t background = 0;
    std::vector<uint16_t> at;       // the other pixels, row j and column i as j << 8 | i
    std::vector<uint8_t> value;     // their glyph values
    std::vector<uint32_t> rowStart; // where row j's pixels start in `at`, for j = 0 .. height
};

// The lettering of glyph c of the font, null when its box is too large to
// keep (more than 256 pixels either way).
const GlyphLettering* LetteringOf(GfxFont font, int32_t c, const zr::FontGlyph& g) {
    constexpr int32_t kMostSide = 256;
    if (g.width > kMostSide || g.height > kMostSide) return nullptr;
    thread_local GlyphLettering kept[256];
    GlyphLettering* const lately = kept;
    GlyphLettering& k =
        lately[(std::size_t(c) ^ (reinterpret_cast<uintptr_t>(font.data) >> 4)) & 255];
    const std::size_t n = std::size_t(g.width) * std::size_t(g.height);
    if (k.font == font.data && k.c == c && k.width == g.width && k.height == g.height &&
        std::memcmp(k.pixels.data(), g.pixels, n) == 0)
        return &k;
    k.font = font.data;
    k.c = c;
    k.width = g.width;
    k.height = g.height;
    k.pixels.assign(g.pixels, g.pixels + n);
    std::size_t counts[256] = {};
    for (const uint8_t v : k.pixels)
        ++counts[v];
    k.background = uint8_t(std::max_element(std::begin(counts), std::end(counts)) - counts);
    k.at.clear();
    k.value.clear();
    k.rowStart.clear();
    for (int32_t j = 0; j < g.height; ++j) {
        k.rowStart.push_back(uint32_t(k.at.size()));
        for (int32_t i = 0; i < g.width; ++i)
            if (const uint8_t v = k.pixels[std::size_t(j) * std::size_t(g.width) + std::size_t(i)];
                v != k.background) {
                k.at.push_back(uint16_t(j << 8 | i));
                k.value.push_back(v);
            }
    }
    k.rowStart.push_back(uint32_t(k.at.size()));
    return &k;
}

// Draws the lettering of a glyph no wider than a tile with its top left at
// window point (wx, wy), through `table`, rows j0..j1 and columns i0..i1 of
// it. Its pixels set in the rows of one row of tiles lie in at most two
// tiles, those of the leftmost and the rightmost of them, which are the
// tiles marked: the marks are those of setting each pixel.
void DrawNarrowLettering(GfxWindow* window, int32_t wx, int32_t wy, const GlyphLettering& k,
                         const uint8_t* table, int32_t i0, int32_t j0, int32_t i1, int32_t j1) {
    const std::size_t width = std::size_t(window->width);
    uint8_t* tiles = window->drawnTiles.empty() ? nullptr : window->drawnTiles.data();
    uint8_t* watched = window->watchedTiles.empty() ? nullptr : window->watchedTiles.data();
    const std::size_t columns = std::size_t(TileColumns(window));
    uint8_t* const pixels = window->pixels.data();
    // The row of tiles of the pixels set since the last marking, and their
    // leftmost and rightmost column.
    std::size_t tileRow = SIZE_MAX;
    int32_t left = 0, right = -1;
    const auto mark = [&] {
        if (right < 0 || (!tiles && !watched)) return;
        const std::size_t r = tileRow * columns;
        for (const std::size_t t : {r + std::size_t(wx + left) / kGfxDrawnTile,
                                    r + std::size_t(wx + right) / kGfxDrawnTile}) {
            if (tiles) tiles[t] = 1;
            if (watched) watched[t] = 1;
        }
    };
    for (std::size_t e = k.rowStart[std::size_t(j0)], end = k.rowStart[std::size_t(j1) + 1];
         e < end; ++e) {
        const uint8_t v = table[k.value[e]];
        const int32_t i = k.at[e] & 255, j = k.at[e] >> 8;
        if (v == 255 || i < i0 || i > i1) continue;
        pixels[std::size_t(wy + j) * width + std::size_t(wx + i)] = v;
        if (const std::size_t row = std::size_t(wy + j) / kGfxDrawnTile; row != tileRow) {
            mark();
            tileRow = row;
            left = right = i;
        } else {
            left = std::min(left, i);
            right = std::max(right, i);
        }
    }
    mark();
}

} // namespace

void GfxDrawChar(const GfxPane* pane, int32_t x, int32_t y, GfxFont font, int32_t c,
                 const uint8_t* table) {
    zr::FontGlyph g;
    if (!table || !zr::FontGetGlyph(font.data, font.size, c, g)) return;
    // Only the rows and columns of the glyph inside the clip rectangle are
    // drawn.
    const ClippedPane target(pane);
    int32_t i0, j0, i1, j1;
    if (!target.Cut(x, y, g.width, g.height, i0, j0, i1, j1)) return;
    std::size_t last = SIZE_MAX;
    const auto draw = [&](int32_t i, int32_t j) {
        if (const uint8_t v =
                table[g.pixels[std::size_t(j) * std::size_t(g.width) + std::size_t(i)]];
            v != 255)
            target.SetInside(x + i, y + j, v, last);
    };
    // Where the table draws the glyph's background as nothing, its
    // lettering is all there is to draw.
    const GlyphLettering* lettering = LetteringOf(font, c, g);
    if (lettering && table[lettering->background] == 255) {
        if (g.width <= kGfxDrawnTile) {
            DrawNarrowLettering(pane->window, pane->x0 + x, pane->y0 + y, *lettering, table, i0, j0,
                                i1, j1);
            return;
        }
        for (const uint16_t a : lettering->at) {
            const int32_t i = a & 255, j = a >> 8;
            if (i >= i0 && i <= i1 && j >= j0 && j <= j1) draw(i, j);
        }
        return;
    }
    for (int32_t j = j0; j <= j1; ++j)
        for (int32_t i = i0; i <= i1; ++i)
            draw(i, j);
}

int32_t GfxCharWidth(GfxFont font, int32_t c) {
    zr::FontGlyph g;
    return zr::FontGetGlyph(font.data, font.size, c, g) ? g.width : 0;
}

int32_t GfxFontLineHeight(GfxFont font) {
    zr::FontHeader h;
    return zr::FontReadHeader(font.data, font.size, h) ? h.lineHeight : 0;
}

int32_t GfxFontBackground(GfxFont font) {
    zr::FontHeader h;
    return zr::FontReadHeader(font.data, font.size, h) ? h.background : 0;
}

int32_t GfxPictureSize(const uint8_t* picture, std::size_t size) {
    zr::IlbmInfo info;
    if (!zr::IlbmReadInfo(picture, size, info)) return 0;
    return info.width * 65536 + info.height;
}

bool GfxPicturePalette(const uint8_t* picture, std::size_t size, zr::PaletteEntry* table) {
    zr::IlbmInfo info;
    if (!zr::IlbmReadInfo(picture, size, info)) return false;
    for (int i = 0; i < 256; ++i)
        table[i] = info.palette[i];
    return true;
}

void GfxDrawPicture(const GfxPane* pane, const uint8_t* picture, std::size_t size) {
    std::vector<uint8_t> pixels;
    zr::IlbmInfo info;
    if (!zr::IlbmDecode(picture, size, info, pixels)) return;
    const ClippedPane target(pane);
    for (int32_t y = 0; y < info.height; ++y)
        for (int32_t x = 0; x < info.width; ++x)
            target.Set(x, y, pixels[static_cast<std::size_t>(y) * info.width + x]);
}

void GfxSetPaletteEntry(int32_t index, const uint8_t rgb[3], int32_t /*unused*/) {
    if (index < 0 || index > 255 || !rgb) return;
    gGfxPalette[index] = {rgb[0], rgb[1], rgb[2]};
}

void GfxPresent(const GfxWindow* window) {
    if (!window || window->pixels.empty() || !zr::HasBackend()) return;
    zr::Backend().Present(window->pixels.data(), window->width, window->height, window->width,
                          gGfxPalette);
}

void GfxPresentBoxes(const GfxWindow* window, const std::vector<zr::ScreenBox>& boxes) {
    if (!window || window->pixels.empty() || !zr::HasBackend()) return;
    zr::Backend().PresentBoxes(window->pixels.data(), window->width, window->height, window->width,
                               gGfxPalette, boxes);
}

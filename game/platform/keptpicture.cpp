/*
 * Spares a repeated drawing when the window still shows what the last full one left. A caller asks
 * Holds first: on true it calls MarkAgain, on false it puts its drawing between BeginDrawing and
 * EndDrawing, which record the marked tiles and the pixels of their bounding box. With the check
 * on, Holds answers false even for a match but leaves wouldHold_ set, so EndDrawing compares the
 * new drawing with the kept one instead of keeping it.
 */
#include "platform/keptpicture.h"

#include "common/checkswitch.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

KeptPanelCounts gKeptPanelCounts;

namespace {

CheckSwitch gChecked("ZR_PANEL_CHECK");

// The flags a drawing set, with the window's own flags put back under them.
void TakeMarks(std::vector<uint8_t>& flags, const std::vector<uint8_t>& before,
               std::vector<uint32_t>& marks) {
    marks.clear();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The index is noted before the old flag is merged in, so the list holds only what this
        // drawing set, in ascending order.
        if (flags[i]) marks.push_back(uint32_t(i));
        if (i < before.size()) flags[i] = uint8_t(flags[i] | before[i]);
    }
}

// Stands the flags aside, cleared, for a drawing to set.
void ClearForDrawing(std::vector<uint8_t>& flags, std::vector<uint8_t>& before) {
    before = flags;
    std::fill(flags.begin(), flags.end(), uint8_t(0));
}

// Rounds up, so a tile cut off by the right edge still counts as a column; a window one pixel
// wider than a tile has two.
int32_t TileColumns(const GfxWindow* window) {
    return (window->width + kGfxDrawnTile - 1) / kGfxDrawnTile;
}

// The box of window pixels under the marked tiles; empty (x1 < x0) when
// none is marked.
void MarkedBox(const GfxWindow* window, const std::vector<uint32_t>& drawn,
               const std::vector<uint32_t>& watched, int32_t& x0, int32_t& y0, int32_t& x1,
               int32_t& y1) {
    const int32_t columns = TileColumns(window);
    x0 = y0 = INT32_MAX;
    x1 = y1 = -1;
    for (const std::vector<uint32_t>* marks : {&drawn, &watched})
        for (uint32_t t : *marks) {
            const int32_t c = int32_t(t) % columns, r = int32_t(t) / columns;
            x0 = std::min(x0, c * kGfxDrawnTile);
            y0 = std::min(y0, r * kGfxDrawnTile);
            // Tiles on the right and bottom edges can reach past the window, so the far corner is
            // clipped; x1 and y1 are inclusive.
            x1 = std::max(x1, std::min(window->width, (c + 1) * kGfxDrawnTile) - 1);
            y1 = std::max(y1, std::min(window->height, (r + 1) * kGfxDrawnTile) - 1);
        }
}

// The window's pixels x0..x1 by y0..y1, row by row.
std::vector<uint8_t> BoxPixels(const GfxWindow* window, int32_t x0, int32_t y0, int32_t x1,
                               int32_t y1) {
    std::vector<uint8_t> pixels;
    pixels.reserve(std::size_t(x1 - x0 + 1) * std::size_t(y1 - y0 + 1));
    for (int32_t y = y0; y <= y1; ++y) {
        const uint8_t* row =
            &window->pixels[std::size_t(y) * std::size_t(window->width) + std::size_t(x0)];
        pixels.insert(pixels.end(), row, row + (x1 - x0 + 1));
    }
    return pixels;
}

// Whether the window's pixels x0..x1 by y0..y1 are `pixels`, row by row.
bool BoxHolds(const GfxWindow* window, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              const std::vector<uint8_t>& pixels) {
    const std::size_t width = std::size_t(x1 - x0 + 1);
    // The kept rows lie packed at the box's width, while the window's rows are a full window width
    // apart.
    const uint8_t* kept = pixels.data();
    for (int32_t y = y0; y <= y1; ++y, kept += width)
        if (std::memcmp(
                &window->pixels[std::size_t(y) * std::size_t(window->width) + std::size_t(x0)],
                kept, width) != 0)
            return false;
    return true;
}

[[noreturn]] void Differs(const char* what, int32_t x, int32_t y) {
    std::fprintf(stderr, "kept panel picture differs from its drawing: %s at (%d, %d)\n", what, x,
                 y);
    std::abort();
}

} // namespace

bool KeptPanelsChecked() {
    return gChecked.On();
}

void SetKeptPanelsChecked(bool on) {
    gChecked.Set(on);
}

bool KeptPicture::Holds(const GfxWindow* window, const std::string& key) {
    // Reset first, so that a match found by an earlier call cannot make the next EndDrawing
    // compare instead of keep.
    wouldHold_ = false;
    // The window is matched by address only, so its flag counts and size are tested too: MarkAgain
    // indexes the flags with the kept tile numbers and BoxHolds reads the box without clipping. An
    // empty box, as before the first drawing, never matches.
    if (!window || window != window_ || key != key_ || x1_ < x0_ ||
        window->drawnTiles.size() != drawnFlags_ || window->watchedTiles.size() != watchedFlags_ ||
        x1_ >= window->width || y1_ >= window->height)
        return false;
    if (!BoxHolds(window, x0_, y0_, x1_, y1_, pixels_)) return false;
    wouldHold_ = true;
    if (KeptPanelsChecked()) return false;
    ++gKeptPanelCounts.spared;
    return true;
}

// Valid only right after Holds returned true for this window, since the tile numbers are not
// tested against the flag counts here.
void KeptPicture::MarkAgain(GfxWindow* window) const {
    for (uint32_t t : drawn_)
        window->drawnTiles[t] = 1;
    for (uint32_t t : watched_)
        window->watchedTiles[t] = 1;
}

void KeptPicture::BeginDrawing(GfxWindow* window) {
    if (!window) return;
    ++gKeptPanelCounts.drawn;
    ClearForDrawing(window->drawnTiles, drawnBefore_);
    ClearForDrawing(window->watchedTiles, watchedBefore_);
}

void KeptPicture::EndDrawing(GfxWindow* window, const std::string& key) {
    if (!window) return;
    // Copied because TakeMarks overwrites both lists, and the check below needs the earlier ones.
    const std::vector<uint32_t> drawn = drawn_, watched = watched_;
    TakeMarks(window->drawnTiles, drawnBefore_, drawn_);
    TakeMarks(window->watchedTiles, watchedBefore_, watched_);
    if (wouldHold_) {
        wouldHold_ = false;
        // The check: a drawing that was not needed changed nothing.
        if (drawn != drawn_ || watched != watched_) Differs("the tiles it marks", x0_, y0_);
        // The box includes both corners, hence the + 1. With a box from (32, 16) to (95, 47) the
        // width is 64, and pixel (40, 17) is compared with kept byte 1 * 64 + 8 = 72.
        const std::size_t width = std::size_t(x1_ - x0_ + 1);
        for (int32_t y = y0_; y <= y1_; ++y)
            for (int32_t x = x0_; x <= x1_; ++x)
                if (window->pixels[std::size_t(y) * std::size_t(window->width) + std::size_t(x)] !=
                    pixels_[std::size_t(y - y0_) * width + std::size_t(x - x0_)])
                    Differs("a pixel", x, y);
        return;
    }
    // From here on the drawing replaces the kept one; the flag counts are noted so that Holds can
    // tell when the window's flags were resized.
    window_ = window;
    key_ = key;
    drawnFlags_ = window->drawnTiles.size();
    watchedFlags_ = window->watchedTiles.size();
    // The pixels of the tiles marked: a drawing changes no pixel outside them.
    MarkedBox(window, drawn_, watched_, x0_, y0_, x1_, y1_);
    pixels_.clear();
    if (x1_ < x0_) {
        // Nothing marked: nothing tells where the drawing went, so it is
        // never spared.
        key_.clear();
        return;
    }
    pixels_ = BoxPixels(window, x0_, y0_, x1_, y1_);
}

// A picture a screen draws again and again unchanged, such as the side
// panel the computer's turn draws every ten units: what the drawing left on
// its window and the drawn-tile marks it made are kept, and while what it
// shows is the same and its window still holds those pixels, drawing it
// again only marks the same tiles: the window, the presents and every
// picture stay what drawing it again would make them.
#pragma once

#include "platform/gfx.h"

#include <cstdint>
#include <string>
#include <vector>

class KeptPicture {
  public:
    // True when the last drawing was made with `key` on `window` and every
    // pixel of the tiles it marked is as it left them: the caller then makes
    // its drawing's other calls (texts placed and logged) without pixels and
    // calls MarkAgain. Always false with the panels' check on.
    bool Holds(const GfxWindow* window, const std::string& key);
    // Marks the tiles the kept drawing marked, as drawing it again would.
    void MarkAgain(GfxWindow* window) const;
    // Around a drawing made in full: notes the tiles it marks (the window's
    // marks stay as the drawing leaves them) and keeps its pixels with `key`.
    // With the panels' check on, a drawing Holds would have spared must
    // leave the kept pixels and marks, else the program stops.
    void BeginDrawing(GfxWindow* window);
    void EndDrawing(GfxWindow* window, const std::string& key);
    void Forget() { key_.clear(); }

  private:
    const GfxWindow* window_ = nullptr;
    std::string key_;
    // The marked tiles, by index in the window's flags, of the drawn and the
    // watched flags (whichever the window has).
    std::vector<uint32_t> drawn_, watched_;
    std::size_t drawnFlags_ = 0, watchedFlags_ = 0;
    // The window pixels of the marked tiles' bounding box, row by row.
    int32_t x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
    std::vector<uint8_t> pixels_;
    // The window's flags before the drawing, and whether Holds would have
    // spared it (check on).
    std::vector<uint8_t> drawnBefore_, watchedBefore_;
    bool wouldHold_ = false;
};

// How often kept pictures were drawn in full and spared, and sprite indexes
// read from bytes and found kept, since the program started.
struct KeptPanelCounts {
    uint64_t drawn = 0, spared = 0, indexesRead = 0, indexesKept = 0;
};
extern KeptPanelCounts gKeptPanelCounts;

// ZR_PANEL_CHECK=1: every kept picture and kept sprite index is made again
// the old way on every use and compared; the first difference stops the
// program with its place.
bool KeptPanelsChecked();
void SetKeptPanelsChecked(bool on);

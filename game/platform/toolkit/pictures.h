// Photographs and full-screen pictures from the game's data folders, frames
// drawn round them, and the filling and clearing of panes the turn recorder
// replays.
#pragma once

#include <cstdint>

struct GfxPane;

constexpr int kPicturePane = 6;

// The photograph's file: "game data/pictures/pm%5.5d.lbm".
void PhotoPath(int photo, char* buffer, int size);
// A framed photograph at a screen rectangle (x0 < 0: the default one).
void ShowFramedPhoto(int photo, int x0, int y0, int x1, int y1);
// The outline of the rectangle (x0, y0)-(x1, y1), corners included, in the pane.
void FrameRect(const GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
// The photograph in the 160 x 80 place of the hover preview
// (gPreviewPhotoX, gPreviewPhotoY of the page, wherever the window shows
// the page).
void ShowPreviewPhoto(int photo);
void ShowUnitPhoto(int photo, int x, int y);
// Frame 0 of "game data/graphics/<name>" over the whole screen pane.
void ShowGraphicsPicture(const char* name);
// Fills pane `pane` of the pane table with the colour; while the recorder's
// text hook is installed, a fill of one of the first 10 panes is recorded.
void FillPaneRecorded(int pane, int colour);
void ClearTextPane();

// Photographs and full-screen pictures from the game's data folders, and
// the filling and clearing of panes the turn recorder replays.
#pragma once

#include <cstdint>

constexpr int kPicturePane = 6;

// The photograph's file: "game data/pictures/pm%5.5d.lbm".
void PhotoPath(int photo, char* buffer, int size);
// A framed photograph at a screen rectangle (x0 < 0: the default one).
void ShowFramedPhoto(int photo, int x0, int y0, int x1, int y1);
// The outline of a rectangle of the layout (corners inclusive) on the
// screen pane.
void DrawLayoutRectangle(int x0, int y0, int x1, int y1, int colour);
// The photograph in the 160 x 80 place of the hover preview
// (gPreviewPhotoX, gPreviewPhotoY).
void ShowPreviewPhoto(int photo);
void ShowUnitPhoto(int photo, int x, int y);
// Frame 0 of "game data/graphics/<name>" over the whole screen pane.
void ShowGraphicsPicture(const char* name);
// Fills pane `pane` of the pane table with the colour; while the recorder's
// text hook is installed, a fill of one of the first 10 panes is recorded.
void FillPaneRecorded(int pane, int colour);
void ClearTextPane();

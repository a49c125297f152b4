// Pictures of the picture folder, "game data/pictures/pm%5.5d.lbm", drawn
// into the picture pane (pane 6): sized to the picture, or in a fixed box.
// A missing picture draws nothing and is not reported.
#pragma once

#include <cstdint>
#include <string>

// "game data/pictures/pm00123.lbm" for picture 123.
std::string PicturePath(int32_t picture);
// Nothing for a picture below 1; pane 6 covers the picture's w x h pixels
// from (x, y).
void DrawPictureFitted(int32_t picture, int16_t x, int16_t y);
// Nothing for a picture of 0 or below; pane 6 becomes (x, y) - (x + 180,
// y + 100) even when the picture is missing.
void DrawPictureBox(int32_t picture, int16_t x, int16_t y);

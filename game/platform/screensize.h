// The screen-size service: turns a requested size into the screen size, the
// extra width and height around the 640 x 480 base layout, and the whole
// number the window enlarges the picture by; and places that enlarged
// picture in a window, mapping the pointer back to game pixels.
#pragma once

#include <cstdint>

// On entry `width` and `height` hold the requested size (a height of 0 or
// less follows the width at 4:3); on return the four hold the screen width
// and height and how much they exceed 640 x 480. Always width = 640 +
// extraWidth and height = 480 + extraHeight. Feeding the result back gives
// the same result. Tells the back end the enlargement it chose.
void setScreenSizes(int32_t& width, int32_t& height, int32_t& extraWidth, int32_t& extraHeight);

struct ScreenScale {
    int32_t scale;         // 1..8
    int32_t width, height; // the game's screen size
};

// The enlargement and the game's screen size for the setting WindowScale (0:
// the largest whole number that fits, 1..8: that factor, lowered until it
// fits). In full screen the picture fills the desktop (`area`): the screen is
// the desktop divided by the scale, never below 640 x 480. In a window the
// screen is the requested size and the window that size times the scale,
// within the work area (`area`). Sizes are held to 640 x 480 .. 3840 x 2160.
ScreenScale ChooseScreenScale(int32_t areaWidth, int32_t areaHeight, int32_t requestedWidth,
                              int32_t requestedHeight, int32_t setting, bool fullScreen);

// A windowed screen held to the desktop's work area (`area`): a screen of the
// desktop's own size (`desktopMode`) on a desktop exactly 1366 wide is 1360
// wide; a screen as wide as the work area or wider loses it less the window's
// two side frames, one as tall or taller takes the work area's height. Never
// below 640 x 480: every screen's page needs that much.
void FitWindowedScreen(int32_t& width, int32_t& height, bool desktopMode, int32_t desktopWidth,
                       int32_t areaWidth, int32_t areaHeight, int32_t frameWidth);

// Where a frame's enlarged picture stands in a drawing area: enlarged by the
// largest whole number that fits (at least 1) and centred.
struct PicturePlace {
    int32_t x, y;          // top left in the area (negative: the area is too small)
    int32_t width, height; // the enlarged picture
    int32_t scale;
};
PicturePlace PlacePicture(int32_t areaWidth, int32_t areaHeight, int32_t frameWidth,
                          int32_t frameHeight);
// The game pixel under a point of the drawing area; a point beside the
// picture takes the nearest edge pixel.
void AreaToGamePoint(const PicturePlace& place, int32_t areaX, int32_t areaY, int32_t& gameX,
                     int32_t& gameY);

#include "platform/screensize.h"

#include "platform/backend.h"
#include "platform/settings.h"

#include <algorithm>

namespace {
constexpr int32_t kBaseWidth = 640;
constexpr int32_t kBaseHeight = 480;
constexpr int32_t kMaxWidth = 3840;
constexpr int32_t kMaxHeight = 2160;
constexpr int32_t kMaxScale = 8;

int32_t Clamp(int32_t v, int32_t low, int32_t high) {
    return v < low ? low : v > high ? high : v;
}

// The largest whole number (1..8) by which a picture of w x h fits the area.
int32_t LargestFit(int32_t areaWidth, int32_t areaHeight, int32_t w, int32_t h) {
    const int32_t s = std::min(areaWidth / std::max(w, 1), areaHeight / std::max(h, 1));
    return Clamp(s, 1, kMaxScale);
}

} // namespace

ScreenScale ChooseScreenScale(int32_t areaWidth, int32_t areaHeight, int32_t requestedWidth,
                              int32_t requestedHeight, int32_t setting, bool fullScreen) {
    const int32_t w = Clamp(requestedWidth, kBaseWidth, kMaxWidth);
    const int32_t h = Clamp(requestedHeight, kBaseHeight, kMaxHeight);
    const int32_t fixed = Clamp(setting, 1, kMaxScale);
    // In a window the requested size, enlarged, must fit the work area; a
    // fixed factor too large comes down to the largest that fits.
    const int32_t fit = LargestFit(areaWidth, areaHeight, w, h);
    if (!fullScreen) return {setting >= 1 ? std::min(fixed, fit) : fit, w, h};
    // In full screen the desktop is the picture: the largest factor that
    // keeps the requested size, or the fixed factor as long as the screen
    // stays at least 640 x 480.
    const int32_t scale =
        setting >= 1 ? std::min(fixed, LargestFit(areaWidth, areaHeight, kBaseWidth, kBaseHeight))
                     : fit;
    return {scale, Clamp(areaWidth / scale, kBaseWidth, kMaxWidth),
            Clamp(areaHeight / scale, kBaseHeight, kMaxHeight)};
}

void setScreenSizes(int32_t& width, int32_t& height, int32_t& extraWidth, int32_t& extraHeight) {
    // Held to the sizes the screen can take before the height is worked out
    // from it, so a huge ScreenWidth cannot overflow.
    int32_t w = Clamp(width, kBaseWidth, kMaxWidth);
    int32_t h = height > 0 ? height : w * 3 / 4;
    int desktopW = kBaseWidth, desktopH = kBaseHeight, areaW = kBaseWidth, areaH = kBaseHeight;
    const bool haveDesktop = zr::HasBackend();
    if (haveDesktop) {
        zr::Backend().DesktopSize(desktopW, desktopH);
        zr::Backend().WorkAreaSize(areaW, areaH);
    }
    // ScreenWidth above 9000 asks for the desktop's own size.
    if (gDesktopMode == 2 && haveDesktop) {
        w = desktopW;
        h = desktopH;
    }
    const bool full = gFullScreen == 1;
    const ScreenScale s = ChooseScreenScale(full ? desktopW : areaW, full ? desktopH : areaH, w, h,
                                            gWindowScale, full);
    if (haveDesktop) zr::Backend().SetWindowScale(s.scale);
    width = s.width;
    height = s.height;
    extraWidth = s.width - kBaseWidth;
    extraHeight = s.height - kBaseHeight;
}

PicturePlace PlacePicture(int32_t areaWidth, int32_t areaHeight, int32_t frameWidth,
                          int32_t frameHeight) {
    const int32_t fw = std::max(frameWidth, 1), fh = std::max(frameHeight, 1);
    const int32_t scale = std::max(std::min(areaWidth / fw, areaHeight / fh), 1);
    const int32_t w = fw * scale, h = fh * scale;
    return {(areaWidth - w) / 2, (areaHeight - h) / 2, w, h, scale};
}

void AreaToGamePoint(const PicturePlace& place, int32_t areaX, int32_t areaY, int32_t& gameX,
                     int32_t& gameY) {
    const int32_t s = std::max(place.scale, 1);
    // Held to the picture first, so the division never meets a negative.
    gameX = Clamp(areaX - place.x, 0, place.width - 1) / s;
    gameY = Clamp(areaY - place.y, 0, place.height - 1) / s;
}

void FitWindowedScreen(int32_t& width, int32_t& height, bool desktopMode, int32_t desktopWidth,
                       int32_t areaWidth, int32_t areaHeight, int32_t frameWidth) {
    if (desktopMode && desktopWidth == 1366 && width == 1366) width = 1360;
    if (width >= areaWidth) width = std::max(areaWidth - 2 * frameWidth, kBaseWidth);
    if (height >= areaHeight) height = std::max(areaHeight, kBaseHeight);
}

#include "platform/screensize.h"

#include "platform/backend.h"
#include "platform/settings.h"

namespace {
constexpr int32_t kBaseWidth = 640;
constexpr int32_t kBaseHeight = 480;
constexpr int32_t kMaxWidth = 3840;
constexpr int32_t kMaxHeight = 2160;
} // namespace

void setScreenSizes(int32_t& width, int32_t& height, int32_t& extraWidth, int32_t& extraHeight) {
    int32_t w = width;
    int32_t h;
    if (gDesktopMode == 2 && zr::HasBackend()) {
        // The desktop's own size, never below the base layout.
        int dw = 0, dh = 0;
        zr::Backend().DesktopSize(dw, dh);
        w = dw;
        h = dh;
    } else {
        // A requested width keeps the 4:3 shape of the base layout.
        h = w * 3 / 4;
    }
    if (w < kBaseWidth) w = kBaseWidth;
    if (h < kBaseHeight) h = kBaseHeight;
    if (w > kMaxWidth) w = kMaxWidth;
    if (h > kMaxHeight) h = kMaxHeight;
    width = w;
    height = h;
    extraWidth = w - kBaseWidth;
    extraHeight = h - kBaseHeight;
}

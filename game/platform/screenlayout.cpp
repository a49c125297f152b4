#include "screenlayout.h"

#include "backend.h"
#include "framebuffer.h"
#include "screensize.h"
#include "settings.h"

int32_t gScreenHeight = 480;
int32_t gExtraWidth = 0;
int32_t gExtraHeight = 0;
int32_t gRequestedWidth = 640;
int32_t gRequestedHeight = 480;
ScreenRect gScreenRegions[7] = {};

void ComputeScreenLayout(uint8_t /*unused*/) {
    gScreenWidth = gRequestedWidth;
    gScreenHeight = gRequestedHeight;
    setScreenSizes(gScreenWidth, gScreenHeight, gExtraWidth, gExtraHeight);
    const int32_t ex = gExtraWidth, ey = gExtraHeight;
    gScreenRegions[0] = {0, 18, ex + 534, ey + 438};
    gScreenRegions[1] = {ex + 534, 0, ex + 640, ey + 480};
    gScreenRegions[2] = {ex + 300, 18, ex + 532, ey + 438};
    gScreenRegions[3] = {0, ey + 438, ex + 534, ey + 480};
    gScreenRegions[4] = {1, 2, ex + 534, 16};
    gScreenRegions[5] = {0, 0, ex + 640, ey + 480};
    gScreenRegions[6] = {ex + 538, ey + 399, ex + 638, ey + 479};
}

void CreateScreenBuffers() {
    DestroyScreenBuffers();
    CreateBackBuffer(gScreenWidth, gScreenHeight);
}

void DestroyScreenBuffers() { DestroyBackBuffer(); }

void SetDisplayMode(uint8_t full) {
    gFullScreen = full ? 1 : 0;
    ComputeScreenLayout();
    CreateScreenBuffers();
    if (zr::HasBackend()) zr::Backend().SetFullScreen(gFullScreen != 0);
}

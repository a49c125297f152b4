#include "shell/screens/shellscreens.h"

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"

#include <cstdio>
#include <cstring>

GfxFont GameFont(int file) {
    if (file < 0 || file >= 8 || !gFontFiles[file]) return gFontValue;
    return FontOfBlock(gFontFiles[file]);
}

void SetTextInk(uint8_t colour) {
    gTextColourTables[0][9] = colour;
}

void FrameRect(const GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
               int32_t colour) {
    GfxLine(pane, x0, y0, x1, y0, colour);
    GfxLine(pane, x0, y1, x1, y1, colour);
    GfxLine(pane, x0, y0, x0, y1, colour);
    GfxLine(pane, x1, y0, x1, y1, colour);
}

void SetPageStatusPane() {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
}

int16_t ShowMessagePane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text,
                        bool centred, int32_t waitMs) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int pane =
        OpenTempPane(int16_t(ox + x0), int16_t(oy + y0), int16_t(ox + x1), int16_t(oy + y1));
    if (pane < 0) return 0;
    const GfxPane* p = gPaneTable[pane];
    const int32_t w = GfxPaneWidth(p), h = GfxPaneHeight(p);
    GfxFill(p, 15);
    FrameRect(p, 0, 0, w - 1, h - 1, 14);

    const int32_t savedPane = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    const uint8_t savedInk = gTextColourTables[0][9];
    gCurrentPane = pane;
    gTextBackground = -1;
    SetTextInk(0);
    // The line breaks that end the game's messages are not printed.
    char line[200];
    std::snprintf(line, sizeof line, "%s", text ? text : "");
    std::size_t n = std::strlen(line);
    while (n > 0 && line[n - 1] == '\n')
        line[--n] = '\0';
    if (centred)
        PrintCentred(0, 0, int16_t(w), int16_t(h), "%s", line);
    else
        PrintAt(4, 1, "%s", line);
    SetTextInk(savedInk);
    gTextBackground = savedBackground;
    gCurrentPane = savedPane;
    PresentBackBuffer();

    int16_t key = 0;
    if (waitMs > 0) {
        gLastKey = 0;
        ClearMouseClicks();
        WaitForInput(waitMs);
        key = gLastKey;
    } else {
        gLastKey = 0;
        gLeftClick = gRightClick = 0;
        while (gLastKey == 0 && !gLeftClick && !gRightClick && SalIsStarted()) {
            SalServeQueue();
            zr::Backend().SleepMs(10);
            PresentBackBuffer();
        }
        key = gLastKey;
    }
    gLastKey = 0;
    gFreshClick.armed = 0;
    ClearMouseClicks();
    CloseTempPane(pane);
    return key;
}

void ShowNotAvailable(const char* what) {
    char text[160];
    std::snprintf(text, sizeof text, "%s is not available yet.", what);
    ShowMessagePane(150, 41, 490, 57, text, true);
}

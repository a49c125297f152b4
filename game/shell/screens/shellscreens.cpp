#include "shell/screens/shellscreens.h"

#include "platform/backend.h"
#include "platform/brokentextlines.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where a message pane's text starts: 4 pixels in from its sides, 1 pixel
// down from its top.
constexpr int32_t kMessageMargin = 4;
constexpr int32_t kTextTop = 1;
// The width of the page the screens are laid out on.
constexpr int32_t kPageWidth = 640;

} // namespace

GfxFont GameFont(int file) {
    if (file < 0 || file >= 8 || !gFontFiles[file]) return gFontValue;
    return FontOfBlock(gFontFiles[file]);
}

void SetTextInk(uint8_t colour) {
    gTextColourTables[0][9] = colour;
}

void SetPageStatusPane() {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
}

namespace {

// Draws the message pane of ShowMessagePane and presents it; its pane, or
// -1 when none could be opened.
int DrawMessagePane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text,
                    bool centred) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    // The line breaks that end the game's messages are not printed.
    char message[480]; // room for a message that names a file's folder
    std::snprintf(message, sizeof message, "%s", text ? text : "");
    std::size_t n = std::strlen(message);
    while (n > 0 && message[n - 1] == '\n')
        message[--n] = '\0';
    // A message wider than the pane takes as many lines as it needs, the
    // pane growing downwards for them and moving up to stay on the screen.
    const std::vector<std::string> lines =
        BreakTextLines(message, int32_t(x1) - x0 - 2 * kMessageMargin);
    const int32_t lineHeight = GfxFontLineHeight(gCurrentFont);
    const int32_t count = int32_t(lines.size());
    int32_t top = oy + y0;
    const int32_t height = std::min<int32_t>(
        gScreenHeight, std::max<int32_t>(int32_t(y1) - y0, count * lineHeight + 2 * kTextTop));
    top = std::max(0, std::min(top, gScreenHeight - height));
    const int pane =
        OpenTempPane(int16_t(ox + x0), int16_t(top), int16_t(ox + x1), int16_t(top + height));
    if (pane < 0) return -1;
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
    // Each line stands as one line alone would: centred across the pane, the
    // block of lines centred down it; or from the pane's top left corner.
    // Lines broken out of one that a pane as wide as the 640-pixel page
    // would hold are marked for the layout check: that pane is too narrow.
    const int32_t blockTop = (h - count * lineHeight) / 2;
    const BrokenTextLines broken(lines.size() > BreakTextLines(message, INT32_MAX).size() &&
                                 BreakTextLines(message, kPageWidth - 2 * kMessageMargin).size() ==
                                     BreakTextLines(message, INT32_MAX).size());
    for (int32_t i = 0; i < count; ++i) {
        const char* line = lines[std::size_t(i)].c_str();
        if (centred)
            PrintAt((w - TextWidth(line)) / 2, blockTop + i * lineHeight, "%s", line);
        else
            PrintAt(kMessageMargin, kTextTop + i * lineHeight, "%s", line);
    }
    SetTextInk(savedInk);
    gTextBackground = savedBackground;
    gCurrentPane = savedPane;
    PresentBackBuffer();
    return pane;
}

} // namespace

int16_t ShowMessagePane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text,
                        bool centred, int32_t waitMs) {
    const int pane = DrawMessagePane(x0, y0, x1, y1, text, centred);
    if (pane < 0) return 0;
    int16_t key = 0;
    if (waitMs > 0) {
        key = WaitForInputKey(waitMs);
    } else {
        // A key typed after the input that brought the message up answers it.
        const KeyReader reader;
        gLeftClick = gRightClick = 0;
        // A wait, not a screen loop: the pane takes the key or click without
        // the click sound that WaitForKeyOrClick plays.
        while (gLastKey == 0 && !gLeftClick && !gRightClick && SalIsStarted()) {
            SalServeQueue();
            zr::Backend().SleepMs(10);
            PresentBackBuffer();
        }
        key = gLastKey;
    }
    gLastKey = 0;
    ForgetClicks();
    CloseTempPane(pane);
    return key;
}

void ShowMessagePaneFor(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text,
                        bool centred, int32_t ms) {
    const int pane = DrawMessagePane(x0, y0, x1, y1, text, centred);
    if (pane < 0) return;
    WaitMs(ms);
    ForgetClicks();
    CloseTempPane(pane);
}

/*
 * Draws photographs and whole pictures from files, outlines rectangles and fills panes. A
 * photograph goes from number to path to pool block to pane, and its block is freed within the
 * same call, so no picture stays in memory. The rectangles given to the picture pane include the
 * screen origin, while drawing in the screen pane itself starts from 0, so ShowFramedPhoto works
 * in both coordinate systems.
 */
#include "platform/toolkit/pictures.h"
#include "platform/recorder.h"

#include "platform/filehelpers.h"
#include "platform/gfx.h"
#include "platform/mempool.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/statusline.h"

#include <cstdio>

namespace {

// Draws the photograph into the picture pane over the rectangle; false
// when its file is missing.
bool DrawPhoto(int photo, int x0, int y0, int x1, int y1) {
    // The pane is moved before the file is read, so it takes the new rectangle even when the
    // photograph is missing.
    const GfxPane* pane = SetPane(kPicturePane, int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1));
    char path[64];
    PhotoPath(photo, path, sizeof path);
    void* block = ReadFileWhole(path);
    if (!block) return false;
    if (pane) {
        const GfxShape bytes = ShapeOfBlock(block);
        GfxDrawPicture(pane, bytes.data, bytes.size);
    }
    // Freed with or without a pane: true means that the file was found, not that anything was
    // drawn.
    PoolFree(block);
    return true;
}

} // namespace

void PhotoPath(int photo, char* buffer, int size) {
    // Pads the number to five digits, so photo 42 gives pm00042.lbm.
    std::snprintf(buffer, std::size_t(size), "game data/pictures/pm%5.5d.lbm", photo);
}

void ShowFramedPhoto(int photo, int x0, int y0, int x1, int y1) {
    int32_t ox, oy;
    GetScreenOrigin(ox, oy);
    if (photo < 1) return;
    if (x0 < 0) {
        x0 = ox + 300;
        y0 = oy + 160;
        x1 = ox + 460;
        y1 = oy + 240;
    }
    if (!DrawPhoto(photo, x0, y0, x1, y1)) return;
    // The origin comes off again here: the default frame runs from (300, 160) to (460, 240) in the
    // pane.
    if (const GfxPane* screen = gPaneTable[kScreenPane])
        FrameRect(screen, x0 - ox, y0 - oy, x1 - ox, y1 - oy, 14);
}

void FrameRect(const GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
               int32_t colour) {
    GfxLine(pane, x0, y0, x1, y0, colour);
    GfxLine(pane, x0, y1, x1, y1, colour);
    GfxLine(pane, x0, y0, x0, y1, colour);
    GfxLine(pane, x1, y0, x1, y1, colour);
}

void ShowPreviewPhoto(int photo) {
    int32_t ox, oy;
    GetScreenOrigin(ox, oy);
    const int x = ox + gPreviewPhotoX, y = oy + gPreviewPhotoY;
    DrawPhoto(photo, x, y, x + 160, y + 80);
}

void ShowUnitPhoto(int photo, int x, int y) {
    DrawPhoto(photo, x, y, x + 160, y + 80);
}

void ShowGraphicsPicture(const char* name) {
    void* block = LoadGraphicsShape(name ? name : "");
    if (!block) return;
    DrawShapeFrame(gPaneTable[kScreenPane], block, 0, 0, 0);
    PoolFree(block);
}

void FillPaneRecorded(int pane, int colour) {
    if (pane < 0 || pane >= kPaneCount) return;
    if (gPaneTable[pane]) GfxFill(gPaneTable[pane], colour);
    if (pane < 10 && RecorderTakesTexts()) RecordEventValues(kEventFill, {pane, colour});
}

void ClearTextPane() {
    gTextBackground = -1;
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
}

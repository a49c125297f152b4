/*
 * Loads a picture file into a pool block, draws it through the picture pane and frees the block
 * before returning. Both drawing functions share the loader and differ in how they set the pane:
 * one needs the file's size first, the other uses a fixed box.
 */
#include "shell/screens/picturehelpers.h"

#include "platform/filehelpers.h"
#include "platform/gfx.h"
#include "platform/mempool.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"

#include <cstdio>

namespace {

// The picture's file read whole into a pool block, with its bytes.
struct LoadedPicture {
    // Null when the file could not be read; otherwise the caller must release it with PoolFree.
    void* block = nullptr;
    GfxShape bytes;
};

LoadedPicture LoadPicture(int32_t picture) {
    LoadedPicture p;
    p.block = ReadFileWhole(PicturePath(picture).c_str());
    if (p.block) p.bytes = ShapeOfBlock(p.block);
    return p;
}

} // namespace

std::string PicturePath(int32_t picture) {
    char path[64];
    PhotoPath(picture, path, sizeof path);
    return path;
}

void DrawPictureFitted(int32_t picture, int16_t x, int16_t y) {
    if (picture < 1) return;
    LoadedPicture p = LoadPicture(picture);
    if (!p.block) return;
    // Width is in the high 16 bits and height in the low 16: 11862117 is 181 x 101.
    const int32_t size = GfxPictureSize(p.bytes.data, p.bytes.size);
    const int16_t w = int16_t(size >> 16);
    const int16_t h = int16_t(size & 0xFFFF);
    // The pane's last column and row are the picture's.
    const GfxPane* pane = SetPane(kPicturePane, x, y, int16_t(x + w), int16_t(y + h));
    // A size of 0 skips the drawing, but the block is still freed below.
    if (pane && size != 0) GfxDrawPicture(pane, p.bytes.data, p.bytes.size);
    PoolFree(p.block);
}

void DrawPictureBox(int32_t picture, int16_t x, int16_t y) {
    if (picture <= 0) return;
    const GfxPane* pane = SetPane(kPicturePane, x, y, int16_t(x + 181), int16_t(y + 101));
    LoadedPicture p = LoadPicture(picture);
    if (!p.block) return;
    if (pane) GfxDrawPicture(pane, p.bytes.data, p.bytes.size);
    PoolFree(p.block);
}

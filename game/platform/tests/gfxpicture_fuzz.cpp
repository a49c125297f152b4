// libFuzzer target of the pictures the graphics library reads: any bytes are
// measured, give their palette and are drawn onto a small window and onto a
// pane that hangs over its edges; nothing outside the bytes or the window
// may be touched.
#include "platform/gfx.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static GfxWindow* window = GfxCreateWindow(80, 60);
    static GfxPane* whole = GfxCreatePane(window, 0, 0, 79, 59);
    static GfxPane* overhanging = GfxCreatePane(window, 50, 40, 120, 90);
    const int32_t pictureSize = GfxPictureSize(data, size);
    zr::PaletteEntry palette[256];
    const bool hasPalette = GfxPicturePalette(data, size, palette);
    if (pictureSize != 0 && !hasPalette) std::abort();
    GfxDrawPicture(whole, data, size);
    GfxDrawPicture(overhanging, data, size);
    return 0;
}

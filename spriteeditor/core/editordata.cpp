#include "spriteeditor/core/editordata.h"

#include "common/gamepalette.h"

#include <cstdlib>

namespace glyptor {

Palette StartupPalette() {
    // The palette the game's pictures and archives are drawn in.
    return zr::GamePalette();
}

namespace {

uint8_t NearestIn(const Palette& palette, PaletteEntry c, bool noFlash) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 255; ++i) {
        long d = std::abs(int(c.r) - palette[i].r) + std::abs(int(c.g) - palette[i].g) +
                 std::abs(int(c.b) - palette[i].b);
        if (noFlash && ((i >= 112 && i <= 127) || i >= 224)) d = 100000;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return uint8_t(best);
}

} // namespace

uint8_t NearestPaletteIndex(const Palette& palette, PaletteEntry colour, bool noFlash) {
    if (IsKeyColour(colour)) return kTransparent;
    return NearestIn(palette, colour, noFlash);
}

uint8_t NearestPaletteEntry(const Palette& palette, PaletteEntry colour) {
    return NearestIn(palette, colour, false);
}

} // namespace glyptor

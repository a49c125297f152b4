#include "spriteeditor/core/editordata.h"

#include "common/gamepalette.h"

#include <cstdlib>

namespace glyptor {

Palette StartupPalette() {
    // The game's screen palette, which the installation's palette picture
    // holds and the game draws every archive with: an image converted into
    // it shows in the game in the colours the editor shows.
    return zr::GamePalette();
}

namespace {

// The entry of the smallest distance, the first of equally near ones. With
// `noFlash` the cycling entries (112..127 and 224 on) are passed over: any
// other entry is nearer than they may be.
uint8_t NearestIn(const Palette& palette, PaletteEntry c, bool noFlash) {
    auto distance = [&](int i) {
        return std::abs(int(c.r) - palette[std::size_t(i)].r) +
               std::abs(int(c.g) - palette[std::size_t(i)].g) +
               std::abs(int(c.b) - palette[std::size_t(i)].b);
    };
    int best = 0;
    int bestDistance = distance(0);
    auto scan = [&](int from, int to) {
        for (int i = from; i < to && bestDistance > 0; ++i)
            if (const int d = distance(i); d < bestDistance) {
                best = i;
                bestDistance = d;
            }
    };
    if (noFlash) {
        scan(1, 112);
        scan(128, 224);
    } else {
        scan(1, 255);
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

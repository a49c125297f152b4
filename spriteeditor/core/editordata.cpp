#include "spriteeditor/core/editordata.h"

#include "common/gamepalette.h"

#include <cstdlib>

namespace glyptor {

Palette StartupPalette() {
    // The game's palette, whose ramps the game's archives are drawn in, under
    // the editor's own interface colours: black, an eleven-step grey ramp,
    // blue, green, yellow and red, and a warm grey in the transparent slot.
    Palette p = zr::GamePalette();
    const PaletteEntry fixed[16] = {
        {0, 0, 0},       {23, 23, 23},    {43, 43, 43},    {67, 67, 67},
        {91, 91, 91},    {115, 115, 115}, {139, 139, 139}, {159, 159, 159},
        {183, 183, 183}, {207, 207, 207}, {231, 231, 231}, {255, 255, 255},
        {75, 75, 151},   {43, 207, 51},   {255, 200, 0},   {227, 0, 0},
    };
    for (int i = 0; i < 16; ++i)
        p[std::size_t(i)] = fixed[i];
    p[255] = {175, 167, 159};
    return p;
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

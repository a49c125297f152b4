#include "editordata.h"

#include <cstdlib>

namespace glyptor {

Palette StartupPalette() {
    Palette p{};
    // Fixed entries: black, a grey ramp, and the interface's blue, green,
    // yellow and red.
    const uint8_t greys[] = {23, 43, 67, 91, 115, 139, 159, 183, 207, 231, 255};
    for (int i = 0; i < 11; ++i)
        p[1 + i] = {greys[i], greys[i], greys[i]};
    p[12] = {75, 75, 151};
    p[13] = {43, 207, 51};
    p[14] = {255, 200, 0};
    p[15] = {227, 0, 0};
    // 16..231: a 6 x 6 x 6 colour cube; 232..254: a ramp of earth tones for
    // terrain and uniforms.
    int i = 16;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p[i++] = {uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)};
    for (int k = 0; i < 255; ++i, ++k)
        p[i] = {uint8_t(60 + k * 8), uint8_t(48 + k * 7), uint8_t(30 + k * 5)};
    p[255] = {175, 167, 159};
    return p;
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

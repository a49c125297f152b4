#include "common/gamepalette.h"

namespace zr {

namespace {

PaletteEntry Mix(PaletteEntry a, PaletteEntry b, int num, int den) {
    auto m = [&](uint8_t x, uint8_t y) { return uint8_t(x + (int(y) - int(x)) * num / den); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

} // namespace

std::array<PaletteEntry, 256> GamePalette() {
    std::array<PaletteEntry, 256> p{};
    const PaletteEntry fixed[16] = {
        {0, 0, 0},       {48, 48, 48},   {96, 96, 96},    {160, 160, 160},
        {232, 232, 232}, {120, 16, 16},  {220, 40, 32},   {24, 80, 24},
        {60, 168, 60},   {24, 32, 96},   {240, 240, 232}, {236, 224, 160},
        {240, 140, 32},  {252, 220, 64}, {255, 255, 200}, {150, 220, 240},
    };
    for (int i = 0; i < 16; ++i)
        p[i] = fixed[i];
    // Six ramps of sixteen shades, dark to light: grey, khaki, brown, green,
    // blue, red.
    const PaletteEntry ends[6][2] = {
        {{16, 16, 16}, {240, 240, 240}}, {{40, 36, 16}, {232, 220, 160}},
        {{32, 20, 8}, {220, 176, 120}},  {{8, 32, 8}, {160, 224, 140}},
        {{8, 16, 48}, {160, 200, 250}},  {{40, 8, 8}, {250, 160, 150}},
    };
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 16; ++s)
            p[16 + 16 * r + s] = Mix(ends[r][0], ends[r][1], s, 15);
    // 112..127: water (blue ramps) and fire (orange) that the cycling moves.
    for (int i = 0; i < 5; ++i)
        p[112 + i] = Mix({16, 48, 120}, {60, 120, 200}, i, 4);
    for (int i = 0; i < 3; ++i)
        p[117 + i] = Mix({200, 60, 16}, {255, 200, 40}, i, 2);
    for (int i = 0; i < 8; ++i)
        p[120 + i] = Mix({20, 60, 140}, {120, 180, 240}, i < 4 ? i : 7 - i, 3);
    // 128..239 repeat 16..127: sprites drawn through the translation table
    // land there.
    for (int i = 16; i < 128; ++i)
        p[i + 112] = p[i];
    for (int i = 0; i < 4; ++i)
        p[240 + i] = Mix({200, 160, 40}, {255, 240, 120}, i, 3);
    for (int i = 0; i < 6; ++i)
        p[244 + i] = Mix({180, 40, 0}, {255, 220, 60}, i < 3 ? i : 5 - i, 2);
    for (int i = 0; i < 6; ++i)
        p[250 + i] = Mix({100, 160, 220}, {220, 240, 255}, i < 3 ? i : 5 - i, 2);
    return p;
}

} // namespace zr

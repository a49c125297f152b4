#include "common/gamepalette.h"

namespace zr {

namespace {

PaletteEntry Mix(PaletteEntry a, PaletteEntry b, int num, int den) {
    auto m = [&](uint8_t x, uint8_t y) { return uint8_t(x + (int(y) - int(x)) * num / den); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// A marked hex's colour: its own, darkened.
PaletteEntry Marked(PaletteEntry c) {
    return Mix({0, 0, 0}, c, 3, 5);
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
    // Six ramps of sixteen shades, dark to light, laid so that the mini-map's
    // fixed colours fall on the colours of their terrain: green (plain
    // ground and the low heights), brown (slopes and the high heights), grey
    // (hedgerows), red (the heights between), a slate blue (shadows and
    // impassable ground, apart from the water) and khaki (fields and
    // paddies; olive at its dark end).
    const PaletteEntry ends[6][2] = {
        {{16, 48, 12}, {170, 230, 150}}, {{32, 20, 8}, {220, 176, 120}},
        {{16, 16, 16}, {240, 240, 240}}, {{40, 8, 8}, {250, 160, 150}},
        {{10, 18, 44}, {170, 200, 240}}, {{56, 66, 24}, {232, 220, 160}},
    };
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 16; ++s)
            p[16 + 16 * r + s] = Mix(ends[r][0], ends[r][1], s, 15);
    // The red ramp's second-lightest shade, which no art draws with, is the
    // mini-map's clear ground.
    p[78] = {150, 210, 110};
    // 112..127, ranges the palette cycling moves: shallow water (112..116),
    // sunlit shallows (117..119) and deep water (120..127).
    for (int i = 0; i < 5; ++i)
        p[112 + i] = Mix({16, 48, 120}, {60, 120, 200}, i, 4);
    for (int i = 0; i < 3; ++i)
        p[117 + i] = Mix({110, 170, 230}, {190, 225, 250}, i, 2);
    for (int i = 0; i < 8; ++i)
        p[120 + i] = Mix({20, 60, 140}, {120, 180, 240}, i < 4 ? i : 7 - i, 3);
    // 128..239: the colours of 16..127 darkened, for marked hexes and the
    // sprites drawn through the mark table; the cycling ranges among them
    // move with their bright twins. The mini-map names some of these for
    // its own terrain colours.
    for (int i = 16; i < 128; ++i)
        p[i + 112] = Marked(p[i]);
    p[140] = {92, 64, 36};   // mud
    p[178] = {120, 124, 52}; // tall grass
    p[191] = {56, 52, 52};   // volcanic sand
    p[210] = {20, 64, 20};   // trees
    // Shallow water, lighter than the deep water of 120..127.
    for (int i = 0; i < 3; ++i)
        p[229 + i] = Mix({70, 130, 200}, {110, 170, 225}, i, 2);
    // 240..243: a ford's water over sand; 244..249 fire; 250..255 sparkle.
    for (int i = 0; i < 4; ++i)
        p[240 + i] = Mix({90, 140, 170}, {170, 200, 190}, i < 2 ? i : 3 - i, 1);
    for (int i = 0; i < 6; ++i)
        p[244 + i] = Mix({180, 40, 0}, {255, 220, 60}, i < 3 ? i : 5 - i, 2);
    for (int i = 0; i < 6; ++i)
        p[250 + i] = Mix({100, 160, 220}, {220, 240, 255}, i < 3 ? i : 5 - i, 2);
    return p;
}

} // namespace zr

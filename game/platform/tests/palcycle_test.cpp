#include "common/gamepalette.h"
#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"
#include "platform/gfx.h"
#include "platform/palcycle.h"
#include "platform/toolkit/startup.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every palette table entry a colour of its own index.
void DistinctPalette() {
    for (int i = 0; i < 256; ++i)
        gPaletteTable[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    LoadPalette();
}

bool SameColour(int entry, int tableIndex) {
    return gGfxPalette[entry].r == gPaletteTable[tableIndex].r &&
           gGfxPalette[entry].g == gPaletteTable[tableIndex].g;
}

} // namespace

TEST(PaletteCycling, RangeAtPhaseOneShowsEachColourOneEntryOn) {
    ResetColourCycleTable();
    DistinctPalette();
    gColourCycleRanges[0].phase = 1;
    StartPaletteCycling();
    CyclePaletteStep();
    EXPECT_TRUE(SameColour(241, 240));
    EXPECT_TRUE(SameColour(242, 241));
    EXPECT_TRUE(SameColour(243, 242));
    EXPECT_TRUE(SameColour(240, 243));
    EXPECT_EQ(gColourCycleRanges[0].phase, 2);
    EXPECT_TRUE(SameColour(10, 10)); // outside every range
    // Off restores every entry at once and keeps the phases.
    StopPaletteCycling();
    for (int i = 0; i < 256; ++i)
        EXPECT_TRUE(SameColour(i, i)) << i;
    EXPECT_EQ(gColourCycleRanges[0].phase, 2);
    CyclePaletteStep(); // off: no step
    EXPECT_EQ(gColourCycleRanges[0].phase, 2);
}

TEST(PaletteCycling, ACycleFileReplacesOnlyTheRowsItGives) {
    ResetColourCycleTable();
    zrtest::TempDir dir;
    dir.Write("game data/cycle.dat", "10 13 4 0\n20 21 2 1\nbad line\n");
    SetGameFolder(dir.path());
    LoadColourCycleTable();
    EXPECT_EQ(gColourCycleRanges[0].first, 10);
    EXPECT_EQ(gColourCycleRanges[1].phase, 1);
    EXPECT_EQ(gColourCycleRanges[2].first, 250); // the bad line keeps row 2
    EXPECT_EQ(gColourCycleRanges[3].first, 112);
    EXPECT_EQ(gColourCycleRanges[8].last, 239);

    // Rows that would reach outside the palette or their range are not
    // taken; a length shorter than the span stays inside it and is.
    ResetColourCycleTable();
    dir.Write("game data/cycle.dat", "250 260 11 0\n5 7 3 9\n30 35 4 1\n40000 3 4 0\n");
    LoadColourCycleTable();
    EXPECT_EQ(gColourCycleRanges[0].first, 240);
    EXPECT_EQ(gColourCycleRanges[1].first, 244);
    EXPECT_EQ(gColourCycleRanges[2].first, 30);
    EXPECT_EQ(gColourCycleRanges[2].length, 4);
    EXPECT_EQ(gColourCycleRanges[3].first, 112) << "a range that ends before it starts";
}

// A line longer than the reader's buffer is one row: its tail is not read as
// the next row.
TEST(PaletteCycling, ALongLineIsOneRow) {
    ResetColourCycleTable();
    zrtest::TempDir dir;
    dir.Write("game data/cycle.dat", "10 13 4 0" + std::string(300, ' ') + "1 2 2 0\n20 21 2 1\n");
    SetGameFolder(dir.path());
    LoadColourCycleTable();
    EXPECT_EQ(gColourCycleRanges[0].first, 10);
    EXPECT_EQ(gColourCycleRanges[1].first, 20);
    EXPECT_EQ(gColourCycleRanges[2].first, 250);
}

// The shade table of the game's palette: a colour of the six ramps and the
// water darkens into its own darkened twin (the colour 112 entries on);
// every shade is at most as bright as its colour; a colour that does not
// cycle never shades into one that does, and water shades into water that
// cycles with it.
TEST(ShadeTable, DarkensEveryColourWithinItsKind) {
    ResetColourCycleTable();
    const auto palette = zr::GamePalette();
    std::copy(palette.begin(), palette.end(), gPaletteTable);
    uint8_t shade[256];
    BuildShadeTable(shade);
    const std::pair<int, int> twins[] = {
        {26, 138},  // green
        {40, 152},  // brown
        {56, 168},  // grey
        {101, 213}, // khaki
        {112, 224}, // shallow water
        {123, 235}, // deep water
    };
    for (const auto& [colour, want] : twins)
        EXPECT_EQ(shade[colour], want) << colour;
    // 140, the twin of 28, was given to the mini-map's mud: a shaded light
    // green stays green.
    const int s28 = shade[28];
    EXPECT_TRUE((s28 >= 16 && s28 < 32) || (s28 >= 128 && s28 < 144 && s28 != 140)) << s28;
    auto brightness = [](const zr::PaletteEntry& e) { return e.r * 3 + e.g * 6 + e.b; };
    auto cycles = [](int c) {
        for (const ColourCycleRange& r : gColourCycleRanges)
            if (c >= r.first && c <= r.last) return r.last - r.first + 1;
        return 0;
    };
    for (int c = 0; c < 256; ++c) {
        EXPECT_LE(brightness(palette[shade[c]]), brightness(palette[c])) << c;
        EXPECT_EQ(cycles(shade[c]), cycles(c)) << c;
    }
    // Not one colour for all: the shadow keeps the ground's look.
    EXPECT_NE(shade[26], shade[101]);
}

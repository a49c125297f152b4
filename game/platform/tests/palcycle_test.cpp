#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"
#include "platform/gfx.h"
#include "platform/palcycle.h"
#include "platform/toolkit/startup.h"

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

    // Rows that would reach outside the palette are not taken.
    ResetColourCycleTable();
    dir.Write("game data/cycle.dat", "250 260 11 0\n5 7 3 9\n");
    LoadColourCycleTable();
    EXPECT_EQ(gColourCycleRanges[0].first, 240);
    EXPECT_EQ(gColourCycleRanges[1].first, 244);
}

#include "campaign/rules/pickdraws.h"
#include "campaign/tests/picktestsupport.h"

#include <gtest/gtest.h>

namespace {

int PickTwoDraws(int, int, int, int) {
    SetPickedName("Near Tunis, Tunisia");
    SetUrbanisation(4);
    SetRailwayChance(101);
    MarkDeepWinter();
    WinterOutside(5, 7);
    return DrawAbove(49) ? 58 : 3;
}

} // namespace

// The common steps leave what they say: a railway chance outside 0..100 is
// none, deep winter and the winter climate follow the month, and a draw
// above the middle passes about half the time.
TEST(PickDraws, StepsLeaveTheirOutputs) {
    const auto winter = RunPicks(PickTwoDraws, 1, 43, 16, 7, 200);
    EXPECT_EQ(RegionsOf(winter), (std::set<int>{3, 58}));
    for (const PickOutcome& o : winter) {
        EXPECT_EQ(o.name, "Near Tunis, Tunisia");
        EXPECT_EQ(o.urbanisation, 4);
        EXPECT_EQ(o.railway, 0);
        EXPECT_EQ(o.deepWinter, 1);
        EXPECT_EQ(o.climate, 2);
    }
    const PickOutcome summer = RunPick(PickTwoDraws, 6, 43, 16, 7, 1);
    EXPECT_EQ(summer.deepWinter, 0);
    EXPECT_EQ(summer.climate, 0);
}

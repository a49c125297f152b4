// The road hex of a map column: the rows that never count, columns outside
// the map, and how often each of three candidates is drawn.
#include "campaign/rules/mapedges.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using zrtest::DrawScript;

class RoadHexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gMaxX = 30;
        gMaxY = 40;
    }
    void TearDown() override {
        SetRandomSource(nullptr);
        ClearBattleState();
    }
    static void Road(int x, int y, uint32_t flag = kHexSecondaryRoad) {
        MutableHex(x, y).flags |= flag;
    }
};

struct ColumnCase {
    const char* name;
    int column;
    std::vector<int> roadRows;
    int row;
};

TEST_F(RoadHexTest, ColumnsWithoutAUsableRoadGiveMinusOne) {
    const ColumnCase cases[] = {
        {"no road", 5, {}, -1},
        {"road only in row 0", 5, {0}, -1},
        {"road only in the last row", 5, {39}, -1},
        {"road only in the second-last row", 5, {38}, -1},
        {"road in the third-last row", 5, {37}, 37},
        {"road in row 1", 5, {1}, 1},
        {"column -1", -1, {}, -1},
        {"column at the width", 30, {}, -1},
        {"column beyond the tables", 500, {}, -1},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int y : c.roadRows)
            Road(c.column, y);
        DrawScript none({});
        EXPECT_EQ(FindRoadHexInColumn(c.column), c.row);
    }
}

TEST_F(RoadHexTest, EveryRoadAndBridgeFlagCounts) {
    for (uint32_t flag : {kHexSecondaryRoad, kHexPavedRoad, kHexWoodenBridge, kHexStoneBridge}) {
        SetUp();
        Road(7, 12, flag);
        DrawScript none({});
        EXPECT_EQ(FindRoadHexInColumn(7), 12) << flag;
    }
    SetUp();
    Road(7, 12, kHexRailway | kHexFields | kHexWater);
    EXPECT_EQ(FindRoadHexInColumn(7), -1);
}

// Rows 5, 10 and 20: each later candidate replaces the pick when RollDie (2)
// is 1, so the last is drawn half of the time and the first a quarter.
TEST_F(RoadHexTest, LastOfThreeCandidatesIsDrawnAboutHalfOfTheTime) {
    Road(3, 5);
    Road(3, 10, kHexStoneBridge);
    Road(3, 20, kHexPavedRoad);
    constexpr int kSeeds = 10000;
    int first = 0, last = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SetRandomSeed(uint32_t(seed));
        const int row = FindRoadHexInColumn(3);
        ASSERT_TRUE(row == 5 || row == 10 || row == 20) << row;
        first += row == 5;
        last += row == 20;
    }
    EXPECT_NEAR(double(last) / kSeeds, 0.5, 0.03);
    EXPECT_NEAR(double(first) / kSeeds, 0.25, 0.03);
}

} // namespace

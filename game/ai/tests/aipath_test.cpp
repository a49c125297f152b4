// The computer's path search: the answers it gives without searching, the
// closed hexes it may cross, its dearer roads, and that it is otherwise the
// movement rules' own search.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai/rules/aipath.h"
#include "battle/rules/foxholes.h"
#include "data/aitables.h"
#include "data/groundwrites.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"

namespace {

class AiPath : public MoveTest {
  protected:
    void SetUp() override {
        MoveTest::SetUp();
        gMech[0] = gMech[1] = 0;
    }
    int Tank(int x, int y) { return Mover(0, 1, kMoveTrack, x, y); }
    // The closed hexes on the path found last.
    static int ClosedHexesOnPath(int n, int unit) {
        int closed = 0;
        for (int i = 0; i < n; ++i)
            if (MoveCostToHex(gPath[i].x, gPath[i].y, unit, 0) >= kImpassableCost) ++closed;
        return closed;
    }
};

struct ShortCase {
    const char* name;
    int tx, ty;       // target, the start being (10, 10)
    uint32_t flags;   // of the target hex
    int expected;     // steps, or -1
    bool pathWritten; // gPath entry 0 becomes the target
};

class AiPathShort : public AiPath, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(AiPathShort, AnswersWithoutSearching) {
    const ShortCase& c = GetParam();
    const int u = Tank(10, 10);
    gMech[0] = 1;
    Hex(c.tx, c.ty).flags = c.flags;
    gPath[0] = {33, 34};
    EXPECT_EQ(AiFindPath(u, kPathBudget, 10, 10, c.tx, c.ty), c.expected);
    EXPECT_EQ(gPath[0].x, c.pathWritten ? c.tx : 33);
    EXPECT_EQ(gPath[0].y, c.pathWritten ? c.ty : 34);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPathShort,
    ::testing::Values(ShortCase{"start is the target", 10, 10, 0, 0, false},
                      ShortCase{"open neighbour", 11, 10, 0, 1, true},
                      ShortCase{"road neighbour at its plain price", 9, 10, kHexPavedRoad, 1, true},
                      ShortCase{"closed neighbour", 11, 10, kHexImpassable, -1, false},
                      ShortCase{"target on the border", 10, 0, 0, -1, false}),
    CaseName<ShortCase>);

struct WallCase {
    const char* name;
    std::vector<int> walls; // columns closed to tracks from top to bottom
    int closedCrossed;      // -1: no path
};

class AiPathWalls : public AiPath, public ::testing::WithParamInterface<WallCase> {};

// The search pays 19999 for one hex of a wall when there is no other way;
// a second wall uses up the budget.
TEST_P(AiPathWalls, CrossesOneClosedHexButNotTwo) {
    const WallCase& c = GetParam();
    for (int x : c.walls)
        for (int y = 1; y < gMaxY - 1; ++y)
            Close(x, y);
    const int u = Tank(10, 20);
    const int n = AiFindPath(u, kPathBudget, 10, 20, 30, 20);
    if (c.closedCrossed < 0) {
        EXPECT_EQ(n, -1);
        return;
    }
    ASSERT_GT(n, 0);
    EXPECT_EQ(gPath[0].x, 30);
    EXPECT_EQ(gPath[0].y, 20);
    EXPECT_EQ(ClosedHexesOnPath(n, u), c.closedCrossed);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiPathWalls,
                         ::testing::Values(WallCase{"one wall", {20}, 1},
                                           WallCase{"two walls", {20, 25}, -1}),
                         CaseName<WallCase>);

struct RoadCase {
    const char* name;
    bool computer;    // AiFindPath, else FindPath
    int mechSide;     // the side whose gMech byte is set, -1 none
    uint32_t way;     // laid on the four hexes between start and target
    int expectedLeft; // budget left at the target
    int wayHexesOnPath;
};

class AiPathRoads : public AiPath, public ::testing::WithParamInterface<RoadCase> {};

// From (5, 10) to (10, 10) over four way hexes (a track pays 1 on a way, 2 on
// open ground): straight on costs four way prices and 2; the cheapest way
// around through row 9 takes six open hexes, 12.
TEST_P(AiPathRoads, ChargesRoadsMoreForTheComputer) {
    const RoadCase& c = GetParam();
    if (c.mechSide >= 0) gMech[c.mechSide] = 1;
    for (int x = 6; x <= 9; ++x)
        Hex(x, 10).flags = c.way;
    const int u = Tank(5, 10);
    const int n = c.computer ? AiFindPath(u, kPathBudget, 5, 10, 10, 10)
                             : FindPath(u, kPathBudget, 5, 10, 10, 10);
    ASSERT_GT(n, 0);
    EXPECT_EQ(gPathCost[Index(10, 10)], c.expectedLeft);
    int onWay = 0;
    for (int i = 0; i < n; ++i)
        if (Hex(gPath[i].x, gPath[i].y).flags & c.way) ++onWay;
    EXPECT_EQ(onWay, c.wayHexesOnPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPathRoads,
    ::testing::Values(
        RoadCase{"movement rules take the road", false, 0, kHexPavedRoad, 32000 - 6, 4},
        RoadCase{"paved road one more", true, -1, kHexPavedRoad, 32000 - 10, 4},
        RoadCase{"secondary road one more", true, -1, kHexSecondaryRoad, 32000 - 10, 4},
        RoadCase{"option byte two more and the way round", true, 0, kHexPavedRoad, 32000 - 12, 0},
        RoadCase{"option byte of the other side", true, 1, kHexSecondaryRoad, 32000 - 10, 4},
        RoadCase{"bridges are no roads", true, 0, kHexWoodenBridge, 32000 - 6, 4}),
    CaseName<RoadCase>);

// Each search prices the map afresh: the computer's dearer roads never
// reach a later search of the movement rules, nor the other way round.
TEST_F(AiPath, EachSearchPricesItsOwnRoads) {
    gMech[0] = 1;
    for (int x = 6; x <= 9; ++x)
        Hex(x, 10).flags = kHexPavedRoad;
    const int u = Tank(5, 10);
    const int expected[] = {32000 - 6, 32000 - 12, 32000 - 6, 32000 - 12};
    for (int i = 0; i < 4; ++i) {
        const int n = i % 2 ? AiFindPath(u, kPathBudget, 5, 10, 10, 10)
                            : FindPath(u, kPathBudget, 5, 10, 10, 10);
        ASSERT_GT(n, 0);
        EXPECT_EQ(gPathCost[Index(10, 10)], expected[i]) << "search " << i;
    }
}

// Without roads both searches are one: the same path and the same budget
// left in every hex of it, on a map of woods, fields and closed hexes.
TEST_F(AiPath, WithoutRoadsItIsTheMovementRulesSearch) {
    gMech[0] = 1;
    std::mt19937 rng(11);
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            const unsigned roll = rng() % 100;
            uint32_t flags = 0;
            if (roll < 15)
                flags = kHexImpassable;
            else if (roll < 35)
                flags = kHexTrees;
            else if (roll < 45)
                flags = kHexFields;
            else if (roll < 50)
                flags = kHexWoodenBridge;
            Hex(x, y).flags = flags;
        }
    Hex(1, 1).flags = Hex(gMaxX - 2, gMaxY - 2).flags = 0;
    const int u = Tank(1, 1);
    const int n = FindPath(u, kPathBudget, 1, 1, gMaxX - 2, gMaxY - 2);
    ASSERT_GT(n, 0);
    const std::vector<PathEntry> path(gPath, gPath + n);
    std::vector<int16_t> left;
    for (int i = 0; i < n; ++i)
        left.push_back(gPathCost[Index(path[i].x, path[i].y)]);
    ASSERT_EQ(AiFindPath(u, kPathBudget, 1, 1, gMaxX - 2, gMaxY - 2), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(gPath[i].x, path[i].x) << "entry " << i;
        EXPECT_EQ(gPath[i].y, path[i].y) << "entry " << i;
        EXPECT_EQ(gPathCost[Index(gPath[i].x, gPath[i].y)], left[i]) << "entry " << i;
    }
}

// A kept path is given back while the ground of its box is unchanged; the
// ground is only looked at again where a rule marked a write. With the check
// on, a write that no rule marked stops the program the next time the kept
// path is asked for, whichever table the write went to.
struct UnmarkedCase {
    const char* name;
    void (*write)(int index);
};

class AiPathUnmarked : public AiPath, public ::testing::WithParamInterface<UnmarkedCase> {};

TEST_P(AiPathUnmarked, StopsTheCheckedProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const UnmarkedCase& c = GetParam();
    const int u = Tank(5, 10);
    EXPECT_DEATH(
        {
            SetGroundWritesChecked(true);
            if (AiFindPath(u, kPathBudget, 5, 10, 15, 10) <= 0) std::exit(0);
            c.write(Index(10, 12));
            AiFindPath(u, kPathBudget, 5, 10, 15, 10);
            std::exit(0);
        },
        "ground written unmarked");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, AiPathUnmarked,
    ::testing::Values(UnmarkedCase{"flags", [](int i) { gBlock[i].flags = kHexTrees; }},
                      UnmarkedCase{"height", [](int i) { gBlock[i].height = 30; }},
                      UnmarkedCase{"terrain id", [](int i) { gTerId[i] = 7; }},
                      UnmarkedCase{"ground tile", [](int i) { gTerrain[i] = 9; }},
                      UnmarkedCase{"mines", [](int i) { gMine[i] = 1; }},
                      UnmarkedCase{"mines found", [](int i) { gMineDetect[i] = 1; }},
                      UnmarkedCase{"wire", [](int i) { gWire[i] = 1; }},
                      UnmarkedCase{"dragon's teeth", [](int i) { gDragon[i] = 1; }}),
    CaseName<UnmarkedCase>);

// Ground changed after a path was kept: where a path as cheap could pass,
// the path is searched again and the answer is the search's; further off,
// though still within the columns and rows around start and target, the
// kept path is given back.
struct NearChangeCase {
    const char* name;
    void (*change)();
    bool pathChanges; // the search finds another path after the change
    bool kept;        // the kept path is given back
};

class AiPathNearChanges : public AiPath, public ::testing::WithParamInterface<NearChangeCase> {};

TEST_P(AiPathNearChanges, AreSeenWherePathsAsCheapCouldPass) {
    const NearChangeCase& c = GetParam();
    MarkWholeGroundWritten();
    const int u = Tank(5, 10);
    const int n = AiFindPath(u, kPathBudget, 5, 10, 15, 10);
    ASSERT_GT(n, 0);
    const std::vector<PathEntry> before(gPath, gPath + n);
    c.change();
    SetAiPathMemoCheck(false); // clears the counts
    const int kept = AiFindPath(u, kPathBudget, 5, 10, 15, 10);
    const std::vector<PathEntry> given(gPath, gPath + std::max(kept, 0));
    EXPECT_EQ(AiPathMemoCountsSoFar().kept, c.kept ? 1 : 0);
    const int searched = FindPathByRule(u, kPathBudget, 5, 10, 15, 10, PathRule{1});
    ASSERT_EQ(kept, searched);
    bool changed = searched != n;
    for (int i = 0; i < searched; ++i) {
        EXPECT_EQ(given[std::size_t(i)].x, gPath[i].x) << "entry " << i;
        EXPECT_EQ(given[std::size_t(i)].y, gPath[i].y) << "entry " << i;
        changed = changed || (i < n && (before[std::size_t(i)].x != gPath[i].x ||
                                        before[std::size_t(i)].y != gPath[i].y));
    }
    EXPECT_EQ(changed, c.pathChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPathNearChanges,
    ::testing::Values(NearChangeCase{"a hex of the path closed",
                                     [] { MutableHex(10, 10).flags |= kHexImpassable; }, true,
                                     false},
                      NearChangeCase{"a tramline two rows off",
                                     [] {
                                         for (int x = 4; x <= 16; ++x)
                                             MutableHex(x, 12).flags |= kHexTramline;
                                     },
                                     true, false},
                      NearChangeCase{"a far corner closed",
                                     [] {
                                         MutableHex(1, 1).flags |= kHexImpassable;
                                         MutableHex(19, 20).flags |= kHexImpassable;
                                     },
                                     false, true}),
    CaseName<NearChangeCase>);

// The rules that change the ground under a kept path mark what they write,
// so that with the check on the path is searched again, never stopped on,
// and the answer is the search's.
struct RuleWriteCase {
    const char* name;
    void (*lay)(int x, int y);               // the ground before the path is kept
    void (*change)(int x, int y, int other); // the rule's write after it
};

class AiPathRuleWrites : public AiPath, public ::testing::WithParamInterface<RuleWriteCase> {};

TEST_P(AiPathRuleWrites, AreSeenByTheKeptPath) {
    const RuleWriteCase& c = GetParam();
    // Two rows of closed hexes leave one way through at (10, 10).
    for (int y = 1; y < gMaxY - 1; ++y)
        if (y != 10) Close(10, y);
    c.lay(10, 10);
    MarkWholeGroundWritten(); // the fixture laid the ground by hand
    const int u = Tank(5, 10);
    const int other = MakeUnit(1, 1); // off the map
    SetGroundWritesChecked(true);
    ASSERT_GT(AiFindPath(u, kPathBudget, 5, 10, 15, 10), 0);
    c.change(10, 10, other);
    const int kept = AiFindPath(u, kPathBudget, 5, 10, 15, 10);
    const std::vector<PathEntry> path(gPath, gPath + std::max(kept, 0));
    SetGroundWritesChecked(false);
    SetAiPathMemoCheck(true);
    EXPECT_EQ(AiFindPath(u, kPathBudget, 5, 10, 15, 10), kept);
    EXPECT_EQ(AiPathMemoCountsSoFar().wrong, 0);
    SetAiPathMemoCheck(false);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(gPath[i].x, path[i].x) << "entry " << i;
        EXPECT_EQ(gPath[i].y, path[i].y) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPathRuleWrites,
    ::testing::Values(
        RuleWriteCase{"a foxhole with no one in it is filled in",
                      [](int x, int y) { gBlock[HexIndex(x, y)].flags |= kHexFoxhole; },
                      [](int, int, int) { ClearStaleFoxholeFlags(); }},
        RuleWriteCase{"an enemy steps into the gap", [](int, int) {},
                      [](int x, int y, int other) {
                          gLoc[other].x = int16_t(x);
                          gLoc[other].y = int16_t(y);
                      }},
        RuleWriteCase{"teeth are set in the gap", [](int, int) {},
                      [](int x, int y, int) { SetHexLayer(gDragon, HexIndex(x, y), 1); }},
        RuleWriteCase{"the gap is closed", [](int, int) {},
                      [](int x, int y, int) { MutableHex(x, y).flags |= kHexImpassable; }}),
    CaseName<RuleWriteCase>);

} // namespace

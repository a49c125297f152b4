// The one-hex mover: which step it takes and at what price, what a step
// sets off (bogging, captures, dust), and the undo of the move.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>
#include <vector>

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/craftlaunch.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movehazards.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

using zrtest::DrawScript;

constexpr int kMoveX = 10, kMoveY = 10;  // the mover's hex (an even row)
constexpr int kEastX = 11;               // its neighbour to the east
constexpr int kSideX = 10;               // the column of its SE and NE neighbours
constexpr int kSouthY = 11, kNorthY = 9; // ... and their rows

// Prices of a tracked unit by ground.
struct Ground {
    uint32_t flags;
    int height;
};
constexpr Ground kPaved{kHexPavedRoad, 0}; // 1
constexpr Ground kOpen{0, 0};              // 2
constexpr Ground kTrees{kHexTrees, 0};     // 6
constexpr Ground kFord{kHexStream, -1};    // 9
constexpr Ground kStream{kHexStream, 0};   // 18

class Mover : public MoveScreenTest {
  protected:
    int Tank(int x = kMoveX, int y = kMoveY) { return Make(13, kMoveTrack, x, y); }
    static void Lay(int x, int y, Ground g) {
        Hex(x, y).flags = g.flags;
        Hex(x, y).height = int16_t(g.height);
    }
    static bool At(int unit, int x, int y) { return gLoc[unit].x == x && gLoc[unit].y == y; }
};

// With the direct step closed, a sidestep is taken only while it is cheap:
// price 1 on the first pair of tries, 3 on the second, 9 on the third; a
// coin picks the side each time. More attempts skip the cheaper tries.
struct SidestepCase {
    const char* name;
    Ground side;
    int attempts;
    int coins;
    bool moves;
    int kind = kMoveTrack;
};

constexpr Ground kBuilding{kHexStoneBuilding, 0}; // 15 for an amphibian

const SidestepCase kSidesteps[] = {
    {"paved road on the first pair", kPaved, 0, 1, true},
    {"open ground on the second pair", kOpen, 0, 2, true},
    {"trees on the third pair", kTrees, 0, 3, true},
    {"a ford on the third pair", kFord, 0, 3, true},
    {"a stream is too dear", kStream, 0, 3, false},
    {"two attempts start at the third pair", kOpen, 2, 1, true},
    {"three attempts try the direct step only", kOpen, 3, 0, false},
    // Past six attempts a craft's target becomes the hex last tried, which
    // the next direction does not step into: the cap still holds.
    {"an amphibian keeps the cap past six attempts", kBuilding, 2, 1, false, kMoveAmphib},
};

class Sidesteps : public Mover, public ::testing::WithParamInterface<SidestepCase> {};

TEST_P(Sidesteps, CapsThePriceByAttempt) {
    const SidestepCase& c = GetParam();
    const int u = Make(13, c.kind, kMoveX, kMoveY);
    Close(kEastX, kMoveY);
    Lay(kSideX, kSouthY, c.side);
    Lay(kSideX, kNorthY, c.side);
    std::vector<zrtest::ScriptedDraw> coins(std::size_t(c.coins), {2, 0}); // 0: south-east first
    int moved;
    {
        DrawScript draws(coins);
        moved = MoveUnitTowards(kMoveX + 2, kMoveY, u, c.attempts, 0, 1, 0);
    }
    EXPECT_EQ(moved, c.moves ? 1 : 0);
    EXPECT_EQ(At(u, kSideX, kSouthY), +c.moves);
    EXPECT_EQ(At(u, kMoveX, kMoveY), !c.moves);
}

INSTANTIATE_TEST_SUITE_P(Table, Sidesteps, ::testing::ValuesIn(kSidesteps), CaseName<SidestepCase>);

TEST_F(Mover, TheCoinPicksTheOtherSideFirst) {
    const int u = Tank();
    Close(kEastX, kMoveY);
    Lay(kSideX, kNorthY, kPaved);
    Lay(kSideX, kSouthY, kPaved);
    DrawScript draws{{2, 1}};
    EXPECT_EQ(MoveUnitTowards(kMoveX + 2, kMoveY, u, 0, 0, 1, 0), 1);
    EXPECT_TRUE(At(u, kSideX, kNorthY));
}

// The step onto the target is taken at any price the allowance pays; an
// unmoved unit may take one step below 80 beyond it, a moved one may not.
struct AllowanceCase {
    const char* name;
    int kind;
    Ground to;
    int movesUsed;
    int reversing;
    bool moves;
    int movesAfter;
};

constexpr Ground kMud{kHexMud, 0};
constexpr Ground kHedge{kHexHedgerow, 0};

const AllowanceCase kAllowances[] = {
    {"trees within the allowance", kMoveTrack, kTrees, 3, 0, true, 9},
    {"trees beyond it after moving", kMoveTrack, kTrees, 5, 0, false, 5},
    {"a stream beyond it when unmoved", kMoveTrack, kStream, 0, 0, true, 18},
    {"a stream beyond it after moving", kMoveTrack, kStream, 1, 0, false, 1},
    {"reversing into a hedgerow: 69", kMoveWheel, kHedge, 0, 1, true, 69},
    {"reversing into mud: 90", kMoveWheel, kMud, 0, 1, false, 0},
    {"nothing left", kMoveTrack, kPaved, 10, 0, false, 10},
};

class Allowances : public Mover, public ::testing::WithParamInterface<AllowanceCase> {};

TEST_P(Allowances, PayTheStepOntoTheTarget) {
    const AllowanceCase& c = GetParam();
    const int u = Make(13, c.kind, kMoveX, kMoveY);
    gUnit[u].movesUsed = uint8_t(c.movesUsed);
    Lay(kEastX, kMoveY, c.to);
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, c.reversing), c.moves ? 1 : 0);
    EXPECT_EQ(At(u, kEastX, kMoveY), +c.moves);
    EXPECT_EQ(+gUnit[u].movesUsed, +c.movesAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, Allowances, ::testing::ValuesIn(kAllowances),
                         CaseName<AllowanceCase>);

// A unit does not turn back on its last step unless the step reaches the
// target; with no last step (9) any direction is free.
TEST_F(Mover, NeverReversesItsLastStepExceptOntoTheTarget) {
    const int u = Tank();
    gUnit[u].lastStepDir = 3; // it came from the east, moving west
    {
        DrawScript draws{{2, 0}, {2, 0}};
        EXPECT_EQ(MoveUnitTowards(kMoveX + 2, kMoveY, u, 0, 0, 1, 0), 1);
    }
    EXPECT_TRUE(At(u, kSideX, kSouthY)); // a sidestep of price 2 on the second pair

    const int v = Tank(kMoveX, kMoveY + 4);
    gUnit[v].lastStepDir = 3;
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY + 4, v, 0, 0, 1, 0), 1);
    EXPECT_TRUE(At(v, kEastX, kMoveY + 4));
    EXPECT_EQ(+gUnit[v].lastStepDir, 0);
    EXPECT_EQ(+gLoc[v].dir[0], 0);
}

// The outer ring of the map is off the map: as on its first and last rows,
// no step ends on its first or last column, neither a step onto a target
// there nor a sidestep. A unit on an edge column may still walk along it.
struct BorderCase {
    const char* name;
    int fromX, fromY, toX, toY;
    int closedX[2], closedY[2]; // hexes on the map closed to the tank (or -1)
    int endX, endY;
};

const BorderCase kBorders[] = {
    {"a target on the west column", 1, 10, 0, 10, {-1, -1}, {-1, -1}, 1, 10},
    {"a target on the east column", 38, 10, 39, 10, {38, 38}, {9, 11}, 38, 10},
    {"up the west column by the sidestep on the map", 1, 10, 1, 8, {-1, -1}, {-1, -1}, 1, 9},
    {"up the west column with that sidestep closed", 1, 10, 1, 8, {1, -1}, {9, -1}, 1, 10},
    {"up the east column with only the ring open", 38, 11, 38, 9, {38, 37}, {10, 11}, 38, 11},
};

class Borders : public Mover, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(Borders, NoStepEndsOnTheOuterRing) {
    const BorderCase& c = GetParam();
    const int u = Tank(c.fromX, c.fromY);
    for (int i = 0; i < 2; ++i)
        if (c.closedX[i] >= 0) Close(c.closedX[i], c.closedY[i]);
    MoveUnitTowards(c.toX, c.toY, u, 1, 0, 1, 0);
    EXPECT_TRUE(At(u, c.endX, c.endY)) << gLoc[u].x << "," << gLoc[u].y;
}

INSTANTIATE_TEST_SUITE_P(Table, Borders, ::testing::ValuesIn(kBorders), CaseName<BorderCase>);

TEST_F(Mover, APinnedFootUnitAndABadIndexStayPut) {
    const int squad = Make(1, kMoveFoot, kMoveX, kMoveY);
    gUnit[squad].status = kStatusPinned;
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, squad, 2, 0, 1, 0), 0);
    EXPECT_TRUE(At(squad, kMoveX, kMoveY));
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, -1, 2, 0, 1, 0), 0);
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, gUnitCount, 2, 0, 1, 0), 0);
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, kMaxUnits, 2, 0, 1, 0), 0);
}

TEST_F(Mover, AComputerUnitItsSideHasFinishedMovesOnlyWhenForced) {
    gCompSide = 0;
    const int u = Tank();
    gUnit[u].doneThisTurn = 1;
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 0, 0), 0);
    EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
}

TEST_F(Mover, AFireMissionIsCancelledByAMove) {
    const int u = Tank();
    UnitRecord& r = gUnit[u];
    r.target = 1001;
    r.missionX = 30;
    r.missionY = 31;
    r.spotter = 4;
    r.shotsThisTurn = 2;
    MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0);
    EXPECT_EQ(+r.target, -1);
    EXPECT_EQ(+r.missionX, 0);
    EXPECT_EQ(+r.missionY, 0);
    EXPECT_EQ(+r.spotter, -1);
    EXPECT_EQ(+r.shotsThisTurn, 0);
}

// A wheeled unit of size 3 entering mud as its third hex: 3700, x 1.55 =
// 5735, x 1.33 = 7627, / 60 = 127, held to 90.
class Bogging : public Mover {
  protected:
    void SetUp() override {
        Mover::SetUp();
        gPref[kPrefBreakdowns] = 1;
        wheel_ = Make(23, kMoveWheel, kMoveX, kMoveY);
        gUnit[wheel_].size = 3;
        gUnit[wheel_].experience = 50;
        Lay(kEastX, kMoveY, kMud);
    }
    int wheel_ = -1;
};

TEST_F(Bogging, TheMudExampleReachesTheLimitOf90) {
    gUnit[wheel_].hexesMoved = 3;
    DrawScript draws{{100, 50}, {100, 50}}; // experience changes nothing
    EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 7627);
}

// Motorcycles never bog down; a wagon on wheels bogs like any wheeled unit.
TEST_F(Bogging, AWagonOnWheelsBogsWhereAMotorcycleDoesNot) {
    gUnit[wheel_].hexesMoved = 3;
    gUnit[wheel_].unitClass = 49; // Motorcycle
    EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 0);
    gUnit[wheel_].unitClass = 109; // Wagon
    DrawScript draws{{100, 50}, {100, 50}};
    EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 7627);
}

TEST_F(Bogging, TheExperienceRollRaisesOrHalvesTheChance) {
    gUnit[wheel_].hexesMoved = 3;
    {
        DrawScript draws{{100, 51}};                                // above the experience: x 1.5
        EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 11440); // 5550, 8602, 11440
    }
    DrawScript draws{{100, 50}, {100, 4}};                     // below experience / 10: halved
    EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 3813); // 1850, 2867, 3813
}

struct BogCase {
    const char* name;
    int roll; // the value of RollDie(100)
    bool bogs;
};

const BogCase kBogRolls[] = {{"a roll of 89 bogs", 89, true}, {"a roll of 90 does not", 90, false}};

class BogRolls : public Bogging, public ::testing::WithParamInterface<BogCase> {};

TEST_P(BogRolls, TheStepStandsAndTheUnitMayStick) {
    const BogCase& c = GetParam();
    gUnit[wheel_].hexesMoved = 2;
    gUndoMoveUnit = int16_t(wheel_);
    {
        DrawScript draws{{100, 50}, {100, 50}, {100, c.roll - 1}};
        EXPECT_EQ(MoveUnitTowards(kEastX, kMoveY, wheel_, 2, 0, 1, 0), 1);
    }
    EXPECT_TRUE(At(wheel_, kEastX, kMoveY));
    EXPECT_EQ(gUnit[wheel_].speed == 0, +c.bogs);
    EXPECT_EQ(gUndoMoveUnit == -1, +c.bogs);
    EXPECT_EQ(Printed(">>> Stuck in the mud <<<"), +c.bogs);
}

INSTANTIATE_TEST_SUITE_P(Table, BogRolls, ::testing::ValuesIn(kBogRolls), CaseName<BogCase>);

TEST_F(Bogging, ARoadOrABreakdownFreeGameNeverBogs) {
    Hex(kEastX, kMoveY).flags |= kHexSecondaryRoad;
    EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 0);
    Hex(kEastX, kMoveY).flags = kHexMud;
    gPref[kPrefBreakdowns] = 0;
    EXPECT_EQ(BogDownChance(wheel_, kEastX, kMoveY, 0), 0);
}

// The undo puts the unit back as it was; an irreversible event of the move
// takes the undo away.
TEST_F(Mover, UndoRestoresHexMovesStatusAndFacings) {
    const int u = Tank();
    UnitRecord& r = gUnit[u];
    r.hullFacing = 180;
    r.turretFacing = 117;
    r.movesUsed = 1;
    r.hexesMoved = 1;
    SaveUndoMove(u);
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
    EXPECT_TRUE(At(u, kEastX, kMoveY));
    EXPECT_EQ(+r.hullFacing, 0);
    r.status = kStatusPinned;
    UndoLastMove();
    EXPECT_TRUE(At(u, kMoveX, kMoveY));
    EXPECT_EQ(+r.movesUsed, 1);
    EXPECT_EQ(+r.hexesMoved, 1);
    EXPECT_EQ(+r.status, kStatusReady);
    EXPECT_EQ(+r.hullFacing, 180);
    EXPECT_EQ(+r.turretFacing, 117);
}

TEST_F(Mover, UndoWithoutAUnitDoesNothing) {
    const int u = Tank();
    gUndoMoveUnit = -1;
    UndoLastMove();
    EXPECT_TRUE(At(u, kMoveX, kMoveY));
}

TEST_F(Mover, ACaptureTakesTheUndoAwayAndChangesTheOwner) {
    const int u = Tank();
    gScenario.objectiveX[3] = kEastX;
    gScenario.objectiveY[3] = kMoveY;
    gScenario.objectiveOwner[3] = 1;
    SaveUndoMove(u);
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
    EXPECT_EQ(+gScenario.objectiveOwner[3], 0);
    EXPECT_EQ(gUndoMoveUnit, -1);
}

TEST_F(Mover, APinnedOrRetreatingUnitCapturesNothing) {
    const int u = Tank();
    gUnit[u].status = kStatusRetreating;
    gScenario.objectiveX[3] = kEastX;
    gScenario.objectiveY[3] = kMoveY;
    gScenario.objectiveOwner[3] = 1;
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
    EXPECT_EQ(+gScenario.objectiveOwner[3], 1);
}

TEST_F(Mover, DustOfAFastVehicleTakesTheUndoAway) {
    gScenario.climate = 0;
    gScenario.visibility = 80;
    const int u = Tank();
    gUnit[u].hexesMoved = 3;
    SaveUndoMove(u);
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
    EXPECT_EQ(gUndoMoveUnit, -1);
    EXPECT_GT(gSmoke[Index(kMoveX, kMoveY)] + Hex(kMoveX, kMoveY).smoke, 0);
}

TEST_F(Mover, MinesLeftBehindTakeTheUndoAwayWhenTheyCount) {
    const int u = Tank();
    gMine[Index(kMoveX, kMoveY)] = 1;
    PlaceObject(kMineObjectBase, kMoveX, kMoveY);
    gLoc[kMineObjectBase].dir[1] = 5;
    SaveUndoMove(u);
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1); // MINES off: nothing
    EXPECT_EQ(gUndoMoveUnit, u);
    PlaceObject(u, kMoveX, kMoveY);
    gPref[kPrefMines] = 1;
    SaveUndoMove(u);
    {
        DrawScript draws{{50, 49}}; // the mines do not go off
        ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
    }
    EXPECT_EQ(gUndoMoveUnit, -1);
}

// A tank immobilised by the mines of the hex it leaves stays put, and the
// enemy's observers still take note of it: here none sees it, so it hides.
TEST_F(Mover, AUnitStoppedByTheMinesItLeavesIsStillSpotted) {
    const int u = Tank();
    gMine[Index(kMoveX, kMoveY)] = 1;
    PlaceObject(kMineObjectBase, kMoveX, kMoveY);
    gLoc[kMineObjectBase].dir[1] = 5;
    gPref[kPrefMines] = 1;
    {
        // The mines go off; the blast immobilises rather than destroys.
        zrtest::DrawPrefix draws{{{50, 0}, {5, 4}, {9, 0}}, 0};
        ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 1, 1, 0), 1);
    }
    ASSERT_EQ(+gUnit[u].speed, 0);
    EXPECT_TRUE(At(u, kMoveX, kMoveY));
    EXPECT_EQ(+gLoc[u].hidden, 1);
}

TEST_F(Mover, AVehicleBringsDownABuildingWithoutARoad) {
    const int u = Tank();
    Hex(kEastX, kMoveY).flags = kHexStoneBuilding;
    SaveUndoMove(u);
    SetRandomSeed(5);
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, u, 2, 0, 1, 0), 1);
    EXPECT_EQ(Hex(kEastX, kMoveY).flags & (kHexStoneBuilding | kHexWoodenBuilding), 0u);
    EXPECT_NE(Hex(kEastX, kMoveY).flags & kHexRough, 0u);
    EXPECT_EQ(gUndoMoveUnit, -1);
    EXPECT_TRUE(Printed("**** Structure Collapses ****"));
}

TEST_F(Mover, ATrenchDigsTheUnitIn) {
    const int squad = Make(1, kMoveFoot, kMoveX, kMoveY);
    Hex(kEastX, kMoveY).flags = kHexTrench;
    ASSERT_EQ(MoveUnitTowards(kEastX, kMoveY, squad, 2, 0, 1, 0), 1);
    EXPECT_EQ(+gUnit[squad].dugIn, 1);
    ASSERT_EQ(MoveUnitTowards(kEastX + 1, kMoveY, squad, 2, 0, 1, 0), 1);
    EXPECT_EQ(+gUnit[squad].dugIn, 0);
}

} // namespace

// A raft launched into deep water carries the passenger's rifle; the raft
// names it by nation and number too, so a saved game loaded again gives
// the raft its gun back.
TEST_F(Mover, ARaftKeepsThePassengersRifleThroughALoad) {
    auto oob = EmptyOob();
    oob->weapons[4].weaponClass = 1;
    oob->weapons[4].range = 8;
    oob->units[20].unitClass = 1;
    oob->units[20].crew = 9;
    oob->units[20].weapon[0] = 4;
    oob->units[246].unitClass = 1;
    oob->units[246].crew = 3;
    WriteOob(12, *oob);
    gScenario.nation[0] = 12;
    const int squad = Make(1, kMoveFoot, kMoveX, kMoveY);
    gUnit[squad].nation = 12;
    gUnit[squad].oobType = 20;
    ASSERT_GE(CacheOobUnit(squad, -1, -1), 0);
    ASSERT_GE(+gUnit[squad].weapon[0], 0);
    gUnit[squad].boatBorne = 1;
    Lay(kEastX, kMoveY, {kHexWater, -1});
    ASSERT_TRUE(LaunchOrLandCraft(squad, kMoveFoot, kEastX, kMoveY));
    int raft = -1;
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].oobType == 246) raft = u;
    ASSERT_GE(raft, 0) << "no raft launched";
    const int rifle = gUnit[raft].weapon[0];
    EXPECT_EQ(rifle, +gUnit[squad].weapon[0]);
    RestoreWeaponsFromOob(raft); // as the load does
    EXPECT_EQ(+gUnit[raft].weapon[0], rifle);
}

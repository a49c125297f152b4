// The player's move order carried out with no screen: the unit walks its
// path over mines and under an enemy's eyes, and the report tells the screen
// where it stopped and why.
#include "orders/tests/movetestsupport.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include "combat/tests/drawscript.h"
#include "combat/tests/engagementsupport.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/moveorder.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kEnemyRifle = 7; // the enemy's weapon in the cache
constexpr int kWalkStartX = 10, kWalkRow = 10, kWalkGoalX = 15;
constexpr int kWalkMineX = 11; // the minefield, the first hex on the way
constexpr int kWalkField = kMineObjectBase;

class MoveOrderEntry : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        gScenario.turn = 3;
        gScenario.visibility = 20;
        gPref[kPrefMines] = 1;
        gPref[kPrefSpot0] = gPref[kPrefSpot0 + 1] = 100;
        gPref[kPrefHit0] = gPref[kPrefHit0 + 1] = 100;
        gUndoMoveUnit = -1;
        squad_ = Make(1, kMoveFoot, kWalkStartX, kWalkRow);
        gUnit[squad_].morale = 80;
        gUnit[squad_].formation = -1;
        std::snprintf(gUnit[squad_].name, sizeof gUnit[squad_].name, "1st Squad");
    }
    static void LayMines(int x, int y) {
        gMine[Index(x, y)] = 1;
        gMineDetect[Index(x, y)] = 0;
        gLoc[kWalkField].dir[1] = 20;
        PlaceObject(kWalkField, x, y);
    }
    // Enemy riflemen in plain sight of the row, their rifle loaded.
    int Riflemen(int x, int y) {
        WeaponRecord& w = gWeaponCache[kEnemyRifle];
        w = WeaponRecord{};
        w.inUse = 1;
        w.weaponClass = 1;
        w.accuracy = 10;
        w.range = 8;
        w.warhead = 1;
        w.kill[kAmmoHe] = 5;
        const int u = Make(1, kMoveFoot, x, y);
        gUnit[u].side = 1;
        gLoc[u].side = 1;
        gUnit[u].experience = 70;
        zrtest::MakeReadyToFight(u);
        gUnit[u].weapon[0] = kEnemyRifle;
        gUnit[u].fireEnabled[0] = 1;
        gUnit[u].ammo[0][kAmmoHe] = 20;
        return u;
    }
    int squad_ = -1;
};

// The first mine goes off and kills two men; every other draw answers
// `rest` (clamped): at 50 the enemy's shot misses, at 0 it wipes the squad
// out.
struct PathCase {
    const char* name;
    bool mines, enemy;
    int rest;
    MoveStop stop;
    bool lost;
    bool undoable; // the move may still be undone
};

const PathCase kPaths[] = {
    {"open ground", false, false, 50, MoveStop::kArrived, false, true},
    {"a minefield on the way", true, false, 50, MoveStop::kBlocked, false, false},
    {"an enemy who fires", false, true, 50, MoveStop::kInterrupted, false, false},
    {"mines and an enemy who fires", true, true, 50, MoveStop::kInterrupted, false, false},
    {"mines and an enemy who hits", true, true, 0, MoveStop::kInterrupted, true, false},
};

class MinedContestedPath : public MoveOrderEntry, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MinedContestedPath, EndsWhereTheReportSays) {
    const PathCase& c = GetParam();
    if (c.mines) LayMines(kWalkMineX, kWalkRow);
    const int enemy = c.enemy ? Riflemen(kWalkMineX + 1, kWalkRow - 3) : -1;
    MoveReport r;
    {
        std::vector<zrtest::ScriptedDraw> first;
        if (c.mines) first = {{50, 0}, {5, 0}, {2, 1}};
        zrtest::DrawPrefix draws(first, c.rest);
        r = MoveUnitOrder(squad_, 0, kWalkGoalX, kWalkRow, false);
    }
    const ObjectLocation& at = gLoc[squad_];
    EXPECT_EQ(r.stop, c.stop);
    EXPECT_TRUE(r.Walked());
    EXPECT_EQ(r.lost, c.lost);
    EXPECT_FALSE(r.leftMap);
    EXPECT_EQ(r.carrier, -1);
    EXPECT_EQ(r.x, at.x);
    EXPECT_EQ(r.y, at.y);
    if (c.lost) {
        EXPECT_EQ(+gUnit[squad_].men, 0);
    } else if (c.stop == MoveStop::kArrived) { // one hex east a step along the row
        EXPECT_EQ(+at.y, kWalkRow);
        EXPECT_EQ(+at.x, kWalkGoalX);
        EXPECT_EQ(r.steps, kWalkGoalX - kWalkStartX);
    } else { // the first step ends in the minefield or under fire
        EXPECT_EQ(+at.y, kWalkRow);
        EXPECT_EQ(+at.x, kWalkMineX);
        EXPECT_EQ(r.steps, 1);
        EXPECT_EQ(+gUnit[squad_].men, c.mines ? 8 : 10);
    }
    if (c.enemy) {
        EXPECT_EQ(gLosList[enemy][squad_], 1); // the enemy saw it
    }
    if (c.mines) {
        EXPECT_LT(+gLoc[kWalkField].dir[1], 20); // a mine went off
    }
    EXPECT_EQ(c.mines, Printed("in MINEFIELD"));
    EXPECT_EQ(gUndoMoveUnit, c.undoable ? squad_ : -1);
    if (c.undoable) {
        UndoLastMove();
        EXPECT_EQ(+gLoc[squad_].x, kWalkStartX);
        EXPECT_EQ(+gUnit[squad_].movesUsed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MinedContestedPath, ::testing::ValuesIn(kPaths),
                         CaseName<PathCase>);

// An order that cannot be carried out takes no step and saves no undo
// record.
TEST_F(MoveOrderEntry, AnOrderRefusedLeavesTheUnitAlone) {
    struct Case {
        const char* name;
        int movesUsed;
        bool walled;
        MoveStop stop;
    } cases[] = {{"moves spent", 200, false, MoveStop::kMovesSpent},
                 {"no way through", 0, true, MoveStop::kNoPath}};
    for (const Case& c : cases) {
        gUnit[squad_].movesUsed = uint8_t(c.movesUsed);
        for (int y = 0; y < gMaxY; ++y)
            for (int x : {kWalkMineX + 1, kWalkMineX + 2})
                if (c.walled) {
                    Hex(x, y).flags = kHexWater; // deep water closes the way on foot
                    Hex(x, y).height = -2;
                }
        const MoveReport r = MoveUnitOrder(squad_, 0, kWalkGoalX, kWalkRow, false);
        EXPECT_EQ(r.stop, c.stop) << c.name;
        EXPECT_FALSE(r.Walked()) << c.name;
        EXPECT_EQ(r.steps, 0) << c.name;
        EXPECT_EQ(+gLoc[squad_].x, kWalkStartX) << c.name;
        EXPECT_EQ(gUndoMoveUnit, -1) << c.name;
    }
}

// A fleeing unit ordered onto the first column leaves the map there, and
// the report says so.
TEST_F(MoveOrderEntry, AFleeingUnitOrderedToTheEdgeLeavesTheMap) {
    PlaceObject(squad_, 3, kWalkRow);
    gUnit[squad_].status = kStatusRetreating;
    const MoveReport r = MoveUnitOrder(squad_, 0, 1, kWalkRow, false);
    EXPECT_EQ(r.stop, MoveStop::kArrived);
    EXPECT_TRUE(r.leftMap);
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(+gUnit[squad_].offMapNow, 1);
    EXPECT_TRUE(Printed("1st Squad EXITS MAP"));
}

} // namespace

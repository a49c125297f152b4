/*
 * Checks how AiScanForEnemies gives a suppressed unit a target and a facing, with the random draws
 * scripted. The fixture holds only unit numbers; the battle itself lives in global arrays such as
 * gUnit, gLoc and gFormCon. The two table tests rebuild that state for each case, let the case's
 * lambda alter it, run the scan and then compare target, directions and bearings. One table covers
 * units that may scan, the other units that must be passed over, and a separate test puts the
 * enemy in unit slot 0.
 */
#include "ai/rules/enemyscan.h"
#include "ai/tests/aitestsupport.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

constexpr int kScanInfantry = 1;
constexpr int kFighterBomber = 44;
// The cases that turn end in direction 5, so a start of 2 tells a turn from no turn.
constexpr int kStartDir = 2;

// The computer plays side 0; its scanner at (10, 10) in a formation under
// computer control has suppression 50 and experience 65 and faces direction
// 2; an enemy squad stands 3 hexes east, in plain sight.
class EnemyScanTest : public AiTest {
  protected:
    void SetUp() override {
        // The base runs first so that the two values below override whatever it leaves.
        AiTest::SetUp();
        gCompSide = 0;
        gFormCon[0] = 1;
    }

  public:
    // A new battle with the scanner and the enemy 3 hexes east of it.
    void FreshBattle() {
        // The framework has already called SetUp once, so tearing down first keeps the calls
        // paired; the last battle is torn down by the framework.
        TearDown();
        SetUp();
        MakeScanner();
        MakeEnemy(13);
    }
    void MakeScanner(int side = 0) {
        scanner = AiUnit(side, kScanInfantry, 10, 10);
        UnitRecord& r = gUnit[scanner];
        r.formation = 0;
        r.suppression = 50;
        r.experience = 65;
        gLoc[scanner].dir[0] = gLoc[scanner].dir[1] = kStartDir;
        // The bearings must agree with the directions from the start, because ExpectFacing checks
        // both even when nothing turned.
        r.hullFacing = r.turretFacing = int16_t(DirectionBearing(kStartDir));
    }
    void MakeEnemy(int x, int side = 1) { enemy = AiUnit(side, kScanInfantry, x, 10); }
    // The enemy stays in the scanner's row, so the distance is the difference in columns: x = 17
    // is 7 hexes from x = 10.
    void MoveEnemy(int x) {
        RemoveObject(enemy);
        PlaceObject(enemy, x, 10);
    }
    // The scanner's hull and turret directions with their bearings.
    void ExpectFacing(int hull, int turret) const {
        EXPECT_EQ(zrtest::ByValue(gLoc[scanner].dir[0]), hull);
        EXPECT_EQ(zrtest::ByValue(gLoc[scanner].dir[1]), turret);
        EXPECT_EQ(zrtest::ByValue(gUnit[scanner].hullFacing), DirectionBearing(hull));
        EXPECT_EQ(zrtest::ByValue(gUnit[scanner].turretFacing), DirectionBearing(turret));
    }

    // Public, like the helpers, because the case lambdas reach them through a plain EnemyScanTest
    // reference.
    int scanner = -1, enemy = -1;
};

struct ScanCase {
    const char* name;
    std::function<void(EnemyScanTest&)> setUp;
    // Each draw is a range and its result. A result out of 105 must be below the suppression of 50
    // (49 looks around, 50 does not); only then comes one out of 125, which must be below the
    // experience of 65 to turn (64 turns, 65 does not).
    std::vector<ScriptedDraw> draws;
    bool targetsEnemy;
    int hullDir, turretDir;
};

TEST_F(EnemyScanTest, ShakenUnitLooksAroundAndTurnsBackUnlessItFoundATarget) {
    const auto none = [](EnemyScanTest&) {};
    const std::vector<ScanCase> cases = {
        {"the suppression draw fails", none, {{105, 50}}, false, kStartDir, kStartDir},
        {"it looks around and stays turned to its new target",
         none,
         {{105, 49}, {125, 64}},
         true,
         5,
         kStartDir},
        {"a turret turns with it",
         [](EnemyScanTest& t) { gLoc[t.scanner].sprite[1] = 7; },
         {{105, 49}, {125, 64}},
         true,
         5,
         5},
        {"the experience draw fails: it takes the target without turning",
         none,
         {{105, 49}, {125, 65}},
         true,
         kStartDir,
         kStartDir},
        {"an enemy 7 hexes away is not worth turning for",
         [](EnemyScanTest& t) { t.MoveEnemy(17); },
         {{105, 49}, {125, 0}},
         true,
         kStartDir,
         kStartDir},
        {"a unit with a target turns back",
         [](EnemyScanTest& t) { gUnit[t.scanner].target = int16_t(t.enemy); },
         {{105, 49}, {125, 0}},
         true,
         kStartDir,
         kStartDir},
        {"an enemy out of sight: it turns back",
         [](EnemyScanTest&) { gScenario.visibility = 2; },
         {{105, 49}, {125, 0}},
         false,
         kStartDir,
         kStartDir},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshBattle();
        // Runs after FreshBattle, since the lambdas need the new unit numbers and a rebuild would
        // undo their changes.
        c.setUp(*this);
        {
            DrawScript script(c.draws);
            AiScanForEnemies(0);
        }
        EXPECT_EQ(zrtest::ByValue(gUnit[scanner].target), c.targetsEnemy ? enemy : -1);
        ExpectFacing(c.hullDir, c.turretDir);
    }
}

// Slot 0 is a valid target and -1 means none, so a test for a target above 0 would miss this
// enemy.
TEST_F(EnemyScanTest, EnemyInTheFirstSlotIsATargetLikeAnyOther) {
    // The enemy takes unit slot 0; the computer plays side 1 here.
    MakeEnemy(13, 0);
    // The first unit made takes slot 0, which is why the enemy is made before the scanner.
    ASSERT_EQ(enemy, 0);
    MakeScanner(1);
    gCompSide = 1;
    {
        DrawScript script({{105, 49}, {125, 64}});
        AiScanForEnemies(1);
    }
    EXPECT_EQ(zrtest::ByValue(gUnit[scanner].target), 0);
    ExpectFacing(5, kStartDir);
}

struct ScanGateCase {
    const char* name;
    std::function<void(EnemyScanTest&)> setUp;
};

TEST_F(EnemyScanTest, UnitsThatDoNotScan) {
    const ScanGateCase cases[] = {
        {"a side the player commands", [](EnemyScanTest&) { gCompSide = 2; }},
        {"a formation the player commands", [](EnemyScanTest&) { gFormCon[0] = 0; }},
        {"a fighter-bomber", [](EnemyScanTest& t) { gUnit[t.scanner].unitClass = kFighterBomber; }},
        {"off the map", [](EnemyScanTest& t) { gUnit[t.scanner].offMapNow = 1; }},
        {"Retreating", [](EnemyScanTest& t) { gUnit[t.scanner].status = kStatusRetreating; }},
        {"a passenger", [](EnemyScanTest& t) { gUnit[t.scanner].carrier = 900; }},
        {"a reinforcement still to come",
         [](EnemyScanTest& t) { gUnit[t.scanner].reinforceTurn = 3; }},
        {"on a bombardment mission", [](EnemyScanTest& t) { gUnit[t.scanner].target = 1001; }},
    };
    for (const ScanGateCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshBattle();
        c.setUp(*this);
        // Read after the case's change: the bombardment case starts with 1001, which the scan must
        // leave alone.
        const int target = gUnit[scanner].target;
        {
            // The script is empty because a unit that does not scan should be passed over before
            // the suppression draw.
            DrawScript script({});
            AiScanForEnemies(0);
        }
        EXPECT_EQ(zrtest::ByValue(gUnit[scanner].target), target);
        ExpectFacing(kStartDir, kStartDir);
    }
}

} // namespace

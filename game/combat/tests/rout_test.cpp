/*
 * Checks what becomes of a routed squad: surrender to an adjacent enemy, dispersal of the
 * survivors, holding or retreating in the rout step, leaving by the map edge, and the marker set
 * near a rally point. The fixture puts one routed squad at (10, 10), and each test changes the
 * globals that the rules read. Random draws are scripted, so a row of a case table decides one
 * outcome. The loops call TearDown and SetUp by hand before each case, because the rules change
 * the shared unit, map and scenario data.
 */
#include "battle/rules/forcestate.h"
#include "battle/rules/turnrecorder.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/rout.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawPrefix;
using zrtest::ScriptedDraw;

namespace {

// Unit class and nation codes, small enough for the one-byte record fields they are cast into
// below.
constexpr int kRoutInfantry = 1;
constexpr int kCrew = 54;
constexpr int kJapan = 5;
constexpr int kUsa = 12;
constexpr int kMarines = 13;
constexpr int kGermany = 16;

// A routed rifle squad of side 0, morale 50, in sight on open ground.
class RoutTest : public CombatScreenTest {
  protected:
    // The base set-up comes first; the squad and the settings are then laid on top of it, so a
    // test changes only what its case needs.
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefMorale] = 1;
        // These flags are global and one test sets side 0's, so they are cleared here and again in
        // TearDown to keep a broken force out of the next case.
        gForceBroken[0] = gForceBroken[1] = 0;
        gScenario.nation[0] = kUsa;
        gScenario.nation[1] = kGermany;
        squad = Unit(0, kRoutInfantry, 10, 10, 60);
        UnitRecord& s = gUnit[squad];
        // Copies the six letters without a terminating zero, so the rest of the name field has to
        // be blank already for the printed lines to match.
        std::memcpy(s.name, "Rifles", 6);
        s.morale = 50;
        s.status = kStatusRouted;
        s.suppression = 50;
        gLoc[squad].hidden = 0;
    }
    void TearDown() override {
        gForceBroken[0] = gForceBroken[1] = 0;
        CombatScreenTest::TearDown();
    }
    // Adds a side 1 infantry unit and returns its index in gUnit. The name matters where a test
    // checks which enemy took the surrender.
    int Enemy(int x, int y, const char* name) {
        const int e = Unit(1, kRoutInfantry, x, y);
        std::memcpy(gUnit[e].name, name, std::strlen(name));
        return e;
    }
    int squad = -1;
};

// Both nations go through the same five scripted draws, and the second enemy's chance is 3 + 5 =
// 8, so a draw of 4 succeeds there. The Japanese squad still stays routed: its refusal does not
// save any draws.
TEST_F(RoutTest, ARoutedUnitTriesEachReadyEnemyNextToItWithARisingChance) {
    const struct Case {
        const char* name;
        int nation;
        bool surrenders;
    } cases[] = {{"American", kUsa, true}, {"Japanese", kJapan, false}};
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown once more at the end, so
        // this order keeps the pairs balanced.
        TearDown();
        SetUp();
        // Here the nation is set on the unit itself, while the dispersal test below sets the
        // nations of the two sides in the scenario.
        gUnit[squad].nation = uint8_t(c.nation);
        Enemy(11, 10, "First");
        Enemy(9, 10, "Second");
        // chance 3 (no +10 at draw 0): the first refuses at 4 > 3, the second
        // takes it at 4, not above 3 + 5.
        {
            // The pairs are the n asked for and the answer given. Done() then proves that the
            // phase asked for all of them.
            DrawPrefix draws({{300, 0}, {100, 0}, {100, 4}, {100, 0}, {100, 4}}, 299);
            SurrenderPhase(0);
            EXPECT_TRUE(draws.Done()) << c.name;
        }
        EXPECT_EQ(Printed("Rifles SURRENDERS TO Second!!!"), +c.surrenders) << c.name;
        EXPECT_FALSE(Printed("TO First")) << c.name;
        EXPECT_EQ(+gUnit[squad].status, c.surrenders ? kStatusDestroyed : kStatusRouted) << c.name;
    }
}

// With 5 men left, damage 15 disperses the squad and damage 9 makes it surrender, so the table
// brackets the limit without fixing it. Dispersal is open to every nation here, but surrender also
// needs permission, an enemy alongside, and a nation that gives up. A draw of 51 against morale 50
// stops both.
TEST_F(RoutTest, SurvivorsDisperseOrSurrenderByNationAndLosses) {
    const struct Case {
        const char* name;
        // An enemyX of 11 is next to the squad at column 10, and 13 is too far away to take a
        // surrender. A vehicle value of 1 makes the unit a crewed one.
        int nation, enemyNation, unitClass, men, damage, allow, enemyX, vehicle;
        std::vector<ScriptedDraw> draws;
        // The line expected on screen; nullptr means the squad must come through unchanged.
        const char* line;
    } cases[] = {
        {"shot to pieces disperses",
         kUsa,
         kGermany,
         kRoutInfantry,
         5,
         15,
         1,
         11,
         0,
         {{100, 0}},
         "Rifles Survivors disperse !!!"},
        {"heavy losses surrender to the enemy alongside",
         kUsa,
         kGermany,
         kRoutInfantry,
         5,
         9,
         1,
         11,
         0,
         {{100, 0}},
         "Rifles SURRENDERS !!!"},
        {"surrender not allowed",
         kUsa,
         kGermany,
         kRoutInfantry,
         5,
         9,
         0,
         11,
         0,
         {{100, 0}},
         nullptr},
        {"nobody alongside to take it",
         kUsa,
         kGermany,
         kRoutInfantry,
         5,
         9,
         1,
         13,
         0,
         {{100, 0}},
         nullptr},
        {"Japan never surrenders",
         kJapan,
         kUsa,
         kRoutInfantry,
         5,
         9,
         1,
         11,
         0,
         {{100, 0}, {100, 0}},
         nullptr},
        {"Japan may disperse",
         kJapan,
         kUsa,
         kRoutInfantry,
         5,
         15,
         1,
         11,
         0,
         {{100, 0}, {100, 0}},
         "Rifles Survivors disperse !!!"},
        {"Marines fighting Japan never surrender",
         kMarines,
         kJapan,
         kRoutInfantry,
         5,
         9,
         1,
         11,
         0,
         {{100, 0}},
         nullptr},
        {"Marines fighting Japan may disperse",
         kMarines,
         kJapan,
         kRoutInfantry,
         5,
         15,
         1,
         11,
         0,
         {{100, 0}},
         "Rifles Survivors disperse !!!"},
        {"Marines fighting Germany surrender",
         kMarines,
         kGermany,
         kRoutInfantry,
         5,
         9,
         1,
         11,
         0,
         {{100, 0}},
         "Rifles SURRENDERS !!!"},
        {"a crewed unit does neither",
         kUsa,
         kGermany,
         kRoutInfantry,
         5,
         15,
         1,
         11,
         1,
         {{100, 0}},
         nullptr},
        {"above its morale it holds together",
         kUsa,
         kGermany,
         kRoutInfantry,
         5,
         15,
         1,
         11,
         0,
         {{100, 51}},
         nullptr},
        {"the last man of a routed crew",
         kUsa,
         kGermany,
         kCrew,
         1,
         0,
         1,
         11,
         0,
         {{100, 0}, {99, 61}},
         "Rifles Survivors disperse !!!"},
        {"the last man of a routed crew stays at 60",
         kUsa,
         kGermany,
         kCrew,
         1,
         0,
         1,
         11,
         0,
         {{100, 0}, {99, 60}},
         nullptr},
    };
    // The last two rows differ in one draw only: with a single man left in a crew, 61 disperses
    // him and 60 does not.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Both sides' nations are set because the enemy's matters too: Marines refuse to surrender
        // to Japan but do surrender to Germany.
        gScenario.nation[0] = uint8_t(c.nation);
        gScenario.nation[1] = uint8_t(c.enemyNation);
        UnitRecord& u = gUnit[squad];
        u.unitClass = uint8_t(c.unitClass);
        u.men = uint8_t(c.men);
        u.damage = int16_t(c.damage);
        u.vehicle = uint8_t(c.vehicle);
        const int enemy = Enemy(c.enemyX, 10, "Foe");
        const bool removed = c.line != nullptr;
        {
            DrawPrefix draws(c.draws, 299);
            // The call returns 1 for dispersal and for surrender alike, so only the printed line
            // tells the two apart.
            EXPECT_EQ(SurvivorsDisperse(squad, enemy, c.allow != 0), removed ? 1 : 0) << c.name;
            EXPECT_TRUE(draws.Done()) << c.name;
        }
        if (removed) {
            EXPECT_TRUE(Printed(c.line)) << c.name;
        }
        EXPECT_EQ(+u.status, removed ? kStatusDestroyed : kStatusRouted) << c.name;
        // Either way of being removed also empties the unit; otherwise the head count must be
        // untouched.
        EXPECT_EQ(+u.men, removed ? 0 : c.men) << c.name;
    }
}

// A unit that holds recovers, 50 x 0.8 = 40, and one that retreats keeps its full 50, so the
// suppression shows which path was taken. Every draw is 0, the easiest roll to hold on, so the
// retreats come from the crew and broken-force rules and not from bad luck.
TEST_F(RoutTest, HoldingFallingBackAndRecoveringInTheRoutStep) {
    const struct Case {
        const char* name;
        int unitClass, broken;
        uint32_t flags;
        bool retreats;
        int suppression;
    } cases[] = {
        // Hold 50 / 2 / 3 = 8; every draw 0: it holds and recovers 50 x 0.8.
        {"routed infantry in the open holds and recovers", kRoutInfantry, 0, 0, false, 40},
        {"a Crew never holds", kCrew, 0, 0, true, 50},
        {"a broken force: nobody holds", kRoutInfantry, 1, 0, true, 50},
        {"a broken force: not even in a building", kRoutInfantry, 1, kHexStoneBuilding, true, 50},
        {"a broken force: not even a fortification", 0, 1, 0, true, 50},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gUnit[squad].unitClass = uint8_t(c.unitClass);
        gForceBroken[0] = uint8_t(c.broken);
        // Replaces all the flags of the hex, so a case with 0 is plain open ground.
        MutableHex(10, 10).flags = c.flags;
        {
            DrawPrefix draws({}, 0);
            RoutPhase(0, -1);
        }
        EXPECT_EQ(Printed("Rifles RETREATING"), +c.retreats) << c.name;
        EXPECT_EQ(+gUnit[squad].suppression, +c.suppression) << c.name;
        // The phase has to clear its own running flag whichever way the unit went.
        EXPECT_EQ(gRoutPhaseActive, 0) << c.name;
    }
}

// Both units lose their place on the map (x is -1), but only the one with men counts as off the
// map and stays routed. With 0 men it is destroyed instead.
TEST_F(RoutTest, AUnitOnTheMapEdgeLeavesTheBattle) {
    for (int men : {5, 0}) {
        TearDown();
        SetUp();
        gUnit[squad].men = uint8_t(men);
        // Column 0 is the map edge.
        PlaceObject(squad, 0, 10);
        {
            DrawPrefix draws({}, 0);
            RoutPhase(0, -1);
        }
        EXPECT_EQ(+gLoc[squad].x, -1) << men;
        EXPECT_EQ(+gUnit[squad].offMapNow, men > 0 ? 1 : 0) << men;
        EXPECT_EQ(+gUnit[squad].status, men > 0 ? kStatusRouted : kStatusDestroyed) << men;
    }
}

// The squad stands at column 10, so a rally point at 12 is two hexes away and one at 20 is ten.
// Near it, a routed unit gains the marker and a retreating one loses it; far from it, a routed
// unit keeps whatever it had.
TEST_F(RoutTest, NearItsRallyPointARoutedUnitHeadsHomeAndARetreatingOneStays) {
    const struct Case {
        const char* name;
        int status, rallyX, marker, wantMarker;
    } cases[] = {
        {"routed within 3 hexes", kStatusRouted, 12, 0, 223},
        {"retreating within 3 hexes", kStatusRetreating, 12, 223, 0},
        {"routed far from it", kStatusRouted, 20, 0, 0},
        {"routed far, already past it", kStatusRouted, 20, 223, 223},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        UnitRecord& u = gUnit[squad];
        u.status = uint8_t(c.status);
        u.suppression = 25;
        u.routMarker = uint8_t(c.marker);
        // The unit's formation number and the gForm entry filled in below must agree, or the rally
        // point would belong to another formation.
        u.formation = 2;
        gForm[2].inUse = 1;
        gForm[2].rallyX = uint8_t(c.rallyX);
        gForm[2].rallyY = 10;
        {
            DrawPrefix draws({}, 0);
            RoutPhase(0, -1);
        }
        EXPECT_EQ(+u.routMarker, +c.wantMarker) << c.name;
    }
}

} // namespace

// Air directions of a computer aircraft: the bomb load, the approach over
// the most enemies, and the fallback directions by map edge and row.
#include "ai/tests/fireplantest.h"
#include "combat/rules/airdirections.h"
#include "platform/mapmodel/hexgeometry.h"

#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

class AirDirectionsTest : public FirePlanTest {
  protected:
    // An aircraft of the side waiting off the map with its mission on (x, y).
    int Aircraft(int side, int x, int y) {
        // The aircraft starts at (-1, -1), off the map, so it can't count as a unit on the
        // approach hexes; only its mission hex matters to the cases.
        const int a = Unit(side, 44, -1, -1);
        // Move class 7 is what makes AiSetAirDirections act on the unit; the last test changes it
        // to 3 and expects no directions to be set.
        gUnit[a].moveClass = 7;
        gUnit[a].missionX = uint8_t(x);
        gUnit[a].missionY = uint8_t(y);
        // 9 lies outside the hex directions 0 to 5, so a direction that was not written shows up
        // in the expectations.
        gUnit[a].entryDir = 9;
        gUnit[a].exitDir = 9;
        return a;
    }
};

TEST_F(AirDirectionsTest, BombLoadCountsClusterBombsTwiceAndShortRangeWeapons) {
    struct Slot {
        int weaponClass, range, he;
    };
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        int load;
    };
    // Class 14 rounds weigh double and class 11 rounds weigh single. In the mixed case 2 + 2 x 1
    // gives 4, and the 40 rounds of the class 5 gun add nothing.
    const Case cases[] = {
        {"cluster bombs count twice", {{14, 5, 3}}, 6},
        {"bombs reaching 1 hex", {{11, 1, 4}}, 4},
        {"a gun reaching 2 hexes carries none", {{5, 2, 10}}, 0},
        {"bombs and cluster bombs add up", {{11, 0, 2}, {14, 9, 1}, {5, 6, 40}}, 4},
        {"no weapons", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test body, so the battle is cleared and set up again by hand;
        // otherwise the units of the previous case would stay on the map.
        ClearBattleState();
        SetUp();
        const int a = Aircraft(kComputer, 20, 20);
        for (std::size_t s = 0; s < c.slots.size(); ++s) {
            // Each slot gets its own weapon record, from 100 upwards, so that one slot's class and
            // range do not overwrite another's.
            gUnit[a].weapon[s] =
                int16_t(Weapon(100 + int(s), c.slots[s].weaponClass, 50, c.slots[s].range, 3));
            gUnit[a].ammo[s][kAmmoHe] = uint8_t(c.slots[s].he);
        }
        EXPECT_EQ(BombLoad(a), c.load);
    }
}

struct ApproachCase {
    const char* name;
    int side;
    int enemyDirection, enemySteps; // -1: no enemy
    int ownDirection, ownSteps;     // -1: no own unit
    int missionY;
    std::vector<ScriptedDraw> draws;
    int entry, exit;
};

TEST_F(AirDirectionsTest, EntryOverTheEnemiesElseByMapEdgeAndRow) {
    // A counted enemy settles the entry without any draw, hence the empty scripts. Otherwise one
    // Random(1000) is drawn: at row 20 on edge 1, 600 gives 1 in and 5 out, while 499 swaps them.
    const ApproachCase cases[] = {
        {"enemy 2 hexes east: in from the east", kComputer, 0, 2, -1, 0, 20, {}, 0, 3},
        {"enemy 3 hexes north-east", kComputer, 5, 3, -1, 0, 20, {}, 5, 1},
        {"east near the top row leaves north-west", kComputer, 0, 1, -1, 0, 12, {}, 0, 4},
        {"enemy on the bombing run west: in from the east", kComputer, 3, 1, -1, 0, 20, {}, 0, 3},
        {"enemy 4 hexes out is not counted", kComputer, 0, 4, -1, 0, 20, {{1000, 600}}, 1, 5},
        {"own unit in front of the enemy cancels it",
         kComputer,
         0,
         2,
         0,
         1,
         20,
         {{1000, 600}},
         1,
         5},
        {"edge 1, no enemy", kComputer, -1, 0, -1, 0, 20, {{1000, 600}}, 1, 5},
        {"edge 1, no enemy, swapped", kComputer, -1, 0, -1, 0, 20, {{1000, 499}}, 5, 1},
        {"edge 1, row 12", kComputer, -1, 0, -1, 0, 12, {{1000, 600}}, 0, 2},
        {"edge 1, row 8", kComputer, -1, 0, -1, 0, 8, {{1000, 600}}, 0, 4},
        {"edge 0, no enemy", kHuman, -1, 0, -1, 0, 20, {{1000, 600}}, 2, 4},
        {"edge 0, row 26", kHuman, -1, 0, -1, 0, 26, {{1000, 100}}, 3, 1},
        {"edge 0, enemy west", kHuman, 3, 2, -1, 0, 20, {}, 3, 0},
    };
    for (const ApproachCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int a = Aircraft(c.side, 20, c.missionY);
        if (c.enemyDirection >= 0) {
            int x = 20, y = c.missionY;
            // StepHex moves x and y in place, starting from the mission hex and not from the
            // aircraft.
            StepHex(c.enemyDirection, c.enemySteps, &x, &y);
            Unit(1 - c.side, 1, x, y);
        }
        if (c.ownDirection >= 0) {
            int x = 20, y = c.missionY;
            StepHex(c.ownDirection, c.ownSteps, &x, &y);
            Unit(c.side, 1, x, y);
        }
        {
            DrawScript script(c.draws);
            AiSetAirDirections(a);
        }
        // The unary plus promotes the field to int, so that a failure prints a number even for a
        // byte-sized field.
        EXPECT_EQ(+gUnit[a].entryDir, c.entry);
        EXPECT_EQ(+gUnit[a].exitDir, c.exit);
    }
}

// The empty script goes with a unit that should return early: no draw is planned, and both
// directions keep their starting 9.
TEST_F(AirDirectionsTest, GroundUnitsKeepTheirDirections) {
    const int a = Aircraft(kComputer, 20, 20);
    gUnit[a].moveClass = 3;
    DrawScript none({});
    AiSetAirDirections(a);
    EXPECT_EQ(+gUnit[a].entryDir, 9);
    EXPECT_EQ(+gUnit[a].exitDir, 9);
}

} // namespace

#include "ai/rules/counterbattery.h"
#include "ai/tests/aitestsupport.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/drawscript.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

// An off-map battery of the side: class 10 Artillery unless given, its first
// weapon reaching `range` hexes.
struct Battery {
    int experience;
    int range;
    int assignment = 0;
    int unitClass = 10;
};

class CounterBatteryTest : public AiTest {
  protected:
    int MakeBattery(int side, const Battery& b) {
        const int u = AiUnit(side, b.unitClass, -1, -1);
        gUnit[u].offMapNow = 1;
        gUnit[u].experience = uint8_t(b.experience);
        gUnit[u].supportAssignment = uint8_t(b.assignment);
        Give(u, 0, nextWeapon_++, 5, b.range);
        return u;
    }
    // Side 0's batteries against side 1's; returns side 0's units in order.
    std::vector<int> Batteries(const std::vector<Battery>& own, const std::vector<Battery>& enemy) {
        std::vector<int> units;
        for (const Battery& b : own)
            units.push_back(MakeBattery(0, b));
        for (const Battery& b : enemy)
            MakeBattery(1, b);
        return units;
    }
    // "1" for every battery on counter-battery duty, "." for the rest.
    static std::string Duty(const std::vector<int>& units) {
        std::string s;
        for (int u : units)
            s += gUnit[u].target == kOrderCounterBattery ? '1' : '.';
        return s;
    }

    int nextWeapon_ = 1;
};

// Enemy batteries reach 10 and 20 hexes. A at 80 reaching 30 scores 4; B at
// 70 reaching 30 scores 3; C at 70 reaching 15 scores 1; D (69), E (already
// assigned) and F (reaching 5) are not scored.
const std::vector<Battery> kMixed = {{80, 30}, {70, 30}, {70, 15}, {69, 30}, {80, 30, 1}, {80, 5}};
const std::vector<Battery> kTwoEnemies = {{50, 10}, {50, 20}};

struct DutyCase {
    const char* name;
    std::vector<Battery> own, enemy;
    std::vector<ScriptedDraw> draws;
    std::string duty;
};

TEST_F(CounterBatteryTest, ScoredBatteriesJoinByTheirChances) {
    const std::vector<DutyCase> cases = {
        // Best A goes; B's 35 is quartered to 8 (1 of 3 scored is more than
        // a quarter); C's 25 is quartered and then cut by 5 (2 of 2 enemy
        // batteries is more than half) to 1.
        {"the best goes, the rest at cut chances",
         kMixed,
         kTwoEnemies,
         {{3, 0}, {100, 41}, {100, 7}, {100, 0}},
         "111..."},
        {"the cut chances are upper bounds",
         kMixed,
         kTwoEnemies,
         {{3, 0}, {100, 41}, {100, 8}, {100, 6}},
         "1....."},
        // Without the best, B gets 66; then C's 25 is quartered to 6.
        {"66 while nobody has the duty",
         kMixed,
         kTwoEnemies,
         {{3, 0}, {100, 40}, {100, 65}, {100, 5}},
         ".11..."},
        {"66 is an upper bound",
         kMixed,
         kTwoEnemies,
         {{3, 0}, {100, 40}, {100, 66}, {100, 65}},
         "..1..."},
        // Three scored must beat Random(3) + 2.
        {"too few scored batteries", kMixed, kTwoEnemies, {{3, 1}}, "......"},
        // Four enemy batteries keep the fifth cut away; a second battery of
        // score 4 gets 25 + 15 + 10.
        {"a second best gets 50",
         {{80, 30}, {80, 30}, {70, 30}, {70, 15}},
         {{50, 10}, {50, 20}, {50, 20}, {50, 20}},
         {{3, 1}, {100, 41}, {100, 49}, {100, 8}, {100, 5}},
         "11.1"},
        {"Rocket, Heavy and Light Artillery serve too",
         {{80, 30, 0, 31}, {80, 30, 0, 155}, {80, 30, 0, 156}},
         kTwoEnemies,
         {{3, 0}, {100, 41}, {100, 0}, {100, 0}},
         "111"},
    };
    for (const DutyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::vector<int> units = Batteries(c.own, c.enemy);
        {
            DrawScript script(c.draws);
            AiAssignCounterBattery(0);
        }
        EXPECT_EQ(Duty(units), c.duty);
    }
}

struct QuietCase {
    const char* name;
    std::vector<Battery> enemy;
    int prepared;
};

TEST_F(CounterBatteryTest, NoDutyWithoutEnemyBatteriesOrInAScenarioBattle) {
    const QuietCase cases[] = {
        {"a scenario battle", kTwoEnemies, 1},
        {"no enemy off-map artillery", {}, 0},
        {"class 151 is no counter-battery target", {{50, 10, 0, 151}}, 0},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        gScenario.preparedScenario = uint8_t(c.prepared);
        const std::vector<int> units = Batteries(kMixed, c.enemy);
        {
            DrawScript script({});
            AiAssignCounterBattery(0);
        }
        EXPECT_EQ(Duty(units), "......");
    }
}

TEST_F(CounterBatteryTest, OnlyAbsentBatteriesCountOnEitherSide) {
    // The enemy's batteries on the map are no counter-battery target, and
    // an own battery on the map is not scored: two scored remain, too few.
    const std::vector<int> units = Batteries(kMixed, kTwoEnemies);
    gUnit[units[0]].offMapNow = 0;
    {
        DrawScript script({{3, 0}});
        AiAssignCounterBattery(0);
    }
    EXPECT_EQ(Duty(units), "......");
    for (int u = 0; u < gUnitCount; ++u)
        if (gUnit[u].side == 1) gUnit[u].offMapNow = 0;
    {
        DrawScript script({});
        AiAssignCounterBattery(0);
    }
}

} // namespace

// Smoke plans: which far enemy a unit screens with smoke and where, and
// which of the side's units fires the smoke.
#include "ai/rules/smokeplan.h"
#include "ai/tests/fireplantest.h"
#include "common/testsupport/byvalue.h"
#include "data/visibility.h"
#include "platform/mapview/mapcursor.h"

#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

class SmokePlanTest : public FirePlanTest {
  protected:
    void SetUp() override {
        FirePlanTest::SetUp();
        gScenario.mission[kComputer] = kMissionAssault;
        gActiveSide = kComputer; // the computer acts for its own side: no message
    }
};

struct ThreatCase {
    const char* name;
    int mission, enemyX;
    bool seen, armed;
    PlannedMission observer;
    bool mortarSmokes;
};

TEST_F(SmokePlanTest, FarThreatIsScreenedThreeQuartersOfTheWayOut) {
    const ThreatCase cases[] = {
        {"enemy 20 hexes east: smoke at 25", kMissionAssault, 30, true, true, {-1, 25, 20}, true},
        {"enemy 10 hexes east: smoke at 17", kMissionAssault, 20, true, true, {-1, 17, 20}, true},
        {"enemy 9 hexes away is not scored", kMissionAssault, 19, true, true, {-1, 0, 0}, false},
        {"enemy not seen", kMissionAssault, 30, false, true, {-1, 0, 0}, false},
        {"enemy without a weapon", kMissionAssault, 30, true, false, {-1, 0, 0}, false},
        {"side defends", kMissionDefend, 30, true, true, {-1, 0, 0}, false},
    };
    for (const ThreatCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.mission[kComputer] = uint8_t(c.mission);
        const int observer = Unit(kComputer, 1, 10, 20);
        const int mortar = Battery(kComputer, 5, 12, 21);
        gUnit[mortar].smokeRounds = 4;
        const int enemy = Unit(kHuman, 13, c.enemyX, 20);
        gUnit[enemy].cost = 50;
        if (c.armed) {
            gUnit[enemy].weapon[0] = int16_t(Weapon(120, 6, 50, 20, 3));
            gWeaponCache[120].pen[kAmmoAp] = 5;
        }
        gLosList[observer][enemy] = c.seen ? 1 : 0;
        // Each unit of the side is considered on RollDie (3) = 1.
        const std::vector<ScriptedDraw> draws = c.mortarSmokes
                                                    ? std::vector<ScriptedDraw>{{3, 0}, {3, 0}}
                                                    : std::vector<ScriptedDraw>{};
        {
            DrawScript script(draws);
            AiScreenThreatWithSmoke(observer);
        }
        EXPECT_EQ(MissionOf(observer), c.observer);
        const PlannedMission smoke = c.mortarSmokes
                                         ? PlannedMission{1002, c.observer.x, c.observer.y}
                                         : PlannedMission{-1, 0, 0};
        EXPECT_EQ(MissionOf(mortar), smoke);
    }
}

struct ThreatByteCase {
    const char* name;
    int observerClass;
    int smokeX; // the chosen enemy's smoke column on row 20
};

// Two far enemies of equal cost: one whose weapon record holds 5 at byte 25
// (HE kill), 14 hexes east; one with 3 at byte 28 (AP penetration), 20
// hexes east. A unit on foot fears the penetration (100 x 3), a vehicle the
// HE kill (100 x 5).
TEST_F(SmokePlanTest, TheThreatReadsTheHeKillAndTheApPenetrationBytes) {
    const ThreatByteCase cases[] = {
        {"infantry screens the penetrating weapon", 1, 25},
        {"a tank screens the killing weapon", 13, 20},
    };
    for (const ThreatByteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int observer = Unit(kComputer, c.observerClass, 10, 20);
        const int killer = Unit(kHuman, 13, 24, 20);
        const int piercer = Unit(kHuman, 13, 30, 20);
        gUnit[killer].weapon[0] = int16_t(Weapon(120, 6, 0, 20, 3));
        gWeaponCache[120].pen[kAmmoAp] = 5; // byte 25
        gUnit[piercer].weapon[0] = int16_t(Weapon(121, 6, 0, 20, 3));
        gWeaponCache[121].kill[kAmmoHe] = 3; // byte 28
        for (int e : {killer, piercer}) {
            gUnit[e].cost = 10;
            gLosList[observer][e] = 1;
        }
        {
            // The observer, the side's only unit, is considered for the
            // smoke and fires none.
            DrawScript script({{3, 0}});
            AiScreenThreatWithSmoke(observer);
        }
        EXPECT_EQ(MissionOf(observer), (PlannedMission{-1, c.smokeX, 20}));
    }
}

struct SmokeUnitCase {
    const char* name;
    int unitClass, x, smoke;
    bool fires;
};

TEST_F(SmokePlanTest, SmokeGoesToTheFirstSmokeUnitInReach) {
    // The hex is (20, 20); a second mortar at (25, 20) stands by.
    const SmokeUnitCase cases[] = {
        {"mortar at 10", 5, 10, 4, true},
        {"howitzer at 10", 9, 10, 4, false},
        {"howitzer at 20", 9, 0, 4, true},
        {"mortar without smoke rounds", 5, 10, 0, false},
        {"rocket launcher is no smoke unit", 31, 10, 4, false},
    };
    for (const SmokeUnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int observer = Unit(kComputer, 1, 30, 30);
        const int first = Battery(kComputer, c.unitClass, c.x, 20);
        gUnit[first].smokeRounds = uint8_t(c.smoke);
        const int second = Battery(kComputer, 5, 25, 20);
        gUnit[second].smokeRounds = 4;
        {
            // RollDie (3) = 1 for the observer and each unit up to the one that fires.
            std::vector<ScriptedDraw> draws(c.fires ? 2 : 3, ScriptedDraw{3, 0});
            DrawScript script(draws);
            AiAssignSmokeMission(observer, 20, 20);
        }
        EXPECT_EQ(MissionOf(observer), (PlannedMission{-1, 20, 20}));
        EXPECT_EQ(zrtest::ByValue(gUnit[first].target), c.fires ? 1002 : -1);
        EXPECT_EQ(zrtest::ByValue(gUnit[second].target), c.fires ? -1 : 1002);
        const int smoker = c.fires ? first : second;
        EXPECT_EQ(+gUnit[smoker].spotter, observer);
    }
}

} // namespace

// Calls for fire: when they do nothing, how the chance falls from battery to
// battery, and the reach of a mortar against a call and against an enemy
// near a key objective.
#include "ai/rules/artilleryplan.h"
#include "ai/tests/fireplantest.h"
#include "combat/rules/callforfire.h"

#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

class CallForFireTest : public FirePlanTest {};

struct IdleCall {
    const char* name;
    int x, y, chance, turn, computer;
};

TEST_F(CallForFireTest, NoMissionWithoutChanceInsideTheMapOrBeforeTurnOne) {
    // Each row changes one thing in a call that would otherwise be answered: hex (20, 20), chance
    // 100, turn 1 and the computer on the side opposing the caller.
    const IdleCall cases[] = {
        {"chance 0", 20, 20, 0, 1, kComputer},
        {"west border", 0, 20, 100, 1, kComputer},
        {"east border", 39, 20, 100, 1, kComputer},
        {"north border", 20, 0, 100, 1, kComputer},
        {"south border", 20, 39, 100, 1, kComputer},
        {"turn 0", 20, 20, 100, 0, kComputer},
        {"computer plays the caller", 20, 20, 100, 1, kHuman},
    };
    for (const IdleCall& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.turn = uint8_t(c.turn);
        gCompSide = uint16_t(c.computer);
        // The battery stands off the map at (-1, -1). The next test shows such batteries answering
        // calls, so its place is not what keeps it silent here.
        const int gun = Battery(kComputer, 10, -1, -1);
        {
            // With no draws scripted, the call has to give up before its first one.
            DrawScript none({});
            AiCallArtillery(c.x, c.y, c.chance, kHuman);
        }
        EXPECT_EQ(gUnit[gun].target, -1);
    }
}

struct ChanceCase {
    const char* name;
    int chance;
    std::vector<ScriptedDraw> opening; // the call's own draws
    std::vector<int> rolls;            // Random (100) of each battery in turn
    std::vector<int> fired;
};

TEST_F(CallForFireTest, ChanceFallsByTenAndIsHeldToTwentyAfterTheFourthMission) {
    // A battery fires when its roll is not above the chance, and each mission lowers the chance by
    // 10. After the fourth, 60 is cut to 20, so 21 fails and 20 fires. In the fourth row 33 falls
    // to 3: roll 4 fails, 3 fires, and 2 then fails. The last row shows the chance stopping at 0,
    // where a roll of 0 still fires.
    const ChanceCase cases[] = {
        {"100, 90, 80, 70, then 20 and 10",
         100,
         {{100, 0}},
         {99, 90, 80, 70, 20, 10},
         {1, 1, 1, 1, 1, 1}},
        {"held at 20 after the fourth, not 60",
         100,
         {{100, 0}},
         {99, 90, 80, 70, 21, 20},
         {1, 1, 1, 1, 0, 1}},
        {"a refusal keeps the chance",
         100,
         {{100, 0}},
         {99, 91, 90, 80, 70, 20},
         {1, 0, 1, 1, 1, 1}},
        {"a low chance raised to 33",
         10,
         {{100, 10}, {99, 51}},
         {33, 23, 13, 4, 3, 2},
         {1, 1, 1, 0, 1, 0}},
        {"a low chance kept", 10, {{100, 10}, {99, 50}}, {11, 10, 1, 0, 0, 0}, {0, 1, 0, 1, 1, 1}},
    };
    for (const ChanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        std::vector<int> guns;
        for (std::size_t i = 0; i < c.rolls.size(); ++i)
            guns.push_back(Battery(kComputer, 10, -1, -1));
        // The call makes its own draws before any battery rolls: one at chance 100, two at chance
        // 10, where 51 raises the chance to 33 and 50 keeps it.
        std::vector<ScriptedDraw> draws = c.opening;
        for (int roll : c.rolls)
            draws.push_back({100, roll});
        {
            DrawScript script(draws);
            AiCallArtillery(20, 20, c.chance, kHuman);
        }
        for (std::size_t i = 0; i < guns.size(); ++i) {
            const PlannedMission expected =
                c.fired[i] ? PlannedMission{1001, 20, 20} : PlannedMission{-1, 0, 0};
            EXPECT_EQ(MissionOf(guns[i]), expected) << "battery " << i;
            if (c.fired[i]) {
                // A battery that answers a call is entered as its own spotter.
                EXPECT_EQ(+gUnit[guns[i]].spotter, guns[i]);
            }
        }
    }
}

struct CallForFireReachCase {
    const char* name;
    int range;
    bool callFires, objectiveFires;
};

// A mortar 10 hexes from the hex: a call needs the hex strictly inside the
// weapon's range, the fire on an enemy near a key objective takes it at the
// range itself.
TEST_F(CallForFireTest, MortarAtExactRangeAnswersNoCallButFiresNearAKeyObjective) {
    const CallForFireReachCase cases[] = {
        {"range 10", 10, false, true},
        {"range 11", 11, true, true},
        {"range 9", 9, false, false},
    };
    for (const CallForFireReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int mortar = Battery(kComputer, 5, 20, 21, c.range);
        {
            // Both draws are 0 against a chance of 100, so only the range can keep the mortar from
            // firing.
            DrawScript script({{100, 0}, {100, 0}});
            AiCallArtillery(30, 21, 100, kHuman);
        }
        EXPECT_EQ(gUnit[mortar].target, c.callFires ? 1001 : -1);

        // The target is cleared so that the mortar is free again and the second half does not read
        // the result of the call.
        gUnit[mortar].target = -1;
        gScenario.turn = 3;
        Objective(0, 30, 20, 50, kHuman);
        // The intruder stands at (30, 21), next to the objective and on the hex of the call, so
        // the distance is 10 in both halves.
        const int intruder = Unit(kHuman, 1, 30, 21);
        gLoc[intruder].hidden = 0;
        {
            DrawScript none({});
            EXPECT_EQ(AiBombardNearKeyObjective(kComputer), c.objectiveFires);
        }
        EXPECT_EQ(gUnit[mortar].target, c.objectiveFires ? 1001 : -1);
        if (c.objectiveFires) {
            // The fire goes to the intruder's hex on row 21, not to the objective on row 20.
            EXPECT_EQ(MissionOf(mortar), (PlannedMission{1001, 30, 21}));
        }
    }
}

} // namespace

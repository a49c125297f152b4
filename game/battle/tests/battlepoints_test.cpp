// The purchase points of a single battle: player 1's caps and least
// amounts, player 2's share by mission.
#include "battle/rules/battlepoints.h"

#include "data/scenario.h"

#include <gtest/gtest.h>

// Feeds tables of inputs to the two point calculations and compares the returned totals. The first
// takes a rolled amount and a preference, the second starts from what player 1 spent and his
// allowance. No game state is prepared, so rows can be added or reordered freely. A preference of
// 0 means none: 3000 rolled then stays 3000, while 120 replaces it and is raised for the computer
// to 150 or 300 by mission.
TEST(BattlePoints, PlayerOneIsCappedByMissionAndRaisedForTheComputer) {
    struct Case {
        int32_t rolled;
        uint16_t pref;
        int mission;
        bool computer;
        uint16_t points;
    } cases[] = {
        {3000, 120, kMissionDelay, true, 150},       {3000, 120, kMissionDefend, true, 150},
        {3000, 120, kMissionAssault, true, 300},     {3000, 120, kMissionAdvance, true, 300},
        {3000, 120, kMissionDelay, false, 120},      {3000, 0, kMissionAssault, false, 3000},
        {100, 0, kMissionAssault, true, 300},        {3000, 40000, kMissionDefend, false, 26000},
        {3000, 40000, kMissionDelay, false, 32500},  {3000, 40000, kMissionAssault, false, 40000},
        {3000, 40000, kMissionAdvance, true, 40000}, {40000, 0, kMissionDefend, true, 26000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerOnePointsFor(c.rolled, c.pref, c.mission, c.computer), c.points)
            << c.rolled << " " << c.pref << " mission " << c.mission << " computer " << c.computer;
}

TEST(BattlePoints, PlayerTwoGetsHisMissionsShareOfWhatPlayerOneSpent) {
    // The share depends on both missions: 1000 spent by a defender gives an assaulting player 2
    // 278 %, or 2780, while an assault against a defender gives 36 %, or 360. With 3000 spent but
    // 1000 allowed, 36 % is taken of 1000.
    struct Case {
        uint16_t spent, allowed;
        int mission1, mission2;
        uint16_t pref, points;
    } cases[] = {
        // A meeting engagement: the same points.
        {1234, 2000, kMissionAdvance, kMissionAdvance, 0, 1234},
        {1000, 2000, kMissionDefend, kMissionAssault, 0, 2780},
        {1000, 2000, kMissionDefend, kMissionAdvance, 0, 2000},
        {1000, 2000, kMissionAssault, kMissionDelay, 0, 500},
        {1000, 2000, kMissionAssault, kMissionDefend, 0, 360},
        // More spent than allowed counts as the allowance.
        {3000, 1000, kMissionAssault, kMissionDefend, 0, 360},
        // 278 % of 25000 is held at 65000 instead of wrapping.
        {25000, 26000, kMissionDefend, kMissionAssault, 0, 65000},
        {23573, 26000, kMissionDefend, kMissionAssault, 0, 65000},
        {23000, 26000, kMissionDefend, kMissionAssault, 0, 63940},
        // The preference replaces the share.
        {1000, 2000, kMissionAssault, kMissionDefend, 5000, 5000},
    };
    // The message omits allowance and preference, so rows differing just in those are told apart
    // by their expected points.
    for (const Case& c : cases)
        EXPECT_EQ(PlayerTwoPointsFor(c.spent, c.allowed, c.mission1, c.mission2, c.pref), c.points)
            << c.spent << " " << c.mission1 << "/" << c.mission2;
}

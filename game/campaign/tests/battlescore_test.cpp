#include "campaign/rules/battlescore.h"

#include "battle/rules/battleend.h"
#include "campaign/rules/losscategories.h"
#include "combat/rules/destruction.h"
#include "combat/rules/firemissions.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kSquadClass = 20; // infantry
constexpr int kTankClass = 11;  // an AFV
constexpr int kTruckClass = 26; // a soft vehicle
constexpr int kCrewClass = 54;

class ScoreTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int i = 0; i < kObjectiveCount; ++i)
            gScenario.objectiveOwner[i] = 2;
        gCheatMode = 0;
        gForcedResult = 0;
        gCampNum = 0;
    }
    // A unit of the side on the map with a type, a cost and the men it lost.
    int Unit(int side, int unitClass, int cost, int menLost = 0) {
        const int u = MakeUnit(side, unitClass, 10 + side, 10);
        gUnit[u].cost = int16_t(cost);
        gUnit[u].menLost = uint8_t(menLost);
        gUnit[u].templateSlot = 0;
        gUnit[u].crewLink = -1;
        gUnit[u].carrier = -1;
        return u;
    }
    static void Objective(int i, int value, int owner) {
        gScenario.objectiveValue[i] = uint8_t(value);
        gScenario.objectiveOwner[i] = uint8_t(owner);
    }
};

} // namespace

TEST(VictoryLevels, TotalsDecideBothLevels) {
    struct Case {
        uint32_t t1, t2;
        int level;
    } cases[] = {
        {8, 1, 2},
        {1, 8, -1}, // 8 is not below 8
        {0, 0, 0},
        {799, 100, 1}, // not above 7.99 x 100
        {800, 100, 2},
        {15, 2, 1},
        {4, 2, 0},
        {2, 17, -2},
        {1, 0, 2},
        {0, 1, -2},
        // Above 2^29 eight times a total, and above 2^31 twice a total, no
        // longer fit 32 bits.
        {600000000u, 4000000000u, -1},
        {3000000000u, 2147483648u, 0},
        {4000000000u, 600000000u, 1},
        {4294967295u, 537000000u, 2},
    };
    for (const Case& c : cases) {
        gCampNum = 0;
        gScenario.score[0] = c.t1;
        gScenario.score[1] = c.t2;
        DecideVictoryLevels();
        EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), c.level) << c.t1 << " : " << c.t2;
        EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[1]), -c.level) << c.t1 << " : " << c.t2;
    }
}

TEST(VictoryLevels, APbemCampaignInItsPhaseTwelveKeepsItsLevels) {
    gCampNum = 5;
    gScenario.phase = 12;
    gScenario.resultLevel[0] = -1;
    gScenario.resultLevel[1] = 1;
    gScenario.score[0] = 900;
    gScenario.score[1] = 1;
    DecideVictoryLevels();
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), -1);
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[1]), 1);
    gScenario.phase = 11;
    DecideVictoryLevels();
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), 2);
    gCampNum = 0;
    gScenario.phase = 0;
}

// The level whose result text ends the report; the code is 1003 + level.
TEST(VictoryLevels, TheResultTextFollowsTheHumanPlayer) {
    struct Case {
        uint16_t compSide;
        uint8_t campNum, phase;
        int level;
    } cases[] = {
        {0, 0, 5, -2}, {1, 0, 5, 2}, {2, 0, 9, -2}, {2, 0, 8, 2},
        {3, 0, 9, -2}, {3, 0, 5, 2}, {3, 1, 9, 2},  {0, 4, 9, -2},
    };
    for (const Case& c : cases) {
        gCompSide = c.compSide;
        gCampNum = c.campNum;
        gScenario.phase = c.phase;
        gScenario.resultLevel[0] = 2;
        gScenario.resultLevel[1] = -2;
        EXPECT_EQ(ResultTextLevel(), c.level) << c.compSide << " " << +c.campNum << " " << +c.phase;
    }
    gCompSide = 0;
    gCampNum = 0;
    gScenario.phase = 0;
}

TEST_F(ScoreTest, ObjectivesGoToTheirOwnersAndATieFavoursPlayerTwo) {
    Objective(0, 10, 0);
    Objective(1, 10, 1);
    Objective(2, 50, 2); // held by neither
    ScoreBattleRecords();
    EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), 10u);
    EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), 10u);
    EXPECT_EQ(ObjectiveLeader(), 1);
    Objective(3, 1, 0);
    EXPECT_EQ(ObjectiveLeader(), 0);
}

// With equal objective scores player 2 leads: player 1's abandoned vehicle
// is destroyed and counts its full cost for player 2, player 2's stays.
TEST_F(ScoreTest, TheLosersAbandonedUnitsAreDestroyed) {
    Objective(0, 20, 0);
    Objective(1, 20, 1);
    const int mine = Unit(0, kTankClass, 120);
    const int theirs = Unit(1, kTankClass, 90);
    for (int u : {mine, theirs}) {
        gUnit[u].status = kStatusAbandoned;
        gUnit[u].vehicle = 1;
    }
    ScoreBattleRecords();
    EXPECT_EQ(+gUnit[mine].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[theirs].status, kStatusAbandoned);
    EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), 20u + 120u);
    EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), 20u);
    EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[0][kLossAfv]), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[1][kLossAfv]), 0);
}

TEST_F(ScoreTest, LossesAndDamageCreditTheOtherSide) {
    struct Case {
        const char* what;
        int unitClass, cost, damage, status, vehicle, offMap, airborne, carried;
        uint32_t creditToOther;
        int lossCategory; // -1 none
    } cases[] = {
        {"damage above the cost credits the cost", kTankClass, 100, 250, 0, 1, 0, 0, 0, 100, -1},
        {"damage below the cost", kTankClass, 100, 30, 0, 1, 0, 0, 0, 30, -1},
        {"a destroyed unit", kTankClass, 100, 0, kStatusDestroyed, 1, 0, 0, 0, 100, kLossAfv},
        {"a burning truck", kTruckClass, 40, 0, kStatusBurning, 1, 0, 0, 0, 40, kLossSoftVehicle},
        {"a vehicle that left the map", kTankClass, 100, 60, kStatusRouted, 1, 1, 0, 0, 0, -1},
        {"a destroyed vehicle off the map", kTankClass, 100, 60, kStatusDestroyed, 1, 1, 0, 0, 100,
         kLossAfv},
        {"an airborne vehicle off the map", kTankClass, 100, 0, kStatusDestroyed, 1, 1, 1, 0, 100,
         kLossAfv},
        {"a carried vehicle off the map", kTankClass, 100, 0, kStatusDestroyed, 1, 1, 0, 1, 100,
         kLossAfv},
        {"infantry off the map", kSquadClass, 30, 0, kStatusDestroyed, 0, 1, 0, 0, 30,
         kLossInfantry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        gMaxX = gMaxY = 40;
        for (int side = 1; side >= 0; --side) {
            const int u = Unit(side, c.unitClass, c.cost);
            gUnit[u].damage = int16_t(c.damage);
            gUnit[u].status = uint8_t(c.status);
            gUnit[u].vehicle = uint8_t(c.vehicle);
            gUnit[u].airborne = uint8_t(c.airborne);
            if (c.carried) gUnit[u].carrier = 0;
            if (c.offMap) gLoc[u].x = -1;
        }
        gScenario.campaignLosses[0][kLossAfv] = 5; // the campaign's records grow
        ScoreBattleRecords();
        EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), c.creditToOther);
        EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), c.creditToOther);
        for (int category = 0; category < kLossCategories; ++category) {
            const int lost = category == c.lossCategory ? 1 : 0;
            EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[0][category]), lost) << category;
            EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[1][category]), lost) << category;
            EXPECT_EQ(zrtest::ByValue(gScenario.campaignLosses[0][category]),
                      lost + (category == kLossAfv ? 5 : 0))
                << category;
        }
    }
}

// A landing barge sunk in deep water leaves the map as it goes down, with
// the tank it carried: both are losses of full value with their men, as the
// turn lines count them, not vehicles that drove off the map.
TEST_F(ScoreTest, ASunkBargeAndItsCargoCountWithTheirMen) {
    constexpr int kLandingBarge = 41; // an APC in the report
    const int barge = Unit(0, kLandingBarge, 30);
    const int tank = Unit(0, kTankClass, 100);
    for (int u : {barge, tank}) {
        gUnit[u].vehicle = 1;
        gUnit[u].men = 4;
    }
    gUnit[barge].passenger = int16_t(tank);
    gUnit[tank].carrier = int16_t(barge);
    RemoveObject(tank);
    RemoveObject(barge);
    DestroyUnit(barge, 1, -1);
    ScoreBattleRecords();
    EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[0][kLossApc]), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[0][kLossAfv]), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.battleMenLost[0]), 8);
    EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), 130u);
}

TEST_F(ScoreTest, MenLostCountWithTheLinkedCrewButNotForCrewsOrUnitsWithoutAType) {
    const int gun = Unit(0, 6, 50, 3);
    const int crew = Unit(0, kCrewClass, 10, 2);
    gUnit[gun].crewLink = int16_t(crew);
    const int untyped = Unit(0, kSquadClass, 10, 7);
    gUnit[untyped].templateSlot = -1;
    Unit(1, kSquadClass, 10, 4);
    gScenario.campaignMenLost[1] = 100;
    ScoreBattleRecords();
    EXPECT_EQ(zrtest::ByValue(gScenario.battleMenLost[0]), 3 + 2);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignMenLost[0]), 5);
    EXPECT_EQ(zrtest::ByValue(gScenario.battleMenLost[1]), 4);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignMenLost[1]), 104);
}

// Only units in use take part: a free slot below the count that still reads
// "Abandoned" is neither destroyed nor counted. A unit whose side names
// neither player counts for nobody.
TEST_F(ScoreTest, AFreeSlotTakesNoPart) {
    const int freed = Unit(0, kTankClass, 100);
    Unit(0, kSquadClass, 10);
    const int stray = Unit(0, kTankClass, 80, 5);
    gUnit[freed].inUse = 0;
    gUnit[freed].status = kStatusAbandoned;
    gUnit[freed].damage = 300;
    gUnit[stray].status = kStatusDestroyed;
    gLoc[stray].side = 7;
    ScoreBattleRecords();
    EXPECT_EQ(zrtest::ByValue(gScenario.battleMenLost[0]), 0);
    EXPECT_EQ(+gUnit[freed].status, kStatusAbandoned);
    EXPECT_EQ(+gUnit[freed].damage, 300);
    EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), 0u);
    EXPECT_EQ(zrtest::ByValue(gScenario.battleLosses[0][kLossAfv]), 0);
}

TEST_F(ScoreTest, AForcedResultReplacesTheScores) {
    const uint32_t forced[5][2] = {{2000, 0}, {2000, 500}, {0, 2000}, {500, 2000}, {1000, 1000}};
    for (int result = 1; result <= 5; ++result) {
        Objective(0, 7, 0);
        gCheatMode = 1;
        gForcedResult = int8_t(result);
        ScoreBattleRecords();
        EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), forced[result - 1][0]) << result;
        EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), forced[result - 1][1]) << result;
        EXPECT_EQ(+gForcedResult, 0);
    }
    // Without the cheat setting a pending result changes nothing.
    gCheatMode = 0;
    gForcedResult = 1;
    ScoreBattleRecords();
    EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), 7u);
    EXPECT_EQ(+gForcedResult, 1);
}

// Each player's total adds the other force's artillery overload points and
// his own timed objective points, which are cleared while timed objectives
// are off.
TEST_F(ScoreTest, TheTotalsAddTheBonusPoints) {
    struct Case {
        uint8_t timed;
        uint32_t total1, total2;
        int32_t timed1, timed2;
    } cases[] = {
        {6, 100 + 7 + 11, 200 + 3 + 13, 11, 13},
        {0, 100 + 7, 200 + 3, 0, 0},
    };
    for (const Case& c : cases) {
        gScenario.score[0] = 100;
        gScenario.score[1] = 200;
        gScenario.artilleryPenalty[0] = 3;
        gScenario.artilleryPenalty[1] = 7;
        gScenario.timedObjective = c.timed;
        gScenario.timedObjectivePoints[0] = 11;
        gScenario.timedObjectivePoints[1] = 13;
        AddReportBonuses();
        EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), c.total1) << +c.timed;
        EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), c.total2) << +c.timed;
        EXPECT_EQ(zrtest::ByValue(gScenario.timedObjectivePoints[0]), c.timed1);
        EXPECT_EQ(zrtest::ByValue(gScenario.timedObjectivePoints[1]), c.timed2);
    }
}

// The per-battle settings go: each unit's fire range comes back from its
// first weapon (1 for a slot number of 500 or more, 0 without a weapon),
// rally points, op-fire filters and pending missions are cleared.
TEST_F(ScoreTest, ResetBattleStateRestoresRangesAndClearsTheBattleSettings) {
    gWeaponCache[0].inUse = 1;
    gWeaponCache[0].range = 17;
    const int armed = Unit(0, kTankClass, 100);
    const int high = Unit(0, kTankClass, 100);
    const int unarmed = Unit(1, kSquadClass, 10);
    gUnit[armed].weapon[0] = 0;
    gUnit[high].weapon[0] = 500;
    gUnit[unarmed].weapon[0] = -1;
    for (int u : {armed, high, unarmed})
        gUnit[u].maxFireRange = 99;
    gForm[3].inUse = 1;
    gForm[3].rallyX = 12;
    gForm[3].rallyY = 14;
    OpFireFilterOf(armed)->active = 1;
    MissionPlanOf(high)[0] = 1;
    ResetBattleState();
    CancelPendingMissions();
    EXPECT_EQ(+gUnit[armed].maxFireRange, 17);
    EXPECT_EQ(+gUnit[high].maxFireRange, 1);
    EXPECT_EQ(+gUnit[unarmed].maxFireRange, 0);
    EXPECT_EQ(+gForm[3].rallyX, 0);
    EXPECT_EQ(+gForm[3].rallyY, 0);
    EXPECT_EQ(+OpFireFilterOf(armed)->active, 0);
    EXPECT_EQ(+MissionPlanOf(high)[0], 0);
}

// The ended battle scored by the one rule the report screen and the
// headless runs share: player 1 holds an objective worth 10 and earns 7
// artillery overload points. An abandoned game changes nothing; a battle a
// player left is scored but its report is not decided (no bonuses, the
// levels as they were) unless the cheat setting is on.
TEST_F(ScoreTest, TheEndedBattleIsScoredAndItsReportDecidedByOneRule) {
    struct Case {
        uint8_t abandoned, quit, cheat;
        bool scored, decided;
        uint32_t score0;
        int level0;
    } cases[] = {
        {0, 0, 0, true, true, 17, kDecisiveVictory},
        {0, 1, 0, true, false, 10, 9},
        {0, 1, 1, true, true, 17, kDecisiveVictory},
        {1, 0, 0, false, false, 555, 9},
    };
    for (const Case& c : cases) {
        Objective(0, 10, 0);
        gScenario.score[0] = gScenario.score[1] = 555;
        gScenario.artilleryPenalty[0] = 0;
        gScenario.artilleryPenalty[1] = 7;
        gScenario.timedObjective = 0;
        gScenario.resultLevel[0] = gScenario.resultLevel[1] = 9;
        gGameAbandoned = c.abandoned;
        gQuitBattle = c.quit;
        gCheatMode = c.cheat;
        const BattleResultReport report = ScoreBattleResult();
        const std::string name =
            std::to_string(c.abandoned) + std::to_string(c.quit) + std::to_string(c.cheat);
        EXPECT_EQ(report.scored, c.scored) << name;
        EXPECT_EQ(report.decided, c.decided) << name;
        EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), c.score0) << name;
        EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), c.level0) << name;
        if (c.decided) {
            EXPECT_EQ(report.standard[0], 10u) << name;
            EXPECT_EQ(report.standard[1], 0u) << name;
            EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[1]), -c.level0) << name;
        }
    }
    gGameAbandoned = gQuitBattle = gCheatMode = 0;
}

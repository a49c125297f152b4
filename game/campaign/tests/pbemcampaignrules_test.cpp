// The rules of a PBEM campaign: player 2's battle points by mission, the
// core purchases of both players, the length of a battle, the first four
// battles as meeting battles, the tallies of both players, the end at the
// battle limit, the scores and a forced result carried across a save.
#include "campaign/rules/pbemcampaignrules.h"

#include "battle/rules/battleend.h"
#include "battle/rules/unsavedstate.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/pickdraws.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zrtest::DrawScript;

constexpr int kAssault = kMissionAssault, kAdvance = kMissionAdvance, kDelay = kMissionDelay,
              kDefend = kMissionDefend;

class PbemRulesTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gCampNum = uint8_t(kPbemCampaignKind);
        gPref[kPrefPoint0] = 0;
    }
    void TearDown() override {
        gCampNum = 0;
        gPref[kPrefPoint0] = 0;
        gForcedResult = 0;
        BattleTest::TearDown();
    }
    // A force of the side whose units cost `costs` in all.
    void MakeForceWorth(int side, std::vector<int16_t> costs) {
        for (int16_t cost : costs) {
            const int u = MakeUnit(side, 1);
            ASSERT_GE(u, 0);
            gUnit[u].cost = cost;
        }
    }
};

} // namespace

// Player 2's points: in a meeting battle player 1's force value less his
// own; otherwise that value scaled by his mission's factor (278, 200, 50, 36)
// less his own; 100 when his force is worth more than that. The assault's
// 278 % of a force above about 23,500 no longer fits 16 bits: the points
// stop at 65,000 instead of wrapping to a small number.
TEST(PbemBattlePoints, PlayerTwoGetsHisMissionsShareOfPlayerOnesForce) {
    struct Case {
        const char* what;
        int32_t a, b;
        int own, enemy;
        uint16_t points;
    };
    const Case cases[] = {
        {"meeting battle", 5000, 1200, kAdvance, kAdvance, 3800},
        {"meeting battle, forces equal", 5000, 5000, kAdvance, kAdvance, 0},
        {"meeting battle, player 2 worth more", 5000, 5001, kAdvance, kAdvance, 100},
        {"player 2 assaults", 1000, 0, kDefend, kAssault, 2780},
        {"player 2 advances against a delay", 1000, 0, kDelay, kAdvance, 2000},
        {"player 2 delays", 1000, 0, kAdvance, kDelay, 500},
        {"player 2 defends", 1000, 0, kAssault, kDefend, 360},
        {"player 2 assaults with a force", 10000, 7800, kDefend, kAssault, 20000},
        {"integer division", 999, 0, kAssault, kDefend, 359},
        {"player 2 assaults, already worth more", 10000, 27801, kDefend, kAssault, 100},
        {"defending force worth more", 10000, 3601, kAssault, kDefend, 100},
        {"assault just below the 16-bit edge", 23500, 0, kDefend, kAssault, 65000},
        {"assault on 23,600 clamps", 23600, 0, kDefend, kAssault, 65000},
        {"assault on 30,000 clamps", 30000, 2000, kDefend, kAssault, 65000},
        {"assault on 30,000 less a large force", 30000, 30000, kDefend, kAssault, 53400},
        {"meeting battle of 70,000 clamps", 70000, 1000, kAdvance, kAdvance, 65000},
        {"mission of a damaged file: an even fight", 4000, 1000, kDefend, 9, 3000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PbemBattlePoints(c.a, c.b, c.own, c.enemy), c.points) << c.what;
    EXPECT_EQ(MissionPointFactor(kAssault), 278);
    EXPECT_EQ(MissionPointFactor(kAdvance), 200);
    EXPECT_EQ(MissionPointFactor(kDelay), 50);
    EXPECT_EQ(MissionPointFactor(kDefend), 36);
    EXPECT_EQ(MissionPointFactor(-1), 100);
}

// The battle's purchase reads both forces on the map and the missions: an
// assault by player 2 against a force of 30,000 once wrapped to 17,864
// points (83,400 in 16 bits) and now gets the most there is.
TEST_F(PbemRulesTest, TheBattlePurchaseReadsBothForcesAndTheMissions) {
    MakeForceWorth(0, {20000, 10000});
    MakeForceWorth(1, {1000});
    gScenario.mission[0] = kDefend;
    gScenario.mission[1] = kAssault;
    gSpent = 700;
    gMineBuy = 3;
    SetPbemBattlePoints();
    EXPECT_EQ(gAllowed, 65000);
    EXPECT_EQ(gSpent, 0);
    EXPECT_EQ(gMineBuy, 0);

    gScenario.mission[0] = gScenario.mission[1] = kAdvance;
    SetPbemBattlePoints();
    EXPECT_EQ(gAllowed, 29000);
}

// Player 1's core points: Random(250) + 50 a year from 1937, kept at 0 for
// the early start years the set-up offers (1930 gave about 65,000 points
// once), or the preference's points when they are set; player 2's core is
// worth what player 1's cost.
TEST_F(PbemRulesTest, TheCorePurchasesOfBothPlayers) {
    struct Case {
        int year, draw, preference;
        uint16_t points;
    };
    const Case cases[] = {
        {30, 0, 0, 0},     {30, 249, 0, 0},   {36, 99, 0, 49},     {37, 0, 0, 0},
        {44, 100, 0, 450}, {46, 249, 0, 699}, {30, 0, 1500, 1500}, {44, 0, 8000, 8000},
    };
    for (const Case& c : cases) {
        gScenario.campaignStartYear = int16_t(c.year);
        gPref[kPrefPoint0] = int16_t(c.preference);
        DrawScript script({{250, c.draw}});
        EXPECT_EQ(PbemFirstCorePoints(), c.points) << c.year << " draw " << c.draw;
    }
    EXPECT_EQ(PbemSecondCorePoints(), 0) << "no force yet";
    MakeForceWorth(0, {2500, 1250, 300});
    MakeForceWorth(1, {9000});
    EXPECT_EQ(PbemSecondCorePoints(), 4050);
    MakeForceWorth(0, {30000, 30000, 10000});
    EXPECT_EQ(PbemSecondCorePoints(), 65000) << "a core beyond 16 bits";
}

// The die and two draws of 5 give 24..36 turns: the ends of the draws, and
// every length over many seeds stays inside.
TEST(PbemGameLength, BetweenTwentyFourAndThirtySixTurns) {
    {
        DrawScript script({{5, 0}, {5, 0}, {5, 0}});
        EXPECT_EQ(RollPbemGameLength(), 24);
    }
    {
        DrawScript script({{5, 4}, {5, 4}, {5, 4}});
        EXPECT_EQ(RollPbemGameLength(), 36);
    }
    {
        DrawScript script({{5, 2}, {5, 0}, {5, 3}});
        EXPECT_EQ(RollPbemGameLength(), 3 + 0 + 3 + 23);
    }
    int shortest = 99, longest = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        SetRandomSeed(seed);
        const int length = RollPbemGameLength();
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    EXPECT_EQ(shortest, 24);
    EXPECT_EQ(longest, 36);
}

// Battles 1 to 4 of a PBEM campaign are meeting battles whatever the roll
// (an assault roll of 99 here); the fifth takes the roll.
TEST_F(PbemRulesTest, TheFirstFourBattlesAreMeetingBattles) {
    gMissionBias = 0;
    gBeachRequest = 0;
    gWideRiverRequest = 0;
    for (int fought = 0; fought <= 4; ++fought) {
        gScenario.battlesFought = int16_t(fought);
        gScenario.mission[0] = gScenario.mission[1] = kDefend;
        {
            DrawScript script({{100, 99}, {99, 10}});
            RollCampaignMissions();
        }
        const bool meeting = fought < 4;
        EXPECT_EQ(gScenario.mission[0], meeting ? kAdvance : kAssault) << "fought " << fought;
        EXPECT_EQ(gScenario.mission[1], meeting ? kAdvance : kDefend) << "fought " << fought;
    }
}

// Each of player 1's five results counts into both players' tallies, the
// other side of it for player 2; flag 0 and a level outside -2..2 count
// nothing.
TEST_F(PbemRulesTest, TheResultCountsForBothPlayers) {
    struct Tallies {
        int dd, md, d, mv, dv;
    };
    struct Case {
        int level, flag;
        Tallies first, second;
    };
    const Case cases[] = {
        {2, 1, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}},
        {1, 1, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 0}},
        {0, 1, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}},
        {-1, 1, {0, 1, 0, 0, 0}, {0, 0, 0, 1, 0}},
        {-2, 1, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 1}},
        {2, 0, {}, {}},
        {3, 1, {}, {}},
        {-3, 1, {}, {}},
    };
    for (const Case& c : cases) {
        gScenario = ScenarioHeader{};
        gScenario.resultLevel[0] = int16_t(c.level);
        // Player 2's own level does not count: the tally follows player 1's.
        gScenario.resultLevel[1] = int16_t(-c.level);
        TallyCampaignResult(c.flag);
        const ScenarioHeader& s = gScenario;
        const Tallies* want[2] = {&c.first, &c.second};
        for (int side = 0; side < 2; ++side) {
            const std::string what = "level " + std::to_string(c.level) + " flag " +
                                     std::to_string(c.flag) + " player " + std::to_string(side + 1);
            EXPECT_EQ(zrtest::ByValue(s.decisiveDefeats[side]), want[side]->dd) << what;
            EXPECT_EQ(zrtest::ByValue(s.marginalDefeats[side]), want[side]->md) << what;
            EXPECT_EQ(zrtest::ByValue(s.draws[side]), want[side]->d) << what;
            EXPECT_EQ(zrtest::ByValue(s.marginalVictories[side]), want[side]->mv) << what;
            EXPECT_EQ(zrtest::ByValue(s.decisiveVictories[side]), want[side]->dv) << what;
        }
    }
}

// The battle that reaches the limit ends the campaign in year 49 even with
// the end date years off; before the limit only the date can end it, and
// the date past its end gives 47.
TEST_F(PbemRulesTest, TheBattleLimitEndsTheCampaignInYear49) {
    struct Case {
        const char* what;
        int fought, limit, endYear;
        int yearAfter;
        bool over;
    };
    const Case cases[] = {
        {"one battle before the limit", 2, 3, 46, 43, false},
        {"the limit reached", 3, 3, 46, kPbemLimitYear, true},
        {"beyond the limit (a damaged file)", 5, 3, 46, kPbemLimitYear, true},
        {"the end date passed first", 1, 3, 42, 47, true},
        {"both: the limit decides", 3, 3, 42, kPbemLimitYear, true},
    };
    for (const Case& c : cases) {
        gScenario = ScenarioHeader{};
        gScenario.month = 6;
        gScenario.year = 42;
        gScenario.dateStep = 700;
        gScenario.campaignEndMonth = 12;
        gScenario.campaignEndYear = int16_t(c.endYear);
        gScenario.battlesFought = int16_t(c.fought);
        gScenario.campaignBattles = int16_t(c.limit);
        AdvancePbemCampaignDate();
        EXPECT_EQ(+gScenario.year, c.yearAfter) << c.what;
        EXPECT_EQ(PbemCampaignOver(), c.over) << c.what;
    }
}

// The scores weigh the five tallies 1 to 5 for each player; the verdict
// compares them, equal scores being a draw.
TEST_F(PbemRulesTest, TheScoresAndTheVerdict) {
    struct Case {
        int first[5], second[5]; // dd, md, d, mv, dv
        int16_t firstScore, secondScore;
        const char* verdict;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, "- A draw"},
        {{1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, 6, 6, "- A draw"},
        {{0, 1, 1, 0, 1}, {1, 0, 1, 1, 0}, 10, 8, "- Player 1 Wins!"},
        {{2, 0, 0, 0, 0}, {0, 0, 0, 0, 2}, 2, 10, "- Player 2 Wins!"},
        {{0, 0, 0, 2, 0}, {0, 0, 0, 0, 1}, 8, 5, "- Player 1 Wins!"},
        {{0, 0, 3, 0, 0}, {0, 2, 0, 0, 0}, 9, 4, "- Player 1 Wins!"},
    };
    for (const Case& c : cases) {
        // The header is packed: each tally is written by name.
        for (int p = 0; p < 2; ++p) {
            const int* t = p == 0 ? c.first : c.second;
            gScenario.decisiveDefeats[p] = int16_t(t[0]);
            gScenario.marginalDefeats[p] = int16_t(t[1]);
            gScenario.draws[p] = int16_t(t[2]);
            gScenario.marginalVictories[p] = int16_t(t[3]);
            gScenario.decisiveVictories[p] = int16_t(t[4]);
        }
        EXPECT_EQ(PbemCampaignScore(0), c.firstScore);
        EXPECT_EQ(PbemCampaignScore(1), c.secondScore);
        EXPECT_STREQ(PbemCampaignVerdict(), c.verdict);
    }
}

// A forced result ends the battle at once: it waits in the header across the
// save and comes back for the scoring; a value outside 1..5 forces nothing.
TEST_F(PbemRulesTest, AForcedResultWaitsAcrossTheSave) {
    gScenario.gameLength = 30;
    gScenario.turn = 99;
    gForcedResult = 4;
    HoldForcedResult();
    EXPECT_EQ(+gScenario.turn, 30);
    EXPECT_EQ(+gScenario.agreedEnd, 4);
    EXPECT_EQ(gForcedResult, 0);
    EXPECT_TRUE(TakeHeldForcedResult());
    EXPECT_EQ(gForcedResult, 4);
    EXPECT_EQ(+gScenario.agreedEnd, 0);
    EXPECT_FALSE(TakeHeldForcedResult()) << "taken once";
    ClearForcedResult();
    EXPECT_EQ(gForcedResult, 0);

    gScenario.agreedEnd = 6;
    EXPECT_FALSE(TakeHeldForcedResult());
    EXPECT_EQ(gForcedResult, 0);
    EXPECT_EQ(+gScenario.agreedEnd, 0);
}

// A new campaign starts from nothing of the last one played in this run:
// no password of player 1 (he sets his after his core purchase; player 2's
// is set in his first session), two human players, no money, timed
// objectives off, no forced result waiting; the file records its two human
// players.
TEST_F(PbemRulesTest, ANewCampaignClearsWhatTheLastOneLeft) {
    ASSERT_TRUE(SetPbemPassword(0, "old"));
    gEmail.passwordEntered[0] = 1;
    // The game before was one against the computer.
    gCompSide = 1;
    gSideIsComputer[1] = gEmail.sideIsComputer[1] = 1;
    gEmail.compSide = 1;
    gEmail.controlSet = 0;
    gCampNum = 1;
    gCamp = 0;
    gQuitBattle = 1;
    gScenario.timedObjective = 1;
    gScenario.timedObjectivePoints[0] = 40;
    gScenario.timedObjectivePoints[1] = 60;
    gMoney = 900;
    gMoney2[0] = 5;
    gMoney2[1] = 6;
    gSpent = 70;
    gMineBuy = 3;
    gScenario.battlesFought = 4;
    gScenario.mapBattlesFought = 2;
    gScenario.agreedEnd = 3;
    ClearPbemCampaignFields();
    EXPECT_FALSE(PbemPasswordSet(0));
    EXPECT_EQ(+gEmail.passwordEntered[0], 0);
    EXPECT_EQ(gCompSide, 2);
    EXPECT_EQ(+gSideIsComputer[0], 0);
    EXPECT_EQ(+gSideIsComputer[1], 0);
    EXPECT_EQ(+gCampNum, kPbemCampaignKind);
    EXPECT_EQ(gCamp, 1);
    EXPECT_EQ(+gQuitBattle, 0);
    EXPECT_EQ(+gScenario.timedObjective, 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.timedObjectivePoints[0]), 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.timedObjectivePoints[1]), 0);
    EXPECT_EQ(gMoney, 0);
    EXPECT_EQ(gMoney2[0], 0);
    EXPECT_EQ(gMoney2[1], 0);
    EXPECT_EQ(gSpent, 0);
    EXPECT_EQ(gMineBuy, 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.battlesFought), 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.mapBattlesFought), 0);
    EXPECT_EQ(+gScenario.agreedEnd, 0);
    // The file says who plays: loaded in a program that last played against
    // the computer, the campaign still has two human players (and its file
    // is scrambled again when saved).
    gCompSide = 1;
    gSideIsComputer[1] = 1;
    RestoreUnsavedBattleState();
    EXPECT_EQ(gCompSide, 2);
    EXPECT_EQ(+gSideIsComputer[1], 0);
}

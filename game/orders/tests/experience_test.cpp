// Experience earned in battle and spent between campaign battles: the
// awards of shots and kills, the leaders' share, the core force's morale,
// ratings and promotions, and the side's unit list.
#include "orders/tests/movetestsupport.h"

#include <cstring>
#include <gtest/gtest.h>

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/coreforce.h"
#include "orders/rules/experience.h"
#include "platform/random.h"

namespace {

using zrtest::DrawScript;

class Experience : public MoveScreenTest {
  protected:
    // A unit of the class with the experience and no leader.
    int Veteran(int unitClass, int experience) {
        const int u = Make(unitClass, 0, 10, 10);
        gUnit[u].experience = uint8_t(experience);
        return u;
    }
};

struct AwardCase {
    const char* name;
    bool large;
    int experience;
    int points;
};

const AwardCase kAwards[] = {
    {"large at 74", true, 74, 5},  {"large at 75", true, 75, 2},  {"large at 100", true, 100, 1},
    {"small at 74", false, 74, 2}, {"small at 75", false, 75, 1}, {"small at 100", false, 100, 0},
};

class Awards : public Experience, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(Awards, ShrinkWithExperience) {
    const AwardCase& c = GetParam();
    const int u = Veteran(1, c.experience);
    gUnitExp[u] = 7;
    if (c.large)
        AddExperienceLarge(u);
    else
        AddExperienceSmall(u);
    EXPECT_EQ(gUnitExp[u], 7 + c.points);
}

INSTANTIATE_TEST_SUITE_P(Table, Awards, ::testing::ValuesIn(kAwards), CaseName<AwardCase>);

// The unit's leader record gets its four counters set (not added to) from
// draws below the points: rally and the unit's branch in full, the other
// two branches at half.
TEST_F(Experience, TheLeaderShareSetsRallyAndTheUnitsBranch) {
    const int tank = Veteran(13, 50); // armour: counter 3
    gUnit[tank].leader = int16_t(tank);
    SetLeaderExperiencePoints(tank, 0, 999);
    {
        DrawScript draws{{5, 4}, {5, 3}, {5, 3}, {5, 2}};
        AddExperienceLarge(tank);
    }
    EXPECT_EQ(LeaderExperiencePoints(tank, 0), 4);
    EXPECT_EQ(LeaderExperiencePoints(tank, 1), 1); // infantry: 3 / 2
    EXPECT_EQ(LeaderExperiencePoints(tank, 2), 1); // artillery: 3 / 2
    EXPECT_EQ(LeaderExperiencePoints(tank, 3), 2); // armour in full
}

// Units and leaders 500 and above have no counters: they earn nothing and
// draw nothing, and the tables around them keep their values.
TEST_F(Experience, SlotsBeyondTheCounterTablesEarnNothing) {
    const int veteran = Veteran(1, 50);
    gUnitCount = 600;
    const int u = 550;
    gUnit[u] = gUnit[veteran];
    gUnit[u].leader = int16_t(u);
    std::memset(gLeadExp, 0x11, sizeof gLeadExp);
    std::memset(gUnitExp, 0x22, sizeof gUnitExp);
    DrawScript none{};
    AddExperienceLarge(u);
    AwardLeaderExperience(700, 20, u);
    AwardLeaderExperience(-1, 20, u);
    EXPECT_EQ(UnitExperiencePoints(u), 0);
    for (int i = 0; i < kMaxUnitsPerSide; ++i)
        EXPECT_EQ(uint16_t(gUnitExp[i]), 0x2222) << i;
    EXPECT_EQ(gLeadExp[kMaxUnitsPerSide - 1][7], 0x11);
}

// A killer of experience 95 destroying a victim of type cost 25 earns
// d = 10 x 6 = 60: its own leader record's counters from Random(120), the
// formation commander's from Random(30), its own counter two Random(60).
TEST_F(Experience, AKillIsCreditedByTheVictimsCost) {
    const int killer = Veteran(1, 95);
    const int victim = Veteran(13, 50);
    const int commander = Veteran(1, 50);
    gTemplateCache[3].cost = 25;
    gUnit[victim].templateSlot = 3;
    gUnit[killer].formation = 4;
    gForm[4].hq = int16_t(commander);
    gLeader[killer].kills = 7;
    gUnitExp[killer] = 0;
    {
        DrawScript draws{{120, 100}, {120, 10}, {120, 20}, {120, 30}, {60, 40},
                         {60, 50},   {30, 29},  {30, 9},   {30, 8},   {30, 7}};
        CreditKill(killer, victim);
    }
    EXPECT_EQ(LeaderExperiencePoints(killer, 0), 100);
    EXPECT_EQ(LeaderExperiencePoints(killer, 1), 10); // infantry in full
    EXPECT_EQ(LeaderExperiencePoints(killer, 2), 10);
    EXPECT_EQ(LeaderExperiencePoints(killer, 3), 15);
    EXPECT_EQ(gUnitExp[killer], 90);
    EXPECT_EQ(LeaderExperiencePoints(commander, 0), 29);
    EXPECT_EQ(+gLeader[killer].kills, 8);
}

// A green killer of a costly victim: d = 10 x 20 = 200, and its own leader
// record's counters are drawn below the full 400.
TEST_F(Experience, LeaderPointsAbove255AreDrawnInFull) {
    const int killer = Veteran(1, 60);
    const int victim = Veteran(13, 50);
    gTemplateCache[3].cost = 40;
    gUnit[victim].templateSlot = 3;
    gUnit[killer].formation = -1;
    {
        DrawScript draws{{400, 399}, {400, 300}, {400, 2}, {400, 3}, {200, 1}, {200, 2}};
        CreditKill(killer, victim);
    }
    EXPECT_EQ(LeaderExperiencePoints(killer, 0), 399);
    EXPECT_EQ(LeaderExperiencePoints(killer, 1), 300);
    EXPECT_EQ(gUnitExp[killer], 3);
}

// A victim without a type counts as cost 0: d = 0 gives no draws; a
// formation without a commander (-1) credits nobody.
TEST_F(Experience, AVictimWithoutATypeAndACommanderlessFormationGiveNothing) {
    const int killer = Veteran(1, 50);
    const int victim = Veteran(13, 50);
    gUnit[victim].templateSlot = -1;
    gUnit[killer].formation = 4;
    gForm[4].hq = -1;
    gUnitExp[killer] = 3;
    {
        DrawScript none{};
        CreditKill(killer, victim);
    }
    EXPECT_EQ(gUnitExp[killer], 3);
    EXPECT_EQ(+gLeader[killer].kills, 1);
    DrawScript none{};
    CreditKill(killer, -1);
    CreditKill(gUnitCount, victim);
}

// A core unit with its men, no damage, morale 85 and experience 60 ends
// every battle at morale 80, whatever the result.
TEST_F(Experience, ACoreUnitOfMorale85AndExperience60EndsAt80) {
    for (int result = -2; result <= 2; ++result) {
        ClearBattleState();
        const int u = Veteran(1, 60);
        gUnit[u].coreUnit = 1;
        gUnit[u].morale = 85;
        gScenario.resultLevel[0] = int16_t(result);
        SetRandomSeed(uint32_t(11 + result));
        UpdateCoreForceAfterBattle();
        EXPECT_EQ(+gUnit[u].morale, 80) << result;
    }
}

TEST_F(Experience, TheResultCountsIntoItsCampaignCounter) {
    gScenario.resultLevel[0] = -1;
    gScenario.marginalDefeats[0] = 4;
    UpdateCoreForceAfterBattle();
    EXPECT_EQ(+gScenario.marginalDefeats[0], 5);
    EXPECT_EQ(+gScenario.draws[0], 0);
}

// Points buy experience at the experience's own value, twice that from 90;
// a unit of experience 140 never gains.
struct SpendCase {
    const char* name;
    int experience;
    int points;
    int experienceAfter;
};

const SpendCase kSpends[] = {
    {"60 pays 60 then 61", 60, 121, 62}, {"60 short of the second", 60, 120, 61},
    {"90 pays double", 90, 179, 90},     {"90 buys one at 180", 90, 180, 91},
    {"140 never gains", 140, 5000, 140},
};

class Spending : public Experience, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(Spending, BuysExperience) {
    const SpendCase& c = GetParam();
    const int u = Veteran(1, c.experience);
    gUnit[u].coreUnit = 1;
    gUnit[u].morale = 60;
    gUnitExp[u] = int16_t(c.points);
    {
        // Morale, then the two draws of the battle's points.
        DrawScript draws{{5, 0}, {100, 0}, {100, 0}};
        UpdateCoreForceAfterBattle();
    }
    EXPECT_EQ(+gUnit[u].experience, +c.experienceAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, Spending, ::testing::ValuesIn(kSpends), CaseName<SpendCase>);

// The side's first formation's commander rises to rank 6 at least; another
// commander of rank 3 to 4; a formation without a commander is passed by.
TEST_F(Experience, CommandersArePromotedByTheirPlaceInTheForce) {
    const int first = Veteran(1, 50), second = Veteran(1, 50);
    for (int f : {0, 1, 2}) {
        gForm[f].inUse = 1;
        gForm[f].side = 0;
    }
    gForm[0].hq = int16_t(first);
    gForm[1].hq = int16_t(second);
    gForm[2].hq = -1;
    gLeader[first].rank = 2;
    gLeader[second].rank = 3;
    SetRandomSeed(4);
    UpdateCoreForceAfterBattle();
    EXPECT_EQ(+gLeader[first].rank, 6);
    EXPECT_EQ(+gLeader[second].rank, 4);
}

TEST_F(Experience, TheSideUnitListFollowsFormationOrder) {
    BuildSideUnitList(1);
    EXPECT_EQ(+gSideUnitList.count, 0);
    EXPECT_EQ(+gSideUnitList.entry[0].unit, -1);
    const int a = Veteran(1, 50), b = Veteran(1, 50), c = Veteran(1, 50);
    std::memcpy(gUnit[a].name, "A very long name", 15);
    gUnit[a].formation = 7;
    gUnit[b].formation = 2;
    gUnit[c].formation = 2;
    gUnit[c].inUse = 0; // listed all the same
    for (int f : {2, 7}) {
        gForm[f].inUse = 1;
        gForm[f].side = 0;
    }
    BuildSideUnitList(0);
    ASSERT_EQ(+gSideUnitList.count, 3);
    EXPECT_EQ(+gSideUnitList.entry[0].unit, b);
    EXPECT_EQ(+gSideUnitList.entry[1].unit, c);
    EXPECT_EQ(+gSideUnitList.entry[2].unit, a);
    EXPECT_STREQ(gSideUnitList.entry[2].name, "A very long nam");
}

} // namespace

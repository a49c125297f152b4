// A PBEM campaign side's recovery between battles on small forces with
// scripted draws: the new morale from the side's own result, the experience
// the points buy and what each step costs, abandoned and destroyed units,
// the units and leaders beyond the points tables, the leaders' ratings and
// merit, the commanders' promotions, and the other side left alone.
#include "campaign/rules/pbemrecovery.h"
#include "campaign/rules/unitimproves.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "purchase/rules/unitcost.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

constexpr int kNation = 16;
constexpr int kTankType = 10; // costs 120 in the test's order of battle
constexpr int16_t kOldCost = 999;

struct Shown {
    int who, what, unit;
};
std::vector<Shown> gLeaderPopups; // leader, formation, unit
std::vector<Shown> gUnitPopups;   // unit, band

BattleView NotingView() {
    BattleView v;
    v.showLeaderPromoted = [](int l, int f, int u) { gLeaderPopups.push_back({l, f, u}); };
    v.showUnitImproves = [](int u, int band) { gUnitPopups.push_back({u, band, -1}); };
    return v;
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// The draws of a leader whose ratings do not move (every pool draw 0) and
// whose merit stays (a draw's 6 - 6, no kill bonus).
std::vector<ScriptedDraw> SteadyLeaderDraws() {
    std::vector<ScriptedDraw> d(8, ScriptedDraw{100, 0});
    d.push_back({10, 6});
    d.push_back({400, 399});
    return d;
}

class PbemRecovery : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        WriteOob(kNation, *TankAndSquadOob());
        std::memset(gUnitExp, 0, sizeof gUnitExp);
        std::memset(gLeadExp, 0, sizeof gLeadExp);
        gScenario.resultLevel[0] = 0;
        gScenario.resultLevel[1] = 0;
        gLeaderPopups.clear();
        gUnitPopups.clear();
        InstallBattleView(NotingView());
    }
    void TearDown() override {
        InstallSilentBattleView();
        BattleTest::TearDown();
    }
    // A ready core tank of the side in slot `slot`: 10 men, no damage,
    // morale 60, experience 60, no leader of its own.
    static UnitRecord& Core(int slot, int side) {
        UnitRecord& u = gUnit[slot];
        u.inUse = 1;
        u.side = uint8_t(side);
        u.coreUnit = 1;
        u.nation = kNation;
        u.oobType = kTankType;
        u.men = 10;
        u.damage = 0;
        u.morale = 60;
        u.experience = 60;
        u.status = 0;
        u.leader = -1;
        u.formation = -1;
        u.cost = kOldCost;
        if (gUnitCount <= slot) gUnitCount = int16_t(slot + 1);
        return u;
    }
    // A leader in slot `slot` at rank 6 with ratings of 50, leading the
    // unit of that slot, which is of the side but not a core unit.
    static LeaderRecord& Leader(int slot, int side) {
        UnitRecord& u = gUnit[slot];
        u.inUse = 1;
        u.side = uint8_t(side);
        u.leader = int16_t(slot);
        LeaderRecord& l = gLeader[slot];
        l.inUse = 1;
        l.rank = 6;
        l.rally = l.infantryCommand = l.artilleryCommand = l.armourCommand = 50;
        l.campaignCounter = 50;
        l.kills = 0;
        if (gUnitCount <= slot) gUnitCount = int16_t(slot + 1);
        return l;
    }
    static int Pool(int unit) { return uint16_t(gUnitExp[unit]); }
    static int LeaderPool(int leader, int counter) {
        uint16_t v;
        std::memcpy(&v, &gLeadExp[leader][2 * counter], sizeof v);
        return v;
    }
};

// --- Morale -----------------------------------------------------------------

struct MoraleCase {
    const char* name;
    int side;
    int result; // the side's own victory level; the other side's is its opposite
    int morale, experience, men, damage, counter;
    std::vector<ScriptedDraw> draws; // Random(5), then the damage draws
    int moraleAfter;
};

const MoraleCase kMorale[] = {
    {"morale 90 after a decisive victory is capped at 92", 0, 2, 90, 100, 10, 0, 0, {{5, 4}}, 92},
    {"the cap of 2 holds at the least draw too", 0, 2, 90, 100, 10, 0, 0, {{5, 0}}, 92},
    {"side 1 reads its own result", 1, 2, 90, 100, 10, 0, 0, {{5, 3}}, 92},
    {"below 80 the whole draw counts", 0, 2, 70, 100, 10, 0, 0, {{5, 4}}, 76},
    {"morale 20 with experience 80 is lifted to 56", 0, 0, 20, 80, 10, 0, 0, {{5, 0}}, 56},
    {"never above experience + 20", 0, 2, 75, 40, 10, 0, 0, {{5, 4}}, 60},
    {"a defeat lowers it", 0, -2, 60, 50, 10, 0, 0, {{5, 0}}, 58},
    {"counter 5 holds it at 70", 0, -2, 50, 60, 10, 0, 5, {{5, 0}}, 70},
    {"counter 4 does not", 0, -2, 50, 60, 10, 0, 4, {{5, 0}}, 48},
    {"damage above the men", 0, 0, 60, 50, 3, 10, 0, {{5, 2}, {11, 7}}, 55},
    {"no men and damage draw twice", 0, 1, 60, 50, 0, 4, 0, {{5, 1}, {5, 4}, {5, 3}}, 55},
    {"no men and no damage", 0, 0, 60, 50, 0, 0, 0, {{5, 3}, {1, 0}}, 63},
    {"never below 25", 0, -2, 25, 10, 10, 0, 0, {{5, 0}}, 25},
    {"never above 95", 0, 2, 95, 100, 10, 0, 0, {{5, 4}}, 95},
};

class Morale : public PbemRecovery, public ::testing::WithParamInterface<MoraleCase> {};

TEST_P(Morale, FromTheSidesResultAndTheUnitsState) {
    const MoraleCase& c = GetParam();
    UnitRecord& u = Core(7, c.side);
    u.morale = uint8_t(c.morale);
    u.experience = uint8_t(c.experience);
    u.men = uint8_t(c.men);
    u.damage = int16_t(c.damage);
    u.campaignExp = int16_t(c.counter);
    gScenario.resultLevel[c.side] = int16_t(c.result);
    gScenario.resultLevel[1 - c.side] = int16_t(-c.result);
    std::vector<ScriptedDraw> draws = c.draws;
    draws.push_back({100, 0}); // the battle's points: none
    draws.push_back({100, 0});
    {
        DrawScript script(draws);
        ApplyBetweenBattleRecovery(c.side);
    }
    EXPECT_EQ(+u.morale, c.moraleAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, Morale, ::testing::ValuesIn(kMorale), CaseName<MoraleCase>);

// --- Experience -------------------------------------------------------------

struct StepCase {
    const char* name;
    int experience, pool;
    int draw1, draw2; // the battle's two draws added to the pool
    int experienceAfter, poolAfter;
    std::vector<int> bands; // the improvements shown
};

const StepCase kSteps[] = {
    // 95 pays double: 190, then 192, ...
    {"95 pays 190 for its first step", 95, 190, 0, 0, 96, 0, {}},
    {"95 is 1 short of its first step", 95, 189, 0, 0, 95, 189, {}},
    {"95 pays 190 then 192", 95, 382, 0, 0, 97, 0, {}},
    {"95 is 1 short of its second step", 95, 381, 0, 0, 96, 191, {}},
    // Six steps (16 - 101 / 10) empty the pool at 101: 1170 spent, the
    // rest forfeit.
    {"the pool is emptied at 101", 95, 5000, 0, 0, 101, 0, {kBandElite}},
    {"the battle's draws fill the pool", 60, 0, 40, 21, 61, 1, {}},
    {"the price is fixed at the start: 89 pays 89 then 90", 89, 179, 0, 0, 91, 0, {}},
    {"from 30 twelve steps forfeit the rest", 30, 5000, 0, 0, 42, 0, {}},
    // From 38 the twelfth step reaches 50, whose mark (11) it has passed.
    {"from 38 the count passes its mark at 50", 38, 5000, 0, 0, 50, 0, {kBandAverage}},
    {"reaching 50 is shown", 49, 49, 0, 0, 50, 0, {kBandAverage}},
    {"139 rises to 140 at most", 139, 60000, 0, 0, 140, 60000 - 278, {}},
    {"140 never rises", 140, 60000, 99, 99, 140, 60198, {}},
};

class Steps : public PbemRecovery, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ThePoolBuysExperience) {
    const StepCase& c = GetParam();
    UnitRecord& u = Core(7, 0);
    u.morale = 80; // >= 80 and a draw of 0: morale stays within any cap
    u.experience = uint8_t(c.experience);
    gUnitExp[7] = int16_t(uint16_t(c.pool));
    {
        DrawScript script{{5, 0}, {100, c.draw1}, {100, c.draw2}};
        ApplyBetweenBattleRecovery(0);
    }
    EXPECT_EQ(+u.experience, c.experienceAfter);
    EXPECT_EQ(Pool(7), c.poolAfter);
    std::vector<int> bands;
    for (const Shown& s : gUnitPopups) {
        EXPECT_EQ(s.who, 7);
        bands.push_back(s.what);
    }
    EXPECT_EQ(bands, c.bands);
    EXPECT_EQ(zrtest::ByValue(u.cost), QualityAdjustedCost(u.morale, u.experience, 120));
}

INSTANTIATE_TEST_SUITE_P(Table, Steps, ::testing::ValuesIn(kSteps), CaseName<StepCase>);

// --- Abandoned and destroyed units ------------------------------------------

// Status 4 and above: a new morale, no draws for points, no experience and
// the old cost; a routed unit (3) still learns.
TEST_F(PbemRecovery, AbandonedAndDestroyedUnitsGetMoraleOnly) {
    for (int status = 3; status <= 6; ++status) {
        SCOPED_TRACE(status);
        UnitRecord& u = Core(7, 0);
        u.status = uint8_t(status);
        gUnitExp[7] = 1000;
        const bool learns = status < kStatusAbandoned;
        std::vector<ScriptedDraw> draws{{5, 4}};
        if (learns) draws.insert(draws.end(), {{100, 0}, {100, 0}});
        {
            DrawScript script(draws);
            ApplyBetweenBattleRecovery(0);
        }
        EXPECT_EQ(+u.morale, 64);
        // 60 .. 69 take 645 points; reaching 70 ends the run of ten steps.
        EXPECT_EQ(+u.experience, learns ? 70 : 60);
        EXPECT_EQ(Pool(7), learns ? 0 : 1000);
        EXPECT_EQ(zrtest::ByValue(u.cost), learns ? QualityAdjustedCost(64, 70, 120) : kOldCost);
    }
}

// --- Slots beyond the points tables -----------------------------------------

// The points tables hold slots 0..499 while units and leaders run to 999:
// slot 499 uses its pool, slot 600 gets its morale, cost and merit with no
// points drawn, no experience or rating bought, and neither table changes.
TEST_F(PbemRecovery, SlotsFrom500HaveNoPool) {
    UnitRecord& last = Core(499, 0);
    UnitRecord& beyond = Core(600, 0);
    LeaderRecord& leader = Leader(700, 0);
    leader.campaignCounter = 40;
    gUnitExp[499] = 60;
    std::memset(gLeadExp, 0x7F, sizeof gLeadExp); // every leader pool 32639
    std::vector<int16_t> unitPools(std::begin(gUnitExp), std::end(gUnitExp));
    unitPools[499] = 0;
    std::vector<uint8_t> leaderPools(&gLeadExp[0][0], &gLeadExp[0][0] + sizeof gLeadExp);
    {
        DrawScript script{
            {5, 0},  {100, 0},   {100, 0}, // unit 499: morale, points
            {5, 2},                        // unit 600: morale only
            {10, 9}, {400, 399},           // leader 700: merit only
        };
        ApplyBetweenBattleRecovery(0);
    }
    EXPECT_EQ(+last.experience, 61);
    EXPECT_EQ(+beyond.morale, 62);
    EXPECT_EQ(+beyond.experience, 60);
    EXPECT_EQ(zrtest::ByValue(beyond.cost), QualityAdjustedCost(62, 60, 120));
    EXPECT_EQ(+leader.rally, 50);
    EXPECT_EQ(+leader.armourCommand, 50);
    EXPECT_EQ(+leader.campaignCounter, 43);
    EXPECT_EQ(std::vector<int16_t>(std::begin(gUnitExp), std::end(gUnitExp)), unitPools);
    EXPECT_EQ(std::vector<uint8_t>(&gLeadExp[0][0], &gLeadExp[0][0] + sizeof gLeadExp),
              leaderPools);
}

// --- Leaders ----------------------------------------------------------------

// Each rating is bought with its own pool: the rating's value a point,
// rally first, then infantry, artillery and armour command.
TEST_F(PbemRecovery, EachRatingBuysWithItsOwnPool) {
    LeaderRecord& l = Leader(3, 1);
    l.artilleryCommand = 139;
    uint16_t armourPool = 500;
    std::memcpy(&gLeadExp[3][6], &armourPool, sizeof armourPool);
    {
        DrawScript script{
            {100, 60}, {100, 60}, // rally: 120 buys 50 and 51
            {100, 20}, {100, 29}, // infantry: 49 buys nothing
            {100, 99}, {100, 99}, // artillery: 139 to 140, no further
            {100, 0},  {100, 0},  // armour: 500 buys 50 .. 58
            {10, 6},   {400, 399},
        };
        ApplyBetweenBattleRecovery(1);
    }
    EXPECT_EQ(+l.rally, 52);
    EXPECT_EQ(LeaderPool(3, 0), 19);
    EXPECT_EQ(+l.infantryCommand, 50);
    EXPECT_EQ(LeaderPool(3, 1), 49);
    EXPECT_EQ(+l.artilleryCommand, 140);
    EXPECT_EQ(LeaderPool(3, 2), 198 - 139);
    EXPECT_EQ(+l.armourCommand, 59);
    EXPECT_EQ(LeaderPool(3, 3), 500 - (50 + 51 + 52 + 53 + 54 + 55 + 56 + 57 + 58));
}

struct MeritCase {
    const char* name;
    int result, merit, kills;
    int draw10, draw400;
    int meritAfter;
};

const MeritCase kMerits[] = {
    {"a draw adds the draw less 6", 0, 50, 0, 9, 399, 53},
    {"a draw can take 6", 0, 50, 0, 0, 399, 44},
    {"never below 0", 0, 3, 0, 0, 399, 0},
    {"a victory adds the draw times the level", 2, 50, 0, 7, 399, 64},
    {"a defeat takes the draw times the level", -1, 50, 0, 9, 399, 41},
    {"never above 110", 2, 100, 0, 9, 399, 110},
    {"a draw below the kills adds 5", 1, 50, 10, 3, 9, 58},
    {"a draw at the kills adds nothing", 1, 50, 10, 3, 10, 53},
};

class Merit : public PbemRecovery, public ::testing::WithParamInterface<MeritCase> {};

TEST_P(Merit, FromTheResultAndTheKills) {
    const MeritCase& c = GetParam();
    LeaderRecord& l = Leader(3, 1);
    l.campaignCounter = uint8_t(c.merit);
    l.kills = int16_t(c.kills);
    gScenario.resultLevel[1] = int16_t(c.result);
    std::vector<ScriptedDraw> draws(8, ScriptedDraw{100, 0});
    draws.push_back({10, c.draw10});
    draws.push_back({400, c.draw400});
    {
        DrawScript script(draws);
        ApplyBetweenBattleRecovery(1);
    }
    EXPECT_EQ(+l.campaignCounter, c.meritAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, Merit, ::testing::ValuesIn(kMerits), CaseName<MeritCase>);

// --- Promotions -------------------------------------------------------------

struct PromotionCase {
    const char* name;
    bool headquarters; // the side's first formation
    int rank, merit;
    std::vector<ScriptedDraw> rolls;
    int rankAfter, meritAfter;
    bool shown; // a promotion announced (replacements never are)
};

const PromotionCase kPromotions[] = {
    {"headquarters below 5 is replaced at 6", true, 4, 50, {}, 6, 50, false},
    {"headquarters at 5 is promoted to 6", true, 5, 50, {}, 6, 50, true},
    {"headquarters at 6 stays", true, 6, 50, {}, 6, 50, false},
    {"below 3 is replaced at 6", false, 2, 50, {}, 6, 50, false},
    {"3 is promoted to 4", false, 3, 50, {}, 4, 50, true},
    {"merit 105 at 4 is promoted above 100", false, 4, 105, {{100, 50}, {100, 51}}, 5, 5, true},
    {"merit 105 at 4 is halved at 100", false, 4, 105, {{100, 50}, {100, 50}}, 4, 52, false},
    {"merit 99 waits", false, 4, 99, {}, 4, 99, false},
    {"merit 105 at 10 stays", false, 10, 105, {}, 10, 105, false},
    {"above 10 comes back to 10", false, 11, 50, {}, 10, 50, false},
};

class Promotions : public PbemRecovery, public ::testing::WithParamInterface<PromotionCase> {};

// Side 1's formations follow two of side 0 in the table: its first is its
// headquarters all the same.
TEST_P(Promotions, ByRankAndMerit) {
    const PromotionCase& c = GetParam();
    for (int f : {0, 1, 2, 3}) {
        gForm[f].inUse = 1;
        gForm[f].side = int16_t(f < 2 ? 0 : 1);
        gForm[f].hq = -1;
    }
    const int formation = c.headquarters ? 2 : 3;
    LeaderRecord& l = Leader(20, 1);
    l.rank = uint8_t(c.rank);
    l.campaignCounter = uint8_t(c.merit);
    gForm[formation].hq = 20;
    std::vector<ScriptedDraw> draws = SteadyLeaderDraws();
    draws.insert(draws.end(), c.rolls.begin(), c.rolls.end());
    {
        DrawScript script(draws);
        ApplyBetweenBattleRecovery(1);
    }
    EXPECT_EQ(+l.rank, c.rankAfter);
    EXPECT_EQ(+l.campaignCounter, c.meritAfter);
    ASSERT_EQ(gLeaderPopups.size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(gLeaderPopups[0].who, 20);
        EXPECT_EQ(gLeaderPopups[0].what, formation);
        EXPECT_EQ(gLeaderPopups[0].unit, 222);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Promotions, ::testing::ValuesIn(kPromotions),
                         CaseName<PromotionCase>);

// With a password set, as in every secured PBEM game, a promotion is made
// but not announced.
TEST_F(PbemRecovery, APromotionUnderPasswordIsMadeQuietly) {
    gForm[0].inUse = 1;
    gForm[0].side = 0;
    gForm[0].hq = 4;
    LeaderRecord& l = Leader(4, 0);
    l.rank = 5;
    gEmail.password[1][0] = 0xA2;
    {
        DrawScript script(SteadyLeaderDraws());
        ApplyBetweenBattleRecovery(0);
    }
    EXPECT_EQ(+l.rank, 6);
    EXPECT_TRUE(gLeaderPopups.empty());
}

// --- The other side ---------------------------------------------------------

// Side 1's recovery leaves side 0's units, leaders, pools and formation
// commanders as they were, passes by units that are not core or not in use,
// and puts every formation of both sides under human control.
TEST_F(PbemRecovery, TheOtherSideIsLeftAlone) {
    Core(1, 0).experience = 30;
    gUnitExp[1] = 5000;
    Leader(2, 0).rank = 2;
    gForm[0].inUse = 1;
    gForm[0].side = 0;
    gForm[0].hq = 2;
    UnitRecord& notCore = Core(5, 1);
    notCore.coreUnit = 0;
    UnitRecord& free = Core(6, 1);
    free.inUse = 0;
    gUnitExp[5] = gUnitExp[6] = 5000;
    UnitRecord& mine = Core(8, 1);
    gFormCon[0] = gFormCon[kMaxFormations - 1] = 1;
    std::vector<uint8_t> units(reinterpret_cast<uint8_t*>(&gUnit[0]),
                               reinterpret_cast<uint8_t*>(&gUnit[7]));
    const LeaderRecord leader = gLeader[2];
    {
        DrawScript script{{5, 1}, {100, 0}, {100, 0}}; // unit 8 only
        ApplyBetweenBattleRecovery(1);
    }
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(&gUnit[0]),
                                   reinterpret_cast<uint8_t*>(&gUnit[7])),
              units);
    EXPECT_EQ(std::memcmp(&gLeader[2], &leader, sizeof leader), 0);
    EXPECT_EQ(Pool(1), 5000);
    EXPECT_EQ(Pool(5), 5000);
    EXPECT_EQ(Pool(6), 5000);
    EXPECT_EQ(+mine.morale, 61);
    EXPECT_EQ(+gFormCon[0], 0);
    EXPECT_EQ(+gFormCon[kMaxFormations - 1], 0);
}

// A side other than 0 or 1 changes nothing and draws nothing.
TEST_F(PbemRecovery, AnUnknownSideChangesNothing) {
    Core(1, 0);
    Core(2, 1);
    gFormCon[3] = 1;
    for (int side : {-1, 2}) {
        DrawScript none{};
        ApplyBetweenBattleRecovery(side);
    }
    EXPECT_EQ(+gUnit[1].morale, 60);
    EXPECT_EQ(+gUnit[2].morale, 60);
    EXPECT_EQ(+gFormCon[3], 1);
}

} // namespace

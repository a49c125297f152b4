// The popups between campaign battles as the rules ask for them: which
// leader changes are shown (never with a password, never a replacement, a
// formation's commander whatever unit slot 222 holds), the experience bands
// and their badges, and the waits after each popup.
#include "campaign/rules/leaderpopup.h"
#include "campaign/rules/unitimproves.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/coreforce.h"
#include "platform/random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Shown {
    int leader, formation, unit;
};
std::vector<Shown> gLeaderPopups;
std::vector<Shown> gUnitPopups; // unit, band, -1
std::vector<int> gWaits;

// A view that notes the popups it is asked for and the waits after them.
BattleView NotingView() {
    BattleView v;
    v.showLeaderPromoted = [](int l, int f, int u) { gLeaderPopups.push_back({l, f, u}); };
    v.showUnitImproves = [](int u, int band) { gUnitPopups.push_back({u, band, -1}); };
    v.wait = [](int32_t ms) {
        gWaits.push_back(ms);
        return int32_t(0);
    };
    v.waitForInput = [](int32_t ms) { gWaits.push_back(ms); };
    return v;
}

class CampaignPopups : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gLeaderPopups.clear();
        gUnitPopups.clear();
        gWaits.clear();
        InstallBattleView(NotingView());
    }
    void TearDown() override {
        InstallSilentBattleView();
        ClearBattleState();
    }
    // A leader in slot `slot` at rank 3 leading the unit of that slot, a
    // core unit of player 1 in formation `formation`.
    static void Leader(int slot, int formation) {
        gUnit[slot].inUse = 1;
        gUnit[slot].side = 0;
        gUnit[slot].coreUnit = 1;
        gUnit[slot].formation = int16_t(formation);
        gUnit[slot].leader = int16_t(slot);
        gUnit[slot].experience = 40;
        gUnit[slot].morale = 60;
        gLeader[slot].inUse = 1;
        gLeader[slot].rank = 3;
        gUnitCount = std::max(gUnitCount, int16_t(slot + 1));
    }
};

struct LeaderCase {
    const char* name;
    int unit;
    uint8_t unitInUse, auxStatus;
    int kind;
    int passwordOf; // -1 none
    bool shown;
};

// Slot 222 is the index the core force's update passes for a formation's
// commander: what that slot holds must not matter.
const LeaderCase kLeaderCases[] = {
    {"PromotedUnitLeader", 12, 1, 0, kLeaderPromoted, -1, true},
    {"ReplacedIsNeverShown", 12, 1, 0, kLeaderReplaced, -1, false},
    {"PasswordOfPlayer1", 12, 1, 0, kLeaderPromoted, 0, false},
    {"PasswordOfPlayer2", 12, 1, 0, kLeaderPromoted, 1, false},
    {"FormationPasswordOfPlayer2", 222, 0, 0, kLeaderPromoted, 1, false},
    {"UnitNotInUse", 12, 0, 0, kLeaderPromoted, -1, false},
    {"AuxiliaryUnit", 12, 1, 1, kLeaderPromoted, -1, false},
    {"FixedAuxiliaryUnit", 12, 1, 2, kLeaderPromoted, -1, false},
    {"LastUnitSlotBelow200", 199, 0, 0, kLeaderPromoted, -1, false},
    {"FormationSlot222Empty", 222, 0, 0, kLeaderPromoted, -1, true},
    {"FormationSlot222Auxiliary", 222, 1, 1, kLeaderPromoted, -1, true},
    {"FormationIndex200", 200, 0, 0, kLeaderPromoted, -1, true},
    {"NegativeUnit", -1, 0, 0, kLeaderPromoted, -1, false},
};

class LeaderPopupDecision : public CampaignPopups,
                            public ::testing::WithParamInterface<LeaderCase> {};

TEST_P(LeaderPopupDecision, ShowsOnlyWhatItShould) {
    const LeaderCase& c = GetParam();
    gLeader[5].inUse = 1;
    if (c.unit >= 0 && c.unit < kMaxUnits) {
        gUnit[c.unit].inUse = c.unitInUse;
        gUnit[c.unit].auxStatus = c.auxStatus;
    }
    if (c.passwordOf >= 0) gEmail.password[c.passwordOf][0] = 0xA2;
    EXPECT_EQ(LeaderChangeShown(5, c.unit, c.kind), c.shown);
    ShowLeaderChangePopup(5, 3, c.unit, c.kind);
    ASSERT_EQ(gLeaderPopups.size(), c.shown ? 1u : 0u);
    if (!c.shown) {
        EXPECT_TRUE(gWaits.empty());
        return;
    }
    EXPECT_EQ(gLeaderPopups[0].leader, 5);
    EXPECT_EQ(gLeaderPopups[0].formation, 3);
    EXPECT_EQ(gLeaderPopups[0].unit, c.unit);
    EXPECT_EQ(gWaits, std::vector<int>{1500});
}

INSTANTIATE_TEST_SUITE_P(Table, LeaderPopupDecision, ::testing::ValuesIn(kLeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A leader slot outside the table is not read and shows nothing.
TEST_F(CampaignPopups, ALeaderOutsideTheTableShowsNothing) {
    ShowLeaderChangePopup(-1, 0, 222, kLeaderPromoted);
    ShowLeaderChangePopup(kMaxLeaders, 0, 222, kLeaderPromoted);
    EXPECT_TRUE(gLeaderPopups.empty());
}

// The core force's update promotes the commander of rank 3 of the side's
// second formation to rank 4 and names his formation with index 222; slot
// 222 holds no unit, and the promotion is still shown.
TEST_F(CampaignPopups, AFormationCommandersPromotionIsShownWhateverSlot222Holds) {
    for (int f : {0, 1}) {
        gForm[f].inUse = 1;
        gForm[f].side = 0;
        gForm[f].number = int16_t(f);
    }
    Leader(10, 0);
    Leader(11, 1);
    gLeader[10].rank = 6; // the first formation's commander is already at rank 6
    gForm[0].hq = 10;
    gForm[1].hq = 11;
    gScenario.resultLevel[0] = 0;
    SetRandomSeed(7);
    UpdateCoreForceAfterBattle();
    EXPECT_EQ(+gLeader[11].rank, 4);
    ASSERT_FALSE(gLeaderPopups.empty());
    const Shown& s = gLeaderPopups.back();
    EXPECT_EQ(s.leader, 11);
    EXPECT_EQ(s.formation, 1);
    EXPECT_EQ(s.unit, 222);
}

TEST_F(CampaignPopups, AFormationCommandersPromotionIsNotShownInAPbemGame) {
    gForm[0].inUse = 1;
    gForm[1].inUse = 1;
    Leader(10, 0);
    Leader(11, 1);
    gLeader[10].rank = 6;
    gForm[0].hq = 10;
    gForm[1].hq = 11;
    gEmail.password[0][0] = 0xA2;
    SetRandomSeed(7);
    UpdateCoreForceAfterBattle();
    EXPECT_EQ(+gLeader[11].rank, 4);
    EXPECT_TRUE(gLeaderPopups.empty());
}

struct BandCase {
    int experience;
    ExperienceBand band;
    int badge;
};

const BandCase kBands[] = {
    {0, kBandGreen, 6},    {49, kBandGreen, 6},   {50, kBandAverage, 7},
    {79, kBandAverage, 7}, {80, kBandVeteran, 8}, {99, kBandVeteran, 8},
    {100, kBandElite, 9},  {140, kBandElite, 9},  {255, kBandElite, 9},
};

class ExperienceBands : public CampaignPopups, public ::testing::WithParamInterface<BandCase> {};

// Each band's edges, its badge, and the band the popup is asked to show.
TEST_P(ExperienceBands, BandAndBadgeByExperience) {
    const BandCase& c = GetParam();
    EXPECT_EQ(ExperienceBandOf(c.experience), c.band);
    EXPECT_EQ(ExperienceBadgeFrame(c.band), c.badge);
    gUnit[4].inUse = 1;
    gUnit[4].experience = uint8_t(c.experience);
    ShowUnitImprovesPopup(4);
    ASSERT_EQ(gUnitPopups.size(), 1u);
    EXPECT_EQ(gUnitPopups[0].leader, 4);
    EXPECT_EQ(gUnitPopups[0].formation, int(c.band));
}

INSTANTIATE_TEST_SUITE_P(Table, ExperienceBands, ::testing::ValuesIn(kBands), [](const auto& info) {
    return "Experience" + std::to_string(info.param.experience);
});

// The unit popup waits up to a second for a key, then the popup delay of
// 500 steps of the message delay; a slot outside the table shows nothing.
TEST_F(CampaignPopups, TheUnitPopupWaitsForAKeyThenThePopupDelay) {
    const int16_t delay = gPref[kPrefDelay];
    gPref[kPrefDelay] = 1;
    gUnit[4].inUse = 1;
    ShowUnitImprovesPopup(4);
    gPref[kPrefDelay] = delay;
    EXPECT_EQ(gWaits, (std::vector<int>{1000, 500 * 1 + 1}));
    gUnitPopups.clear();
    ShowUnitImprovesPopup(-1);
    ShowUnitImprovesPopup(kMaxUnits);
    EXPECT_TRUE(gUnitPopups.empty());
}

// A core unit that reaches experience 50 between battles is shown as
// average.
TEST_F(CampaignPopups, AUnitReachingFiftyIsShownAverage) {
    Leader(3, 0);
    gUnit[3].experience = 49;
    gUnitExp[3] = 2000;
    SetRandomSeed(3);
    UpdateCoreForceAfterBattle();
    ASSERT_GE(+gUnit[3].experience, 50);
    ASSERT_FALSE(gUnitPopups.empty());
    EXPECT_EQ(gUnitPopups[0].leader, 3);
    EXPECT_EQ(gUnitPopups[0].formation, int(kBandAverage));
}

} // namespace

// The resets a campaign makes before each of its battles: the switches the
// last battle's play and set-up left are cleared, and the campaign's core
// force, its leaders, formations, points, experience and records come
// through them byte for byte.
#include "battle/rules/battleleftovers.h"

#include "ai/rules/goalhex.h"
#include "battle/rules/forcestate.h"
#include "campaign/rules/pickdraws.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/occupancy.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The bytes of the tables a campaign carries from battle to battle.
std::vector<uint8_t> CampaignBytes() {
    std::vector<uint8_t> bytes;
    auto add = [&bytes](const void* data, std::size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    };
    add(gUnit, sizeof gUnit);
    add(gLeader, sizeof gLeader);
    add(gForm, sizeof gForm);
    add(&gScenario, sizeof gScenario);
    add(gUnitExp, sizeof gUnitExp);
    add(gLeadExp, sizeof gLeadExp);
    add(&gMoney, sizeof gMoney);
    add(&gCampNum, sizeof gCampNum);
    add(&gSpecialBattle, sizeof gSpecialBattle);
    add(&gCamp, sizeof gCamp);
    add(&gAllowed, sizeof gAllowed);
    add(&gSpent, sizeof gSpent);
    return bytes;
}

// A core force after its third battle, and what the battle's play and
// set-up left.
void CampaignAfterABattle() {
    ClearBattleState();
    for (int u = 0; u < 40; ++u) {
        gUnit[u].inUse = 1;
        gUnit[u].coreUnit = 1;
        gUnit[u].experience = uint8_t(50 + u);
        gUnit[u].damage = int16_t(u % 3 * 10);
        gUnitExp[u] = int16_t(100 + u);
        gLeader[u].rank = uint8_t(u % 7);
        gLeadExp[u][2] = uint8_t(u);
    }
    gForm[0].inUse = 1;
    gForm[0].hq = 0;
    gScenario.campaignRunning = 1;
    gScenario.battlesFought = 3;
    gScenario.campaignLosses[0][1] = 17;
    gScenario.phase = 5;
    gMoney = 4321;
    gCampNum = 1;
    gSpecialBattle = 2;
    gCamp = 1;
    gAllowed = 900;
    gSpent = 850;
    gQuitBattle = 1;
    gGameAbandoned = 1;
    gMapBusy = 1;
    gUndoMoveUnit = 12;
    gRiverWidthPreset = 6;
    gOccupancy[HexIndex(3, 4)] = 2;
    NoteOccupancyWritten();
    gForceBroken[0] = 1;
    gGoalX[1] = 30;
    gGoalY[1] = 12;
    gWideRiver = 1;
    gBeach = 1;
    gMineBuy = 40;
    gBuyGarrison = 1;
    gLastGeneration.deepWinter = 1;
}

struct Reset {
    const char* name;
    void (*reset)();
    bool setUpCleared; // the set-up's flags are cleared too
};

class BattleLeftovers : public ::testing::TestWithParam<Reset> {};

} // namespace

TEST_P(BattleLeftovers, ClearTheLastBattlesSwitchesAndKeepTheCampaign) {
    CampaignAfterABattle();
    const std::vector<uint8_t> before = CampaignBytes();
    GetParam().reset();
    EXPECT_TRUE(before == CampaignBytes()) << "the reset changed the campaign's tables";
    EXPECT_EQ(+gQuitBattle, 0);
    EXPECT_EQ(+gGameAbandoned, 0);
    EXPECT_EQ(+gMapBusy, 0);
    EXPECT_EQ(gUndoMoveUnit, -1);
    EXPECT_EQ(gRiverWidthPreset, -1);
    EXPECT_EQ(+gOccupancy[HexIndex(3, 4)], 0);
    const bool cleared = GetParam().setUpCleared;
    EXPECT_EQ(+gForceBroken[0], cleared ? 0 : 1);
    EXPECT_EQ(gGoalX[1] < 1, cleared);
    EXPECT_EQ(+gWideRiver, cleared ? 0 : 1);
    EXPECT_EQ(+gBeach, cleared ? 0 : 1);
    EXPECT_EQ(+gMineBuy, cleared ? 0 : 40);
    EXPECT_EQ(+gBuyGarrison, cleared ? 0 : 1);
    EXPECT_EQ(IsWinterBattle(), !cleared);
}

// At a battle's entry, new or loaded, the set-up's flags belong to the
// battle entered; before a new battle's set-up they are the last battle's.
INSTANTIATE_TEST_SUITE_P(Table, BattleLeftovers,
                         ::testing::Values(Reset{"AtTheEntry", ResetBattleLeftovers, false},
                                           Reset{"BeforeTheSetUp", ResetNewBattleLeftovers, true}),
                         [](const ::testing::TestParamInfo<Reset>& info) {
                             return std::string(info.param.name);
                         });

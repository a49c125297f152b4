// The computer purchase: the budget scaling, the script table and the
// scripts' buy sequences, traced through the purchase trace hook.
#include "battle/rules/forcestate.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

namespace {

class AiPurchaseTest : public ScriptTraceTest {
  protected:
    // The side's nation buys against whatever the other side holds.
    void Run(int nation, int side, int points) {
        ScriptTraceTest::Run(nation, gScenario.nation[side ^ 1], points, 1234, side);
    }
};

TEST_F(AiPurchaseTest, TheBuyingSideBecomesActiveAndUnbroken) {
    // A side broken in the last battle of a campaign buys afresh whole.
    gScenario.nation[0] = 16;
    for (int side : {1, 0}) {
        gActiveSide = int16_t(side ^ 1);
        gForceBroken[side] = 1;
        gForceBroken[side ^ 1] = 1;
        Run(3, side, 1000);
        EXPECT_EQ(gActiveSide, side);
        EXPECT_EQ(+gForceBroken[side], 0) << side;
        EXPECT_EQ(+gForceBroken[side ^ 1], 1) << side;
    }
    gForceBroken[0] = gForceBroken[1] = 0;
}

TEST_F(AiPurchaseTest, PointsAreScaledForTheComputerOnly) {
    gScenario.nation[1] = 16;
    gAIAdjustPercent = 150;
    Run(3, 0, 50000);
    EXPECT_EQ(gAllowed, 65000); // 75,000 capped
    gCompSide = 1;              // side 0 is the player's
    Run(3, 0, 50000);
    EXPECT_EQ(gAllowed, 50000);
    gCompSide = 0;
    gAIAdjustPercent = 50;
    Run(3, 0, 1000);
    EXPECT_EQ(gAllowed, 500);
    gAIAdjustPercent = 10; // a factor made at single precision would give 99
    Run(3, 0, 1000);
    EXPECT_EQ(gAllowed, 100);
}

TEST_F(AiPurchaseTest, NationsWithoutAScriptBuyThroughTheGenericOne) {
    for (int nation : {3, 10, 40, 42, 200})
        EXPECT_EQ(PurchaseScriptOf(nation), &BuyForceGenericNation) << nation;
}

TEST_F(AiPurchaseTest, EveryScriptedNationBuysThroughItsOwnScript) {
    const struct {
        int nation;
        PurchaseScriptFunction script;
    } cases[] = {
        {1, BuyForceSlovakRepublic},
        {2, BuyForcePoland},
        {4, BuyForceRsi},
        {5, BuyForceJapan},
        {6, BuyForceFrance},
        {7, BuyForceBritain},
        {8, BuyForceVichyFrance},
        {9, BuyForceLwp},
        {11, BuyForceRussia},
        {12, BuyForceUsa},
        {13, BuyForceUsmc},
        {14, BuyForceChineseCommunists},
        {15, BuyForceAnzac},
        {16, BuyForceGermany},
        {18, BuyForceIndia},
        {19, BuyForceBulgaria},
        {20, BuyForceYugoslavia},
        {21, BuyForceNationalistChina},
        {27, BuyForceBelgium},
        {28, BuyForceNetherlands},
        {29, BuyForceNorway},
        {30, BuyForceCanada},
        {31, BuyForceGreece},
        {32, BuyForceRepublicanSpain},
        {33, BuyForceNationalistSpain},
        {34, BuyForceItaly},
        {35, BuyForceFinland},
        {36, BuyForceSweden},
        {37, BuyForceCzechoslovakia},
        {38, BuyForceHungary},
        {39, BuyForceRomania},
        {41, BuyForceThailand},
        {43, BuyForceRedForce},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PurchaseScriptOf(c.nation), c.script) << c.nation;
}

TEST_F(AiPurchaseTest, GenericDefenderOpensWithSlot26AndMines) {
    SetBattle(43, 6, 1, 3);
    Run(3, 1, 1000);
    ASSERT_GE(trace_.size(), 3u);
    EXPECT_EQ(trace_[0].slot, 1);
    EXPECT_EQ(trace_[1].slot, 26);
    for (size_t i = 0; i < trace_.size(); ++i)
        if (trace_[i].slot == 4) {
            EXPECT_GT(mines_[i], 0);
            break;
        }
    EXPECT_GT(gMineBuy, 0);
}

TEST_F(AiPurchaseTest, GenericBeachAssaultBuysLandingArmour) {
    gBeach = 1;
    SetBattle(44, 6, 0, 3);
    Run(42, 0, 20000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 26})); // no opening armour
    EXPECT_TRUE(Attempted(136) || Attempted(137));
    for (int never : {7, 24, 25, 6, 123, 54, 55, 118, 119, 38, 39, 48, 49, 50, 51, 52, 53})
        EXPECT_FALSE(Attempted(never)) << never;
}

TEST_F(AiPurchaseTest, AnEmptySlotCountsThePointsAgainAsAnyBuy) {
    gAllowed = 1000;
    gSpent = 0;
    PurchaseScript s(0, ScriptProfile{});
    s.SetRemaining(1000);
    s.MineBuy(); // 20 points less until the next buy
    s.Buy(0);
    EXPECT_EQ(s.Remaining(), 1000);
}

TEST_F(AiPurchaseTest, RoundsEndAfterAHundredAndOne) {
    // Nothing can be bought (no order of battle): the points never run out.
    Run(40, 0, 30000);
    EXPECT_EQ(LastRound(), 100);
}

TEST_F(AiPurchaseTest, ARoundChargeBeyondTheBudgetEndsTheRounds) {
    // One point and a charge of 2 a round: the points remaining go below 0
    // after round 0 and the rounds stop there; the charge bought nothing
    // and is not left spent, which would be above the one point allowed.
    Run(37, 0, 1);
    EXPECT_EQ(LastRound(), 0);
    EXPECT_EQ(gSpent, 0);
}

TEST_F(AiPurchaseTest, AlliedBuyWhileSwitchedBuysNothing) {
    gScenario.nation[0] = 4;
    gOwnNation[0] = 16; // another allied purchase is under way
    gAllowed = 900;
    gSpent = 100;
    EXPECT_EQ(BuyAlliedFormation(11, 16, 0), 800);
    EXPECT_EQ(+gScenario.nation[0], 4);
    EXPECT_TRUE(UnitsOf(0).empty());
}

TEST_F(AiPurchaseTest, SkipAntiAircraftBySideAndVisibility) {
    gScenario.visibility = 20;
    SetSkipAntiAircraftFlag(1);
    EXPECT_EQ(gSkipAntiAircraft, 1); // nothing of the enemy flies
    SetSkipAntiAircraftFlag(0);
    EXPECT_EQ(gSkipAntiAircraft, 0); // its enemy buys after it
    gScenario.visibility = 6;
    SetSkipAntiAircraftFlag(0);
    EXPECT_EQ(gSkipAntiAircraft, 1);
}

TEST_F(AiPurchaseTest, CzechoslovakiaIn1940BuysInfantryAndItsClosingSlot) {
    // Advancing, nothing bought (no order of battle), visibility 5, no air.
    SetBattle(40, 6, 1, 3);
    gScenario.nation[1] = 16;
    Run(37, 0, 1000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1}));
    EXPECT_EQ(SlotsOfRound(0), std::vector<int>({23, 220, 220, 39}));
    EXPECT_EQ(SlotsOfRound(1), std::vector<int>({23, 39}));
    EXPECT_EQ(SlotsOfRound(2), std::vector<int>({23, 220, 220, 39}));
}

TEST_F(AiPurchaseTest, CzechoslovakiaAgainstGermanyInOctober1944) {
    SetBattle(44, 10, 3, 0);
    gScenario.nation[1] = 16;
    gScenario.visibility = 20;
    Run(37, 0, 5000);
    for (int round = 0; round <= 3; ++round) {
        const auto slots = SlotsOfRound(round);
        ASSERT_FALSE(slots.empty());
        EXPECT_TRUE(slots[0] == 209 || slots[0] == 220) << slots[0];
    }
    for (int never : {167, 33, 251, 22, 233, 118, 218, 60, 199})
        EXPECT_FALSE(Attempted(never)) << never;
}

TEST_F(AiPurchaseTest, RedBefore1942BuysNoHeavyArmour) {
    gPref[kPrefAiTankHeavy] = 1; // block 9 would run every even round
    gWideRiver = 1;              // and its river crossing with it
    SetBattle(41, 6, 0, 3);
    Run(43, 0, 20000);
    EXPECT_FALSE(Attempted(107));
    EXPECT_FALSE(Attempted(108));
    EXPECT_FALSE(Attempted(150));
    trace_.clear();
    ClearBattleState();
    gWideRiver = 1;
    SetBattle(43, 6, 0, 3);
    Run(43, 0, 20000);
    EXPECT_TRUE(Attempted(108));
    EXPECT_TRUE(Attempted(150));
}

TEST_F(AiPurchaseTest, RsiBuysGermanFormationsOnlyInLaterThirdRounds) {
    SetBattle(44, 6, 1, 3);
    Run(4, 0, 30000);
    int allied = 0;
    for (const BuyAttempt& a : trace_)
        if (a.nation == 16) {
            ++allied;
            EXPECT_GE(a.round, 3);
            EXPECT_EQ(a.round % 3, 0);
            EXPECT_TRUE(a.slot == 11 || a.slot == 123);
        }
    EXPECT_GT(allied, 0);
    EXPECT_EQ(+gScenario.nation[0], 4);
}

} // namespace

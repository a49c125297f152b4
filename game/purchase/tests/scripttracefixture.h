// A battle for tracing nation purchase scripts: no order of battle (nothing
// is bought, so the points never fall), visibility 5, no air, no special
// terrain; every buy attempt is recorded through the purchase trace hook.
#pragma once

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/purchasetestsupport.h"

#include <algorithm>
#include <vector>

class ScriptTraceTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        gCompSide = 3;
        gMineBuy = 0;
        gAirControl[0] = gAirControl[1] = 0;
        gBeach = gWideRiver = 0;
        gUrbanBattle = 0;
        gLastGeneration.deepWinter = 0;
        gScenario.visibility = 5;
        gScenario.season = 1;
        gPurchaseTrace = [this](const BuyAttempt& a) { trace_.push_back(a); };
    }
    void TearDown() override {
        gPurchaseTrace = nullptr;
        PurchaseTest::TearDown();
    }
    // Runs the script of `nation` for `side` against `enemy` on a fixed seed.
    void Run(int nation, int enemy, int points, uint32_t seed = 1234, int side = 0) {
        trace_.clear();
        gMineBuy = 0;
        gScenario.nation[side] = static_cast<uint8_t>(nation);
        gScenario.nation[side ^ 1] = static_cast<uint8_t>(enemy);
        gOwnNation[side] = static_cast<uint8_t>(nation);
        gAllowed = static_cast<uint16_t>(points);
        gSpent = 0;
        SetRandomSeed(seed);
        AiPurchase(side);
    }
    std::vector<int> SlotsOfRound(int round) const {
        std::vector<int> slots;
        for (const BuyAttempt& a : trace_)
            if (a.round == round) slots.push_back(a.slot);
        return slots;
    }
    int Attempts(int slot) const {
        return static_cast<int>(std::count_if(trace_.begin(), trace_.end(),
                                              [&](const BuyAttempt& a) { return a.slot == slot; }));
    }
    bool Attempted(int slot) const { return Attempts(slot) > 0; }
    int LastRound() const {
        int last = -1;
        for (const BuyAttempt& a : trace_)
            last = std::max(last, a.round);
        return last;
    }

    std::vector<BuyAttempt> trace_;
};

#include "purchase/tests/scripttracefixture.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>

void ScriptTraceTest::SetUp() {
    PurchaseTest::SetUp();
    gPurchaseTrace = [this](const BuyAttempt& a) { trace_.push_back(a); };
}

void ScriptTraceTest::TearDown() {
    gPurchaseTrace = nullptr;
    PurchaseTest::TearDown();
}

void ScriptTraceTest::Battle(int nation, int enemy, int year, int month, int mission0,
                             int mission1) {
    ClearBattleState();
    trace_.clear();
    SetBattle(year, month, mission0, mission1);
    gScenario.nation[0] = gOwnNation[0] = static_cast<uint8_t>(nation);
    gScenario.nation[1] = gOwnNation[1] = static_cast<uint8_t>(enemy);
    gScenario.visibility = 5;
    gScenario.season = 1;
    gAIAdjustPercent = 0;
    gCompSide = 3;
    gMineBuy = 0;
    gAirControl[0] = gAirControl[1] = 0;
    gBeach = gWideRiver = 0;
    gUrbanBattle = 0;
    gLastGeneration.deepWinter = 0;
    gPref[kPrefAiTankHeavy] = 0;
}

void ScriptTraceTest::Run(int points, uint32_t seed) {
    SetRandomSeed(seed);
    gAllowed = static_cast<uint16_t>(points);
    gSpent = 0;
    AiPurchase(0);
}

std::vector<int> ScriptTraceTest::SlotsOfRound(int round) const {
    std::vector<int> slots;
    for (const BuyAttempt& a : trace_)
        if (a.round == round) slots.push_back(a.slot);
    return slots;
}

int ScriptTraceTest::LastRound() const {
    int last = -1;
    for (const BuyAttempt& a : trace_)
        last = std::max(last, a.round);
    return last;
}

bool ScriptTraceTest::Attempted(int slot, int nation) const {
    return std::any_of(trace_.begin(), trace_.end(), [&](const BuyAttempt& a) {
        return a.slot == slot && (nation < 0 || a.nation == nation);
    });
}

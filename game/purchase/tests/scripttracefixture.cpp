/*
 * Records what a purchase script tries to buy, so that tests can check it attempt by attempt. A
 * test calls NewBattle, changes single battle globals if it needs to, then calls Run, which drives
 * AiPurchase while the hook set in SetUp fills the trace vectors. The query methods read only the
 * latest run, since Run empties those vectors first.
 */
#include "purchase/tests/scripttracefixture.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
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
    SetPlainBattle();
    // Each attempt appends one entry to all five vectors, so index i means the same attempt in
    // each.
    gPurchaseTrace = [this](const BuyAttempt& a) {
        trace_.push_back(a);
        // A mode that is still set while the discount is off is recorded as 0.
        discount_.push_back(gSupportDiscount == 1 ? gArtilleryCommandMode : 0);
        mines_.push_back(gMineBuy);
        garrison_.push_back(gBuyGarrison);
        draws_.push_back(RandomDrawCount());
    };
}

void ScriptTraceTest::SetPlainBattle() {
    gAIAdjustPercent = 0;
    gCompSide = 3;
    gMineBuy = 0;
    gAirControl[0] = gAirControl[1] = 0;
    gBeach = gWideRiver = 0;
    gUrbanBattle = 0;
    gLastGeneration.deepWinter = 0;
    gPref[kPrefAiTankHeavy] = 0;
    gScenario.visibility = 5;
    gScenario.season = 1;
}

void ScriptTraceTest::TearDown() {
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    gPurchaseTrace = nullptr;
    PurchaseTest::TearDown();
}

void ScriptTraceTest::NewBattle(int year, int month, int mission0, int mission1) {
    ClearBattleState();
    SetPlainBattle();
    SetBattle(year, month, mission0, mission1);
}

void ScriptTraceTest::Run(int nation, int enemy, int points, uint32_t seed, int side) {
    trace_.clear();
    discount_.clear();
    mines_.clear();
    garrison_.clear();
    draws_.clear();
    gMineBuy = 0;
    gScenario.nation[side] = static_cast<uint8_t>(nation);
    // The XOR gives the opposing side only for sides 0 and 1.
    gScenario.nation[side ^ 1] = static_cast<uint8_t>(enemy);
    gOwnNation[side] = static_cast<uint8_t>(nation);
    // Points must fit in 16 bits: 65536 would become 0.
    gAllowed = static_cast<uint16_t>(points);
    gSpent = 0;
    SetRandomSeed(seed);
    ResetRandomDrawCount();
    AiPurchase(side);
}

std::vector<int> ScriptTraceTest::SlotsOfRound(int round) const {
    std::vector<int> slots;
    for (const BuyAttempt& a : trace_)
        if (a.round == round) slots.push_back(a.slot);
    return slots;
}

int ScriptTraceTest::Attempts(int slot) const {
    return static_cast<int>(std::count_if(trace_.begin(), trace_.end(),
                                          [&](const BuyAttempt& a) { return a.slot == slot; }));
}

bool ScriptTraceTest::Attempted(int slot, int nation) const {
    return std::any_of(trace_.begin(), trace_.end(), [&](const BuyAttempt& a) {
        return a.slot == slot && (nation < 0 || a.nation == nation);
    });
}

int ScriptTraceTest::LastRound() const {
    // An empty trace gives -1, as does one with opening attempts alone, so LastRound() + 1 is then
    // 0 rounds.
    int last = -1;
    for (const BuyAttempt& a : trace_)
        last = std::max(last, a.round);
    return last;
}

// A purchase fixture that records every buy attempt of a computer purchase
// through the trace hook: no order of battle is needed, so the scripts'
// choices show whatever the nation's file holds.
#pragma once

#include "purchase/rules/purchasescript.h"
#include "purchase/tests/purchasetestsupport.h"

#include <vector>

class ScriptTraceTest : public PurchaseTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Clears the battle and sets a computer side 0 of `nation` against a
    // side 1 of `enemy` on the given date and missions.
    void Battle(int nation, int enemy, int year, int month, int mission0, int mission1);
    // Runs the computer purchase of side 0 from `seed` with `points`.
    void Run(int points, uint32_t seed = 1234);

    std::vector<int> SlotsOfRound(int round) const;
    int LastRound() const;
    bool Attempted(int slot, int nation = -1) const;

    std::vector<BuyAttempt> trace_;
};

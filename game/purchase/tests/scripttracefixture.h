// A battle fixture for the nation purchase scripts: no order of battle (the
// buys cost nothing), a cleared battle, and the trace of every buy attempt.
#pragma once

#include "purchase/rules/purchasescript.h"
#include "purchase/tests/purchasetestsupport.h"

#include <vector>

class ScriptTraceTest : public PurchaseTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the computer purchase of `nation` for `side` against `enemy`.
    void Run(int nation, int side, int points, int enemy);
    // The slots attempted in one round (-1: headquarters and opening).
    std::vector<int> SlotsOfRound(int round) const;
    bool Attempted(int slot) const;
    int TimesAttempted(int slot) const;
    int LastRound() const;

    std::vector<BuyAttempt> trace_;
    // The support discount mode of each attempt (0 none, 1 Direct, 2 General).
    std::vector<int> discount_;
    // gMineBuy at each attempt.
    std::vector<int> mines_;
};

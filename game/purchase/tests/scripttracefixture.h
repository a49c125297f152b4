// A battle for tracing nation purchase scripts: no order of battle (nothing
// is bought, so the points never fall), visibility 5, no air, no special
// terrain, no budget scaling; every buy attempt is recorded through the
// purchase trace hook with the support discount and the mines at that attempt.
#pragma once

#include "purchase/rules/purchasescript.h"
#include "purchase/tests/purchasetestsupport.h"

#include <cstdint>
#include <vector>

class ScriptTraceTest : public PurchaseTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Clears the battle of an earlier run and sets a plain one, as at the
    // start, on the given date and missions.
    void NewBattle(int year, int month, int mission0, int mission1);
    // Runs the script of `nation` for `side` against `enemy` on a fixed seed,
    // the trace and the mines starting empty.
    void Run(int nation, int enemy, int points, uint32_t seed = 1234, int side = 0);
    // The slots attempted in one round (-1: headquarters and opening).
    std::vector<int> SlotsOfRound(int round) const;
    int Attempts(int slot) const;
    // Whether `slot` was attempted (of `nation`'s order of battle when given).
    bool Attempted(int slot, int nation = -1) const;
    int LastRound() const;

    std::vector<BuyAttempt> trace_;
    // The support discount mode of each attempt (0 none, 1 Direct, 2 General).
    std::vector<int> discount_;
    // gMineBuy at each attempt.
    std::vector<int> mines_;

  private:
    // Visibility 5, no air, no special terrain, no budget scaling.
    void SetPlainBattle();
};

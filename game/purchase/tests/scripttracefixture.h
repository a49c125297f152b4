// A battle for tracing nation purchase scripts: no order of battle (nothing
// is bought, so the points never fall), visibility 5, no air, no special
// terrain, no budget scaling; every buy attempt is recorded through the
// purchase trace hook with the support discount and the mines at that attempt.
#pragma once

#include "platform/random.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/tests/purchasetestsupport.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Scripted draws for traces worked by hand: while alive, every Random (n)
// answers n - 1 and RollDie (n) answers n, so every "above" test of a draw
// holds and every "below" test fails; it counts the draws taken, so a
// trace can also check that a draw is made only where its test is reached.
// The draws listed as `first` are answered before that, in order (a
// negative entry answers high as well).
class HighDraws : public RandomSource {
  public:
    explicit HighDraws(std::vector<int32_t> first = {}) : first_(std::move(first)) {
        SetRandomSource(this);
    }
    ~HighDraws() override { SetRandomSource(nullptr); }
    HighDraws(const HighDraws&) = delete;
    HighDraws& operator=(const HighDraws&) = delete;
    int32_t Below(int32_t n) override {
        const std::size_t at = static_cast<std::size_t>(taken_++);
        return at < first_.size() && first_[at] >= 0 ? first_[at] : n - 1;
    }
    int Taken() const { return taken_; }

  private:
    std::vector<int32_t> first_;
    int taken_ = 0;
};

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
    // The rounds a purchase that buys nothing runs on `points` when each
    // round charges `charge`: until 5 points or fewer remain, at most 101.
    // The charges end the rounds but are taken back: nothing stays spent.
    static int RoundsCharged(int points, int charge) {
        int rounds = 1;
        while (points - charge * rounds > 5 && rounds < 101)
            ++rounds;
        return rounds;
    }

    std::vector<BuyAttempt> trace_;
    // The support discount mode of each attempt (0 none, 1 Direct, 2 General).
    std::vector<int> discount_;
    // gMineBuy at each attempt.
    std::vector<int> mines_;
    // The garrison flag at each attempt.
    std::vector<int> garrison_;
    // Draws taken from the start of the purchase up to each attempt.
    std::vector<uint64_t> draws_;

  private:
    // Visibility 5, no air, no special terrain, no budget scaling.
    void SetPlainBattle();
};

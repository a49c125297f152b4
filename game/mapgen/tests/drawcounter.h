// A random source for the generator's tests that answers every draw from a
// small generator of its own and counts the draws by the n they asked for, so
// a test can count the sites a pass searched or the sweeps it made.
#pragma once

#include <cstdint>
#include <map>

#include "platform/random.h"

class DrawCounter : public RandomSource {
  public:
    explicit DrawCounter(uint32_t seed = 1, int fixed = -1) : state_(seed), fixed_(fixed) {
        SetRandomSource(this);
    }
    ~DrawCounter() override { SetRandomSource(nullptr); }
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;

    int32_t Below(int32_t n) override {
        ++counts_[n];
        ++total_;
        state_ = state_ * 1103515245u + 12345u;
        const int32_t v = fixed_ >= 0 ? fixed_ : int32_t((state_ >> 8) & 0x7FFFFF);
        return n == 0 ? 0 : v % n;
    }
    int Count(int n) const {
        const auto it = counts_.find(n);
        return it == counts_.end() ? 0 : it->second;
    }
    int Total() const { return total_; }

  private:
    uint32_t state_;
    int fixed_; // every draw answers this value (mod n) when 0 or more
    std::map<int, int> counts_;
    int total_ = 0;
};

// Scripted draws for the combat tests: while a script is alive every draw of
// Random, RollDie and RandomBelow takes its next entry, which names the n the
// rule must ask for and the value Random(n) answers (RollDie(n) answers it
// + 1). A draw with another n, a draw past the end and entries left over
// when the script ends fail the test.
#pragma once

#include "platform/random.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zrtest {

struct ScriptedDraw {
    int32_t n;
    int32_t value;
};

class DrawScript : public RandomSource {
  public:
    explicit DrawScript(std::initializer_list<ScriptedDraw> draws) : draws_(draws) {
        SetRandomSource(this);
    }
    explicit DrawScript(std::vector<ScriptedDraw> draws) : draws_(std::move(draws)) {
        SetRandomSource(this);
    }
    ~DrawScript() override {
        SetRandomSource(nullptr);
        EXPECT_EQ(next_, draws_.size()) << "scripted draws left over";
    }
    DrawScript(const DrawScript&) = delete;
    DrawScript& operator=(const DrawScript&) = delete;

    int32_t Below(int32_t n) override {
        if (next_ >= draws_.size()) {
            ADD_FAILURE() << "draw " << next_ + 1 << " of n = " << n << " past the script";
            return 0;
        }
        const ScriptedDraw& d = draws_[next_++];
        EXPECT_EQ(n, d.n) << "draw " << next_ << " asked for another n";
        return d.value;
    }
    std::size_t Taken() const { return next_; }

  private:
    std::vector<ScriptedDraw> draws_;
    std::size_t next_ = 0;
};

} // namespace zrtest

namespace zrtest {

// Scripted draws first, then every further draw answered by `rest` (clamped
// to n - 1) and counted: for rules whose later draws a test does not pin.
class DrawPrefix : public RandomSource {
  public:
    DrawPrefix(std::initializer_list<ScriptedDraw> draws, int32_t rest)
        : draws_(draws), rest_(rest) {
        SetRandomSource(this);
    }
    DrawPrefix(std::vector<ScriptedDraw> draws, int32_t rest)
        : draws_(std::move(draws)), rest_(rest) {
        SetRandomSource(this);
    }
    ~DrawPrefix() override { SetRandomSource(nullptr); }
    DrawPrefix(const DrawPrefix&) = delete;
    DrawPrefix& operator=(const DrawPrefix&) = delete;

    int32_t Below(int32_t n) override {
        if (next_ < draws_.size()) {
            const ScriptedDraw& d = draws_[next_++];
            EXPECT_EQ(n, d.n) << "draw " << next_ << " asked for another n";
            return d.value;
        }
        ++extra_;
        return n <= 0 ? 0 : std::min(rest_, n - 1);
    }
    std::size_t Extra() const { return extra_; }
    bool Done() const { return next_ == draws_.size(); }

  private:
    std::vector<ScriptedDraw> draws_;
    int32_t rest_;
    std::size_t next_ = 0, extra_ = 0;
};

} // namespace zrtest

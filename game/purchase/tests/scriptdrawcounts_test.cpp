// The small-force draw of every nation's purchase script: most scripts draw
// it whether or not any block reads the flag, some before the headquarters
// buy and some after it, and a few make no such draw. A draw left out, or
// moved across the headquarters buy, shifts every later draw of the
// purchase.
#include "data/battlestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kGermanyNation = 16, kRussiaNation = 11, kCommunistsNation = 14;
constexpr int kNationalistChinaNation = 21;
constexpr int kAdvancing = 1, kDefending = 3;

// Every draw answers high (as HighDraws) and its range is kept in order.
class RangeLog : public RandomSource {
  public:
    RangeLog() { SetRandomSource(this); }
    ~RangeLog() override { SetRandomSource(nullptr); }
    RangeLog(const RangeLog&) = delete;
    RangeLog& operator=(const RangeLog&) = delete;
    int32_t Below(int32_t n) override {
        ranges.push_back(n);
        return n - 1;
    }
    std::vector<int32_t> ranges;
};

using ScriptDrawCountTest = ScriptTraceTest;

struct SmallForceCase {
    int nation;
    int range;     // the small-force draw's range; 0: the script makes none
    bool beforeHq; // drawn before the headquarters buy
};

TEST_F(ScriptDrawCountTest, EveryScriptMakesItsSmallForceDrawWhereItsProfileSays) {
    const SmallForceCase cases[] = {
        {1, 0, false},    {2, 150, false},  {3, 150, true},   {4, 200, false},  {5, 350, true},
        {6, 150, true},   {7, 200, false},  {8, 150, true},   {9, 200, false},  {11, 200, false},
        {12, 150, true},  {13, 150, true},  {14, 150, false}, {15, 500, true},  {16, 0, false},
        {18, 150, false}, {19, 150, false}, {20, 150, true},  {21, 150, false}, {27, 150, true},
        {28, 150, false}, {29, 150, true},  {30, 250, true},  {31, 150, true},  {32, 150, true},
        {33, 150, true},  {34, 150, true},  {35, 150, true},  {36, 150, false}, {37, 150, false},
        {38, 0, false},   {39, 250, true},  {41, 0, false},   {43, 150, true},
    };
    for (const SmallForceCase& c : cases) {
        NewBattle(44, 6, kAdvancing, kDefending);
        const int enemy = c.nation == kGermanyNation ? kRussiaNation : kGermanyNation;
        RangeLog log;
        Run(c.nation, enemy, 2000);
        ASSERT_FALSE(trace_.empty()) << c.nation;
        ASSERT_EQ(trace_.front().slot, 1) << c.nation; // the headquarters
        const uint64_t beforeHq = draws_.front();
        if (c.beforeHq) {
            ASSERT_EQ(beforeHq, 1u) << c.nation;
            EXPECT_EQ(log.ranges.front(), c.range) << c.nation;
            continue;
        }
        EXPECT_EQ(beforeHq, 0u) << c.nation;
        if (c.range == 0) continue;
        // Nothing of this battle draws between the headquarters and the
        // small-force draw.
        ASSERT_GT(log.ranges.size(), beforeHq) << c.nation;
        EXPECT_EQ(log.ranges[beforeHq], c.range) << c.nation;
    }
}

// Nationalist China decides its civil war before the headquarters buy: on a
// draw against the Communists, with no draw against anyone else.
TEST_F(ScriptDrawCountTest, NationalistChinaDrawsItsCivilWarOnlyAgainstTheCommunists) {
    for (const int enemy : {kCommunistsNation, kGermanyNation}) {
        NewBattle(44, 6, kAdvancing, kDefending);
        RangeLog log;
        Run(kNationalistChinaNation, enemy, 2000);
        ASSERT_FALSE(trace_.empty());
        EXPECT_EQ(draws_.front(), enemy == kCommunistsNation ? 1u : 0u) << enemy;
    }
}

} // namespace

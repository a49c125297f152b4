#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "platform/mapmodel/lineofsight.h"
#include "platform/mapmodel/lineofsightkept.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace {

struct Line {
    int x0, y0, x1, y1, h0, h1;
};

// Lines over a 20 x 20 map: level, steep, short, long and along a row; one
// joins the ends of another with the heights the other way round.
const Line kLines[] = {
    {2, 5, 12, 5, 5, 5},  {2, 5, 12, 11, 5, 5}, {12, 11, 2, 5, 5, 5},  {3, 3, 16, 15, 9, 4},
    {16, 3, 4, 17, 4, 9}, {9, 2, 10, 17, 6, 6}, {5, 12, 14, 3, 0, 30}, {8, 8, 9, 8, 5, 5},
    {1, 1, 18, 18, 5, 5}, {7, 14, 7, 4, 40, 3}, {2, 15, 12, 15, 5, 5}, {14, 3, 5, 12, 0, 30},
};
const int kBudgets[] = {0, 3, 12, 25, 40, 70, 999};

// A 20 x 20 map with woods, smoke, a rise and a patch of odd negative
// density, so that the lines need budgets of every size.
class KeptSightLines : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        Build();
    }
    static void Build() {
        gMaxX = gMaxY = 20;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                HexRecord& h = Hex(x, y);
                h.height = int16_t((x * 7 + y * 3) % 5);
                if ((x + 2 * y) % 7 == 0) {
                    h.obstacleHeight = 6;
                    h.density = int16_t(5 + (x * y) % 13);
                }
                if ((x * 3 + y) % 11 == 0) h.smoke = uint8_t(4 + x % 9);
            }
        Hex(10, 10).height = 9;
        Hex(6, 9).density = -7;
        Hex(6, 9).obstacleHeight = 9;
        // Along row 15 the cost rises to 20 and falls back to 5: a budget
        // of 12 runs out on the way.
        for (int x = 1; x < 19; ++x)
            Hex(x, 15) = HexRecord{};
        Hex(5, 15).obstacleHeight = Hex(8, 15).obstacleHeight = 9;
        Hex(5, 15).density = 20;
        Hex(8, 15).density = -15;
        MarkWholeGroundWritten();
    }
    void TearDown() override {
        SetSightLinesChecked(false);
        ClearBattleState();
    }
    static HexRecord& Hex(int x, int y) { return gBlock[HexIndex(x, y)]; }

    // Every line both ways at every budget, in the order given, with and
    // without thermal sights: the kept answer must be the trace's.
    static void ExpectAllAsTraced(const char* when, bool descending = false) {
        for (const Line& l : kLines)
            for (int thermal = 0; thermal < 2; ++thermal)
                for (int b = 0; b < int(std::size(kBudgets)); ++b) {
                    const int budget = kBudgets[descending ? int(std::size(kBudgets)) - 1 - b : b];
                    for (int way = 0; way < 2; ++way) {
                        const Line m = way == 0 ? l : Line{l.x1, l.y1, l.x0, l.y0, l.h1, l.h0};
                        const bool traced = HasLineOfSight(m.x0, m.y0, m.x1, m.y1, m.h0, m.h1,
                                                           budget, thermal) >= 0;
                        EXPECT_EQ(
                            SightLineOpen(m.x0, m.y0, m.x1, m.y1, m.h0, m.h1, budget, thermal != 0),
                            traced)
                            << when << ": (" << m.x0 << ", " << m.y0 << ") to (" << m.x1 << ", "
                            << m.y1 << ") budget " << budget << " thermal " << thermal;
                    }
                }
    }
};

// Asked again and again, in rising and falling budgets, the kept answers
// stay those of the trace: a line known only to need more than one budget
// is traced again for a larger one.
TEST_F(KeptSightLines, AnswersAgreeWithTheTraceAtEveryBudget) {
    ExpectAllAsTraced("first asked, rising budgets");
    ExpectAllAsTraced("asked again, rising budgets");
    ExpectAllAsTraced("falling budgets", true);
    ExpectAllAsTraced("rising again");
}

struct Writer {
    const char* name;
    std::function<void(int x, int y)> write;
};

// Each kind of marked write reaches the kept answers: a hex's record
// written through MutableHex (each of the four things a trace reads), many
// hexes written and the whole map marked, and the map's size changed. The
// writes go to every hex in turn, so that each hex on or near a line is
// once changed while the answers over it are kept.
TEST_F(KeptSightLines, MarkedWritesKeepTheAnswersFresh) {
    const Writer writers[] = {
        {"smoke",
         [](int x, int y) { MutableHex(x, y).smoke = uint8_t(MutableHex(x, y).smoke + 31); }},
        {"height", [](int x, int y) { MutableHex(x, y).height = int16_t(Hex(x, y).height + 8); }},
        {"density",
         [](int x, int y) {
             MutableHex(x, y).obstacleHeight = 20;
             MutableHex(x, y).density = int16_t(Hex(x, y).density + 30);
         }},
        {"whole map",
         [](int x, int y) {
             Hex(x, y).smoke = 60;
             Hex(x, y).height = 2;
             MarkWholeGroundWritten();
         }},
    };
    for (const Writer& w : writers)
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                Build();
                ExpectAllAsTraced("before");
                w.write(x, y);
                ExpectAllAsTraced(w.name);
                if (::testing::Test::HasFailure()) return;
            }
    // A smaller map leaves lines off it, which no budget sees.
    ExpectAllAsTraced("on 20 x 20");
    gMaxX = 15;
    ExpectAllAsTraced("on 15 x 20");
    gMaxY = 12;
    ExpectAllAsTraced("on 15 x 12");
}

// A write that no rule marked leaves a kept answer standing; with checking
// on, the next kept answer is traced again and the difference stops the
// program, naming the line.
TEST_F(KeptSightLines, AnUnmarkedWriteStopsTheCheckedProgram) {
    // Thin woods standing above the line at (7, 5); dense ones below it at
    // (8, 5).
    const Writer writers[] = {
        {"height", [](int, int) { Hex(7, 5).height = 200; }},
        {"obstacle height", [](int, int) { Hex(8, 5).obstacleHeight = 12; }},
        {"density", [](int, int) { Hex(7, 5).density = 90; }},
        {"smoke", [](int, int) { Hex(7, 5).smoke = 90; }},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Writer& w : writers) {
        Build();
        for (int x = 4; x <= 10; ++x)
            Hex(x, 5) = HexRecord{};
        Hex(7, 5).obstacleHeight = 12;
        Hex(8, 5).density = 90;
        MarkWholeGroundWritten();
        SetSightLinesChecked(true);
        ASSERT_TRUE(SightLineOpen(2, 5, 12, 5, 5, 5, 30, false)) << w.name;
        EXPECT_DEATH(
            {
                w.write(0, 0);
                SightLineOpen(2, 5, 12, 5, 5, 5, 30, false);
            },
            "kept sight line differs from its trace: \\(2, 5\\) at height 5 to \\(12, 5\\)")
            << w.name;
        // Unchecked, the unmarked write goes unseen.
        SetSightLinesChecked(false);
        w.write(0, 0);
        EXPECT_TRUE(SightLineOpen(2, 5, 12, 5, 5, 5, 30, false)) << w.name;
    }
}

} // namespace

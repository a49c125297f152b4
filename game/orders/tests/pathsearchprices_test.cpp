// The prices of the ground the path search keeps across searches: every
// kind of write a rule makes, and every change of the mover or the month,
// is seen by the next search, and a write no rule marked stops the checked
// program.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/pathsearch.h"
#include "orders/rules/pathsearchprices.h"
#include "orders/tests/pathsearchreference.h"

namespace {

// A wall across row 15 with two ways through: the hex (5, 15) on the
// straight way from (5, 5) to (5, 25), and a stream at (7, 15) a tracked
// mover crosses for 18. The case's ground makes the straight way dearer than
// the stream at first; its change makes it cheaper, so the path changes
// with it.
constexpr int kStartX = 5, kStartY = 5, kTargetX = 5, kTargetY = 25;
constexpr int kWallY = 15, kRoundX = 7;

int At(int x, int y) {
    return HexIndex(x, y);
}

struct Scene {
    std::function<int(int side, int kind, int x, int y)> make; // a mover of class 1
    int mover = -1;                                            // the computer's tank
    int other = -1;                                            // a unit the case made
};

struct WriteCase {
    const char* name;
    // Lays the straight way and what stands there.
    void (*lay)(Scene& s);
    // The write, marked as the rules mark it; the unit searched for after.
    int (*change)(Scene& s);
};

class KeptPathPrices : public MoveTest, public ::testing::WithParamInterface<WriteCase> {
  protected:
    void SetUp() override {
        MoveTest::SetUp();
        gCompSide = 1;
        gActiveSide = 1;
        for (int x = 1; x < gMaxX - 1; ++x)
            if (x != kStartX) gBlock[At(x, kWallY)].flags = kHexImpassable;
        gBlock[At(kRoundX, kWallY)].flags = kHexStream;
        scene_.make = [this](int side, int kind, int x, int y) {
            return Mover(side, 1, kind, x, y);
        };
        scene_.mover = Mover(1, 1, kMoveTrack, kStartX, kStartY);
    }
    // The path of the unit, checked against the search that prices every hex
    // afresh.
    std::vector<PathEntry> Search(int unit, const char* when) {
        const int expected =
            ReferenceFindPathByRule(unit, kPathBudget, kStartX, kStartY, kTargetX, kTargetY, {});
        const std::vector<PathEntry> reference(gPath, gPath + std::max(expected, 0));
        const int n = FindPathByRule(unit, kPathBudget, kStartX, kStartY, kTargetX, kTargetY, {});
        EXPECT_EQ(n, expected) << when;
        if (n != expected || n <= 0) return {};
        EXPECT_EQ(std::memcmp(reference.data(), gPath, sizeof(PathEntry) * size_t(n)), 0) << when;
        return reference;
    }
    static bool Crosses(const std::vector<PathEntry>& path, int x, int y) {
        for (const PathEntry& e : path)
            if (e.x == x && e.y == y) return true;
        return false;
    }
    Scene scene_;
};

TEST_P(KeptPathPrices, SeeEveryWrite) {
    const WriteCase& c = GetParam();
    c.lay(scene_);
    const std::vector<PathEntry> before = Search(scene_.mover, "before");
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(Crosses(before, kStartX, kWallY));
    // The same search again takes the kept prices.
    EXPECT_EQ(Search(scene_.mover, "again").size(), before.size());
    const int unit = c.change(scene_);
    const std::vector<PathEntry> after = Search(unit, "after");
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(Crosses(after, kStartX, kWallY));
}

// Closes the straight way's hex in the wall.
void CloseTheWay(Scene&) {
    gBlock[At(kStartX, kWallY)].flags = kHexImpassable;
}

INSTANTIATE_TEST_SUITE_P(
    Writes, KeptPathPrices,
    ::testing::Values(WriteCase{"flags", CloseTheWay,
                                [](Scene& s) {
                                    MutableHexAt(At(kStartX, kWallY)).flags = 0;
                                    return s.mover;
                                }},
                      WriteCase{"height",
                                [](Scene&) {
                                    gBlock[At(kStartX, kWallY)].flags = kHexWater;
                                    gBlock[At(kStartX, kWallY)].height = -3;
                                },
                                [](Scene& s) {
                                    MutableHexAt(At(kStartX, kWallY)).height = -1; // a ford
                                    return s.mover;
                                }},
                      WriteCase{"terrain id", CloseTheWay,
                                [](Scene& s) {
                                    MarkGroundWrite(At(kStartX, kWallY));
                                    gTerId[At(kStartX, kWallY)] = 235; // rice paddies
                                    return s.mover;
                                }},
                      WriteCase{"ground tile", [](Scene&) { gTerrain[At(kStartX, kWallY)] = 0; },
                                [](Scene& s) {
                                    MarkGroundWrite(At(kStartX, kWallY));
                                    gTerrain[At(kStartX, kWallY)] = 1;
                                    return s.mover;
                                }},
                      WriteCase{"mines found", CloseTheWay,
                                [](Scene& s) {
                                    SetHexLayer(gMineDetect, At(kStartX, kWallY), 1);
                                    return s.mover;
                                }},
                      WriteCase{"dragon's teeth", [](Scene&) { gDragon[At(kStartX, kWallY)] = 1; },
                                [](Scene& s) {
                                    SetHexLayer(gDragon, At(kStartX, kWallY), 0);
                                    return s.mover;
                                }},
                      WriteCase{"wire in woods",
                                [](Scene&) {
                                    gBlock[At(kStartX, kWallY)].flags = kHexTrees;
                                    gWire[At(kStartX, kWallY)] = 1;
                                },
                                [](Scene& s) {
                                    SetHexLayer(gWire, At(kStartX, kWallY), 0);
                                    return s.mover;
                                }},
                      WriteCase{"the whole map", CloseTheWay,
                                [](Scene& s) {
                                    gBlock[At(kStartX, kWallY)].flags = 0;
                                    MarkWholeGroundWritten();
                                    return s.mover;
                                }},
                      WriteCase{"units leaving", // a stack the computer steers round
                                [](Scene& s) {
                                    for (int n = 0; n < 12; ++n)
                                        s.other = s.make(0, kMoveFoot, kStartX, kWallY);
                                },
                                [](Scene& s) {
                                    for (int u = s.other - 11; u <= s.other; ++u)
                                        gLoc[u].x = 2;
                                    return s.mover;
                                }},
                      WriteCase{"the mover climbing", // slopes rise above a mover standing lower
                                [](Scene&) {
                                    // Four hexes of the straight way, rows 13 to 16, on a
                                    // slope that costs the mover standing below them 12 and
                                    // 8 from above, and 10 along column 7; closed between.
                                    for (int y = kWallY - 2; y <= kWallY + 1; ++y) {
                                        for (int x = 1; x < gMaxX - 1; ++x)
                                            gBlock[At(x, y)].flags = kHexImpassable;
                                        gBlock[At(kStartX, y)].flags = kHexSlope;
                                        gBlock[At(kStartX, y)].height = 5;
                                        gBlock[At(kRoundX, y)].flags = y % 2 ? kHexFields : 0u;
                                    }
                                    gBlock[At(2, 2)].height = 9;
                                },
                                [](Scene& s) {
                                    gLoc[s.mover].x = gLoc[s.mover].y = 2;
                                    return s.mover;
                                }},
                      WriteCase{"another kind of mover", // dragon's teeth stop no foot soldier
                                [](Scene& s) {
                                    gDragon[At(kStartX, kWallY)] = 1;
                                    s.other = s.make(1, kMoveFoot, kStartX, kStartY);
                                },
                                [](Scene& s) { return s.other; }},
                      WriteCase{"streams frozen",
                                [](Scene&) {
                                    gBlock[At(kStartX, kWallY)].flags = kHexStream;
                                    gBlock[At(kRoundX, kWallY)].flags =
                                        kHexTrees; // 6, and so in winter
                                },
                                [](Scene& s) {
                                    gScenario.season = 2;
                                    gScenario.month = 1;
                                    return s.mover;
                                }}),
    CaseName<WriteCase>);

// A kind of mover first priced on ground written since the kept copy of it
// was last looked at, then the write undone: its next search sees the
// ground as it is again, not as it was when it priced it.
TEST_F(KeptPathPrices, AWriteUndoneAfterANewKindPricedIsSeen) {
    CloseTheWay(scene_);
    Search(scene_.mover, "first");
    Search(scene_.mover, "again"); // the closed way is looked at and kept
    const int foot = scene_.make(1, kMoveFoot, kStartX, kStartY);
    MutableHexAt(At(kStartX, kWallY)).flags = 0;
    EXPECT_TRUE(Crosses(Search(foot, "opened"), kStartX, kWallY));
    MutableHexAt(At(kStartX, kWallY)).flags = kHexImpassable;
    EXPECT_FALSE(Crosses(Search(foot, "closed again"), kStartX, kWallY));
}

// With the check on, a write to the ground that no rule marked stops the
// program at the next search that takes the kept prices of its hex.
TEST_F(KeptPathPrices, AnUnmarkedWriteStopsTheCheckedSearch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            SetPathPricesChecked(true);
            gBlock[At(kStartX, kWallY)].flags = 0;
            if (FindPathByRule(scene_.mover, kPathBudget, kStartX, kStartY, kTargetX, kTargetY,
                               {}) <= 0)
                std::exit(0);
            gBlock[At(kStartX, kWallY)].flags = kHexTrees;
            FindPathByRule(scene_.mover, kPathBudget, kStartX, kStartY, kTargetX, kTargetY, {});
            std::exit(0);
        },
        "kept path price differs from the price: hex \\(5, 15\\) kept 2, costs 6");
}

} // namespace

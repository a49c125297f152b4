// The path search: the short cases it answers without searching, the
// choice between routes, the length limit of the path table, and a long
// search on a full-size map checked against the sorted open list.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/moveprice.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathlandmarks.h"
#include "orders/rules/pathsearch.h"
#include "orders/tests/pathsearchreference.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"

namespace {

class PathSearch : public MoveTest {
  protected:
    // Checks that gPath holds a chain of n neighbouring hexes from the
    // target back to a neighbour of the start.
    static void ExpectChain(int n, int x0, int y0, int x1, int y1) {
        ASSERT_GT(n, 0);
        EXPECT_EQ(gPath[0].x, x1);
        EXPECT_EQ(gPath[0].y, y1);
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(HexDistance(gPath[i - 1].x, gPath[i - 1].y, gPath[i].x, gPath[i].y), 1)
                << "entry " << i;
        if (n < kPathLength) {
            EXPECT_EQ(HexDistance(gPath[n - 1].x, gPath[n - 1].y, x0, y0), 1);
        }
    }
};

TEST_F(PathSearch, StartOnTheTargetLeavesThePathAlone) {
    const int u = Mover(0, 1, kMoveTrack, 10, 10);
    gPath[0] = {33, 34};
    EXPECT_EQ(FindPath(u, kPathBudget, 10, 10, 10, 10), 0);
    EXPECT_EQ(gPath[0].x, 33);
    EXPECT_EQ(gPath[0].y, 34);
}

// A neighbour needs no search and no movement points; a closed one is no path.
TEST_F(PathSearch, ANeighbourIsOneStepWhateverThePointsLeft) {
    const int u = Mover(0, 1, kMoveTrack, 10, 10);
    gUnit[u].movesUsed = gUnit[u].speed;
    EXPECT_EQ(FindPath(u, kPathBudget, 10, 10, 11, 10), 1);
    EXPECT_EQ(gPath[0].x, 11);
    EXPECT_EQ(gPath[0].y, 10);
    Close(9, 10);
    EXPECT_EQ(FindPath(u, kPathBudget, 10, 10, 9, 10), -1);
}

TEST_F(PathSearch, AUnitOutsideTheTableHasNoPath) {
    const int u = Mover(0, 1, kMoveFoot, 10, 10);
    EXPECT_EQ(FindPath(u + 1, kPathBudget, 10, 10, 12, 10), -1);
    EXPECT_EQ(FindPath(-1, kPathBudget, 10, 10, 12, 10), -1);
    EXPECT_EQ(FindPath(u, kPathBudget, 10, 10, 12, 10), 2);
}

TEST_F(PathSearch, TheBorderIsNeverAStartOrATarget) {
    const int u = Mover(0, 1, kMoveFoot, 1, 10);
    EXPECT_EQ(FindPath(u, kPathBudget, 1, 10, 0, 10), -1);
    EXPECT_EQ(FindPath(u, kPathBudget, 1, 10, 5, 39), -1);
    EXPECT_EQ(FindPath(u, kPathBudget, 0, 10, 5, 10), -1);
}

// A wall closed to tracks from top to bottom: the search pays 19999 for
// one hex of it rather than find nothing, and crosses only one.
TEST_F(PathSearch, CrossesOneClosedHexWhenThereIsNoOtherWay) {
    for (int y = 1; y < gMaxY - 1; ++y)
        Close(20, y);
    const int u = Mover(0, 1, kMoveTrack, 10, 20);
    const int n = FindPath(u, kPathBudget, 10, 20, 30, 20);
    ExpectChain(n, 10, 20, 30, 20);
    int closed = 0;
    for (int i = 0; i < n; ++i)
        if (MoveCostToHex(gPath[i].x, gPath[i].y, u, 0) >= kImpassableCost) ++closed;
    EXPECT_EQ(closed, 1);
}

// Two equally cheap ways two rows down: the step south-east was tried
// before the step south-west, so it wins.
TEST_F(PathSearch, TiesGoToTheLowerDirection) {
    const int u = Mover(0, 1, kMoveFoot, 10, 10);
    ASSERT_EQ(FindPath(u, kPathBudget, 10, 10, 10, 12), 2);
    int sx = 10, sy = 10;
    StepHex(1, 1, &sx, &sy);
    EXPECT_EQ(gPath[1].x, sx);
    EXPECT_EQ(gPath[1].y, sy);
}

TEST_F(PathSearch, TakesTheRoadAroundRatherThanTheWoods) {
    const int u = Mover(0, 1, kMoveWheel, 5, 10);
    for (int x = 6; x <= 9; ++x)
        Hex(x, 10).flags = kHexTrees;
    const int n = FindPath(u, kPathBudget, 5, 10, 10, 10);
    ExpectChain(n, 5, 10, 10, 10);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(Hex(gPath[i].x, gPath[i].y).flags & kHexTrees, 0u) << "entry " << i;
}

// Walls on every even row with the gap at alternate ends: a corridor of
// some 700 hexes, of which the table keeps the 260 nearest the target.
TEST_F(PathSearch, ALongPathIsCutFromTheTargetEnd) {
    for (int y = 2; y < gMaxY - 2; y += 2) {
        const int gap = (y / 2) % 2 ? gMaxX - 2 : 1;
        for (int x = 1; x < gMaxX - 1; ++x)
            if (x != gap) Close(x, y);
    }
    const int u = Mover(0, 1, kMoveTrack, 1, 1);
    const int n = FindPath(u, kPathBudget, 1, 1, 20, 37);
    EXPECT_EQ(n, kPathLength);
    ExpectChain(n, 1, 1, 20, 37);
    for (int i = 0; i < n; ++i)
        EXPECT_LT(MoveCostToHex(gPath[i].x, gPath[i].y, u, 0), kImpassableCost) << "entry " << i;
}

TEST_F(PathSearch, InsertOpenNodeKeepsValueOrderAndEarlierEqualsLast) {
    PathNode list[8] = {};
    int count = 0;
    const int values[] = {5, 3, 5, 9, 3, 1};
    for (int i = 0; i < 6; ++i)
        count = InsertOpenNode(i, 0, i, count, values[i], list);
    ASSERT_EQ(count, 6);
    // Ascending values; among equals the later insertion sits lower, so the
    // earlier one is taken first from the top.
    const int expectedX[] = {5, 4, 1, 2, 0, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(+list[i].x, expectedX[i]) << "position " << i;
}

// The search as the sorted open list of unbounded size runs it, pricing
// every hex by the movement rule itself plus the rule's road surcharge: the
// reference order of removals that the search must keep.
int ReferencePath(int unit, int x0, int y0, int x1, int y1, std::vector<PathEntry>* path,
                  size_t* longestList, std::vector<int16_t>* costOut = nullptr,
                  int budget = kPathBudget, int roadSurcharge = 0) {
    std::vector<int16_t> cost(kMapHexes, -1);
    std::vector<uint8_t> dir(kMapHexes, 0);
    std::vector<PathNode> list(6 * kPathSearchRemovals + 2);
    int count = InsertOpenNode(x0, y0, 0, 0, budget, list.data());
    *longestList = 1;
    BuildOccupancyMap(gActiveSide);
    bool reached = false;
    for (int removals = 0; count > 0 && removals < kPathSearchRemovals && !reached;) {
        ++removals;
        const PathNode n = list[--count];
        const int at = n.x * kMapMaxY + n.y;
        if (cost[at] > n.value) continue;
        cost[at] = n.value;
        dir[at] = uint8_t(n.direction);
        if (n.x == x1 && n.y == y1) {
            reached = true;
            break;
        }
        for (int d = 0; d < 6; ++d) {
            int nx = n.x, ny = n.y;
            StepHex(d, 1, &nx, &ny);
            if (nx <= 0 || nx >= gMaxX - 1 || ny <= 0 || ny >= gMaxY - 1) continue;
            const bool road =
                gBlock[nx * kMapMaxY + ny].flags & (kHexSecondaryRoad | kHexPavedRoad);
            const int v = n.value - MoveCostToHex(nx, ny, unit, 0) - (road ? roadSurcharge : 0);
            if (cost[nx * kMapMaxY + ny] >= v) continue;
            cost[nx * kMapMaxY + ny] = int16_t(v);
            count = InsertOpenNode(nx, ny, d, count, v, list.data());
            *longestList = std::max(*longestList, size_t(count));
        }
    }
    if (costOut) *costOut = cost;
    if (!reached) return -1;
    path->clear();
    for (int x = x1, y = y1; !(x == x0 && y == y0) && path->size() < kPathLength;) {
        path->push_back({int16_t(x), int16_t(y)});
        StepHex(WrapDirection(dir[x * kMapMaxY + y] + 3), 1, &x, &y);
    }
    return int(path->size());
}

// A large map with 15 % of its hexes closed to tracks: the search keeps far
// more than 798 open nodes and still finds the path the sorted list finds.
TEST_F(PathSearch, ALongSearchOnALargeMapMatchesTheSortedList) {
    gMaxX = 100;
    gMaxY = 120;
    std::mt19937 rng(7);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const unsigned roll = rng() % 100;
            if (roll < 15)
                Close(x, y);
            else if (roll < 30)
                Hex(x, y).flags = kHexTrees;
            else if (roll < 35)
                Hex(x, y).flags = kHexPavedRoad;
        }
    Hex(1, 1).flags = 0;
    Hex(gMaxX - 2, gMaxY - 2).flags = 0;
    const int u = Mover(0, 1, kMoveTrack, 1, 1);
    std::vector<PathEntry> reference;
    size_t longest = 0;
    const int expected = ReferencePath(u, 1, 1, gMaxX - 2, gMaxY - 2, &reference, &longest);
    ASSERT_GT(expected, 0);
    EXPECT_GT(longest, 798u);
    const int n = FindPath(u, kPathBudget, 1, 1, gMaxX - 2, gMaxY - 2);
    ASSERT_EQ(n, expected);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(gPath[i].x, reference[i].x) << "entry " << i;
        EXPECT_EQ(gPath[i].y, reference[i].y) << "entry " << i;
    }
}

// The kinds of map the searches are compared on.
enum class SearchGround { kCrossing, kEveryKind, kRoadsAndRivers, kPlain };

// Lays a map of the kind over the inner hexes of gMaxX x gMaxY.
void Lay(SearchGround ground, std::mt19937& rng) {
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            const int i = HexIndex(x, y);
            const unsigned roll = rng() % 100;
            uint32_t flags = 0;
            switch (ground) {
            case SearchGround::kCrossing: // the benchmarks' map
                flags = roll < 15   ? kHexImpassable
                        : roll < 30 ? kHexTrees
                        : roll < 40 ? kHexFields
                        : roll < 45 ? kHexRough
                        : roll < 50 ? kHexPavedRoad
                                    : 0u;
                break;
            case SearchGround::kEveryKind: {
                const uint32_t grounds[] = {0,
                                            kHexFields,
                                            kHexTrees,
                                            kHexStream,
                                            kHexStoneBuilding,
                                            kHexWoodenBuilding,
                                            kHexSecondaryRoad,
                                            kHexPavedRoad | kHexCrater,
                                            kHexWoodenBridge | kHexWater,
                                            kHexSwamp,
                                            kHexWater,
                                            kHexRough,
                                            kHexMud,
                                            kHexHedgerow,
                                            kHexSnowdrifts,
                                            kHexSoftSand,
                                            kHexTrench,
                                            kHexImpassable,
                                            kHexRailway,
                                            kHexTramline,
                                            kHexPavedGround,
                                            kHexTrees | kHexSlope,
                                            kHexSlope};
                flags = grounds[roll % std::size(grounds)];
                gBlock[HexIndex(x, y)].height = int16_t(int(rng() % 7) - 3);
                const int16_t terIds[] = {0, 0, 0, 0, kTerIdOpenWater, kTerIdThickIce, 235};
                gTerId[i] = terIds[rng() % std::size(terIds)];
                const unsigned layer = rng() % 40;
                gWire[i] = layer == 0;
                gMine[i] = layer == 1;
                gMineDetect[i] = layer == 2;
                gDragon[i] = layer == 3;
                gTerrain[i] = layer == 4 ? 0 : 1;
                break;
            }
            case SearchGround::kRoadsAndRivers:
                // Roads every 23 columns and 17 rows, deep rivers every
                // 31 columns with a bridge every 40 rows, woods between.
                if (x % 31 == 15 || x % 31 == 16) {
                    flags = y % 40 == 7 ? kHexStoneBridge | kHexWater : kHexWater;
                    gBlock[HexIndex(x, y)].height = -3;
                } else if (x % 23 == 5 || y % 17 == 3) {
                    flags = kHexSecondaryRoad | (roll < 3 ? kHexCrater : 0u);
                } else {
                    flags = roll < 20 ? kHexTrees : roll < 25 ? kHexImpassable : 0u;
                }
                break;
            case SearchGround::kPlain: // many paths of one cost: the order of ties decides
                flags = roll < 2 ? kHexFields : 0u;
                break;
            }
            gBlock[HexIndex(x, y)].flags = flags;
        }
}

// Ground of every kind the price tells apart, laid at random with heights,
// slopes, water, the tile layers and units of both sides: for each mover and
// rule, paths between many random hexes with random budgets are those of the
// sorted list that prices each hex by the rule itself, with the same budget
// left in every hex of the path; an unreachable target is unreachable for both.
struct GroundCase {
    const char* name;
    int kind;
    int side;          // 0: the player's unit, 1: the computer's
    int roadSurcharge; // the computer's searches charge roads more
};

class PathOverAllGround : public PathSearch, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(PathOverAllGround, FindsTheSortedListsPathBetweenRandomHexes) {
    const GroundCase& c = GetParam();
    gCompSide = 1;
    gActiveSide = int16_t(c.side);
    std::mt19937 rng(19);
    Lay(SearchGround::kEveryKind, rng);
    for (int n = 0; n < 30; ++n)
        Mover(int(rng() % 2), 1, kMoveFoot, 2 + int(rng() % (gMaxX - 4)), 2 + int(rng() % 36));
    const int u = Mover(c.side, 1, c.kind, 1, 1);
    int found = 0, unreachable = 0;
    for (int pair = 0; pair < 150; ++pair) {
        const int x0 = 1 + int(rng() % (gMaxX - 2)), y0 = 1 + int(rng() % (gMaxY - 2));
        const int x1 = 1 + int(rng() % (gMaxX - 2)), y1 = 1 + int(rng() % (gMaxY - 2));
        if (HexDistance(x0, y0, x1, y1) < 2) continue;
        // Budgets from a few points to the whole, so that some targets lie
        // beyond reach.
        const int budget = pair % 3 ? kPathBudget : int(rng() % 120);
        gLoc[u].x = int16_t(x0);
        gLoc[u].y = int16_t(y0);
        std::vector<PathEntry> reference;
        std::vector<int16_t> cost;
        size_t longest = 0;
        const int expected =
            ReferencePath(u, x0, y0, x1, y1, &reference, &longest, &cost, budget, c.roadSurcharge);
        const int n = FindPathByRule(u, budget, x0, y0, x1, y1, PathRule{c.roadSurcharge});
        ASSERT_EQ(n, expected) << "from " << x0 << "," << y0 << " to " << x1 << "," << y1
                               << " with " << budget;
        (n < 0 ? unreachable : found)++;
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(gPath[i].x, reference[size_t(i)].x) << "pair " << pair << " entry " << i;
            ASSERT_EQ(gPath[i].y, reference[size_t(i)].y) << "pair " << pair << " entry " << i;
            const int at = Index(gPath[i].x, gPath[i].y);
            ASSERT_EQ(gPathCost[at], cost[size_t(at)]) << "pair " << pair << " entry " << i;
        }
    }
    EXPECT_GT(found, 50);
    EXPECT_GT(unreachable, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Movers, PathOverAllGround,
    ::testing::Values(GroundCase{"foot", kMoveFoot, 0, 0}, GroundCase{"wheels", kMoveWheel, 0, 0},
                      GroundCase{"tracks", kMoveTrack, 0, 0},
                      GroundCase{"computer tracks", kMoveTrack, 1, 1},
                      GroundCase{"computer wheels with the option byte", kMoveWheel, 1, 2}),
    CaseName<GroundCase>);

// The directed search against the search by budget left it replaced, kept as
// the reference: on maps of several kinds up to the largest, for movers of
// each kind and the computer's road surcharges, between random hexes near
// and far with random budgets, the same answer, the same gPath and the same
// gPathCost byte for byte, and the same direction into each hex of the path;
// the long searches among them are bounded by landmarks once a few have
// asked for them on the map.
struct DirectedCase {
    const char* name;
    SearchGround ground;
    int width, height;
    int kind;
    int side;          // 0: the player's unit, 1: the computer's
    int roadSurcharge; // the computer's searches charge roads more
    bool swims = false;
    bool notReady = false; // every hex that charges units costs it a point more
};

class DirectedSearch : public PathSearch, public ::testing::WithParamInterface<DirectedCase> {};

TEST_P(DirectedSearch, GivesTheReferenceSearchsPathBetweenRandomHexes) {
    const DirectedCase& c = GetParam();
    gMaxX = int16_t(c.width);
    gMaxY = int16_t(c.height);
    gCompSide = 1;
    gActiveSide = int16_t(c.side);
    std::mt19937 rng(31);
    Lay(c.ground, rng);
    for (int n = 0; n < 40; ++n)
        Mover(int(rng() % 2), 1, kMoveFoot, 2 + int(rng() % (gMaxX - 4)),
              2 + int(rng() % (gMaxY - 4)));
    const int u = Mover(c.side, 1, c.kind, 1, 1);
    if (c.swims) gUnit[u].swimSpeed = 3;
    if (c.notReady) gUnit[u].status = uint8_t(kStatusReady + 1);
    const PathRule rule{c.roadSurcharge};
    std::vector<PathEntry> pathBefore(std::begin(gPath), std::end(gPath));
    std::vector<int16_t> costBefore(std::begin(gPathCost), std::end(gPathCost));
    int found = 0, unreachable = 0;
    for (int pair = 0; pair < 60; ++pair) {
        const int x0 = 1 + int(rng() % (gMaxX - 2)), y0 = 1 + int(rng() % (gMaxY - 2));
        int x1 = 1 + int(rng() % (gMaxX - 2)), y1 = 1 + int(rng() % (gMaxY - 2));
        if (pair % 2) { // near: up to twelve hexes off
            x1 = std::clamp(x0 + int(rng() % 13) - 6, 1, gMaxX - 2);
            y1 = std::clamp(y0 + int(rng() % 25) - 12, 1, gMaxY - 2);
        }
        const int budget = pair % 5 == 4 ? int(rng() % 150) : kPathBudget;
        gLoc[u].x = int16_t(x0);
        gLoc[u].y = int16_t(y0);
        const std::string where = "pair " + std::to_string(pair) + " from " + std::to_string(x0) +
                                  "," + std::to_string(y0) + " to " + std::to_string(x1) + "," +
                                  std::to_string(y1) + " with " + std::to_string(budget);
        std::copy(pathBefore.begin(), pathBefore.end(), gPath);
        std::copy(costBefore.begin(), costBefore.end(), gPathCost);
        std::fill(std::begin(gPathDir), std::end(gPathDir), uint8_t(0xEE));
        const int expected = ReferenceFindPathByRule(u, budget, x0, y0, x1, y1, rule);
        const std::vector<PathEntry> path(std::begin(gPath), std::end(gPath));
        const std::vector<int16_t> cost(std::begin(gPathCost), std::end(gPathCost));
        std::vector<uint8_t> dirs;
        for (int i = 0; i < expected; ++i)
            dirs.push_back(gPathDir[Index(gPath[i].x, gPath[i].y)]);

        std::copy(pathBefore.begin(), pathBefore.end(), gPath);
        std::copy(costBefore.begin(), costBefore.end(), gPathCost);
        std::fill(std::begin(gPathDir), std::end(gPathDir), uint8_t(0xEE));
        const int n = FindPathByRule(u, budget, x0, y0, x1, y1, rule);
        ASSERT_EQ(n, expected) << where;
        (n < 0 ? unreachable : found)++;
        ASSERT_EQ(std::memcmp(path.data(), gPath, sizeof gPath), 0) << where;
        ASSERT_EQ(std::memcmp(cost.data(), gPathCost, sizeof gPathCost), 0) << where;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(gPathDir[Index(gPath[i].x, gPath[i].y)], dirs[size_t(i)]) << where;
        pathBefore = path;
        costBefore = cost;
    }
    EXPECT_GT(found, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, DirectedSearch,
    ::testing::Values(
        DirectedCase{"crossing tracks", SearchGround::kCrossing, 160, 200, kMoveTrack, 0, 0},
        DirectedCase{"crossing computer tracks", SearchGround::kCrossing, 160, 200, kMoveTrack, 1,
                     2},
        DirectedCase{"crossing foot", SearchGround::kCrossing, 160, 200, kMoveFoot, 0, 0},
        DirectedCase{"every kind wheels", SearchGround::kEveryKind, 160, 200, kMoveWheel, 0, 0},
        DirectedCase{"every kind computer wheels", SearchGround::kEveryKind, 120, 90, kMoveWheel, 1,
                     1},
        DirectedCase{"every kind foot", SearchGround::kEveryKind, 60, 80, kMoveFoot, 1, 0},
        DirectedCase{"every kind swimming wheels", SearchGround::kEveryKind, 60, 80, kMoveWheel, 0,
                     0, true},
        DirectedCase{"every kind computer foot not Ready", SearchGround::kEveryKind, 160, 200,
                     kMoveFoot, 1, 1, false, true},
        DirectedCase{"crossing wheels not Ready", SearchGround::kCrossing, 160, 200, kMoveWheel, 0,
                     0, false, true},
        DirectedCase{"roads and rivers tracks", SearchGround::kRoadsAndRivers, 160, 200, kMoveTrack,
                     0, 0},
        DirectedCase{"roads and rivers computer at wheels", SearchGround::kRoadsAndRivers, 160, 200,
                     kMoveAtWheel, 1, 1},
        DirectedCase{"plain foot", SearchGround::kPlain, 160, 200, kMoveFoot, 0, 0},
        DirectedCase{"plain computer tracks", SearchGround::kPlain, 40, 40, kMoveTrack, 1, 2}),
    CaseName<DirectedCase>);

// The cheapest step the directed search assumes is no dearer than any hex of
// a map that holds only the flags it was told of, for movers of every kind,
// Ready or not.
TEST_F(PathSearch, NoHexCostsLessThanTheCheapestPrice) {
    struct Mix {
        const char* name;
        std::vector<uint32_t> grounds;
    };
    const std::vector<Mix> mixes = {
        {"ground only", {0, kHexFields, kHexTrees, kHexRough, kHexSwamp, kHexMud, kHexStream}},
        {"roads", {0, kHexFields, kHexSecondaryRoad, kHexPavedRoad, kHexImpassable}},
        {"bridges and craters", {0, kHexWoodenBridge | kHexWater, kHexStoneBridge, kHexCrater}},
        {"rails and towns",
         {kHexRailway, kHexRailway | kHexCrater, kHexTramline, kHexPavedGround,
          kHexStoneBuilding | kHexPavedRoad, kHexWoodenBuilding}},
        // A closed hex on a rail line charges no units, nor a mover's
        // point for not being Ready.
        {"closed rails", {0, kHexFields, kHexImpassable | kHexRailway}},
    };
    const int kinds[] = {kMoveFoot, kMoveWheel, kMoveAtWheel, kMoveTrack, kMoveBarge};
    std::mt19937 rng(5);
    for (const Mix& mix : mixes) {
        uint32_t present = 0;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y) {
                const int i = Index(x, y);
                Hex(x, y).flags = mix.grounds[rng() % mix.grounds.size()];
                Hex(x, y).height = int16_t(int(rng() % 5) - 3);
                present |= Hex(x, y).flags;
                gMine[i] = rng() % 30 == 0;
                gWire[i] = rng() % 30 == 0;
            }
        for (int kind : kinds)
            for (int surcharge : {0, 2})
                for (const bool notReady : {false, true}) {
                    const int u = Mover(1, kind == kMoveBarge ? 41 : 1, kind, 5, 5);
                    if (kind == kMoveBarge) gUnit[u].swimSpeed = 3;
                    if (notReady) gUnit[u].status = uint8_t(kStatusReady + 1);
                    BuildOccupancyMap(0);
                    const int cheapest = CheapestPrice(ReadMoverFacts(u), present, surcharge);
                    for (int x = 1; x < gMaxX - 1; ++x)
                        for (int y = 1; y < gMaxY - 1; ++y) {
                            const bool road = Hex(x, y).flags & (kHexSecondaryRoad | kHexPavedRoad);
                            const int price = MoveCostToHex(x, y, u, 0) + (road ? surcharge : 0);
                            ASSERT_GE(price, cheapest)
                                << mix.name << " kind " << kind << (notReady ? " not Ready" : "")
                                << " at " << x << "," << y;
                        }
                }
    }
}

// The ground floor the landmark bounds are built on is no dearer than the
// price any mover of those floor facts pays: ground of every kind with
// heights, slopes, water, wire, mines, dragon's teeth and units of both
// sides, for movers of every kind and class standing high and low, Ready or
// not, on either side, in summer and in a frozen winter month, with and
// without the road surcharge.
TEST_F(PathSearch, NoHexCostsLessThanItsGroundFloor) {
    gCompSide = 1;
    std::mt19937 rng(23);
    Lay(SearchGround::kEveryKind, rng);
    // Closed hexes on rail lines, which charge no units, nor a mover's point
    // for not being Ready.
    for (int x = 3; x < gMaxX - 1; x += 7)
        for (int y = 2; y < gMaxY - 1; y += 5)
            Hex(x, y).flags = kHexImpassable | kHexRailway;
    for (int n = 0; n < 60; ++n)
        Mover(int(rng() % 2), 1, kMoveFoot, 2 + int(rng() % (gMaxX - 4)),
              2 + int(rng() % (gMaxY - 4)));
    BuildOccupancyMap(0);
    struct MoverCase {
        int kind, unitClass;
        bool swims, notReady;
    };
    const MoverCase movers[] = {
        {kMoveFoot, 1, false, false},    {kMoveFoot, 3, false, true},
        {kMoveFoot, 172, false, false},  {kMoveFoot, 182, false, false},
        {kMoveWheel, 1, false, false},   {kMoveWheel, 24, false, true},
        {kMoveAtWheel, 1, false, false}, {kMoveTrack, 1, false, false},
        {kMoveTrack, 24, false, false},  {kMoveBarge, 41, true, false},
        {kMoveWheel, 1, true, false},    {kMoveAmphib, 1, false, false},
    };
    for (const bool winter : {false, true}) {
        gScenario.season = winter ? 2 : 1;
        gScenario.month = winter ? 1 : 7;
        for (const MoverCase& c : movers)
            for (int side = 0; side < 2; ++side) {
                const int x = 2 + int(rng() % (gMaxX - 4)), y = 2 + int(rng() % (gMaxY - 4));
                const int u = Mover(side, c.unitClass, c.kind, x, y);
                if (c.swims) gUnit[u].swimSpeed = 3;
                if (c.notReady) gUnit[u].status = uint8_t(kStatusReady + 1);
                const MoverFacts floorFacts = GroundFloorFacts(ReadMoverFacts(u));
                for (int surcharge : {0, 2})
                    for (int hx = 1; hx < gMaxX - 1; ++hx)
                        for (int hy = 1; hy < gMaxY - 1; ++hy) {
                            const bool road =
                                Hex(hx, hy).flags & (kHexSecondaryRoad | kHexPavedRoad);
                            const int price = MoveCostToHex(hx, hy, u, 0) + (road ? surcharge : 0);
                            ASSERT_LE(GroundFloorPrice(Index(hx, hy), floorFacts, surcharge), price)
                                << "kind " << c.kind << " class " << c.unitClass << " side " << side
                                << " at " << hx << "," << hy;
                        }
            }
    }
}

// Hexes of one kind of ground cost every mover the same, also where units
// stand: the search prices each kind once and gives its price to every hex
// of the kind, so a kind that left out something the price reads (here the
// stacks of one to seven units) would hand a hex another hex's price.
TEST_F(PathSearch, HexesOfOneKindCostTheSame) {
    gCompSide = 1;
    std::mt19937 rng(31);
    Lay(SearchGround::kEveryKind, rng);
    for (int n = 0; n < 60; ++n) {
        const int x = 2 + int(rng() % 12), y = 2 + int(rng() % 12);
        for (int stack = int(rng() % 7); stack >= 0; --stack)
            Mover(int(rng() % 2), 1, kMoveFoot, x, y);
    }
    BuildOccupancyMap(1);
    struct MoverCase {
        int side, kind, unitClass;
        bool notReady;
    };
    const MoverCase movers[] = {
        {1, kMoveFoot, 1, false},  {1, kMoveFoot, 1, true},    {0, kMoveFoot, 1, false},
        {1, kMoveWheel, 1, false}, {1, kMoveTrack, 24, false}, {0, kMoveTrack, 1, true},
    };
    int stacked = 0;
    for (const MoverCase& c : movers) {
        const int u = Mover(c.side, c.unitClass, c.kind, gMaxX - 3, gMaxY - 3);
        if (c.notReady) gUnit[u].status = uint8_t(kStatusReady + 1);
        BuildOccupancyMap(1);
        const MoverFacts facts = ReadMoverFacts(u);
        for (int surcharge : {0, 2}) {
            std::map<uint64_t, std::pair<int, int>> firstOfKind; // kind: price, index
            for (int hx = 1; hx < gMaxX - 1; ++hx)
                for (int hy = 1; hy < gMaxY - 1; ++hy) {
                    const int at = Index(hx, hy);
                    const uint64_t kind = GroundKind(at);
                    if (kind == 0) continue;
                    stacked += gOccupancy[at] > 1;
                    const int price = SearchPrice(at, facts, surcharge);
                    const auto [it, first] = firstOfKind.emplace(kind, std::make_pair(price, at));
                    ASSERT_EQ(price, it->second.first)
                        << "kind " << c.kind << " side " << c.side << " at " << hx << "," << hy
                        << " (" << +gOccupancy[at] << " units) against index " << it->second.second;
                }
        }
    }
    EXPECT_GT(stacked, 0);
}

// A wall across the map with one gap far off the straight way, and a change
// to the ground that makes one hex of it cheaper near the straight way: once
// the long search has been asked enough to build its landmark bounds, it
// finds the search by budget left's way round the wall and then, after the
// change, its way through; the bounds it then holds are built on the ground
// as changed.
struct WallCase {
    const char* name;
    void (*lay)(int at);  // one hex of the wall
    void (*open)(int at); // the change that makes it cheaper, marked as the rules mark it
};

class LandmarkGround : public PathSearch, public ::testing::WithParamInterface<WallCase> {};

TEST_P(LandmarkGround, FollowTheChangesOfTheGround) {
    const WallCase& c = GetParam();
    gMaxX = 160;
    gMaxY = 200;
    for (int x = 1; x < gMaxX - 1; ++x)
        if (x != 150) c.lay(Index(x, 100));
    const int u = Mover(0, 1, kMoveTrack, 10, 5);
    auto expectReference = [&](const char* when) {
        for (int search = 0; search < kLandmarkAsks; ++search) {
            const int expected =
                ReferenceFindPathByRule(u, kPathBudget, 10, 5, 10, 195, PathRule{});
            const std::vector<PathEntry> path(std::begin(gPath), std::end(gPath));
            const int n = FindPath(u, kPathBudget, 10, 5, 10, 195);
            ASSERT_EQ(n, expected) << when;
            ASSERT_EQ(std::memcmp(path.data(), gPath, sizeof gPath), 0) << when;
        }
    };
    expectReference("round the wall");
    const MoverFacts facts = GroundFloorFacts(ReadMoverFacts(u));
    const int opening = Index(10, 100);
    const int before = GroundFloorPrice(opening, facts, 0);
    c.open(opening);
    const int after = GroundFloorPrice(opening, facts, 0);
    EXPECT_LT(after, before);
    expectReference("after the change");
    const LandmarkTable* landmarks = LookAtGround(ReadMoverFacts(u), 0).landmarks;
    ASSERT_NE(landmarks, nullptr);
    EXPECT_EQ(landmarks->floor[opening], after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LandmarkGround,
    ::testing::Values(
        WallCase{"closed ground cleared", [](int at) { gBlock[at].flags = kHexImpassable; },
                 [](int at) { MutableHexAt(at).flags = 0; }},
        WallCase{"mines found in closed ground", [](int at) { gBlock[at].flags = kHexImpassable; },
                 [](int at) { SetHexLayer(gMineDetect, at, 1); }},
        WallCase{"rice paddies laid in closed ground",
                 [](int at) { gBlock[at].flags = kHexImpassable; },
                 [](int at) {
                     MarkGroundWrite(at);
                     gTerId[at] = 235;
                 }},
        WallCase{"deep water made a ford",
                 [](int at) {
                     gBlock[at].flags = kHexWater;
                     gBlock[at].height = -3;
                 },
                 [](int at) { MutableHexAt(at).height = -1; }},
        WallCase{"ground laid in a hole", [](int at) { gTerrain[at] = 0; },
                 [](int at) {
                     MarkGroundWrite(at);
                     gTerrain[at] = 1;
                 }},
        WallCase{"mines laid in closed ground", [](int at) { gBlock[at].flags = kHexImpassable; },
                 [](int at) { SetHexLayer(gMine, at, 1); }},
        WallCase{"streams frozen", [](int at) { gBlock[at].flags = kHexStream; },
                 [](int) {
                     gScenario.season = 2;
                     gScenario.month = 1;
                 }}),
    CaseName<WallCase>);

class UnitsAtHex : public MoveTest {};

TEST_F(UnitsAtHex, FindsTheLowestUnitAndRefusesHexesOffTheTables) {
    Mover(0, 1, kMoveFoot, 3, 3);
    const int a = Mover(0, 1, kMoveFoot, 5, 5);
    const int b = Mover(1, 1, kMoveFoot, 5, 5);
    gLoc[b].hidden = 1;
    EXPECT_EQ(FindUnitAtHex(5, 5), a);
    EXPECT_EQ(FindUnitAtHex(-1, 5), -1);
    EXPECT_EQ(FindUnitAtHex(5, gMaxY), -1);
    EXPECT_EQ(FindUnitAtHex(6, 5), -1);
    EXPECT_EQ(CountUnitsAtHex(5, 5), 2);
    EXPECT_EQ(CountVisibleUnitsAtHex(5, 5), 1);
    gUnit[a].inUse = 0;
    EXPECT_EQ(FindUnitAtHex(5, 5), b);
}

// The computer's own wrecks count twice when the map is built for its side.
TEST_F(UnitsAtHex, OccupancyCountsTheComputersWrecksTwice) {
    gCompSide = 1;
    const int own = Mover(1, 1, kMoveTrack, 5, 5);
    const int enemy = Mover(0, 1, kMoveTrack, 6, 6);
    Mover(1, 1, kMoveTrack, 6, 6);
    gUnit[own].status = kStatusDestroyed;
    gUnit[enemy].status = kStatusBurning;
    BuildOccupancyMap(1);
    EXPECT_EQ(OccupancyAt(5, 5), 2);
    EXPECT_EQ(OccupancyAt(6, 6), 2);
    BuildOccupancyMap(0);
    EXPECT_EQ(OccupancyAt(5, 5), 1);
    gCompSide = 3;
    BuildOccupancyMap(1);
    EXPECT_EQ(OccupancyAt(5, 5), 1);
}

// Only units on the inner map and inside the tables are counted: the outer
// ring, hexes off the map and columns past the tables are left at 0, also
// when the map is wider than the tables and when a counted unit leaves.
TEST_F(UnitsAtHex, OccupancyCountsOnlyTheInnerMapInsideTheTables) {
    struct Case {
        int maxX, maxY, x, y, counted;
    };
    const Case cases[] = {
        {40, 30, 1, 1, 1},
        {40, 30, 38, 28, 1},
        {40, 30, 0, 5, 0},
        {40, 30, 5, 0, 0},
        {40, 30, 39, 5, 0},
        {40, 30, 5, 29, 0},
        {40, 30, -1, -1, 0},
        {kMapMaxX + 5, kMapMaxY + 5, kMapMaxX - 1, kMapMaxY - 1, 1},
        {kMapMaxX + 5, kMapMaxY + 5, kMapMaxX, 5, 0},
        {kMapMaxX + 5, kMapMaxY + 5, 5, kMapMaxY, 0},
        {2, 2, 1, 1, 0},
    };
    const int maxX = gMaxX, maxY = gMaxY;
    const int u = Mover(0, 1, kMoveFoot, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxX << "x" << c.maxY << " at " << c.x << "," << c.y);
        gMaxX = c.maxX;
        gMaxY = c.maxY;
        gLoc[u].x = gLoc[u].y = 10;
        BuildOccupancyMap(0);
        gLoc[u].x = int16_t(c.x);
        gLoc[u].y = int16_t(c.y);
        BuildOccupancyMap(0);
        int total = 0;
        for (uint8_t n : gOccupancy)
            total += n;
        EXPECT_EQ(total, c.counted);
        if (c.counted) {
            EXPECT_EQ(OccupancyAt(c.x, c.y), 1);
        }
        EXPECT_EQ(OccupancyAt(10, 10), 0);
    }
    gMaxX = maxX;
    gMaxY = maxY;
}

// A build moves only the counts of the slots that changed since the last
// one: after every kind of write between builds the counts are those of a
// count made afresh, and a write to the counts themselves that is noted is
// counted over.
TEST_F(UnitsAtHex, EveryBuildHoldsTheCountsOfAFreshCount) {
    gCompSide = 1;
    const int a = Mover(0, 1, kMoveFoot, 5, 5);
    const int b = Mover(1, 1, kMoveTrack, 5, 5);
    const int c = Mover(1, 1, kMoveTrack, 8, 8);
    const int last = Mover(0, 1, kMoveFoot, 9, 9);
    struct Case {
        const char* what;
        std::function<void()> write;
        int side;
    };
    const Case cases[] = {
        {"as placed", [] {}, 0},
        {"a unit steps", [&] { gLoc[a].x = 6; }, 0},
        {"two share a hex", [&] { gLoc[c].x = gLoc[c].y = 5; }, 0},
        {"the computer's wreck, built for its side", [&] { gUnit[b].status = kStatusDestroyed; },
         1},
        {"the wreck changes sides where it stands", [&] { gLoc[b].side = 0; }, 1},
        {"and back", [&] { gLoc[b].side = 1; }, 1},
        {"built for the other side", [] {}, 0},
        {"a unit leaves the map", [&] { gLoc[a].x = gLoc[a].y = -1; }, 1},
        {"the last slot above the high-water mark", [&] { gUnitCount = int16_t(last); }, 1},
        {"the mark back", [&] { gUnitCount = int16_t(last + 1); }, 1},
        {"a noted write to the counts",
         [] {
             ++gOccupancy[HexIndex(9, 9)];
             gOccupancy[HexIndex(20, 20)] = 3;
             NoteOccupancyWritten();
         },
         1},
        {"the unit back on the map", [&] { gLoc[a].x = gLoc[a].y = 9; }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.write();
        BuildOccupancyMap(k.side);
        const std::vector<uint8_t> moved(std::begin(gOccupancy), std::end(gOccupancy));
        NoteOccupancyWritten();
        BuildOccupancyMap(k.side);
        EXPECT_TRUE(std::equal(moved.begin(), moved.end(), gOccupancy));
    }
    EXPECT_EQ(OccupancyAt(5, 5), 2); // the wreck once, for the enemy
    EXPECT_EQ(OccupancyAt(9, 9), 2);
    EXPECT_EQ(OccupancyAt(20, 20), 0);
}

// With the check on, a write to the counts that no rule noted stops the
// program at the next build.
TEST_F(UnitsAtHex, AnUnnotedCountStopsTheCheckedProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Mover(0, 1, kMoveFoot, 5, 5);
    BuildOccupancyMap(0);
    EXPECT_DEATH(
        {
            setenv("ZR_CHECK_OCCUPANCY", "1", 1);
            BuildOccupancyMap(0);
            gOccupancy[HexIndex(5, 5)] = 7;
            BuildOccupancyMap(0);
            std::exit(0);
        },
        "unit counts were written unnoted: hex \\(5, 5\\) holds 7, counted 1");
}

} // namespace

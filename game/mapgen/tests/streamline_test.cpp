#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

using StreamLine = MapGenTest;

int16_t RiverAt(int x, int y) {
    return gRiver[x * kMapMaxY + y];
}

// The arms of a stream tile, from the stream pieces' own table.
std::vector<int> ArmsOf(int tile) {
    static const std::pair<int, std::vector<int>> kRows[] = {
        {133, {3, 0}},    {160, {5, 2}},    {134, {4, 1}},    {140, {3, 5}},    {138, {3, 1}},
        {139, {4, 0}},    {136, {4, 2}},    {135, {5, 1}},    {137, {0, 2}},    {141, {4, 5}},
        {142, {1, 2}},    {143, {5, 0}},    {157, {3, 4}},    {158, {0, 1}},    {159, {3, 2}},
        {161, {3, 0, 1}}, {162, {3, 5, 0}}, {163, {3, 4, 0}}, {164, {3, 0, 2}}, {165, {4, 1, 2}},
        {166, {5, 1, 2}}, {167, {4, 5, 2}}, {168, {4, 5, 1}},
    };
    for (const auto& [icon, arms] : kRows)
        if (TileOfSeasonSet(icon) == tile) return arms;
    return {};
}

// Every stream tile's arms meet a stream tile, water or the map's edge; a
// line's own dead ends (given) show a straight piece.
void ExpectStreamArmsMeet(std::vector<std::pair<int, int>> ends = {}) {
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            if (RiverAt(x, y) < 0 || !(gBlock[x * kMapMaxY + y].flags & kHexStream)) continue;
            if (std::find(ends.begin(), ends.end(), std::pair{x, y}) != ends.end()) continue;
            const auto arms = ArmsOf(RiverAt(x, y));
            EXPECT_FALSE(arms.empty()) << x << ", " << y;
            for (int d : arms) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (IsOffMap(nx, ny)) continue;
                const bool meets =
                    RiverAt(nx, ny) >= 0 || (HexAt(nx, ny).flags & (kHexWater | kHexStream));
                EXPECT_TRUE(meets) << x << ", " << y << " arm " << d;
            }
        }
}

TEST_F(StreamLine, DirectionsTowardsAHex) {
    struct Case {
        int x0, y0, x1, y1, d;
    };
    const Case cases[] = {
        {10, 10, 11, 10, 0}, {10, 10, 9, 10, 3},  {10, 10, 10, 11, 1}, {10, 10, 9, 11, 2},
        {10, 10, 20, 12, 0}, {10, 10, 11, 30, 1}, {10, 10, 9, 0, 4},   {10, 10, 0, 12, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectionToHex(c.x0, c.y0, c.x1, c.y1), c.d)
            << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
}

// On a map 40 wide the central stream runs from top to bottom within two
// hexes of the middle column at both ends, joined all the way.
TEST_F(StreamLine, TheCentralStreamStaysNearTheMiddle) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        ResetGeneratorState(40, 60, kSeasonSummer, seed);
        ResetMapSectors();
        LayCentralStream();
        for (const int y : {1, gMaxY - 2}) {
            int nearest = 99;
            for (int x = 1; x <= gMaxX - 2; ++x)
                if (HexAt(x, y).flags & kHexStream) nearest = std::min(nearest, std::abs(x - 20));
            EXPECT_LE(nearest, 2) << "seed " << seed << " row " << y;
        }
        for (int y = 1; y <= gMaxY - 2; ++y) {
            bool any = false;
            for (int x = 1; x <= gMaxX - 2; ++x)
                any = any || (HexAt(x, y).flags & kHexStream);
            EXPECT_TRUE(any) << "seed " << seed << " row " << y;
        }
        ExpectStreamArmsMeet();
    }
}

TEST_F(StreamLine, AStreamIsLaidAndJoinedToItsEnds) {
    ResetGeneratorState(40, 40);
    EXPECT_NE(BuildStream(5, 5, 30, 25, -1), -1);
    EXPECT_TRUE(HexAt(5, 5).flags & kHexStream);
    EXPECT_TRUE(HexAt(30, 25).flags & kHexStream);
    EXPECT_EQ(int(HexAt(30, 25).height), -2);
    ExpectStreamArmsMeet({{5, 5}, {30, 25}});
    // A second stream that ends on the first joins it.
    int joinY = -1;
    for (int y = 1; y < 39 && joinY < 0; ++y)
        if (HexAt(17, y).flags & kHexStream) joinY = y;
    ASSERT_GE(joinY, 0);
    BuildStream(5, 38, 17, joinY, -1);
    ExpectStreamArmsMeet({{5, 5}, {30, 25}, {5, 38}});
    EXPECT_EQ(ArmsOf(RiverAt(17, joinY)).size(), 3u);
}

// A stream laid through houses (a map's touch-up or the map edit screen)
// takes them away, at its start, on its way and at its end.
TEST_F(StreamLine, AStreamTakesAwayTheHousesInItsBed) {
    ResetGeneratorState(40, 40);
    const int house = 29 * 250 + 40;
    for (const int x : {5, 15, 30}) {
        gBlock[x * kMapMaxY + 10].flags = kHexWoodenBuilding;
        gBlock[x * kMapMaxY + 10].obstacleHeight = 15;
        gPaved[x * kMapMaxY + 10] = int16_t(house);
    }
    EXPECT_NE(BuildStream(5, 10, 30, 10, -1), -1);
    for (const int x : {5, 15, 30}) {
        EXPECT_EQ(HexAt(x, 10).flags & (kHexStoneBuilding | kHexWoodenBuilding), 0u) << x;
        EXPECT_TRUE(HexAt(x, 10).flags & kHexStream) << x;
        EXPECT_EQ(gPaved[x * kMapMaxY + 10], -1) << x;
        EXPECT_EQ(int(HexAt(x, 10).obstacleHeight), 0) << x;
    }
}

TEST_F(StreamLine, AStreamLeavingTheTablesIsCutShort) {
    ResetGeneratorState(40, 40);
    EXPECT_EQ(BuildStream(20, 20, 20, 60, -1), -1);
}

} // namespace

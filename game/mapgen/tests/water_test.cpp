#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/groundwalks.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/shores.h"
#include "mapgen/rules/streams.h"
#include "mapgen/rules/waterfinish.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

using Water = MapGenTest;

HexRecord& At(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}
int16_t& TerIdAt(int x, int y) {
    return gTerId[x * kMapMaxY + y];
}

void LayStreamHex(int x, int y) {
    At(x, y).flags |= kHexStream;
    At(x, y).height = -2;
    gRiver[x * kMapMaxY + y] = int16_t(TileOfSeasonSet(133));
}

void LayLake(int x0, int y0, int size) {
    for (int x = x0; x < x0 + size; ++x)
        for (int y = y0; y < y0 + size; ++y) {
            At(x, y).flags = kHexWater;
            At(x, y).height = -3;
            SetHexType(x, y, 40);
        }
}

// The distance from a hex to the nearest of the stream hexes of row 20,
// columns 8..31.
int DistanceToStream(int x, int y) {
    int best = 1000;
    for (int sx = 8; sx <= 31; ++sx)
        best = std::min(best, HexDistance(x, y, sx, 20));
    return best;
}

TEST_F(Water, AWidthFiveRiverIsWaterToThreeAndBankToFour) {
    ResetGeneratorState(40, 40);
    for (int x = 8; x <= 31; ++x)
        LayStreamHex(x, 20);
    ConvertStreamsToRivers(5);
    EXPECT_EQ(gWideRiver, 1);
    for (int x = 1; x <= 38; ++x)
        for (int y = 1; y <= 38; ++y) {
            const int d = DistanceToStream(x, y);
            const HexRecord& h = At(x, y);
            EXPECT_FALSE(h.flags & kHexStream) << x << ", " << y;
            if (d <= 3) {
                EXPECT_TRUE(h.flags & kHexWater) << x << ", " << y;
                EXPECT_EQ(TerIdAt(x, y), 40) << x << ", " << y;
            } else if (d == 4) {
                EXPECT_LT(int(h.height), 0) << x << ", " << y;
            }
        }
}

// Around a single stream hex the bank reaches 5 on about half the ring.
TEST_F(Water, AWidthFiveBankReachesFiveOnAboutHalf) {
    int atFive = 0, wetAtFive = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ResetGeneratorState(40, 40, kSeasonSummer, seed);
        LayStreamHex(20, 20);
        ConvertStreamsToRivers(5);
        for (int x = 10; x <= 30; ++x)
            for (int y = 10; y <= 30; ++y)
                if (HexDistance(x, y, 20, 20) == 5) {
                    ++atFive;
                    wetAtFive += At(x, y).height < 0;
                }
    }
    EXPECT_GT(wetAtFive * 10, atFive * 3);
    EXPECT_LT(wetAtFive * 10, atFive * 7);
}

TEST_F(Water, WidthOneLeavesABankWithoutOpenWater) {
    ResetGeneratorState(40, 40);
    for (int x = 8; x <= 31; ++x)
        LayStreamHex(x, 20);
    ConvertStreamsToRivers(1);
    EXPECT_EQ(gWideRiver, 0);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            EXPECT_NE(TerIdAt(x, y), 40) << x << ", " << y;
    EXPECT_LT(int(At(20, 20).height), 0);
}

// A stream that runs into another ends there in a pond of open water.
TEST_F(Water, AStreamIntoAStreamEndsInAPond) {
    int withBank = 0, ponds = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ResetGeneratorState(60, 60, kSeasonSummer, seed);
        gScenario.climate = kJungleTheatre; // streams are always laid
        gScenario.mapEdge[0] = 0;
        gRiverAlongEdge = 1;
        gStreamsMarshLevel = 0;
        ResetMapSectors();
        for (int y = 0; y < 60; ++y)
            gRiver[30 * kMapMaxY + y] = int16_t(TileOfSeasonSet(134));
        GenerateStreams(1);
        int water = 0;
        for (int x = 1; x <= 58; ++x)
            for (int y = 1; y <= 58; ++y) {
                if (TerIdAt(x, y) != 40) continue;
                ++water;
                EXPECT_EQ(+At(x, y).flags, uint32_t(kHexWater));
                EXPECT_EQ(int(At(x, y).height), -3);
                EXPECT_EQ(gRiver[x * kMapMaxY + y], -1);
                for (int d = 0; d < 6; ++d) {
                    int nx = x, ny = y;
                    StepHex(d, 1, &nx, &ny);
                    if (TerIdAt(nx, ny) != 399) continue;
                    ++withBank;
                    // The bank is a shore, not a dry hollow as deep as a stream bed.
                    if (!(At(nx, ny).flags & kHexStream)) {
                        EXPECT_EQ(int(At(nx, ny).height), -1) << nx << ", " << ny;
                    }
                }
            }
        // A stream that reached the wall ended there in a pond; others
        // turned off the map before it.
        ponds += water > 0;
    }
    EXPECT_GT(ponds, 5);
    EXPECT_GT(withBank, 0);
}

TEST_F(Water, MarshBesideAStreamFollowsItsLevel) {
    struct Case {
        int level;
        int changed;
    };
    for (const Case c : {Case{0, 0}, Case{20, 6}}) {
        ResetGeneratorState(20, 20);
        gStreamsMarshLevel = int16_t(c.level);
        const auto before = MapTablesImage();
        SpreadTypeAroundHex(10, 10, 333, 333, 5);
        int changed = 0;
        for (int d = 0; d < 6; ++d) {
            int x = 10, y = 10;
            StepHex(d, 1, &x, &y);
            changed +=
                TerIdAt(x, y) == 333 && At(x, y).height == -2 && (At(x, y).flags & kHexSwamp);
        }
        EXPECT_EQ(changed, c.changed) << c.level;
        if (c.level == 0) {
            EXPECT_TRUE(MapTablesImage() == before);
        }
    }
}

// Lake water of January and February freezes, on river maps only in a
// deep-winter battle.
TEST_F(Water, WinterWaterFreezes) {
    struct Case {
        int season, month;
        uint8_t wideRiver, deepWinter;
        bool ice;
    };
    const Case cases[] = {
        {kSeasonWinter, 1, 0, 0, true},  {kSeasonWinter, 2, 0, 0, true},
        {kSeasonWinter, 3, 0, 0, false}, {kSeasonWinter, 12, 0, 0, false},
        {kSeasonWinter, 1, 1, 0, false}, {kSeasonWinter, 1, 1, 1, true},
        {kSeasonSummer, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        ResetGeneratorState(30, 30, c.season);
        gScenario.month = uint8_t(c.month);
        gWideRiver = c.wideRiver;
        gLastGeneration.deepWinter = c.deepWinter;
        LayLake(10, 10, 5);
        for (int x = 10; x < 15; ++x)
            At(x, 10).height = At(x, 11).height = -2;
        FinishWaterHexes();
        // Shallower water freezes; deep water only on a river map.
        for (const int y : {10, 13}) {
            const HexRecord& h = At(12, y);
            const bool ice = c.ice && (y == 10 || c.wideRiver);
            if (ice) {
                EXPECT_EQ(TerIdAt(12, y), 431) << c.month << " " << int(c.wideRiver) << " " << y;
                EXPECT_EQ(int(h.height), -2);
                EXPECT_FALSE(h.flags & kHexWater);
            } else {
                EXPECT_EQ(TerIdAt(12, y), 40) << c.month << " " << int(c.wideRiver) << " " << y;
                EXPECT_TRUE(h.flags & kHexWater);
            }
        }
        // The shore around the lake is shallow and below ground.
        EXPECT_EQ(int(At(9, 12).height), -1);
        EXPECT_EQ(bool(At(9, 12).flags & kHexWater), !c.ice);
    }
}

// A bridge over water stays only with its road; a railway keeps it always.
TEST_F(Water, BridgesOverWaterFollowTheirRoads) {
    ResetGeneratorState(30, 30);
    LayLake(10, 10, 5);
    At(11, 11).flags |= kHexWoodenBridge;
    gRoad[11 * kMapMaxY + 11] = 100;
    At(12, 11).flags |= kHexWoodenBridge;
    At(13, 11).flags |= kHexStoneBridge | kHexTramline;
    FinishWaterHexes();
    EXPECT_EQ(+At(11, 11).flags, uint32_t(kHexWater | kHexWoodenBridge));
    EXPECT_EQ(+At(12, 11).flags, uint32_t(kHexWater));
    EXPECT_EQ(+At(13, 11).flags, uint32_t(kHexWater | kHexStoneBridge | kHexRailway));
}

// Where water meets a stream, the stream hex becomes a bank and the hexes
// around the bank a shore; a house there, beside the bank or beyond it,
// stays on dry ground at its height, in summer and in deep winter.
TEST_F(Water, HousesBesideANewBankStayOnDryGround) {
    for (const int month : {7, 1}) {
        ResetGeneratorState(30, 30);
        gScenario.season = month == 1 ? 2 : 1;
        gScenario.month = uint8_t(month);
        LayLake(5, 10, 3);
        LayStreamHex(8, 11);
        // (9, 11) touches the bank at (8, 11); (10, 11) and (9, 12) are beyond it.
        for (const int x : {9, 10}) {
            At(x, 11).flags = kHexWoodenBuilding;
            At(x, 11).height = 5;
        }
        gPaved[9 * kMapMaxY + 12] = -2;
        At(9, 12).height = 5;
        const int16_t ground = TerIdAt(10, 11);
        FinishWaterHexes();
        EXPECT_EQ(TerIdAt(8, 11), month == 1 ? 433 : 56) << month;
        for (const auto& [x, y] : {std::pair{9, 11}, {10, 11}, {9, 12}}) {
            EXPECT_EQ(int(At(x, y).height), 5) << month << ": " << x << ", " << y;
            EXPECT_EQ(TerIdAt(x, y), ground) << month << ": " << x << ", " << y;
            EXPECT_FALSE(At(x, y).flags & kHexWater) << month << ": " << x << ", " << y;
        }
    }
}

// The banks of a stream laid beside a house turn to marsh or rough all
// round, but the house keeps its ground, its height and its flags.
TEST_F(Water, AHouseBesideANewStreamKeepsItsGround) {
    ResetGeneratorState(30, 30);
    gStreamsMarshLevel = 20;
    At(11, 10).flags = kHexWoodenBuilding;
    At(11, 10).height = 5;
    const int16_t ground = TerIdAt(11, 10);
    SpreadTypeAroundHex(10, 10, 333, 333, 5);
    EXPECT_EQ(TerIdAt(11, 10), ground);
    EXPECT_EQ(int(At(11, 10).height), 5);
    EXPECT_EQ(+At(11, 10).flags, uint32_t(kHexWoodenBuilding));
    EXPECT_EQ(TerIdAt(9, 10), 333);
    EXPECT_TRUE(At(9, 10).flags & kHexSwamp);
}

TEST_F(Water, BuildingsEndAtTheirObstacleHeights) {
    ResetGeneratorState(30, 30);
    At(5, 5).flags = kHexWoodenBuilding;
    At(6, 6).flags = kHexStoneBuilding;
    At(6, 6).density = 120;
    LayStreamHex(8, 8);
    At(8, 8).height = 0;
    FinishWaterHexes();
    FinishStreamAndBuildingHexes();
    EXPECT_EQ(int(At(5, 5).obstacleHeight), 15);
    EXPECT_EQ(int(At(5, 5).density), 100);
    EXPECT_EQ(int(At(6, 6).obstacleHeight), 20);
    EXPECT_EQ(int(At(6, 6).density), 120);
    EXPECT_EQ(int(At(8, 8).height), -1);
}

// The sea on the left: the beach band lies around 0.47 to 0.53 of the width.
TEST_F(Water, ABeachStripOnTheLeft) {
    struct Case {
        int side;
        int mission0, mission1;
    };
    for (const Case c : {Case{0, 1, 1}, Case{-1, 2, 3}}) {
        ResetGeneratorState(100, 60);
        gScenario.mission[0] = uint8_t(c.mission0);
        gScenario.mission[1] = uint8_t(c.mission1);
        gScenario.mapEdge[0] = 0;
        AddBeachStrip(c.side);
        EXPECT_EQ(gBeach, 1);
        EXPECT_EQ(gWideRiver, 0);
        for (int y = 1; y <= 58; ++y) {
            int firstBeach = -1, lastBeach = -1;
            for (int x = 1; x <= 98; ++x) {
                const bool beach = TerIdAt(x, y) == 466 && At(x, y).height == 0;
                if (beach && firstBeach < 0) firstBeach = x;
                if (beach) lastBeach = x;
                if (x < 44) {
                    EXPECT_TRUE(At(x, y).flags & kHexWater) << x << ", " << y;
                }
                if (x >= 56) {
                    EXPECT_FALSE(At(x, y).flags & kHexWater) << x << ", " << y;
                }
            }
            EXPECT_GE(firstBeach, 45) << y;
            EXPECT_LE(lastBeach, 54) << y;
        }
    }
}

// Finishing a map's water hex by hex visits only the hexes it can change and
// still gives the tables and draws of the whole-map pass.
TEST_F(Water, ABatchedFinishMatchesTheWholeMapPass) {
    auto build = [](bool batched) {
        ResetGeneratorState(60, 60, kSeasonSummer, 5);
        for (int x = 20; x <= 40; ++x)
            LayStreamHex(x, 30);
        for (int x = 5; x < 55; x += 7)
            At(x, 12).flags |= x % 2 ? kHexWoodenBuilding : kHexStoneBuilding;
        ResetRandomDrawCount();
        if (batched) {
            GenerateLakes(10);
            return MapTablesImage();
        }
        BuildLakesHexByHex(10);
        return MapTablesImage();
    };
    const auto batched = build(true);
    const uint64_t draws = RandomDrawCount();
    const auto plain = build(false);
    EXPECT_TRUE(batched == plain);
    EXPECT_EQ(RandomDrawCount(), draws);
}

TEST_F(Water, WaterEdgesAreLevelledBesideARiver) {
    ResetGeneratorState(40, 40);
    for (int x = 1; x <= 38; ++x)
        for (int y = 1; y <= 38; ++y)
            At(x, y).height = 45;
    LayLake(18, 18, 3);
    gRiverTrees = gRiverMarsh = gRiverMud = gRiverRough = 0;
    DecorateWaterEdges();
    EXPECT_LE(int(At(17, 19).height), 9);
    EXPECT_LE(int(At(16, 19).height), 9);
    EXPECT_LE(int(At(15, 19).height), 19);
    EXPECT_LE(int(At(14, 19).height), 29);
    EXPECT_GE(int(At(13, 19).height), 40); // ring 5 only on river and beach maps
}

} // namespace

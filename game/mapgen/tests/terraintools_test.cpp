/*
 * Paints single hexes with SetHexTerrain, or areas with FillAreaWithTool, and compares the global
 * map tables with what was there before or with a table of expected values. A case begins with
 * SetClimate, which resets the map; PrepareHex then lays the ground and must come second, because
 * its dry ground is the base type that SetClimate has just set. The main test takes a HexState on
 * both sides of the paint call and matches its fields against Want ranges, while others compare
 * whole images of the map tables. Since the tables and settings are shared globals, each test ends
 * with ClearBattleState.
 */
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "orders/rules/orderside.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

// Well inside the 40 x 40 map that SetClimate makes, with room to the right for a building's
// footprint and for a second trench hex three columns away.
constexpr int kX = 10, kY = 12;
// The map tables are stored column by column, so x is multiplied by the column length and y is
// added.
constexpr int kI = kX * kMapMaxY + kY;

// The variants differ in one setting where a tool's result may turn on it: October against June,
// January against June, arid or not, and region 20 against region 0.
enum class Climate {
    Summer,
    SummerOctober,
    WinterJanuary,
    WinterJune,
    WinterJuneArid,
    Desert,
    DesertListed
};
// Swamp10 and Swamp333 have the same height and flags and differ only in terrain type, so a tool
// that tests just one of the two types would fail on the other.
enum class Ground { Dry, Hill25, Water, Swamp10, Swamp333, ThickIce, Stream };

// Objects standing on the fixture hex: a unit, a unit's effect, an
// objective flag and a mine.
constexpr int kObjects[] = {5, 1100, 2000, 5221};
constexpr int kClearedObjects[] = {2000, 5221};

// Starts a new 40 x 40 map and then writes the settings of the climate's row. The reset goes first
// so that the row has the last word on month, region, base ground and aridity. It also wipes the
// hexes, so a fixture laid before this call would be lost.
void SetClimate(Climate c) {
    struct Row {
        Climate climate;
        int season, month, region, base;
        bool arid;
    };
    // There must be a row for each Climate: without one the loop would match nothing, and the case
    // would silently run on the state left by the previous one.
    constexpr Row rows[] = {
        {Climate::Summer, 1, 6, 0, 1, false},         {Climate::SummerOctober, 1, 10, 0, 1, false},
        {Climate::WinterJanuary, 2, 1, 0, 18, false}, {Climate::WinterJune, 2, 6, 0, 18, false},
        {Climate::WinterJuneArid, 2, 6, 0, 18, true}, {Climate::Desert, 0, 6, 0, 36, false},
        {Climate::DesertListed, 0, 6, 20, 36, false},
    };
    for (const Row& r : rows) {
        if (r.climate != c) continue;
        ResetGeneratorState(40, 40, r.season);
        gScenario.month = uint8_t(r.month);
        gScenario.location = uint16_t(r.region);
        gBaseGroundType = int16_t(r.base);
        gArid = r.arid ? 1 : 0;
    }
}

// The fixture hex: some cover, smoke and vegetation that a tool may keep or
// clear, and the four objects.
void PrepareHex(Ground g) {
    // A type of -1 stands for the climate's base ground, so Dry, Hill25 and Stream change with the
    // climate while the other rows have a fixed type.
    struct Row {
        Ground ground;
        int type, height;
        uint32_t flags;
    };
    constexpr Row rows[] = {
        {Ground::Dry, -1, 0, 0},
        {Ground::Hill25, -1, 25, 0},
        {Ground::Water, 40, -3, 0x800},
        {Ground::Swamp10, 10, -2, 0x400},
        {Ground::Swamp333, 333, -2, 0x400},
        {Ground::ThickIce, 431, -2, 0},
        {Ground::Stream, -1, -2, 0x8},
    };
    for (const Row& r : rows) {
        if (r.ground != g) continue;
        // Height and flags are written after the type, so the row's values stand whatever
        // SetHexType put there.
        SetHexType(kX, kY, r.type < 0 ? gBaseGroundType : r.type);
        HexRecord& h = gBlock[kI];
        h.height = int16_t(r.height);
        h.flags = r.flags;
    }
    HexRecord& h = gBlock[kI];
    // These values differ from the 0 and -1 that a clearing tool leaves, so a cleared field can be
    // told from a kept one. An expected obstacle height of 2 likewise shows a change from 3.
    h.obstacleHeight = 3;
    h.density = 7;
    h.smoke = 2;
    gSmoke[kI] = 77;
    gField[kI] = 1234;
    // Only the stream ground has a river tile. On other grounds an expected -1 is also the value
    // before, so a tool that clears the river layer is really tested only by the Stream rows.
    gRiver[kI] = g == Ground::Stream ? 4321 : -1;
    for (int o : kObjects) {
        gLoc[o].x = kX;
        gLoc[o].y = kY;
    }
}

// An expected value: the value before, any value, or one within a range.
struct Want {
    // Both ends belong to the range; they are not looked at when kept is set.
    int lo, hi;
    bool kept;
};
constexpr Want Kept{0, 0, true};
// Spans the whole int range, so the check passes whatever the tool drew. Used for results such as
// randomly chosen tiles.
constexpr Want Any{INT_MIN, INT_MAX, false};
constexpr Want Is(int v) {
    return {v, v, false};
}
constexpr Want In(int lo, int hi) {
    return {lo, hi, false};
}
constexpr Want kNone = Is(-1);

// A copy by value, so the state taken before a tool runs is not altered by it. smokeLevel is the
// hex record's own smoke field, while smoke is the entry of the separate sprite layer.
struct HexState {
    int type, height, obstacle, density, smokeLevel, smoke, road, paved, river, field;
    uint32_t flags;
};

// The values are matched to the fields by position alone, and nearly all are int, so a swapped
// pair would compile and compare the wrong layers.
HexState StateOfFixture() {
    const HexRecord& h = gBlock[kI];
    return {gTerId[kI], h.height,   h.obstacleHeight, h.density,  h.smoke, gSmoke[kI],
            gRoad[kI],  gPaved[kI], gRiver[kI],       gField[kI], h.flags};
}

// Uses EXPECT and not ASSERT, so one wrong field does not hide the others of the same case.
void Check(const char* what, Want want, int before, int now) {
    if (want.kept)
        EXPECT_EQ(now, before) << what << " should stay";
    else
        EXPECT_TRUE(now >= want.lo && now <= want.hi)
            << what << " is " << now << ", wanted " << want.lo << ".." << want.hi;
}

// The flags column is 64 bits wide so that -1 cannot be mistaken for a flags word: all 32-bit
// values, 0xFFFFFFFF included, remain usable as expectations.
constexpr int64_t kFlagsKept = -1;

// Filled by position. The last two members have defaults, so a row that ends at objectsOff expects
// the smoke sprite to stay and makes no check of the vegetation tile set.
struct ToolCase {
    int tool;
    Climate climate;
    Ground ground;
    Want type;
    int64_t flags;
    Want height, obstacle, density;
    Want road, paved, river, field;
    bool objectsOff;
    Want smoke = Kept;       // the smoke sprite; a cleared one also zeroes the level
    int vegetationType = -1; // the tile set of the field layer's tile, by type
};

// The rough tools are expected to end on the lowest level row of a terrain family, so the cases
// name the family and let LevelRow find the type.
int RoughType(int family) {
    return LevelRow(family, 0);
}

TEST(TerrainTools, EachToolCodeOnFixtureHexesPerClimate) {
    using C = Climate;
    using G = Ground;
    // Column order is tool, climate, ground, type, flags, height, obstacle, density, road, paved,
    // river, field, objectsOff, smoke, vegetation type. For example tool 8 on dry summer ground
    // turns type 1 into 10, sets flags 0x400, lowers the height from 0 to -2 and the obstacle from
    // 3 to 2, and leaves density at 7 and field at 1234. Flags are the complete word afterwards,
    // not just the added bits: tool 14 on water adds 0x100 to 0x800 and gives 0x900.
    const ToolCase cases[] = {
        // Clear: objects from the flags up go, units stay; all overlays cleared.
        {7, C::Summer, G::Hill25, Is(1), 0, Is(0), Is(0), Is(0), kNone, kNone, kNone, kNone, true,
         kNone},
        {7, C::WinterJanuary, G::Water, Is(18), 0, Is(0), Is(0), Is(0), kNone, kNone, kNone, kNone,
         true, kNone},
        {8, C::Summer, G::Dry, Is(10), 0x400, Is(-2), Is(2), Kept, Kept, Kept, kNone, Kept, false},
        {65, C::Summer, G::Dry, Is(30), 0x400, Is(-2), Is(2), Kept, Kept, Kept, kNone, Kept, false},
        {66, C::Summer, G::Dry, Is(333), 0x400, Is(-2), Is(2), Kept, Kept, Kept, kNone, Kept,
         false},
        {9, C::Summer, G::Stream, Is(2), 0, Is(10), Is(0), Is(0), kNone, kNone, kNone, kNone, false,
         kNone},
        {10, C::WinterJune, G::Dry, Is(20), 0, Is(20), Is(0), Is(0), kNone, kNone, kNone, kNone,
         false, kNone},
        {29, C::Desert, G::Dry, Is(39), 0, Is(30), Is(0), Is(0), kNone, kNone, kNone, kNone, false,
         kNone},
        // Rough by climate: the stream overlay stays.
        {11, C::Summer, G::Stream, Is(RoughType(5)), 0x1008, Any, In(2, 4), In(17, 20), kNone,
         kNone, Kept, kNone, false, kNone},
        {11, C::WinterJanuary, G::Dry, Is(RoughType(22)), 0x1000, Any, In(2, 4), In(17, 20), kNone,
         kNone, Kept, kNone, false, kNone},
        {11, C::WinterJuneArid, G::Dry, Is(RoughType(5)), 0x1000, Any, In(2, 4), In(17, 20), kNone,
         kNone, Kept, kNone, false, kNone},
        {11, C::Desert, G::Dry, Is(RoughType(32)), 0x1000, Any, In(2, 4), In(17, 20), kNone, kNone,
         Kept, kNone, false, kNone},
        {11, C::DesertListed, G::Dry, Is(RoughType(434)), 0x1000, Any, In(2, 4), In(17, 20), kNone,
         kNone, Kept, kNone, false, kNone},
        {69, C::Summer, G::Dry, Is(RoughType(366)), 0x1000, Any, In(2, 4), In(17, 20), kNone, kNone,
         Kept, kNone, false, kNone},
        {70, C::Desert, G::Dry, Is(RoughType(5)), 0x1000, Any, In(2, 4), In(17, 20), kNone, kNone,
         Kept, kNone, false, kNone},
        {71, C::Summer, G::Dry, Is(RoughType(32)), 0x1000, Any, In(2, 4), In(17, 20), kNone, kNone,
         Kept, kNone, false, kNone},
        {72, C::Summer, G::Dry, Is(RoughType(22)), 0x1000, Any, In(2, 4), In(17, 20), kNone, kNone,
         Kept, kNone, false, kNone},
        {76, C::Summer, G::Dry, Is(RoughType(434)), 0x1000, Any, In(2, 4), In(17, 20), kNone, kNone,
         Kept, kNone, false, kNone},
        // Water keeps obstacle height and density and takes the objects off.
        {12, C::Summer, G::Hill25, Is(40), 0x800, Is(-3), Kept, Kept, kNone, kNone, kNone, kNone,
         true, kNone},
        {86, C::Summer, G::Dry, Is(40), 0x800, Is(-1), Kept, Kept, kNone, kNone, kNone, kNone, true,
         kNone},
        // Trees by climate; none on a stream.
        {13, C::Summer, G::Dry, Kept, 0x4, Kept, In(8, 29), In(25, 36), Kept, Kept, Kept, Any,
         false, Kept, 17},
        {13, C::SummerOctober, G::Dry, Kept, 0x4, Kept, In(8, 29), In(25, 36), Kept, Kept, Kept,
         Any, false, Kept, 516},
        {13, C::WinterJanuary, G::Dry, Kept, 0x4, Kept, In(8, 29), In(25, 36), Kept, Kept, Kept,
         Any, false, Kept, 52},
        {13, C::WinterJune, G::Dry, Kept, 0x4, Kept, In(8, 29), In(25, 36), Kept, Kept, Kept, Any,
         false, Kept, 382},
        {13, C::Desert, G::Dry, Kept, 0x4, Kept, In(8, 29), In(25, 36), Kept, Kept, Kept, Any,
         false, Kept, 53},
        {13, C::Summer, G::Stream, Kept, kFlagsKept, Kept, Kept, Kept, Kept, Kept, Kept, Kept,
         false},
        {48, C::Summer, G::Dry, Kept, 0x4, Kept, In(5, 6), In(27, 30), Kept, Kept, Kept, Any, false,
         Kept, 262},
        {48, C::WinterJune, G::Dry, Kept, 0x4, Kept, In(5, 6), In(27, 30), Kept, Kept, Kept, Any,
         false, Kept, 263},
        {48, C::SummerOctober, G::Dry, Kept, 0x4, Kept, In(5, 6), In(27, 30), Kept, Kept, Kept, Any,
         false, Kept, 517},
        {48, C::Summer, G::Water, Kept, kFlagsKept, Kept, Kept, Kept, Kept, Kept, Kept, Kept,
         false},
        // Secondary road: a wooden bridge on wet ground, else a road that
        // clears obstacle height and density.
        {14, C::Summer, G::Dry, Kept, 0x40, Kept, Is(0), Is(0), Any, Kept, Kept, Kept, false},
        {14, C::Summer, G::Water, Kept, 0x900, Kept, Kept, Kept, Any, Kept, Kept, Kept, false},
        {14, C::Summer, G::Swamp10, Kept, 0x500, Kept, Kept, Kept, Any, Kept, Kept, Kept, false},
        {14, C::Summer, G::Swamp333, Kept, 0x500, Kept, Kept, Kept, Any, Kept, Kept, Kept, false},
        {14, C::WinterJanuary, G::ThickIce, Kept, 0x100, Kept, Kept, Kept, Any, Kept, Kept, Kept,
         false},
        {15, C::Summer, G::Dry, Kept, 0x80, Kept, Kept, Kept, Kept, Any, Kept, Kept, false},
        {15, C::Summer, G::Water, Kept, 0xA00, Kept, Kept, Kept, Kept, Any, Kept, Kept, false},
        {16, C::Summer, G::Dry, Kept, 0x8, Kept, Kept, Kept, Kept, Kept, Any, Kept, false},
        {59, C::Summer, G::Dry, Kept, 0x8000000, Kept, Is(0), Is(0), Any, Kept, Kept, Kept, false},
        {59, C::Summer, G::Water, Kept, 0x8000A00, Kept, Kept, Kept, Any, Kept, Kept, Kept, false},
        {60, C::Summer, G::Water, Kept, 0x10000800, Kept, Is(0), Is(0), Is(14250), Kept, Kept, Kept,
         false},
        {61, C::Summer, G::Dry, Kept, 0x10000000, Kept, Is(0), Is(0), Any, Kept, Kept, Kept, false},
        {61, C::Summer, G::Water, Kept, 0x8000900, Kept, Kept, Kept, Any, Kept, Kept, Kept, false},
        {55, C::Summer, G::Water, Kept, 0x20000, Kept, Kept, Kept, Kept, Kept, Any, Kept, false},
        // Beach: the stream and its flags survive it.
        {21, C::Summer, G::Dry, Is(466), 0x2, Is(0), Is(0), Is(0), kNone, kNone, kNone, kNone,
         false, kNone},
        {21, C::Summer, G::Stream, Is(466), 0x8, Is(0), Is(0), Is(0), kNone, kNone, Kept, kNone,
         false, kNone},
        // Wheat and crops: soft sand in an ordinary desert region; in a
        // listed region on a hill the tile stays and the flags word is 1.
        {22, C::Summer, G::Dry, Any, 0x1, Any, Any, Any, kNone, kNone, kNone, kNone, false, kNone},
        {22, C::Desert, G::Dry, Is(26), 0x80000, Any, Any, Any, kNone, kNone, kNone, kNone, false,
         kNone},
        {22, C::DesertListed, G::Hill25, Kept, 0x1, Kept, Kept, Kept, Kept, Kept, Kept, Kept,
         false},
        {28, C::WinterJanuary, G::Dry, Any, 0x1, Any, Any, Any, kNone, kNone, kNone, kNone, false,
         kNone},
        {28, C::Desert, G::Dry, Is(26), 0x80000, Any, Any, Any, kNone, kNone, kNone, kNone, false,
         kNone},
        // Fixed fields: obstacle 0 and the height rounded down to its level.
        {51, C::Summer, G::Hill25, Any, 0x1, Is(20), Is(0), Is(5), kNone, kNone, kNone, kNone,
         false, kNone},
        {62, C::Summer, G::Hill25, Any, 0x1, Is(20), Is(0), In(12, 16), kNone, kNone, kNone, kNone,
         false, kNone},
        {63, C::Summer, G::Dry, Is(317), 0x1, Is(0), Is(0), In(12, 16), kNone, kNone, kNone, kNone,
         false, kNone},
        {64, C::Summer, G::Dry, Is(31), 0x1, Is(0), Is(0), Is(5), kNone, kNone, kNone, kNone, false,
         kNone},
        {73, C::Summer, G::Dry, Is(415), 0x1, Is(0), Is(0), Is(5), kNone, kNone, kNone, kNone,
         false, kNone},
        {30, C::Summer, G::Hill25, Is(47), 0x1000000, Is(0), Is(0), Is(0), kNone, kNone, kNone,
         kNone, false, kNone},
        // Hill levels 4..15 (code 32 + level).
        {36, C::Summer, G::Dry, Is(LevelRow(1, 4)), 0, Is(40), Is(0), Is(0), kNone, kNone, kNone,
         kNone, false, kNone},
        {40, C::WinterJanuary, G::Water, Is(LevelRow(18, 8)), 0, Is(80), Is(0), Is(0), kNone, kNone,
         kNone, kNone, false, kNone},
        {47, C::Desert, G::Dry, Is(LevelRow(36, 15)), 0, Is(150), Is(0), Is(0), kNone, kNone, kNone,
         kNone, false, kNone},
        // Thick ice only in January and February of a winter map; elsewhere
        // it only takes the objects off.
        {74, C::WinterJanuary, G::Stream, Is(431), 0, Is(-2), Is(0), Is(0), kNone, kNone, Kept,
         kNone, true, kNone},
        {74, C::WinterJune, G::Dry, Kept, kFlagsKept, Kept, Kept, Kept, Kept, Kept, Kept, Kept,
         true},
        {74, C::Summer, G::Dry, Kept, kFlagsKept, Kept, Kept, Kept, Kept, Kept, Kept, Kept, true},
    };
    // The whole fixture is rebuilt for each row, so rows do not depend on their order and can be
    // added anywhere.
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " climate " << int(c.climate)
                                        << " ground " << int(c.ground));
        SetClimate(c.climate);
        // Set after the reset and to the same value for each row, so the paving tools do not
        // depend on what an earlier case left.
        gPavingType = 47;
        PrepareHex(c.ground);
        // Must be read after PrepareHex and before the tool, as the Kept columns are measured
        // against it.
        const HexState before = StateOfFixture();
        SetHexTerrain(kX, kY, int16_t(c.tool));
        const HexState now = StateOfFixture();
        Check("type", c.type, before.type, now.type);
        // The sentinel needs its own branch: cast to uint32_t it would become 0xFFFFFFFF and be
        // compared as a real flags word.
        if (c.flags == kFlagsKept)
            EXPECT_EQ(now.flags, before.flags);
        else
            EXPECT_EQ(now.flags, uint32_t(c.flags));
        Check("height", c.height, before.height, now.height);
        Check("obstacle height", c.obstacle, before.obstacle, now.obstacle);
        Check("density", c.density, before.density, now.density);
        Check("road", c.road, before.road, now.road);
        Check("paved", c.paved, before.paved, now.paved);
        Check("river", c.river, before.river, now.river);
        Check("field", c.field, before.field, now.field);
        Check("smoke", c.smoke, before.smoke, now.smoke);
        // The fixture starts with level 2, so zero here shows that the tool cleared it. The level
        // is not checked when the sprite is kept.
        if (!c.smoke.kept) {
            EXPECT_EQ(now.smokeLevel, 0);
        }
        if (c.vegetationType >= 0) {
            // A tile number is set * 250 + index, so the division gives the set. The index is left
            // open because the tool may pick among several pictures of one set.
            EXPECT_EQ(now.field / 250, TerrainTypeOf(c.vegetationType).tileSet);
        }
        // Objects 5 and 1100 must keep their place in every case; only 2000 and 5221 may go, and
        // an object off the map has x = -1. The unary plus passes a copy of the value, so
        // EXPECT_EQ binds no reference to the record's member.
        for (int o : kObjects) {
            const bool cleared = c.objectsOff && (o == 2000 || o == 5221);
            EXPECT_EQ(+gLoc[o].x, cleared ? -1 : kX) << "object " << o;
        }
    }
    ClearBattleState();
}

// The tools that hand the hex to one builder do exactly what that builder
// does, draw for draw.
TEST(TerrainTools, BuilderToolsCallTheirBuilder) {
    // The lambdas capture nothing and so convert to plain function pointers; they bind the cover
    // type, 153 for tool 49 and 214 for tool 50, that the two-argument signature has no room for.
    struct Case {
        int tool;
        void (*build)(int, int);
    } cases[] = {
        {19, BuildHighGrassHex},
        {49, [](int x, int y) { BuildWinterCoverHex(x, y, 153); }},
        {50, [](int x, int y) { BuildWinterCoverHex(x, y, 214); }},
        {52, BuildImpassableHex},
        {53, BuildMudHex},
        {57, BuildVolcanicSandHex},
        {58, BuildHighGrassHex},
        {67, BuildRedSandHex},
        {68, BuildGreySandHex},
        {77, BuildContourClearHex},
        {78, BuildBareEarthHex},
        {79, BuildBeachSandHex},
        {80, BuildBrickCobblesHex},
        {81, BuildStoneCobblesHex},
        {82, BuildShortGrassHex},
        {83, BuildLongGrassHex},
        {84, BuildForestFloorHex},
        {85, BuildRedEarthHex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool);
        SetClimate(Climate::Summer);
        PrepareHex(Ground::Hill25);
        // Guards against an empty success: if tool and builder both did nothing, their images
        // would be equal too.
        const std::vector<uint8_t> untouched = MapTablesImage();
        // Seeded after the fixture is laid, so random draws made during the setup cannot shift
        // those of the tool. The second run seeds at the same point.
        SetRandomSeed(11);
        SetHexTerrain(kX, kY, int16_t(c.tool));
        const std::vector<uint8_t> byTool = MapTablesImage();
        // The builder must start from the same map as the tool did, not from the tool's result, or
        // the two images could not be compared.
        SetClimate(Climate::Summer);
        PrepareHex(Ground::Hill25);
        SetRandomSeed(11);
        c.build(kX, kY);
        EXPECT_NE(byTool, untouched);
        EXPECT_EQ(byTool, MapTablesImage());
    }
    ClearBattleState();
}

TEST(TerrainTools, SpecialBuildingToolsFollowTheKindSetting) {
    for (int tool = 31; tool <= 34; ++tool) {
        // Kinds 0 to 3 are buildings; -1 and 4 lie just outside at either end and must give grass.
        for (int kind = -1; kind <= 4; ++kind) {
            SCOPED_TRACE(testing::Message() << "tool " << tool << " kind " << kind);
            SetClimate(Climate::Summer);
            PrepareHex(Ground::Dry);
            gSpecialBuildingKind = int16_t(kind);
            // The special buildings are placed whole, as on the map edit screen.
            gBuildingPlacerMode = 2;
            SetHexTerrain(kX, kY, int16_t(tool));
            // Put back before the checks, so the mode does not reach the setup of the next round.
            gBuildingPlacerMode = 0;
            const bool building = kind >= 0 && kind <= 3;
            // A stone building's footprint covers some of the 4 x 3 block
            // from the anchor (not always the anchor itself).
            bool stone = false;
            // Looks at columns 9 to 13 of rows 12 to 14, which takes in one column to the left of
            // the anchor as well.
            for (int x = kX - 1; x <= kX + 3; ++x)
                for (int y = kY; y <= kY + 2; ++y)
                    stone = stone || (HexAt(x, y).flags & kHexStoneBuilding);
            // Tests both directions: a valid kind must leave stone somewhere in the block, and an
            // invalid one must leave none.
            EXPECT_EQ(stone, building);
            // Grass in place of a building: obstacle height 2.
            if (!building) {
                // The fixture had 3, so 2 also proves that the tool did paint something.
                EXPECT_EQ(+gBlock[kI].obstacleHeight, 2);
            }
        }
    }
    gSpecialBuildingKind = 0;
    ClearBattleState();
}

TEST(TerrainTools, CodesWithoutEffectAndTheBorderRingChangeNothing) {
    SetClimate(Climate::Summer);
    PrepareHex(Ground::Dry);
    const std::vector<uint8_t> map = MapTablesImage();
    std::vector<ObjectLocation> objects(gLoc, gLoc + kMaxObjects);
    // Negative codes, gaps between the tool codes and values above the last one, up to the largest
    // int16_t. The image is compared after each code, so the first failure names the culprit.
    for (int tool : {-1, 0, 1, 5, 6, 20, 25, 26, 27, 35, 75, 87, 255, 1000, 32767}) {
        SetHexTerrain(kX, kY, int16_t(tool));
        EXPECT_EQ(MapTablesImage(), map) << "tool " << tool;
    }
    const int w = gMaxX, h = gMaxY;
    // With a 40 x 40 map the first four hexes lie on the outer ring, at row or column 0 or 39, and
    // the last three lie off the map altogether.
    const int ring[][2] = {{0, 5}, {w - 1, 5}, {5, 0}, {5, h - 1}, {-1, 5}, {5, 200}, {w, h}};
    // Runs through the full range of codes, including those that take objects off or lay
    // buildings. The maps are compared once at the end, so a failure here does not tell which tool
    // caused it.
    for (int tool = kFirstToolCode; tool <= kLastToolCode; ++tool)
        for (const auto& hex : ring)
            SetHexTerrain(int16_t(hex[0]), int16_t(hex[1]), int16_t(tool));
    EXPECT_EQ(MapTablesImage(), map);
    // Compares the object table byte by byte and covers both halves of the test, as the copy was
    // made before the first tool ran.
    EXPECT_EQ(std::memcmp(objects.data(), gLoc, sizeof gLoc), 0);
    ClearBattleState();
}

TEST(TerrainTools, TrenchAllowanceOfTheSideGivingOrders) {
    constexpr int kA = kX, kB = kX + 3;
    // The count drops only when a trench is really laid. With an allowance of 2 and hexes A, A it
    // goes from 2 to 1 on the first paint and stays at 1 on the second; with 1 and A, B it reaches
    // 0 at A, so B stays bare.
    struct Case {
        const char* what;
        uint8_t editor;
        int16_t allowance;
        int hexes[3]; // columns of row kY painted in turn, 0 for none
        int16_t left;
        bool laidA, laidB;
    } cases[] = {
        {"one allowed: the second hex is refused", 0, 1, {kA, kB, 0}, 0, true, false},
        {"again on a trench hex costs nothing", 0, 2, {kA, kA, 0}, 1, true, false},
        {"nothing allowed", 0, 0, {kA, 0, 0}, 0, false, false},
        {"a negative count never runs out", 0, -1, {kA, kB, 0}, -1, true, true},
        {"the scenario editor has no allowance", 1, 0, {kA, kB, 0}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClimate(Climate::Summer);
        gEditorMode = c.editor;
        gOrdersSide = 1;
        // The other side gets a count of its own, which must still be 50 afterwards: the cost may
        // fall only on the side named by gOrdersSide.
        gMineBuy2[0] = 50;
        gMineBuy2[1] = c.allowance;
        // Painted from left to right, since an earlier hex can use up the allowance that a later
        // one needs.
        for (int x : c.hexes)
            if (x) SetHexTerrain(int16_t(x), kY, kToolTrench);
        EXPECT_EQ(gMineBuy2[1], c.left);
        EXPECT_EQ(gMineBuy2[0], 50);
        // The hexes are bare after the reset, so the whole flags word is compared: either the
        // trench bit alone or nothing.
        EXPECT_EQ(+gBlock[kA * kMapMaxY + kY].flags, c.laidA ? 0x100000u : 0u);
        EXPECT_EQ(+gBlock[kB * kMapMaxY + kY].flags, c.laidB ? 0x100000u : 0u);
    }
    gEditorMode = 0;
    gOrdersSide = 0;
    ClearBattleState();
}

// A slot counts as used when its first byte is not zero, so one letter is enough to fill it. Slot
// 0 is left unfilled and the search must still report -1.
TEST(TerrainTools, MapTextWithEveryTextSlotInUseDoesNothing) {
    SetClimate(Climate::Summer);
    for (int s = 1; s < kMapTextSlots; ++s)
        gMapText[s * kMapTextSlotSize] = 'A';
    EXPECT_EQ(FirstFreeMapTextSlot(), -1);
    std::vector<uint8_t> text(gMapText, gMapText + kMapTextSize);
    SetHexTerrain(kX, kY, kToolMapText);
    EXPECT_EQ(+gBlock[kI].mapText, 0);
    EXPECT_EQ(std::memcmp(text.data(), gMapText, kMapTextSize), 0);
    // Ending the text at its first byte frees the slot. It is then the only free one, so the
    // search has to pass over slots 1 to 6 to find it.
    gMapText[7 * kMapTextSlotSize] = 0;
    EXPECT_EQ(FirstFreeMapTextSlot(), 7);
    ClearBattleState();
}

TEST(TerrainTools, FillCoversTheHexesCloserThanTheRadius) {
    // The comparison is strict: radius 0 fills nothing, radius 1 the centre alone, and radius 3
    // the distances 0 to 2, which makes 1 + 6 + 12 = 19 hexes. A negative radius fills all inner
    // hexes, tried with -1 and with the smallest int16_t.
    struct Case {
        int16_t radius;
        int distanceBelow; // hexes nearer than this are water; INT_MAX every inner hex
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {-1, INT_MAX}, {-32768, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        SetClimate(Climate::Summer);
        FillAreaWithTool(kX, kY, 12, c.radius);
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y) {
                // The outer ring stays dry even when the whole map is filled, leaving 38 x 38
                // hexes of the 40 x 40.
                const bool inner = x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
                const bool inside = inner && HexDistance(kX, kY, x, y) < int64_t(c.distanceBelow);
                // ASSERT stops at the first wrong hex, where EXPECT could report up to 1600 of
                // them.
                ASSERT_EQ(gBlock[x * kMapMaxY + y].flags == kHexWater, inside) << x << "," << y;
            }
    }
    ClearBattleState();
}

} // namespace

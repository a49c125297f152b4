/*
 * Places, paves and removes buildings on small maps and compares the map layers with the expected
 * values. A test sets the placer's mode and the locked house type, prepares the ground, calls the
 * rule for one hex and reads the layers back. In gPaved a tile is its set times 250 plus its
 * number, -1 is an empty hex and -2 one covered by a neighbour's building. Mode and lock are
 * globals that PlaceBuilding reads, so they must be set before the call, and a lock is taken off
 * again afterwards.
 */
#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/terraintypes.h"

namespace {

using Buildings = MapGenTest;

// The layers are stored column by column with a stride of kMapMaxY, whatever size the current map
// has. The hex below is therefore the next entry, and the hex to the right is kMapMaxY entries on.
int BuildingsIndex(int x, int y) {
    return x * kMapMaxY + y;
}

// Masking with both materials and comparing with one flag also proves that the other material is
// not set.
constexpr uint32_t kBuildingsBuilding = kHexStoneBuilding | kHexWoodenBuilding;

// A single-hex house: its number decides stone or wood, the season and the
// desert switch its tile set.
TEST_F(Buildings, HouseNumberDecidesStoneOrWoodAndTheSeasonItsSet) {
    // The first draw is scripted: n is its range and drawn its result. Stone houses use the drawn
    // number as it is, 0 to 29; wooden ones add 30, so a draw of 69 out of 70 gives number 99.
    struct Case {
        int kind, n, drawn, season, desertBuildings;
        int number, set;
        uint32_t flag;
        int terrain, nameKind;
    };
    // Season 0 takes set 25 and seasons 1 and 2 take set 29, unless the desert switch is on: the
    // fifth row gets set 25 in season 1.
    const Case cases[] = {
        {kHouseStone, 30, 29, 1, 0, 29, 29, kHexStoneBuilding, 46, 0},
        {kHouseWooden, 70, 0, 1, 0, 30, 29, kHexWoodenBuilding, 45, 0},
        {kHouseStone, 30, 29, 0, 0, 29, 25, kHexStoneBuilding, 46, 1},
        {kHouseWooden, 70, 0, 0, 0, 30, 25, kHexWoodenBuilding, 45, 2},
        {kHouseWooden, 70, 69, 1, 1, 99, 25, kHexWoodenBuilding, 45, 2},
        {kHouseStone, 30, 0, 2, 0, 0, 29, kHexStoneBuilding, 46, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " season " << c.season
                                        << " desert buildings " << c.desertBuildings);
        ResetGeneratorState(20, 20, c.season);
        gDesertBuildings = int16_t(c.desertBuildings);
        // A height already on the hex shows that the house adds to it: 3 from here, 3 - 1 from the
        // draws and a fixed 10 make 15.
        MutableHex(6, 6).obstacleHeight = 3;
        {
            // The house number, then the obstacle's spread: + 3 - 1.
            const LeadingDraws draws({{c.n, c.drawn}, {4, 3}, {4, 1}});
            PlaceBuilding(6, 6, c.kind);
        }
        const int i = BuildingsIndex(6, 6);
        // For the first row this is 29 * 250 + 29 = 7279.
        EXPECT_EQ(gPaved[i], c.set * 250 + c.number);
        EXPECT_EQ(gBlock[i].flags & kBuildingsBuilding, c.flag);
        EXPECT_EQ(gTerId[i], c.terrain);
        EXPECT_EQ(+gBlock[i].obstacleHeight, 3 + 3 - 1 + 10);
        EXPECT_EQ(+gBlock[i].density, 100);
        EXPECT_EQ(gLastHouseType, c.number);
        // In these rows a house of set 29 reads as kind 0, while one of set 25 reads as 1 when
        // stone and 2 when wooden.
        EXPECT_EQ(BuildingKindAt(6, 6), c.nameKind);
        // The switch is a global, so the desert row must not leave it on for what runs next.
        gDesertBuildings = 0;
    }
}

enum class BuildingsGround { kPlain, kStream, kRailway, kRoad, kWater, kRough, kIce, kMud, kField };

// Puts one obstacle on a hex of a freshly reset map. Streams and fields live in layers of their
// own, railways and roads are flags added to those present, and the remaining kinds replace the
// terrain id.
void PrepareGround(int x, int y, BuildingsGround ground) {
    const int i = BuildingsIndex(x, y);
    switch (ground) {
    case BuildingsGround::kPlain:
        break;
    case BuildingsGround::kStream:
        gRiver[i] = 133;
        break;
    case BuildingsGround::kRailway:
        MutableHex(x, y).flags |= kHexRailway;
        break;
    case BuildingsGround::kRoad:
        MutableHex(x, y).flags |= kHexSecondaryRoad;
        break;
    case BuildingsGround::kWater:
        gTerId[i] = kTerrainWater;
        break;
    case BuildingsGround::kRough:
        // Lies between 5 and 25, both of which IsRoughTerrainType accepts in the last test.
        gTerId[i] = 6;
        break;
    case BuildingsGround::kIce:
        gTerId[i] = 431;
        break;
    case BuildingsGround::kMud:
        // One of the ids for which IsMudPaddyOrImpassable is true in the last test.
        gTerId[i] = 264;
        break;
    case BuildingsGround::kField:
        gField[i] = 100;
        break;
    }
}

// True for either material, and for a hex that a larger building merely covers as well as for its
// anchor.
bool HasBuildingAt(int x, int y) {
    return HexAt(x, y).flags & kBuildingsBuilding;
}

// The site tests of the anchor hex in the placer's three modes.
TEST_F(Buildings, SiteTestsOfTheAnchorByMode) {
    struct Case {
        BuildingsGround ground;
        int kind;
        bool placed[3]; // in modes 0, 1, 2
    };
    // In these rows modes 0 and 1 agree and accept plain ground alone, while mode 2 builds over
    // everything but a railway.
    const Case cases[] = {
        {BuildingsGround::kPlain, kHouseWooden, {true, true, true}},
        {BuildingsGround::kStream, kHouseWooden, {false, false, true}},
        {BuildingsGround::kRailway, kHouseWooden, {false, false, false}},
        {BuildingsGround::kRailway, kBuildingStone, {false, false, false}},
        {BuildingsGround::kRoad, kHouseWooden, {false, false, true}},
        {BuildingsGround::kWater, kHouseWooden, {false, false, true}},
        {BuildingsGround::kIce, kHouseStone, {false, false, true}},
        {BuildingsGround::kRough, kHouseWooden, {false, false, true}},
        {BuildingsGround::kMud, kBuildingWooden, {false, false, true}},
        {BuildingsGround::kField, kBuildingStone, {false, false, true}},
        {BuildingsGround::kPlain, kBuildingFactory, {true, true, true}},
    };
    for (const Case& c : cases)
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(testing::Message()
                         << "ground " << int(c.ground) << " kind " << c.kind << " mode " << mode);
            // The reset belongs inside the mode loop: a building placed in one mode would
            // otherwise still stand when the next mode is tried.
            ResetGeneratorState(20, 20);
            gBuildingPlacerMode = int16_t(mode);
            PrepareGround(5, 5, c.ground);
            PlaceBuilding(5, 5, c.kind);
            // A tile number is never negative, so 0 or more means that the anchor was built on,
            // and -1 that the site was refused.
            EXPECT_EQ(gPaved[BuildingsIndex(5, 5)] >= 0, c.placed[mode]);
        }
}

// A multi-hex building's block must stay off the hexes before every tenth
// column and row and away from a railway, except that mode 2 only heeds the
// railway.
TEST_F(Buildings, MultiHexBlockTests) {
    struct Case {
        int x, y;
        int railX, railY; // -1: no railway
        int mode;
        bool placed;
    };
    // Moving the anchor from column 6 to 7 brings the block onto column 9, which modes 0 and 1
    // refuse. The railway test reaches further than that: from 5, 5 it still sees a railway at 9,
    // 9 but not at 10, 9, and it looks backwards too, as 3, 3 shows.
    const Case cases[] = {
        {6, 5, -1, -1, 0, true}, {7, 5, -1, -1, 0, false}, {7, 5, -1, -1, 1, false},
        {7, 5, -1, -1, 2, true}, {5, 7, -1, -1, 0, false}, {5, 5, 9, 9, 0, false},
        {5, 5, 9, 9, 2, false},  {5, 5, 10, 9, 0, true},   {5, 5, 3, 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " mode " << c.mode);
        ResetGeneratorState(30, 30);
        gBuildingPlacerMode = int16_t(c.mode);
        if (c.railX >= 0) MutableHex(c.railX, c.railY).flags |= kHexRailway;
        PlaceBuilding(c.x, c.y, kBuildingStone);
        EXPECT_EQ(gPaved[BuildingsIndex(c.x, c.y)] >= 0, c.placed);
    }
}

// Every house type placed on both row parities marks exactly the hexes the
// footprint pass gives its tile afterwards; each covered hex holds -2 or
// the tile, and the anchor's road is cleared.
TEST_F(Buildings, EveryHouseTypeMarksItsFootprint) {
    // Indexed by HouseCategory. Category 1 is requested through kBuildingAnyStone, which accepts
    // all categories but 2, so the locked type fits the kind asked for.
    const int kindOfCategory[7] = {kBuildingGovernment,   kBuildingAnyStone, kBuildingWooden,
                                   kBuildingStone,        kBuildingFactory,  kBuildingAirfield,
                                   kBuildingMiscellaneous};
    for (int type = 0; type < kHouseTypes; ++type)
        for (int y : {4, 5}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " row " << y);
            ResetGeneratorState(30, 30);
            // Mode 0 would clear the lock, and the type under test would then be left to chance.
            gBuildingPlacerMode = 1;
            gLockedHouseType = int16_t(type);
            PlaceBuilding(4, y, kindOfCategory[HouseCategory(type)]);
            // Unlocked before the ASSERT below, which leaves the test at once when it fails and
            // would otherwise leave the lock set.
            gLockedHouseType = -1;
            const int tile = gPaved[BuildingsIndex(4, y)];
            // Types 0 to 8 are numbers 0 to 8 of set 26; later types count from 0 again in set 27,
            // so type 12 is 27 * 250 + 3 = 6753.
            ASSERT_EQ(tile, type < 9 ? 26 * 250 + type : 27 * 250 + type - 9);
            // What the placer marked, kept before the footprint pass runs so that the two can be
            // compared. Three rows from the anchor's row down are looked at, over the full width
            // of the layers.
            uint32_t placed[kMapMaxX][3];
            for (int x = 0; x < kMapMaxX; ++x)
                for (int r = 0; r < 3; ++r) {
                    placed[x][r] = HexAt(x, y + r).flags & kBuildingsBuilding;
                    if (placed[x][r]) {
                        EXPECT_TRUE(gPaved[BuildingsIndex(x, y + r)] == -2 || (x == 4 && r == 0))
                            << x << ", " << y + r;
                    }
                }
            // Must leave the building flags exactly as the placer set them, neither adding a hex
            // nor dropping one.
            ApplyBuildingFootprints();
            int covered = 0;
            for (int x = 0; x < kMapMaxX; ++x)
                for (int r = 0; r < 3; ++r) {
                    EXPECT_EQ(HexAt(x, y + r).flags & kBuildingsBuilding, placed[x][r])
                        << x << ", " << y + r;
                    covered += placed[x][r] != 0;
                }
            int cells = 0;
            for (int cell = 0; cell < 12; ++cell)
                cells += FootprintCell(type, cell);
            // The comparison above would also hold if placer and pass missed the same hex;
            // counting against the footprint table rules that out.
            EXPECT_EQ(covered, cells);
        }
}

// A footprint reaching past the last column and row is cut at the map edge.
TEST_F(Buildings, FootprintBeyondTheMapIsCut) {
    ResetGeneratorState(20, 20);
    // The anchor at 18, 18 is too close to column and row 19 for modes 0 and 1. Mode 2 skips that
    // test and keeps the lock.
    gBuildingPlacerMode = 2;
    gLockedHouseType = 37; // four hexes wide in its first row
    PlaceBuilding(18, 18, kBuildingFactory);
    gLockedHouseType = -1;
    EXPECT_GE(gPaved[BuildingsIndex(18, 18)], 0);
    // The layers are larger than the 20 by 20 map, so a write past its edge would land in valid
    // memory unnoticed. The scan therefore covers all entries outside the map.
    for (int x = 0; x < kMapMaxX; ++x)
        for (int y = 0; y < kMapMaxY; ++y)
            if (x >= 20 || y >= 20) {
                ASSERT_EQ(+HexAt(x, y).flags, 0u) << x << ", " << y;
                ASSERT_EQ(gPaved[BuildingsIndex(x, y)], -1) << x << ", " << y;
                ASSERT_EQ(+gBlock[BuildingsIndex(x, y)].density, 0) << x << ", " << y;
            }
    // The neighbour just inside the edge is still built on, so the building is cut and not reduced
    // to its anchor.
    EXPECT_TRUE(HasBuildingAt(19, 18));
}

// A locked multi-hex type is used only where it fits the kind asked for; a
// locked house number stands for every single-hex house.
TEST_F(Buildings, ALockedTypeServesItsKinds) {
    struct Case {
        int locked, kind;
        bool lockUsed;
    };
    // The house rows show that a lock overrides the split into stone and wood: number 12 serves
    // kHouseWooden, although unlocked wooden houses start at 30.
    const Case cases[] = {
        {20, kBuildingWooden, false},    {5, kBuildingWooden, true},
        {29, kBuildingGovernment, true}, {29, kBuildingFactory, false},
        {12, kBuildingAnyStone, true},   {40, kHouseStone, true},
        {12, kHouseStone, true},         {12, kHouseWooden, true},
        {77, kHouseWooden, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "locked " << c.locked << " kind " << c.kind);
        ResetGeneratorState(30, 30);
        gBuildingPlacerMode = 1;
        gLockedHouseType = int16_t(c.locked);
        PlaceBuilding(12, 12, c.kind);
        const int tile = gPaved[BuildingsIndex(12, 12)];
        ASSERT_GE(tile, 0);
        const int set = tile / 250, index = tile % 250;
        // Undoes the tile numbering: 6753 is number 3 of set 27 and so type 12. For a single house
        // the number itself is compared with the lock.
        const int used = set == 26 ? index : set == 27 ? index + 9 : index;
        EXPECT_EQ(used == c.locked, c.lockUsed);
        // When the lock does not fit, as type 20 for a wooden building, the type used instead must
        // still belong to the kind asked for. Categories apply to multi-hex types, so the house
        // kinds are left out.
        if (c.kind < kHouseByUrbanisation) {
            const int category = HouseCategory(used);
            EXPECT_TRUE(c.kind == kBuildingAnyStone     ? category != 2
                        : c.kind == kBuildingWooden     ? category == 2
                        : c.kind == kBuildingGovernment ? category == 0
                                                        : category == c.kind);
        }
        gLockedHouseType = -1;
    }
}

// The generator's mode clears a lock left by the map edit screen.
TEST_F(Buildings, TheGeneratorsModeClearsTheLock) {
    gBuildingPlacerMode = 0;
    gLockedHouseType = 3;
    PlaceBuilding(12, 12, kBuildingStone);
    EXPECT_EQ(gLockedHouseType, -1);
    // Reads the tile as one of set 27, whose number 0 is type 9.
    EXPECT_EQ(HouseCategory(gPaved[BuildingsIndex(12, 12)] % 250 + 9), 3);
}

// Water is left alone too, while a field is paved over. On arid ground the type becomes 450 in
// place of gPavingType, unless an urban battle is set.
TEST_F(Buildings, PavingSkipsStreamsRoadsAndRailways) {
    struct Case {
        BuildingsGround ground;
        uint8_t arid;
        uint8_t urbanBattle;
        int type; // -1: unchanged
    };
    const Case cases[] = {
        {BuildingsGround::kPlain, 0, 0, 483}, {BuildingsGround::kStream, 0, 0, -1},
        {BuildingsGround::kRoad, 0, 0, -1},   {BuildingsGround::kRailway, 0, 0, -1},
        {BuildingsGround::kPlain, 1, 0, 450}, {BuildingsGround::kPlain, 1, 1, 483},
        {BuildingsGround::kField, 0, 0, 483}, {BuildingsGround::kWater, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ground " << int(c.ground) << " arid " << +c.arid);
        ResetGeneratorState(20, 20);
        gPavingType = 483;
        gArid = c.arid;
        gUrbanBattle = c.urbanBattle;
        PrepareGround(7, 7, c.ground);
        // Height and trees give the paving something to remove; on a hex it skips, both must
        // survive.
        MutableHex(7, 7).height = 34;
        MutableHex(7, 7).flags |= kHexTrees;
        // Taken after the ground is prepared, so that a road or railway flag is part of what must
        // stay.
        const uint32_t flags = HexAt(7, 7).flags;
        const int terrain = gTerId[BuildingsIndex(7, 7)];
        PaveHex(7, 7);
        if (c.type < 0) {
            EXPECT_EQ(gTerId[BuildingsIndex(7, 7)], terrain);
            EXPECT_EQ(+HexAt(7, 7).flags, flags);
            EXPECT_EQ(+HexAt(7, 7).height, 34);
        } else {
            EXPECT_EQ(gTerId[BuildingsIndex(7, 7)], c.type);
            // The drawn tile must come from the tile set of the new terrain type, so that layer
            // and id agree.
            EXPECT_EQ(gTerrain[BuildingsIndex(7, 7)] / 250, TerrainTypeOf(c.type).tileSet);
            // An exact comparison: the paved flag replaces the trees and anything else the hex
            // had.
            EXPECT_EQ(+HexAt(7, 7).flags, kHexPavedGround);
            EXPECT_EQ(+HexAt(7, 7).height, 0);
        }
    }
}

TEST_F(Buildings, RemovingABuildingClearsOnlyBuildingHexes) {
    // A wooded hex without a building keeps everything.
    MutableHex(4, 4).flags = kHexTrees;
    // Height, road and paving values are set without a building flag, to show that the flag alone
    // decides whether a hex is cleared.
    MutableHex(4, 4).obstacleHeight = 12;
    gRoad[BuildingsIndex(4, 4)] = 7;
    gPaved[BuildingsIndex(4, 4)] = 9;
    RemoveBuildingAt(4, 4);
    EXPECT_EQ(+HexAt(4, 4).flags, uint32_t(kHexTrees));
    EXPECT_EQ(+HexAt(4, 4).obstacleHeight, 12);
    EXPECT_EQ(gRoad[BuildingsIndex(4, 4)], 7);
    EXPECT_EQ(gPaved[BuildingsIndex(4, 4)], 9);
    // A house goes with its tiles; other flags stay.
    PlaceBuilding(6, 6, kHouseWooden);
    // Added after the house, so the hex carries both flags and the removal has to pick out the
    // building's.
    MutableHex(6, 6).flags |= kHexFields;
    RemoveBuildingAt(6, 6);
    EXPECT_EQ(+HexAt(6, 6).flags, uint32_t(kHexFields));
    EXPECT_EQ(+HexAt(6, 6).obstacleHeight, 0);
    EXPECT_EQ(+HexAt(6, 6).density, 0);
    EXPECT_EQ(gPaved[BuildingsIndex(6, 6)], -1);
    EXPECT_EQ(gRoad[BuildingsIndex(6, 6)], -1);
}

TEST_F(Buildings, RoughAndMudFamiliesByTerrainId) {
    struct Case {
        int type;
        bool rough, mud;
    };
    // The rows sit on both sides of the limits: rough begins at 5 and stops after 25, 152 and 449,
    // and mud stops after 261 and 279. None of these ids belongs to both families.
    const Case cases[] = {
        {4, false, false},  {5, true, false},   {8, true, false},    {25, true, false},
        {26, false, false}, {69, true, false},  {152, true, false},  {153, false, false},
        {381, true, false}, {434, true, false}, {449, true, false},  {450, false, false},
        {230, false, true}, {261, false, true}, {262, false, false}, {263, false, false},
        {264, false, true}, {279, false, true}, {280, false, false}};
    for (const Case& c : cases) {
        gTerId[BuildingsIndex(3, 3)] = int16_t(c.type);
        EXPECT_EQ(IsRoughTerrainType(3, 3), c.rough) << c.type;
        EXPECT_EQ(IsMudPaddyOrImpassable(3, 3), c.mud) << c.type;
    }
}

} // namespace

// Impacts off their aim, bridges and buildings that fall, fires and craters.
#include "combat/rules/combatflags.h"
#include "combat/rules/smoke.h"
#include "combat/rules/terraindamage.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/random.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace {

using zrtest::DrawScript;

// Drives impacts mostly into the hex at column 20, row 20 and checks what they leave in the global
// map tables: hex flags, tiles, smoke, crater objects and the units standing there. Most tests run
// a table of cases that set the hex to a known state and script the exact draws the rule makes, so
// the order of draws is tested along with the outcome. Two tests use a seed instead and run many
// strikes, one comparing two ways of finding craters, the other counting how often a bridge falls.
constexpr int kDamageInfantry = 1, kDamageMediumTank = 13;
constexpr uint32_t kCrater = 0x2000, kRailway = 0x8000000;
constexpr int kHx = 20, kHy = 20;

int Slot(int x, int y) {
    return x * kMapMaxY + y;
}
HexRecord& Hex() {
    return gBlock[Slot(kHx, kHy)];
}

class TerrainDamageTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gScenario.turn = 0; // no messages or animations unless a case asks
        for (int16_t* layer : {gRoad, gPaved, gSmoke})
            for (int i = 0; i < kMapHexes; ++i)
                layer[i] = -1;
    }
    // The crater object on the test hex, -1 none.
    static int CraterObject() {
        // The search starts past the units, whose places sit at the low indexes of the same table,
        // so that a unit on the hex is not taken for a crater. Any decoration there counts,
        // whatever its sprite.
        for (int i = kDecorationBase; i < kMaxObjects; ++i)
            if (gLoc[i].x == kHx && gLoc[i].y == kHy) return i;
        return -1;
    }
};

TEST_F(TerrainDamageTest, ScatterStaysInTheMapTable) {
    struct Case {
        const char* what;
        int x, y, steps;
        std::initializer_list<zrtest::ScriptedDraw> draws;
        int outX, outY;
    };
    // Of the six directions 3 is west, 0 east and 4 north-west. Each step has its draw even when
    // the edge stops the move: from column 38 three steps east use three draws and end at 39. A
    // start off the map makes no draw at all.
    const Case cases[] = {
        {"no steps", 5, 5, 0, {}, 5, 5},
        {"three steps west past the edge", 1, 5, 3, {{6, 3}, {6, 3}, {6, 3}}, 1, 5},
        {"east past the last column", 38, 5, 3, {{6, 0}, {6, 0}, {6, 0}}, 39, 5},
        {"north-west past the top row", 5, 1, 2, {{6, 4}, {6, 4}}, 4, 0},
        {"an off-map start is left alone", -1, 5, 4, {}, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int x = c.x, y = c.y;
        DrawScript script(c.draws);
        ScatterHex(&x, &y, c.steps);
        EXPECT_EQ(x, c.outX);
        EXPECT_EQ(y, c.outY);
    }
}

// Repeated hits deepen a crater 0 -> 1 -> 2 or 3 -> 4 -> 5 and then it stays.
TEST_F(TerrainDamageTest, CraterStagesDeepenUnderRepeatedHits) {
    struct Case {
        int stageDraw;
        int sprites[4];
    };
    // The stage draw picks one of two rows of sprites: 1400, 1401, 1419 for a 1 and 1402, 1403,
    // 1420 for a 0. The last entry repeats because the deepest stage stays.
    for (const Case c : {Case{1, {1400, 1401, 1419, 1419}}, Case{0, {1402, 1403, 1420, 1420}}}) {
        SCOPED_TRACE(c.stageDraw);
        // Takes the crater of the case before off the map; left there, it would be found again in
        // place of the new one.
        if (const int o = CraterObject(); o >= 0) gLoc[o].x = gLoc[o].y = -1;
        Hex().flags = 0;
        {
            // Survives the escape roll, large crater (variant 1), stage draw.
            DrawScript script({{100, 50}, {2, 1}, {2, c.stageDraw}});
            CollapseBridgeOrCrater(kHx, kHy, 48);
        }
        const int o = CraterObject();
        ASSERT_GE(o, 0);
        EXPECT_EQ(+gLoc[o].sprite[0], c.sprites[0]);
        EXPECT_EQ(+gLoc[o].dir[0], 5) << "kind word of a crater";
        EXPECT_EQ(Hex().flags & kCrater, kCrater);
        for (int hit = 1; hit < 4; ++hit) {
            // A hit on an existing crater makes only the escape roll. Variant and stage are not
            // drawn again, and the sprite changes in the same object.
            DrawScript script({{100, 50}});
            CollapseBridgeOrCrater(kHx, kHy, 48);
            EXPECT_EQ(+gLoc[o].sprite[0], c.sprites[hit]) << "hit " << hit;
        }
    }
}

// Strikes of every size on a map of open ground, buildings, woods, roads,
// water and bridges, with decoration objects already standing about and free
// slots among them: inside a CraterIndexScope they leave the same crater
// objects, sprites and hex flags as the walk over every decoration object,
// a scope opened inside another sharing its index.
TEST_F(TerrainDamageTest, TheCraterIndexLeavesWhatTheWalkLeaves) {
    const uint32_t grounds[] = {0,
                                0,
                                kHexTrees,
                                kHexStoneBuilding,
                                kHexWoodenBuilding,
                                kHexPavedRoad,
                                kHexWater,
                                kHexWoodenBridge | kHexWater,
                                kHexStoneBridge | kHexWater};
    std::mt19937 rng(31);
    for (int x = 1; x < 39; ++x)
        for (int y = 1; y < 39; ++y)
            gBlock[Slot(x, y)].flags = grounds[rng() % std::size(grounds)];
    for (int i = kDecorationBase; i < kDecorationBase + 400; ++i)
        if (rng() % 3) {
            gLoc[i].x = int16_t(1 + rng() % 38);
            gLoc[i].y = int16_t(1 + rng() % 38);
        }
    std::vector<std::pair<int, int>> strikes;
    for (int n = 0; n < 600; ++n)
        strikes.push_back({int(1 + rng() % 38), int(1 + rng() % 38)});
    const std::vector<ObjectLocation> objects(std::begin(gLoc), std::end(gLoc));
    const std::vector<HexRecord> hexes(std::begin(gBlock), std::end(gBlock));
    const std::vector<int16_t> roads(std::begin(gRoad), std::end(gRoad));
    auto strike = [&](std::size_t from, std::size_t to) {
        // The size comes from the strike's number and runs from 6 to 100, so strike 300 has size
        // 21 whether the list is run in one go or in two parts.
        for (std::size_t n = from; n < to; ++n)
            CollapseBridgeOrCrater(strikes[n].first, strikes[n].second, 6 + int(n % 95));
    };
    SetRandomSeed(8);
    strike(0, strikes.size());
    const std::vector<ObjectLocation> walked(std::begin(gLoc), std::end(gLoc));
    const std::vector<HexRecord> walkedHexes(std::begin(gBlock), std::end(gBlock));
    std::copy(objects.begin(), objects.end(), gLoc);
    std::copy(hexes.begin(), hexes.end(), gBlock);
    std::copy(roads.begin(), roads.end(), gRoad);
    // Both runs start from the same seed. One draw more or less in either would shift the draws
    // after it, so the comparison covers the order of draws too.
    SetRandomSeed(8);
    {
        const CraterIndexScope outer;
        strike(0, 300);
        const CraterIndexScope inner;
        strike(300, strikes.size());
    }
    int differing = 0;
    for (int i = kDecorationBase; i < kMaxObjects; ++i)
        differing += gLoc[i].x != walked[size_t(i)].x || gLoc[i].y != walked[size_t(i)].y ||
                     gLoc[i].sprite[0] != walked[size_t(i)].sprite[0] ||
                     gLoc[i].side != walked[size_t(i)].side;
    for (int i = 0; i < kMapHexes; ++i)
        differing += gBlock[i].flags != walkedHexes[size_t(i)].flags;
    EXPECT_EQ(differing, 0);
    int craters = 0;
    // Guards against an empty success: the setup above filled only the first 400 slots, so more
    // than 20 in use past them shows that the strikes did make craters.
    for (int i = kDecorationBase + 400; i < kMaxObjects; ++i)
        craters += gLoc[i].x >= 0;
    EXPECT_GT(craters, 20);
}

TEST_F(TerrainDamageTest, SmallWarheadsWaterAndEscapesLeaveNoCrater) {
    struct Case {
        const char* what;
        uint32_t flags;
        int size;
        std::initializer_list<zrtest::ScriptedDraw> draws;
    };
    // The scripts show how far each hit gets. Size 5 draws nothing, size 6 escapes on 80, water
    // and streams stop after the escape roll, and the bridge holds on a 9 without a crater in its
    // place.
    const Case cases[] = {
        {"a warhead below 6", 0, 5, {}},
        {"the hex escapes", 0, 6, {{100, 80}}},
        {"water", kHexWater, 48, {{100, 50}}},
        {"a stream", kHexStream, 48, {{100, 50}}},
        {"a dry bridge that stands", kHexWoodenBridge, 48, {{100, 50}, {10, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hex().flags = c.flags;
        DrawScript script(c.draws);
        CollapseBridgeOrCrater(kHx, kHy, c.size);
        EXPECT_EQ(CraterObject(), -1);
        EXPECT_EQ(+Hex().flags, c.flags);
    }
}

TEST_F(TerrainDamageTest, WoodenBridgeCollapsesAboutOneHitInThirteen) {
    // The standard deviation of a count at 7.6 % in 10000 is roughly 26, so the tolerance of 90 is
    // over three times that.
    SetRandomSeed(21);
    int collapses = 0;
    for (int i = 0; i < 10000; ++i) {
        Hex().flags = kHexWoodenBridge | kHexStream;
        CollapseBridgeOrCrater(kHx, kHy, 6);
        if (!(Hex().flags & kHexWoodenBridge)) ++collapses;
    }
    // 19 in 100 fail the escape roll, then 4 in 10 break: 7.6 %.
    EXPECT_NEAR(collapses, 760, 90);
    EXPECT_EQ(CraterObject(), -1) << "a bridge hex is not cratered";
}

TEST_F(TerrainDamageTest, FallenBridgesShowBrokenTilesAndTheGroundBelow) {
    struct Case {
        const char* what;
        uint32_t flags;
        int terrainId, size;
        std::initializer_list<zrtest::ScriptedDraw> draws;
        int road, paved; // tiles before
        int roadAfter, pavedAfter;
        uint32_t flagsAfter;
    };
    // Wooden tiles strictly between w and w + 4 break by adding 6: w + 1 becomes w + 7, while w
    // and w + 4 themselves stay. Stone adds 6 in the road layer, s + 1 to s + 7, but 8 in the
    // paved one, m + 1 to m + 9.
    const int w = TileOfSet24(973), s = TileOfSet24(1025), m = TileOfSet24(1029);
    const int r = 8250;
    // A wooden bridge breaks on a second draw below 4. A railway bridge changes its road tile
    // only, so the paved w + 1 stays. Terrain 40 turns the hex to water though no water flag was
    // set. Size 7 against stone ends after the escape roll, while 8 goes on to a second draw.
    const Case cases[] = {
        {"wooden over a stream",
         kHexWoodenBridge | kHexStream,
         0,
         6,
         {{100, 90}, {10, 3}},
         w + 1,
         w + 3,
         w + 7,
         w + 9,
         kHexStream},
        {"wooden, tile at the bound stays",
         kHexWoodenBridge | kHexSwamp,
         0,
         6,
         {{100, 90}, {10, 0}},
         w,
         w + 4,
         w,
         w + 4,
         kHexSwamp},
        {"wooden over terrain 40 becomes water",
         kHexWoodenBridge,
         40,
         6,
         {{100, 90}, {10, 0}},
         w + 2,
         -1,
         w + 8,
         -1,
         kHexWater},
        {"railway bridge",
         kHexWoodenBridge | kRailway | kHexWater,
         0,
         6,
         {{100, 90}, {10, 0}},
         w + r + 1,
         w + 1,
         w + r + 7,
         w + 1,
         kHexWater},
        {"wooden holds on a 4",
         kHexWoodenBridge | kHexWater,
         0,
         6,
         {{100, 90}, {10, 4}},
         w + 1,
         -1,
         w + 1,
         -1,
         kHexWoodenBridge | kHexWater},
        {"stone needs more than 7",
         kHexStoneBridge | kHexWater,
         0,
         7,
         {{100, 90}},
         s + 1,
         -1,
         s + 1,
         -1,
         kHexStoneBridge | kHexWater},
        {"stone over water",
         kHexStoneBridge | kHexWater,
         0,
         8,
         {{100, 90}, {10, 1}},
         s + 1,
         m + 1,
         s + 7,
         m + 9,
         kHexWater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hex().flags = c.flags;
        gTerId[Slot(kHx, kHy)] = int16_t(c.terrainId);
        gRoad[Slot(kHx, kHy)] = int16_t(c.road);
        gPaved[Slot(kHx, kHy)] = int16_t(c.paved);
        DrawScript script(c.draws);
        CollapseBridgeOrCrater(kHx, kHy, c.size);
        EXPECT_EQ(gRoad[Slot(kHx, kHy)], c.roadAfter);
        EXPECT_EQ(gPaved[Slot(kHx, kHy)], c.pavedAfter);
        EXPECT_EQ(+Hex().flags, c.flagsAfter);
    }
}

TEST_F(TerrainDamageTest, EveryUnitOnAFallingBridgeIsLostUnitZeroIncluded) {
    const int first = Unit(0, kDamageMediumTank, kHx, kHy);
    const int second = Unit(1, kDamageInfantry, kHx, kHy);
    const int beside = Unit(1, kDamageInfantry, kHx + 1, kHy);
    ASSERT_EQ(first, 0);
    // The fixture's turn 0 keeps messages off; a later turn is needed for the text looked for at
    // the end.
    gScenario.turn = 3;
    Hex().flags = kHexWoodenBridge | kHexWater;
    {
        DrawScript script({{100, 90}, {10, 0}});
        CollapseBridgeOrCrater(kHx, kHy, 6);
    }
    for (int u : {first, second}) {
        EXPECT_EQ(+gUnit[u].status, kStatusDestroyed) << u;
        EXPECT_EQ(+gLoc[u].x, -1) << u;
    }
    EXPECT_NE(+gUnit[beside].status, kStatusDestroyed);
    EXPECT_TRUE(Printed("Destroyed ****"));
}

TEST_F(TerrainDamageTest, FlameSetsTheHexBurningAndNeverCraters) {
    const int flamer = Weapon(5, 8, 20, 2, 30);
    Hex().flags = kHexTrees | kHexStoneBuilding;
    {
        // One draw is all a flame weapon makes: no escape roll follows, though its warhead of 30
        // is well above the least size for a crater. The 4 drawn ends as tile 24 of the smoke set.
        DrawScript script({{10, 4}});
        ApplyShellToTerrain(kHx, kHy, flamer, true);
    }
    EXPECT_EQ(+Hex().smoke, kSmokeFireLevel);
    EXPECT_EQ(gSmoke[Slot(kHx, kHy)], kSmokeTileSet * 250 + 24);
    EXPECT_EQ(+Hex().flags, kHexTrees | kHexStoneBuilding);
    EXPECT_EQ(CraterObject(), -1);
}

TEST_F(TerrainDamageTest, NothingChangesWhileABombardmentIsActiveOrOffTheMap) {
    const int shell = Weapon(6, 10, 20, 30, 40);
    for (int what : {shell, kFireImpact, kAirImpact}) {
        SCOPED_TRACE(what);
        Hex().flags = kHexStoneBuilding | kHexWoodenBridge;
        gBombardmentActive = 1;
        {
            DrawScript script({});
            ApplyShellToTerrain(kHx, kHy, what, true);
            // Cleared here so that the calls below are turned away for their own reasons: column
            // 0, then 500 and -1 in place of the weapon. None of them may use a draw.
            gBombardmentActive = 0;
            ApplyShellToTerrain(0, kHy, what, true);
            ApplyShellToTerrain(kHx, kHy, 500, true);
            ApplyShellToTerrain(kHx, kHy, -1, true);
        }
        EXPECT_EQ(+Hex().smoke, 0);
        EXPECT_EQ(+Hex().flags, kHexStoneBuilding | kHexWoodenBridge);
    }
}

TEST_F(TerrainDamageTest, ImpactsBurnOrBringDownBuildings) {
    const int shell = Weapon(6, 10, 20, 30, 40);
    // Tile 7 of set 3, a tile number being the set times 250 plus the index. It is laid in the
    // paved layer, and a falling building brings it into the road layer.
    const int tile = 3 * 250 + 7;
    struct Case {
        const char* what;
        uint32_t flags;
        std::initializer_list<zrtest::ScriptedDraw> draws;
        int smoke;
        uint32_t flagsAfter;
        int roadAfter;
    };
    // Woods burn on 39 and not on 40, and the stone building likewise stands on 40. A paved road
    // ends the impact before any draw, even with trees on the hex.
    const Case cases[] = {
        {"a road stops an impact", kHexPavedRoad | kHexTrees, {}, 0, kHexPavedRoad | kHexTrees, -1},
        {"woods catch fire", kHexTrees, {{150, 39}, {36, 5}}, kSmokeFireLevel, kHexTrees, -1},
        {"woods that do not burn", kHexTrees, {{150, 40}}, 0, kHexTrees, -1},
        // No fire (190 for stone), the stone building falls: smoke 40, then
        // the rubble: escape roll, variant draw, rubble sprite draw.
        {"a stone building falls into rubble",
         kHexStoneBuilding,
         {{190, 189}, {150, 0}, {10, 2}, {100, 50}, {2, 1}, {99, 10}},
         40,
         kHexRough | kCrater,
         tile},
        {"a stone building that stands",
         kHexStoneBuilding,
         {{190, 189}, {150, 40}},
         0,
         kHexStoneBuilding,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (const int o = CraterObject(); o >= 0) gLoc[o].x = gLoc[o].y = -1;
        Hex().flags = c.flags;
        Hex().smoke = 0;
        gPaved[Slot(kHx, kHy)] = int16_t(tile);
        gRoad[Slot(kHx, kHy)] = -1;
        {
            DrawScript script(c.draws);
            ApplyShellToTerrain(kHx, kHy, shell, false);
        }
        EXPECT_EQ(+Hex().smoke, c.smoke);
        EXPECT_EQ(+Hex().flags, c.flagsAfter);
        EXPECT_EQ(gRoad[Slot(kHx, kHy)], c.roadAfter);
    }
}

TEST_F(TerrainDamageTest, BuildingCollapseNeverKillsTheLastMan) {
    struct Case {
        const char* what;
        int men, draw;
        int menAfter;
    };
    const Case cases[] = {
        {"three of five", 5, 3, 2},
        {"a lone man lives", 1, 3, 1},
        {"two men lose one", 2, 3, 1},
        {"none drawn", 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Unit(0, kDamageInfantry, kHx, kHy);
        gUnit[u].men = uint8_t(c.men);
        {
            // The draw has a bound of 4, one above the 3 passed in, so up to 3 men can be lost.
            // The loss is then cut to leave one: two men with a 3 drawn lose 1, and damage and
            // menLost grow by that 1, not by the 3.
            DrawScript script({{4, c.draw}});
            BuildingCollapseCasualties(kHx, kHy, 3);
        }
        EXPECT_EQ(+gUnit[u].men, c.menAfter);
        EXPECT_EQ(+gUnit[u].damage, c.men - c.menAfter);
        EXPECT_EQ(+gUnit[u].menLost, c.men - c.menAfter);
        // Frees the squad so that the next case has only its own unit in the hex; a second one
        // would call for a draw the script does not hold.
        gUnit[u].inUse = 0;
    }
    // A tank in the building is not buried.
    const int tank = Unit(0, kDamageMediumTank, kHx, kHy);
    DrawScript none({});
    BuildingCollapseCasualties(kHx, kHy, 3);
    EXPECT_EQ(+gUnit[tank].men, 5);
}

} // namespace

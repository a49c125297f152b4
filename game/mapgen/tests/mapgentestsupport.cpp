/*
 * Puts the generator's globals into a known state, builds lakes the slow way for comparison,
 * copies the map tables into bytes and scripts random draws. ResetGeneratorState comes first in a
 * test, since the walks and passes read the size, levels and seed it sets. A LeadingDraws object
 * then stands between the rules and the generator: its constructor installs it, Below answers the
 * draws, and its destructor removes it and checks that the list was used up.
 */
#include "mapgen/tests/mapgentestsupport.h"

#include <cstring>
#include <utility>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mempool.h"
#include "platform/random.h"

void ResetGeneratorState(int width, int height, int season, uint32_t seed) {
    // The generator shows its cursor and messages through the platform.
    if (!zr::HasBackend()) zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    // The footprint pass takes its work grid from the pool, as in the game.
    if (!PoolExists()) PoolCreate(4 << 20);
    // Runs before the assignments below, so whatever it clears, the values set here are the ones
    // that stand.
    ClearBattleState();
    gMaxX = width;
    gMaxY = height;
    gScenario.season = uint8_t(season);
    gScenario.month = 6;
    gScenario.climate = 1;
    gScenario.location = 0;
    gScenario.mission[0] = gScenario.mission[1] = 1;
    gCamp = 0;
    gCampNum = 0;
    gEditorMode = 0;
    gWideRiver = gBeach = 0;
    gUrbanisation = -1;
    gUrbanisationOverride = -1;
    gClimateCode = 0;
    gWideRiverRequest = 0;
    gBeachRequest = 0;
    gRiverAlongEdge = 0;
    gRiverWidthPreset = -1;
    gSettlementOption = -1;
    gArid = gSavannah = gDeepWinter = 0;
    gRoughLevel = 0;
    gUrbanLevel = 0;
    gRiverRough = gRiverTrees = gRiverMarsh = gRiverMud = 0;
    gStreamsMarshLevel = 0;
    // The levels a region row loads: an earlier test's row lays no lakes,
    // marsh or railway on a map meant to be flat and empty.
    gFieldLevel = gMudLevel = gOrchardLevel = gLakeLevel = gMarshLevel = 0;
    gRoadCode = gTerrainModCode = 0;
    gRailwayChance = 0;
    gJungleMap = 0;
    gBaseGroundType = 1;
    gBuildingPlacerMode = 0;
    gLockedHouseType = gLastHouseType = -1;
    gDesertBuildings = 0;
    gUrbanBattle = 0;
    gBigCity = 0;
    gPavingType = 47;
    SetRandomSeed(seed);
    ClearMap();
}

void BuildLakesHexByHex(int level) {
    for (int w = 0; w < 20; ++w) {
        // Each Random call must keep its place, because the lakes test compares tables and draw
        // counts with GenerateLakes. On a 60-wide map x starts between 4 and 55.
        int x = 4 + Random(gMaxX - 8), y = 4 + Random(gMaxY - 8);
        const int base = Random(6);
        // The bounds are tested before the step, so a walk can still build one hex on the border,
        // such as column 0 from column 1, before it ends.
        for (int s = 0; s < level && x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2; ++s) {
            // The heading strays by -1, 0 or 1 from base, so base 0 can give -1 and base 5 can
            // give 6, hence the wrap.
            StepHex(WrapDirection(base + Random(3) - 1), 1, &x, &y);
            BuildWaterHex(x, y);
        }
    }
}

std::vector<uint8_t> MapTablesImage() {
    std::vector<uint8_t> image;
    auto add = [&](const void* table, std::size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(table);
        image.insert(image.end(), bytes, bytes + size);
    };
    // sizeof takes the whole table, so leftovers in hexes beyond gMaxX and gMaxY also make two
    // images differ.
    add(gBlock, sizeof gBlock);
    add(gEdge, sizeof gEdge);
    add(gTerrain, sizeof gTerrain);
    add(gRiver, sizeof gRiver);
    add(gRoad, sizeof gRoad);
    add(gPaved, sizeof gPaved);
    add(gField, sizeof gField);
    add(gSmoke, sizeof gSmoke);
    add(gTerId, sizeof gTerId);
    add(gCityGridMark, sizeof gCityGridMark);
    return image;
}

// Dropping the backend makes the next reset install a new one, while the pool stays for later
// tests.
void MapGenTest::TearDown() {
    ClearBattleState();
    zr::SetBackend(nullptr);
}

LeadingDraws::LeadingDraws(std::initializer_list<Draw> draws) : draws_(draws) {
    SetRandomSource(this);
}

LeadingDraws::LeadingDraws(std::vector<Draw> draws) : draws_(std::move(draws)) {
    SetRandomSource(this);
}

// Hands drawing back to the generator, not to a source installed earlier, so two of these objects
// must not overlap.
LeadingDraws::~LeadingDraws() {
    SetRandomSource(nullptr);
    EXPECT_EQ(next_, draws_.size()) << "leading draws left over";
}

// A listed draw does not advance the generator, so the seed's own sequence starts at the first
// unlisted draw. A wrong n fails the test but still returns the listed value.
int32_t LeadingDraws::Below(int32_t n) {
    if (next_ >= draws_.size()) return n > 0 ? RandomDraw() % n : 0;
    const Draw& d = draws_[next_++];
    EXPECT_EQ(n, d.n) << "draw " << next_ << " asked for another n";
    return d.value;
}

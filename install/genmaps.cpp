#include "install/genmaps.h"

#include "install/scenariosource.h"

#include "battle/rules/battleconditions.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/citygrid.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/rules/roadbuilders.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/rules/streams.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/rules/waterfinish.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/random.h"

#include <cstdio>
#include <cstring>

namespace starter {

namespace {

// A map has no date: its tiles are drawn for a month of the season.
constexpr int kSummerMonth = 6;
constexpr int kWinterMonth = 1;

// What a road builder returns when a town block's building stops it (the
// value it is handed for that case; no direction).
constexpr int kStoppedAtBuilding = 98;

// A line builder with the joiner of its tiles and the layer its end tiles
// go to, as the map edit screen's line tools lay them.
struct LineBuilder {
    int (*build)(int, int, int, int, int);
    int (*join)(int, int, int16_t*);
    int16_t* layer;
};

LineBuilder BuilderOf(MapTouchKind kind) {
    switch (kind) {
    case MapTouchKind::kPavedRoad:
        return {BuildPavedRoad, JoinPavedRoadTile, gPaved};
    case MapTouchKind::kTrack:
        return {BuildSecondaryRoad, JoinSecondaryRoadTile, gRoad};
    case MapTouchKind::kRailway:
        return {BuildRailway, JoinRailwayTile, gRoad};
    default:
        return {BuildStream, JoinStreamTile, gRiver};
    }
}

bool Touch(const MapSource& m, const MapTouch& t, std::string& error) {
    switch (t.kind) {
    case MapTouchKind::kRivers:
        ConvertStreamsToRivers(t.a);
        BuildHexEdges();
        return true;
    case MapTouchKind::kTown: {
        // The block's ground is cleared first, as with the map edit screen's
        // Clear tool, so that houses may stand where fields and woods grew;
        // roads, railways, streams and water stay.
        constexpr uint32_t kKeep = kHexWater | kHexStream | kHexSecondaryRoad | kHexPavedRoad |
                                   kHexRailway | kHexWoodenBridge | kHexStoneBridge;
        for (int x = t.x0 - t.a; x <= t.x0 + t.a; ++x)
            for (int y = t.y0 - t.a; y <= t.y0 + t.a; ++y)
                if (IsInnerHex(x, y) && !(HexAt(x, y).flags & kKeep) && HexAt(x, y).height >= 0)
                    SetHexTerrain(int16_t(x), int16_t(y), kToolClear);
        gBuildingPlacerMode = 0;
        PlaceCityGrid(t.x0, t.y0, t.a);
        FinishWaterHexes();
        BuildHexEdges();
        return true;
    }
    default:
        break;
    }
    const LineBuilder b = BuilderOf(t.kind);
    const int end = b.build(t.x0, t.y0, t.x1, t.y1, kStoppedAtBuilding);
    if ((end == -1 || end == kStoppedAtBuilding)) {
        error = m.file + ":" + std::to_string(t.line) +
                (end == -1 ? ": the line was cut short" : ": the line runs into a building");
        return false;
    }
    int16_t unused = 0;
    for (const auto& [x, y] : {std::pair<int, int>{t.x1, t.y1}, {t.x0, t.y0}})
        b.layer[HexIndex(x, y)] = int16_t(b.join(x, y, &unused));
    ClearHexMarks();
    if (t.kind == MapTouchKind::kStream) {
        BuildHexEdges();
        FinishWaterHexes();
    }
    return true;
}

} // namespace

void SetRegionConditions(int region, int month, int season) {
    gScenario.location = uint16_t(region);
    std::snprintf(gScenario.locationName, 31, "%s", RegionNameOf(region));
    const int code = RegionBytesOf(region)[kRegionClimate];
    gScenario.climate = code == 1 ? 3 : code == 0 ? 0 : 2;
    if (season < 0)
        season = code == 0                                      ? kSeasonDesert
                 : code > 1 && WinterChance(code, month) >= 100 ? kSeasonWinter
                                                                : kSeasonSummer;
    gScenario.season = uint8_t(season);
}

void SetMapRegionConditions(const MapSource& m, int season) {
    SetRegionConditions(m.region, m.season == kSeasonWinter ? kWinterMonth : kSummerMonth,
                        season >= 0 ? season : m.season);
}

bool BuildSavedMap(const MapSource& m, std::string& error) {
    // What ran before in the process leaves nothing on the map.
    ClearBattleState();
    SetRandomSeed(m.seed);
    gMaxX = m.width;
    gMaxY = m.height;
    gScenario.month = uint8_t(m.season == kSeasonWinter ? kWinterMonth : kSummerMonth);
    DecideMapSides();
    SetMapRegionConditions(m, kRegionSeason);
    gWideRiver = gBeach = 0;
    gRiverWidthPreset = 2;
    GenerateMapForRegion(0);
    for (const MapTouch& t : m.touches)
        if (!Touch(m, t, error)) return false;
    // The generator's last steps again, over the touched-up map.
    FinishMapTables();
    const SaveChunkList list = MapSaveChunkList();
    if (WriteGameFile(kSaveKindMap, m.slot, 0, &list) != 1) {
        error = m.file + ": cannot write the map of slot " + std::to_string(m.slot);
        return false;
    }
    std::memset(gMapComment, 0, sizeof gMapComment);
    std::snprintf(gMapComment, sizeof gMapComment, "%s", m.title.c_str());
    if (!WriteCommentFile(kSaveKindMap, m.slot, gMapComment, kCommentFileSize)) {
        error = m.file + ": cannot write the title";
        return false;
    }
    return true;
}

} // namespace starter

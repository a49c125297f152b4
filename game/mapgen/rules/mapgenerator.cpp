#include "mapgen/rules/mapgenerator.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/rules/objectiveplacement.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/bridgeclearing.h"
#include "mapgen/rules/fields.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/generatorview.h"
#include "mapgen/rules/groundwalks.h"
#include "mapgen/rules/hedgerows.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/hills.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/maptypes.h"
#include "mapgen/rules/railway.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/rules/roadpasses.h"
#include "mapgen/rules/settlements.h"
#include "mapgen/rules/shores.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/rules/streams.h"
#include "mapgen/rules/waterfinish.h"
#include "mapgen/rules/woods.h"
#include "platform/debuglog.h"
#include "platform/entry.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

int16_t gRiverWidthKey = 0;

namespace {

constexpr int kBorderType = 47;

// Cities and villages grow with the map: the urbanisation level u and its
// copy gUrbanLevel.
int ScaleUrbanisation(int u) {
    if ((gMaxY >= 120 || gMaxX >= 120) && u > 0 && u < 3) ++u;
    if (gMaxY >= 120 && u > 5) u += 1 + (gMaxY >= 140) + (gMaxY >= 180);
    if (gMaxX > 100 && u > 5) u += 1 + (gMaxX >= 120) + 3 * (gMaxX >= 140);
    return u;
}

int ScaleTreeLevel(int t) {
    if ((gMaxY >= 100 || gMaxX > 100) && t > 0)
        t += 1 + (gMaxY >= 120) + (gMaxY >= 140) + (gMaxY >= 160) + (gMaxX > 100) + (gMaxX > 130) +
             (gMaxX > 140);
    return t;
}

void ApplyClimateCode() {
    switch (gClimateCode) {
    case 1:
    case 2:
    case 3:
        gScenario.season = uint8_t(gClimateCode);
        break;
    case 96:
        gScenario.season = kSeasonSummer;
        gScenario.climate = 2;
        break;
    case 97:
        gScenario.climate = 1;
        break;
    case 98:
        gScenario.climate = 2;
        break;
    case 99:
        gScenario.climate = kJungleTheatre;
        break;
    default:
        break;
    }
    gClimateCode = 0;
}

void ChooseBaseGround() {
    if (BattleSeason() == kSeasonSummer) {
        gBaseGroundType = 1;
        PickSummerGroundType();
    } else if (BattleSeason() == kSeasonWinter) {
        gBaseGroundType = 18;
    } else {
        gBaseGroundType = 36;
        gPavingType = 47;
        PickDesertGroundType();
    }
}

// The road pass joins each tile against what its neighbours hold at that
// moment, so a tile joined before a neighbour changed can be left stale, and
// a change can run along a road against the pass's direction one hex per
// pass. After one whole pass only the neighbours of changed hexes are joined
// again, until nothing changes; a tile's join reads only its neighbours, so
// the map then equals what a further whole pass leaves. The work is bounded
// in case two tiles ever answered each other back and forth.
void SettleRoadTiles() {
    // Road tiles of the hexes within two columns and rows of (x, y).
    struct Box {
        int x0, x1, y0, y1;
        int16_t tiles[5][5][3];
    };
    const auto keep = [](int x, int y) {
        Box b{std::max(x - 2, 0),
              std::min(x + 2, kMapMaxX - 1),
              std::max(y - 2, 0),
              std::min(y + 2, kMapMaxY - 1),
              {}};
        for (int nx = b.x0; nx <= b.x1; ++nx)
            for (int ny = b.y0; ny <= b.y1; ++ny) {
                const int i = nx * kMapMaxY + ny;
                int16_t* t = b.tiles[nx - b.x0][ny - b.y0];
                t[0] = gRoad[i], t[1] = gPaved[i], t[2] = gField[i];
            }
        return b;
    };
    static int16_t road[kMapHexes], paved[kMapHexes], field[kMapHexes];
    std::memcpy(road, gRoad, sizeof road);
    std::memcpy(paved, gPaved, sizeof paved);
    std::memcpy(field, gField, sizeof field);
    RejoinRoadTiles();
    std::vector<int> changed;
    for (int i = 0; i < kMapHexes; ++i)
        if (road[i] != gRoad[i] || paved[i] != gPaved[i] || field[i] != gField[i])
            changed.push_back(i);
    for (int passes = 0; !changed.empty(); ++passes) {
        if (LoopCapReached("SettleRoadTiles", passes, 8 * kMapHexes)) break;
        const int x = changed.back() / kMapMaxY, y = changed.back() % kMapMaxY;
        changed.pop_back();
        // The neighbours of (x, y) are joined again; joining a hex also joins
        // its own neighbours, so a change can show up two hexes away.
        const Box b = keep(x, y);
        RejoinRoadTilesIn(x - 1, y - 1, x + 1, y + 1);
        for (int nx = b.x0; nx <= b.x1; ++nx)
            for (int ny = b.y0; ny <= b.y1; ++ny) {
                const int i = nx * kMapMaxY + ny;
                const int16_t* t = b.tiles[nx - b.x0][ny - b.y0];
                if (t[0] != gRoad[i] || t[1] != gPaved[i] || t[2] != gField[i])
                    changed.push_back(i);
            }
    }
}

void ClearOneShotOptions() {
    gArid = 0;
    gSavannah = 0;
    gDeepWinter = 0;
    gClimateCode = 0;
    gSettlementOption = -1;
}

} // namespace

int ChooseRiverWidth() {
    gRiverWidthKey = 0;
    if (gEditorMode == 1 || gWideRiver != 1) return 0;
    int key = 0;
    if (gCampNum > 0) {
        key = RollDie(3) == 1 ? '8' : RollDie(3) == 1 ? '6' : '7';
    } else if (gRiverWidthPreset >= 0) {
        return gRiverWidthPreset + 1;
    } else if (gMaxX < 50) {
        key = gMaxX < 40 ? '1' : '2';
        genview::ShowMessage(3, 66, "River width pre-set on maps under 50 hexes wide");
        genview::Wait(3000);
    } else {
        genview::ShowMessage(10, 66, " How wide should the river be? (0-9 (x2)) ");
        key = genview::AskKey();
    }
    gRiverWidthKey = int16_t(key);
    return RiverWidthOfKey(key);
}

int RiverWidthOfKey(int key) {
    return (key >= '0' && key <= '9' ? key - '0' : 0) + 1;
}

bool ShouldClearRiverBridges() {
    if (gCampNum > 0 && RollDie(5) > 1) return true;
    if (gRiverWidthKey >= '0' && gRiverWidthKey <= '2') return Random(99) < 33;
    return true;
}

void PickSummerGroundType() {
    if (gBaseGroundType == 1) {
        const bool summer = BattleSeason() == kSeasonSummer;
        const bool temperate = BattleTheatre() != kJungleTheatre;
        if (summer && temperate && BattleMonth() < 4) gBaseGroundType = 383;
        if (summer && temperate && gArid == 0 && BattleMonth() > 10) gBaseGroundType = 383;
        if (gArid == 1 && summer) gBaseGroundType = Random(99) < 70 ? 450 : 534;
    }
    if (gSavannah == 1) gBaseGroundType = 383;
}

void PickDesertGroundType() {
    if (gBaseGroundType != 36) return;
    if (IsRegionListA(BattleRegion()))
        gBaseGroundType = Random(99) < 50 ? 334 : 534;
    else if (IsRegionListB(BattleRegion()))
        gBaseGroundType = 350;
}

void ClearMap() {
    for (int i = kEffectObjectBase; i < kMaxObjects; ++i)
        RemoveObject(i);
    std::memset(gMapText, 0, sizeof gMapText);
    for (int i = 0; i < kMapHexes; ++i) {
        gTerrain[i] = int16_t(RandomTerrainTile(gBaseGroundType));
        gTerId[i] = gBaseGroundType;
        gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
    }
    std::memset(gCityGridMark, 0, sizeof gCityGridMark);
    std::memset(gMine, 0, sizeof gMine);
    std::memset(gWire, 0, sizeof gWire);
    std::memset(gMineDetect, 0, sizeof gMineDetect);
    std::memset(gDragon, 0, sizeof gDragon);
    std::memset(gBlock, 0, sizeof gBlock);
    SetMapBorder();
}

namespace {
// A hex of the border ring: the border tile, the terrain id of the hex
// inside it, no overlays; its record and flags stay.
void BorderHex(int x, int y, int innerX, int innerY) {
    const int i = x * kMapMaxY + y;
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = -1;
    gTerrain[i] = int16_t(RandomTerrainTile(kBorderType));
    gTerId[i] = gTerId[innerX * kMapMaxY + innerY];
    gEdge[i].count = 0;
}

template <typename Visit> void ForEachRingHex(Visit visit) {
    const int right = gMaxX - 1, bottom = gMaxY - 1;
    for (int y = 0; y <= bottom; ++y) {
        visit(0, y, 1, y);
        visit(right, y, right - 1, y);
    }
    for (int x = 0; x <= right; ++x) {
        visit(x, 0, x, 1);
        visit(x, bottom, x, bottom - 1);
    }
}
} // namespace

void SetMapBorder() {
    // A map without inner hexes, or one larger than the tables, has no ring
    // whose inner neighbours could be read: it is left as it is.
    if (gMaxX < 3 || gMaxY < 3 || gMaxX > kMapMaxX || gMaxY > kMapMaxY) return;
    ForEachRingHex(BorderHex);
    BuildHexEdges();
    ForEachRingHex([](int x, int y, int, int) { gEdge[x * kMapMaxY + y].count = 0; });
}

void ResetMapSectors() {
    std::memset(gSectorPlan, 0, sizeof gSectorPlan);
    std::memset(gSectorMark, 0, sizeof gSectorMark);
    for (int k = 0; k < kObjectiveCount; ++k) {
        gScenario.objectiveX[k] = 222;
        gScenario.objectiveY[k] = 222;
        gScenario.objectiveValue[k] = 50;
        gScenario.objectiveOwner[k] = 2;
    }
    for (auto& side : gPri)
        for (PriorityTarget& entry : side)
            entry = PriorityTarget{0, 0, 222, 222};
    const int a = gMaxX / 10, b = gMaxY / 10;
    const int row = Random(b / 2 > 2 ? b / 2 : 2) + b / 4;
    int column = Random(2) + 4 * a / 10;
    for (int side = 0; side < 2; ++side) {
        const int mission = gScenario.mission[side];
        if (mission != 2 && mission != 3) continue;
        if (gScenario.mapEdge[side] == 0)
            column = 2 * a / 10;
        else if (gScenario.mapEdge[side] == 1)
            column = 7 * a / 10;
        gScenario.objectiveOwner[0] = uint8_t(side);
    }
    // Keep the streams off the first objective's sector column and its
    // approaches, and off its sector row.
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r) {
            uint8_t plan = kSectorFree;
            if ((c == column + 1 && column < 4) || (c == column - 1 && column > 6))
                plan = kSectorBesideObjective;
            else if ((c == column - 1 && column < 4) || (c == column + 1 && column > 6))
                plan = kSectorNoStreams;
            else if (r == row)
                plan = kSectorNoStreams;
            else if ((column > 6 && c == 2) || (column < 4 && c == 7))
                plan = kSectorNoStreams;
            gSectorPlan[c * 8 + r] = plan;
        }
    gScenario.objectiveX[0] = uint8_t(Random(10) + 10 * column);
    gScenario.objectiveY[0] = uint8_t(Random(10) + 10 * row);
}

void FinishMapTables() {
    FinishWaterHexes();
    FinishStreamAndBuildingHexes();
    BuildHexEdges();
    SetMapBorder();
    // Water finishing and the border change the ground under roads last:
    // roads on ground made wet get their bridges, every road tile is joined
    // to what its neighbours finally hold, and roads that stop in the open
    // are taken back.
    BridgeRoadsOnWetHexes();
    SettleRoadTiles();
    // Joining the roads again can leave a new piece stopping in the open
    // where a junction piece does not fit; a few rounds settle every map.
    for (int round = 0; round < 8 && TrimRoadStubs() > 0; ++round)
        SettleRoadTiles();
    TakeLoneHedgerows();
    ApplyBuildingFootprints();
    MarkWholeGroundWritten();
}

void GenerateRandomMap(int streamsMarsh, int hillDensity, int urbanisation, int treeLevel,
                       int maxHillHeight, int hillBaseSize, int grassLevel, int roughLevel) {
    SetMouseCursor(kCursorHourglass);
    gTreeLevel = int16_t(treeLevel);
    gStreamsMarshLevel = int16_t(streamsMarsh);
    gUrbanLevel = int16_t(urbanisation);
    gLastGeneration.arid = gArid;
    gLastGeneration.savannah = gSavannah;
    gLastGeneration.deepWinter = gDeepWinter;
    gLastGeneration.climateCode = gClimateCode;
    gLastGeneration.settlementOption = gSettlementOption;
    gLastGeneration.urbanisation = gUrbanisation;
    std::memcpy(gLastGeneration.locationName, gScenario.locationName,
                sizeof gLastGeneration.locationName);
    gDesertIcons = 0;

    gJungleMap = BattleTheatre() == kJungleTheatre;
    if (gClimateCode == 99) {
        gScenario.climate = kJungleTheatre;
        gJungleMap = 1;
    }
    if (gEditorMode == 1) {
        gUrbanisation = -1;
        gClimateCode = 0;
        gWideRiverRequest = 0;
        gBeachRequest = 0;
    }
    int u = urbanisation;
    if (gUrbanisation >= 0 || gUrbanisationOverride >= 0) {
        if (gCamp == 0 && gUrbanisationOverride >= 0) gUrbanisation = gUrbanisationOverride;
        // A campaign's override never stands in for a missing pick.
        if (gUrbanisation >= 0) u = gUrbanisation;
        gUrbanisation = -1;
        gUrbanisationOverride = -1;
    }
    u = ScaleUrbanisation(u);
    gUrbanLevel = int16_t(u);
    gUrbanBattle = u >= 5;
    const int t = ScaleTreeLevel(treeLevel);
    gTreeLevel = int16_t(t);

    if (gWideRiverRequest) {
        gWideRiver = 1;
        gWideRiverRequest = 0;
    }
    gHillDensity = int16_t(hillDensity);
    gBuildingPlacerMode = 0;
    gRoughLevel = int16_t(roughLevel);
    gBigCity = gUrbanLevel > 7;
    const int paving = RollDie(100);
    gPavingType = paving < 40 ? 47 : paving < 80 ? 483 : 482;
    ApplyClimateCode();
    ChooseBaseGround();

    ClearMap();
    ResetMapSectors();
    if (gWideRiver == 1 && gRiverAlongEdge == 0)
        LayCentralStream();
    else
        GenerateStreams(streamsMarsh);
    GenerateHills(hillDensity, maxHillHeight, hillBaseSize);
    RaiseLowRidges(hillDensity);
    GenerateHighGrass(grassLevel);
    GenerateGroundCover(grassLevel);
    GenerateLakes(gLakeLevel);
    GenerateMarsh(gMarshLevel);
    GenerateRoughGround(hillDensity);
    GenerateMud(gMudLevel);
    BuildHillTerraces(hillDensity);
    if (const int width = ChooseRiverWidth(); width > 0) ConvertStreamsToRivers(width);
    DecorateWaterEdges();
    GeneratePavedRoads(u);
    GenerateSecondaryRoads(u);
    GenerateRailway(u);
    if (u > 5) {
        GenerateCity(gUrbanLevel);
    } else if (u == 4) {
        gUrbanLevel = int16_t(gUrbanLevel + Random(2) + 2);
    } else if (u == 5) {
        GenerateTown();
        gUrbanLevel = int16_t(gUrbanLevel + Random(3) + 3);
    }
    GenerateVillages(gUrbanLevel);
    GenerateFields(grassLevel);
    GenerateWoods(t);
    GenerateOrchards(gOrchardLevel);
    DryOutWater();
    RejoinRoadTiles();
    if (gBeachRequest) {
        gBeach = 1;
        gScenario.mapBattlesFought = gScenario.battlesFought;
        gBeachRequest = 0;
    }
    if (gBeach == 1) AddBeachStrip(-1);
    ApplyMapTypeFeatures();
    if (gWideRiver == 1 && ShouldClearRiverBridges()) ClearBridgesOnWater();
    SetMouseCursor(kCursorArrow);
    PlaceObjectives();
    FinishMapTables();
    gDesertIcons = gArid == 1 && BattleSeason() == kSeasonSummer;
    ClearOneShotOptions();
}

void LoadRegionLevels(int region) {
    const int16_t* w = RegionWordsOf(region);
    const uint8_t* b = RegionBytesOf(region);
    gFieldLevel = w[kRegionFields];
    gRoadCode = b[kRegionRoadCode];
    gTerrainModCode = b[kRegionModCode];
    gRiverTrees = b[kRegionRiverTrees];
    gRiverMarsh = b[kRegionRiverMarsh];
    gRiverMud = b[kRegionRiverMud];
    gRiverRough = b[kRegionRiverRough];
    gMudLevel = b[kRegionMud];
    gOrchardLevel = b[kRegionOrchards];
    gLakeLevel = b[kRegionLakes];
    gMarshLevel = b[kRegionMarsh];
}

void GenerateMapOfRegion() {
    gJungleMap = BattleTheatre() == kJungleTheatre;
    const int region = BattleRegion();
    const int16_t* w = RegionWordsOf(region);
    LoadRegionLevels(region);
    GenerateRandomMap(w[kRegionStreams], w[kRegionHillDensity], w[kRegionUrbanisation],
                      w[kRegionTreeLevel], w[kRegionMaxHillHeight], w[kRegionHillBaseSize],
                      w[kRegionGrass], w[kRegionRough]);
}

void GenerateMapForRegion(uint8_t centreView) {
    GenerateMapOfRegion();
    if (centreView) genview::Recentre();
    if (gEditorMode == 0) PlaceObjectives();
}

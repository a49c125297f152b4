/*
 * Reshapes the land beside water and, for a beach map, floods one half of the map.
 * DecorateWaterEdges walks outwards from water and stream hexes and hands higher ground to
 * ShapeRingHex, which flattens it with Level, rolls for Cover and may plant trees. AddBeachStrip
 * works in passes whose order matters: sea first, then the sand band over it, then the shallows,
 * which know the sea by its exact height of -4. It also sets gBeach and clears gWideRiver, the two
 * flags that DecorateWaterEdges reads to decide how far inland it reaches.
 */
#include "mapgen/rules/shores.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/hills.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/waterfinish.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kWater = 40;

struct EdgeLevels {
    int trees, marsh, mud, rough, roughType;
};

EdgeLevels LevelsOfBattle() {
    EdgeLevels l{gRiverTrees, gRiverMarsh, gRiverMud, gRiverRough, 5};
    // A setting above 100 is brought down by 90, so 120 becomes a chance of 30.
    if (l.rough > 100) l.rough -= 90;
    switch (BattleSeason()) {
    case kSeasonWinter:
        l.roughType = 22;
        break;
    case kSeasonDesert:
        if (IsRegionListA(BattleRegion())) {
            l.roughType = 434;
            break;
        }
        [[fallthrough]];
    default:
        l.roughType = Random(99) < 50 ? 5 : 366;
        break;
    }
    return l;
}

// Levels a hex to the base ground's row for `level` at height 10 x level.
void Level(int x, int y, int level) {
    SetHexType(x, y, LevelRow(gBaseGroundType, level));
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    h.flags = 0;
    h.smoke = 0;
    gSmoke[i] = gRoad[i] = gPaved[i] = gField[i] = gRiver[i] = -1;
    h.obstacleHeight = 0;
    h.height = int16_t(10 * level);
}

// The first matching cover: mud below `mud`, swamp below `marsh` (when
// given), rough below `rough`; the first test uses r, each later one a new
// roll.
void Cover(int x, int y, int r, int mud, int marsh, int rough, const EdgeLevels& l) {
    if (r < mud) {
        BuildMudOrEarthHex(x, y);
        return;
    }
    // kNoMarsh fails this test before the roll, so no random number is drawn. A level lowered to
    // zero or less still draws one and then fails.
    if (marsh > -1000 && RollDie(100) < marsh) {
        BuildBankSwampHex(x, y);
        return;
    }
    if (RollDie(100) < rough) BuildRoughHex(x, y, l.roughType);
}
constexpr int kNoMarsh = -1000;

// k counts steps from the water along one direction. Near rings fall to level 0 and farther ones
// to levels 1 to 3, while the chances of mud, swamp and rough shrink. With l.rough at 30, ring 3
// rolls against 25 and ring 4 against 20 or 15.
void ShapeRingHex(int x, int y, int k, const EdgeLevels& l) {
    const int height = MutableHex(x, y).height;
    int treeLevel = l.trees;
    switch (k) {
    case 1:
    case 2:
        Level(x, y, 0);
        Cover(x, y, RollDie(100), l.mud, l.marsh, l.rough, l);
        break;
    case 3:
        if (RollDie(2) == 1) {
            Level(x, y, 0);
            Cover(x, y, RollDie(100), l.mud - 5, l.marsh - 5, l.rough - 5, l);
        } else {
            Level(x, y, 1);
            Cover(x, y, RollDie(100), l.mud - 5, kNoMarsh, l.rough - 5, l);
        }
        break;
    case 4:
        if (height < 21 || RollDie(3) == 1) {
            Level(x, y, 1);
            Cover(x, y, RollDie(100), l.mud - 10, kNoMarsh, l.rough - 10, l);
        } else {
            Level(x, y, 2);
            Cover(x, y, RollDie(100), l.mud - 15, kNoMarsh, l.rough - 15, l);
        }
        break;
    case 5: {
        Level(x, y, 2);
        const int r = RollDie(100);
        const int limit = RollDie(3) == 1 ? l.rough - 15 : l.rough - 25;
        if (r < limit) BuildRoughHex(x, y, l.roughType);
        break;
    }
    default:
        Level(x, y, RollDie(5) == 1 ? 2 : 3);
        treeLevel = l.trees - 5;
        break;
    }
    if (RollDie(100) < treeLevel) PlantTreesOnHex(x, y);
}

} // namespace

void DecorateWaterEdges() {
    const EdgeLevels levels = LevelsOfBattle();
    // Indexed by ring, with entry 0 only filling the place before ring 1. Ground at or below the
    // entry is left alone, which spares stream beds and hexes that rings 1 to 3 have already
    // flattened.
    constexpr int kThreshold[7] = {0, 5, 5, 10, 10, 20, 20};
    const int rings = gWideRiver || gBeach ? 6 : 4;
    for (int cx = 1; cx <= gMaxX - 2; ++cx)
        for (int cy = 1; cy <= gMaxY - 2; ++cy) {
            if (!(MutableHex(cx, cy).flags & (kHexWater | kHexStream))) continue;
            for (int d = 0; d < 6; ++d) {
                int x = cx, y = cy;
                for (int k = 1; k <= rings; ++k) {
                    StepHex(d, 1, &x, &y);
                    // A hex that is off the map or too low is passed over, but the ray goes on, so
                    // a hill behind low ground is still shaped.
                    if (IsOffMap(x, y) || MutableHex(x, y).height <= kThreshold[k]) continue;
                    ShapeRingHex(x, y, k, levels);
                }
            }
        }
    MarkSteepSlopes();
}

namespace {

int BeachType() {
    const int region = BattleRegion();
    const bool jungle = gJungleMap || BattleTheatre() == kJungleTheatre;
    if (BattleSeason() == kSeasonWinter && !jungle) return 350;
    if (region == 100 && BattleSeason() == kSeasonSummer && gJungleMap) return 285;
    if (region == 84) return 350;
    if (BattleSeason() == kSeasonDesert) {
        if (region == 145) return 434;
        if (region == 161 || IsRegionListB(region)) return 350;
        if (IsRegionListA(region)) return 334;
    }
    return 466;
}

// True for the sea on the left half.
bool SeaOnTheLeft(int side) {
    if (side == 0) return true;
    if (side != -1) return false;
    const bool assault0 = gScenario.mission[0] == 0, assault1 = gScenario.mission[1] == 0;
    // Side 1 decides only when its mission is 0 and side 0's is not: missions 1 and 0 read
    // mapEdge[1], two zeros read mapEdge[0].
    const int deciding = assault1 && !assault0 ? 1 : 0;
    if (!assault0 && !assault1) gBeach = 0;
    return gScenario.mapEdge[deciding] == 0;
}

void ClearOverlays(int i) {
    gRiver[i] = gField[i] = gPaved[i] = gRoad[i] = -1;
}

} // namespace

void AddBeachStrip(int side) {
    const int type = BeachType();
    const bool left = SeaOnTheLeft(side);
    const int half = int(0.5 * gMaxX);
    // With gMaxX at 100 and the sea on the left, the sea fills columns 0 to 49, the shallows 44 to
    // 50 and the sand, before drift, 47 to 52.
    const int seaFrom = left ? 0 : half, seaTo = left ? half : gMaxX;
    const int shallowFrom = left ? int(0.44 * gMaxX) : int(0.45 * gMaxX);
    const int shallowTo = left ? int(0.51 * gMaxX) : int(0.56 * gMaxX);
    for (int x = seaFrom; x < seaTo; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            const int i = HexIndex(x, y);
            HexRecord& h = gBlock[i];
            const bool stream = (h.flags & kHexStream) != 0;
            ClearOverlays(i);
            h.obstacleHeight = 0;
            h.density = 0;
            // A stream hex in the sea half gets -3 instead of -4. The sand band and the first
            // shallows pass skip that height, so its channel stays open through the beach.
            h.height = stream ? -3 : -4;
            h.flags = stream ? h.flags | kHexWater : kHexWater;
            SetHexType(x, y, kWater);
        }
    const int region = BattleRegion();
    uint32_t beachFlags = kHexSlope;
    if (region == 100 && gJungleMap) beachFlags = kHexVolcanicSand;
    if (region == 84 || (region == 145 && BattleSeason() == kSeasonDesert)) beachFlags = kHexRough;
    int drift = 0;
    for (int y = 1; y <= gMaxY - 2; ++y) {
        if (Random(99) < 20 && drift < 2) ++drift;
        if (Random(99) < 20 && drift >= -1) --drift;
        for (int x = int(0.47 * gMaxX) + drift; x < int(0.53 * gMaxX) + drift; ++x) {
            if (x < 0 || x >= gMaxX) continue;
            const int i = HexIndex(x, y);
            HexRecord& h = gBlock[i];
            // Height -4 is sea laid above and may turn into sand; other ground below zero, such as
            // a stream bed, stays as it is.
            if (h.height < 0 && h.height != -4) continue;
            const bool stream = (h.flags & kHexStream) != 0;
            const int16_t river = gRiver[i];
            ClearOverlays(i);
            if (stream) gRiver[i] = river;
            h.height = 0;
            h.obstacleHeight = 0;
            h.density = 0;
            // Plain assignment drops kHexWater, which turns a flooded hex back into land.
            if (!stream) h.flags = beachFlags;
            SetHexType(x, y, type);
        }
    }
    for (int x = shallowFrom; x < shallowTo; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y)
            if (MutableHex(x, y).height == -4) MutableHex(x, y).height = -1;
    // Frays the edge of the shallows by raising about one deep neighbour in five to -1. Heights
    // are read as they change, so a raised hex can spread further when the scan reaches it later.
    for (int x = shallowFrom; x < shallowTo; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            if (!(MutableHex(x, y).flags & kHexWater) || MutableHex(x, y).height != -1) continue;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (!IsOnMapArea(nx, ny)) continue;
                HexRecord& n = MutableHex(nx, ny);
                if ((n.flags & kHexWater) && n.height < -1 && Random(99) > 80) n.height = -1;
            }
        }
    FinishWaterHexes();
    BuildHexEdges();
    gBeach = 1;
    gWideRiver = 0;
}

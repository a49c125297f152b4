#include "mapgen/rules/buildings.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadjoins.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

int16_t gLockedHouseType = -1;
int16_t gLastHouseType = -1;
int16_t gDesertBuildings = 0;

namespace {

constexpr uint32_t kBuildingFlags = kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint32_t kRoadFlags = kHexSecondaryRoad | kHexPavedRoad;
constexpr int kDesertHouseSet = 25;
constexpr int kStoneHouses = 30; // house numbers 0..29 are stone
constexpr int kWoodenTypes = 9;  // house types 0..8 are wooden
constexpr int kThickIce = 431;
constexpr int kBareEarth = 450;
// Draws of a house type of the wanted kind: the rarest kind comes about one
// draw in eleven, and a kind that no type has would draw for ever.
constexpr int kMostHouseDraws = 5000;

int SetOfType(int type) {
    return TerrainTypeOf(type).tileSet;
}

bool IsUnbuildableType(int type) {
    return IsOneOf(type, {10, 30, kTerrainWater, 333, kThickIce});
}

// The tests every placement makes on the anchor hex.
bool AnchorAllows(int x, int y, int kind) {
    const int i = HexIndex(x, y);
    const HexRecord& h = gBlock[i];
    if (h.flags & kHexRailway) return false;
    if (kind >= kHouseByUrbanisation && gEditorMode == 0 && gBuildingPlacerMode == 0) {
        if ((h.flags & kRoadFlags) || gTerId[i] == kTerrainWater || gTerId[i] == kThickIce ||
            gPaved[i] != -1 || gRoad[i] != -1)
            return false;
    }
    if (gBuildingPlacerMode != 2) {
        if (gField[i] != -1 || gRiver[i] != -1 || h.density >= 110 || (h.flags & kRoadFlags))
            return false;
        if ((h.flags & kBuildingFlags) && gPaved[i] == -1) return false;
        // Houses stand only on dry land: a flooded hex, a marsh or a stream
        // bed of any terrain type takes none.
        if (IsUnbuildableType(gTerId[i]) || IsRoughTerrainType(x, y) ||
            IsMudPaddyOrImpassable(x, y) || IsWetGround(x, y))
            return false;
    }
    return true;
}

// A hex of a multi-hex building's block: nothing on it, off the hexes just
// before every tenth column and row, buildable ground. A hex beyond the map
// holds nothing.
bool IsBlockHexFree(int x, int y) {
    if (!IsHexInTables(x, y)) return true;
    const int i = HexIndex(x, y);
    const HexRecord& h = gBlock[i];
    return gRoad[i] == -1 && gPaved[i] == -1 && gField[i] == -1 && gRiver[i] == -1 && x % 10 != 9 &&
           y % 10 != 9 && h.density < 110 && !(h.flags & (kBuildingFlags | kHexRailway)) &&
           !IsUnbuildableType(gTerId[i]) && !IsRoughTerrainType(x, y) &&
           !IsMudPaddyOrImpassable(x, y) && !IsWetGround(x, y);
}

bool CategoryFits(int category, int kind) {
    switch (kind) {
    case kBuildingGovernment:
        return category == 0;
    case kBuildingAnyStone:
        return category != 2;
    case kBuildingWooden:
        return category == 2;
    default:
        return category == kind;
    }
}

int DrawHouseType(int kind) {
    // A locked type serves only the kinds its category fits, so a stone type
    // never borrows a wooden row; any other lock gives way to a drawn type.
    if (gLockedHouseType >= 0 && gLockedHouseType < kHouseTypes &&
        CategoryFits(HouseCategory(gLockedHouseType), kind))
        return gLockedHouseType;
    int type;
    int draws = 0;
    do {
        type = Random(kHouseTypes);
        gLastHouseType = int16_t(type);
    } while (!CategoryFits(HouseCategory(type), kind) &&
             !LoopCapReached("DrawHouseType", ++draws, kMostHouseDraws));
    return type;
}

// Random(n) - Random(n), drawn in that order.
int DrawSpread(int n) {
    const int a = Random(n);
    return a - Random(n);
}

void PlaceMultiHexBuilding(int x, int y, int kind) {
    for (int bx = x - 2; bx <= x + 4; ++bx)
        for (int by = y - 2; by <= y + 4; ++by)
            if (IsHexInTables(bx, by) && (HexAt(bx, by).flags & kHexRailway)) return;
    if (gBuildingPlacerMode != 2)
        for (int bx = x - 1; bx <= x + 2; ++bx)
            for (int by = y - 1; by <= y + 2; ++by)
                if (!IsBlockHexFree(bx, by)) return;
    const int type = DrawHouseType(kind);
    // Nor does a building reach over water, a stream or marsh. A house type
    // covers the hexes of its footprint row, the shape the footprint pass
    // gives its picture: a shape of its own would leave trees or a road under
    // a hex the pass makes a building, or a building mark on open ground.
    if (gBuildingPlacerMode != 2)
        for (int cell = 0; cell < 12; ++cell) {
            const int c = cell % 4, r = cell / 4;
            const int hx = x + c - (r == 1 && y % 2 == 0 ? 1 : 0), hy = y + r;
            if (FootprintCell(type, cell) && IsHexInTables(hx, hy) && IsWetGround(hx, hy)) return;
        }
    const bool wooden = type < kWoodenTypes;
    if (wooden) kind = kBuildingWooden;
    const int tile =
        wooden ? SetOfType(45) * 250 + type : SetOfType(46) * 250 + type - kWoodenTypes;
    const int anchor = HexIndex(x, y);
    gPaved[anchor] = int16_t(tile);
    gBlock[anchor].density = 110;
    gRoad[anchor] = -1;
    const int rise = wooden                      ? 10
                     : kind == kBuildingAnyStone ? 13
                     : kind == kBuildingStone    ? 11
                                                 : 12;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) {
            if (!FootprintCell(type, r * 4 + c)) continue;
            // Odd rows sit half a hex towards +x: the middle row of an even
            // anchor row starts one column left, as the footprint pass reads
            // it, so the building keeps its shape on either row.
            const int hx = x + c - (r == 1 && y % 2 == 0 ? 1 : 0), hy = y + r;
            if (!IsHexInTables(hx, hy)) continue; // cut at the map edge
            const int i = HexIndex(hx, hy);
            HexRecord& h = gBlock[i];
            h.flags |= wooden ? kHexWoodenBuilding : kHexStoneBuilding;
            h.obstacleHeight = int16_t(h.obstacleHeight + DrawSpread(6) + (wooden ? 15 : 20));
            h.height = int16_t(h.height + rise);
            h.density = int16_t(110 + 10 * r + c);
            gRoad[i] = gField[i] = -1;
            if (gPaved[i] == -1) gPaved[i] = -2;
        }
    if (gBuildingPlacerMode != 0) return;
    // A hex beside the anchor (column drawn before row) and its neighbours.
    const int px = x + Random(3) - 1;
    const int py = y + Random(3) - 1;
    if (IsInnerHex(px, py)) PaveHex(px, py);
    for (int d = 0; d < 6; ++d) {
        int nx = px, ny = py;
        StepHex(d, 1, &nx, &ny);
        if (IsInnerHex(nx, ny)) PaveHex(nx, ny);
    }
}

void PlaceHouse(int x, int y, int kind) {
    int h;
    if (kind == kHouseStone) {
        h = Random(30);
    } else if (kind == kHouseWooden) {
        h = 30 + Random(70);
    } else {
        h = Random(99);
        if (gUrbanisation == 1) {
            h = 25 + Random(70);
        } else if (gUrbanBattle || gUrbanisation > 4) {
            h = Random(30);
            if (Random(99) > 80) h = 30 + Random(70);
            if (BattleTheatre() == kJungleTheatre && Random(99) > 66) h = 30 + Random(70);
        }
    }
    gLastHouseType = int16_t(h);
    // The locked house stands whichever house tool asks; only a number
    // beyond the 100 houses, which has no tile, leaves the drawn one.
    if (gLockedHouseType >= 0 && gLockedHouseType < 100) h = gLockedHouseType;
    const int i = HexIndex(x, y);
    const bool desert = BattleSeason() == kSeasonDesert || gDesertBuildings == 1;
    gPaved[i] = int16_t((desert ? kDesertHouseSet : SetOfType(51)) * 250 + h);
    HexRecord& hex = gBlock[i];
    hex.obstacleHeight = int16_t(hex.obstacleHeight + DrawSpread(4) + 10);
    hex.density = 100;
    gRoad[i] = gField[i] = -1;
    const bool stone = h < kStoneHouses;
    hex.flags |= stone ? kHexStoneBuilding : kHexWoodenBuilding;
    gTerId[i] = int16_t(stone ? 46 : 45);
}

} // namespace

int HouseCategory(int type) {
    if (type < 9) return 2;
    if (type < 21) return 3;
    if (type < 27) return 1;
    if (type < 32) return 0;
    if (type < 39) return 4;
    if (type < 47) return 5;
    return 6;
}

bool IsRoughTerrainType(int x, int y) {
    if (!IsHexInTables(x, y)) return false;
    const int t = gTerId[HexIndex(x, y)];
    return (t >= 5 && t <= 8) || (t >= 22 && t <= 25) || (t >= 32 && t <= 35) ||
           (t >= 69 && t <= 80) || (t >= 105 && t <= 116) || (t >= 141 && t <= 152) ||
           (t >= 366 && t <= 381) || (t >= 434 && t <= 449);
}

bool IsMudPaddyOrImpassable(int x, int y) {
    if (!IsHexInTables(x, y)) return false;
    const int t = gTerId[HexIndex(x, y)];
    return (t >= 230 && t <= 261) || (t >= 264 && t <= 279);
}

void PlaceBuilding(int x, int y, int kind) {
    if (!IsHexInTables(x, y) || kind < 0) return;
    if (!AnchorAllows(x, y, kind)) return;
    if (gBuildingPlacerMode == 0) gLockedHouseType = -1;
    if (kind >= kHouseByUrbanisation)
        PlaceHouse(x, y, kind);
    else
        PlaceMultiHexBuilding(x, y, kind);
}

void PaveHex(int x, int y) {
    if (!IsHexInTables(x, y)) return;
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (gRiver[i] != -1 || (h.flags & (kRoadFlags | kHexRailway))) return;
    // Water and other wet ground beside a street or a building stays as it
    // is: paving it would fill a river or a lake hex by hex.
    if ((h.flags & kHexWater) || IsWetHex(x, y)) return;
    const bool bare = gUrbanBattle == 0 && (gJungleMap == 1 || gArid == 1 || gSavannah == 1);
    SetHexType(x, y, bare ? kBareEarth : gPavingType);
    h.flags = kHexPavedGround;
    h.height = 0;
}

void RemoveBuildingAt(int x, int y) {
    if (!IsHexInTables(x, y)) return;
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    for (uint32_t flag : {uint32_t(kHexStoneBuilding), uint32_t(kHexWoodenBuilding)}) {
        if (!(h.flags & flag)) continue;
        h.flags &= ~flag;
        h.obstacleHeight = 0;
        h.density = 0;
        gRoad[i] = gPaved[i] = -1;
    }
}

int BuildingKindAt(int x, int y) {
    if (!IsHexInTables(x, y)) return 0;
    const int tile = gPaved[HexIndex(x, y)];
    if (tile < 0 || tile / 250 != kDesertHouseSet) return 0;
    return tile % 250 < kStoneHouses ? 1 : 2;
}

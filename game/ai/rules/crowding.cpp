#include "ai/rules/crowding.h"

#include <algorithm>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/digin.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr uint32_t kHexBridge = kHexWoodenBridge | kHexStoneBridge;

bool IsCarried(const UnitRecord& u) {
    return u.carrier >= 0;
}

// The first neighbour of (x, y) on the map that the unit may stand in; false
// when there is none.
bool FreeNeighbour(const UnitRecord& u, int x, int y, int* nx, int* ny) {
    for (int d = 0; d < 6; ++d) {
        int tx = x, ty = y;
        StepHex(d, 1, &tx, &ty);
        if (IsOffMap(tx, ty)) continue;
        if (IsWaterHex(tx, ty) && u.swimSpeed == 0) continue;
        *nx = tx;
        *ny = ty;
        return true;
    }
    return false;
}

// The units that leave the water: armour, carriers, infantry, support
// weapons and soft vehicles that do not fly.
bool ShiftsOffWater(const UnitRecord& u) {
    const int category = ClassCategoryOf(u.unitClass);
    const bool walks = category == kCatArmour || category == kCatCarrier ||
                       category == kCatInfantry || category == kCatSupport || category == kCatSoft;
    return walks && !IsAirClass(u.unitClass);
}

} // namespace

void AiSpreadOverstackedUnits(int side) {
    BuildOccupancyMap(side);
    for (int unit = FirstUnitOfSide(side); unit >= 0;
         unit = NextUnitSlotOfSide(side, unit, false)) {
        const UnitRecord& u = gUnit[unit];
        const int x = gLoc[unit].x, y = gLoc[unit].y;
        if (IsOffMap(x, y) || IsCarried(u) || gOccupancy[HexIndex(x, y)] <= 2) continue;
        int nx, ny;
        if (!FreeNeighbour(u, x, y, &nx, &ny)) continue;
        PlaceObject(unit, nx, ny);
        ++gOccupancy[HexIndex(nx, ny)];
        --gOccupancy[HexIndex(x, y)];
        NoteOccupancyWritten();
    }
}

void AiShiftUnitsOffWater(int side) {
    if (side < 0 || side > 1) return;
    const int step = gScenario.mapEdge[side] == 1 ? 1 : -1;
    const bool seaAssault = gBeach == 1 && gScenario.mission[side] == kMissionAssault;
    for (int unit = FirstUnitOfSide(side); unit >= 0;
         unit = NextUnitSlotOfSide(side, unit, false)) {
        const UnitRecord& u = gUnit[unit];
        int x = gLoc[unit].x;
        const int y = gLoc[unit].y;
        if (u.inUse != 1 || !IsHexInTables(x, y) || IsCarried(u) || u.offMapNow != 0 ||
            !ShiftsOffWater(u))
            continue;
        const uint32_t flags = HexAt(x, y).flags;
        if (!(flags & kHexWater)) continue;
        const bool stays = (flags & kHexBridge) || (u.swimSpeed > 0 && seaAssault);
        if (!stays) {
            // Column 1 and gMaxX - 2, the map's inner edge columns, end the
            // walk even in the water: the outer ring is off the map.
            while (x + step >= 1 && x + step <= gMaxX - 2) {
                x += step;
                const uint32_t f = HexAt(x, y).flags;
                if (!(f & kHexWater) || (f & kHexBridge)) break;
            }
            x = std::clamp(x, 1, std::max(1, gMaxX - 2));
        }
        PlaceObject(unit, x, y);
    }
    DigInAtSetup(side);
}

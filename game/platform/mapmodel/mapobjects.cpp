#include "platform/mapmodel/mapobjects.h"
#include "platform/recorder.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

void PlaceObject(int index, int x, int y) {
    if (!IsObjectIndex(index)) return;
    ObjectLocation& loc = gLoc[index];
    const int oldX = loc.x, oldY = loc.y;
    loc.x = static_cast<int16_t>(x);
    loc.y = static_cast<int16_t>(y);
    RenumberStack(x, y);
    RenumberStack(oldX, oldY);
    RecordEvent(kEventLocation, index);
    // A unit that still fights carries its ID tag along, and a landed
    // helicopter lifts off when it moves.
    if (index < kMaxUnits && gUnit[index].status <= kStatusRouted) {
        ObjectLocation& tag = gLoc[kIdTagBase + index];
        tag.x = loc.x;
        tag.y = loc.y;
        tag.hidden = loc.hidden;
        tag.side = loc.side;
        SetHelicopterAltitude(index, true);
        RecordEvent(kEventLocation, kIdTagBase + index);
    }
}

void RemoveObject(int index) {
    PlaceObject(index, -1, -1);
}

namespace {

bool StandsIn(int unit, int x, int y) {
    return gUnit[unit].inUse && gLoc[unit].x == x && gLoc[unit].y == y;
}

} // namespace

void RenumberStack(int x, int y) {
    if (IsOffMap(x, y)) return;
    const int n = HexOccupancy(x, y);
    int k = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (StandsIn(u, x, y)) {
            gLoc[u].stackIndex = static_cast<uint8_t>(k++);
            gLoc[u].stackSize = static_cast<uint8_t>(n);
        }
}

int HexOccupancy(int x, int y) {
    int n = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (StandsIn(u, x, y)) ++n;
    return n;
}

void SetHelicopterAltitude(int unit, bool liftOff) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    UnitRecord& u = gUnit[unit];
    ObjectLocation& loc = gLoc[unit];
    if (u.unitClass != 53 || IsOffMap(loc.x, loc.y)) return;
    const HexRecord& hex = HexAt(loc.x, loc.y);
    const int e = std::max<int>(hex.height, hex.obstacleHeight);
    switch (u.flightState) {
    case 0:
        loc.altitude = static_cast<int16_t>(e + 3);
        if (liftOff) {
            loc.altitude = static_cast<int16_t>(e + 9);
            u.flightState = 1;
            u.movesUsed = static_cast<uint8_t>(std::min(255, u.movesUsed + u.speed / 2));
            gUndoMoveUnit = -1;
        }
        break;
    case 1:
        loc.altitude = static_cast<int16_t>(e + 9);
        break;
    case 2:
        loc.altitude = 250;
        break;
    default:
        break;
    }
}

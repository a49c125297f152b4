/*
 * Keeps object positions and the stack numbers of units sharing a hex consistent. Each placement
 * writes the new position first, then recounts the hex entered and the hex left by scanning the
 * units, and records an event.
 */
#include "mapobjects.h"

#include "hexgeometry.h"
#include "laterservices.h"
#include "maprecords.h"
#include "transports.h"
#include "unitrecord.h"

void PlaceObject(int index, int x, int y) {
    if (!IsObjectIndex(index)) return;
    ObjectLocation& loc = gLoc[index];
    // Saved before loc is overwritten, as the hex left behind needs renumbering too.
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
    // The point -1,-1 is off the map, so only the hex left is renumbered; inUse stays as it was.
    PlaceObject(index, -1, -1);
}

namespace {

bool StandsIn(int unit, int x, int y) {
    return gUnit[unit].inUse && gLoc[unit].x == x && gLoc[unit].y == y;
}

} // namespace

void RenumberStack(int x, int y) {
    if (IsOffMap(x, y)) return;
    // Counted with the same test as the loop below, so indices run from 0 to n - 1 in unit order.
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

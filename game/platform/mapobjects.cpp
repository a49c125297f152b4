#include "mapobjects.h"

#include "hexgeometry.h"
#include "laterservices.h"
#include "maprecords.h"
#include "transports.h"
#include "unitrecord.h"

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

void RenumberStack(int x, int y) {
    if (IsOffMap(x, y)) return;
    int n = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gLoc[u].x == x && gLoc[u].y == y) ++n;
    int k = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gLoc[u].x == x && gLoc[u].y == y) {
            gLoc[u].stackIndex = static_cast<uint8_t>(k++);
            gLoc[u].stackSize = static_cast<uint8_t>(n);
        }
}

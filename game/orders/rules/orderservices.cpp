#include "orders/rules/orderservices.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

uint8_t gDeployScreenActive = 0;
void ClearHexMarks() {
    for (HexRecord& h : gBlock)
        h.mark = 0;
}

void RefreshUnitTagMarkers() {
    for (int u = 0; u < kMaxUnits; ++u) {
        ObjectLocation& tag = gLoc[kIdTagBase + u];
        const ObjectLocation& loc = gLoc[u];
        if (u < gUnitCount && gUnit[u].inUse && gUnit[u].status <= kStatusRouted && loc.x >= 0) {
            tag.x = loc.x;
            tag.y = loc.y;
            tag.hidden = loc.hidden;
            tag.side = loc.side;
        } else {
            tag.x = -1;
            tag.y = -1;
        }
    }
}

void PlaceObjectWithDelay(int unit, int x, int y) {
    PlaceObject(unit, x, y);
}

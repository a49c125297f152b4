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

void CaptureObjectiveAtUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    const ObjectLocation& loc = gLoc[unit];
    for (int i = 0; i < kObjectiveCount; ++i)
        if (gScenario.objectiveX[i] == loc.x && gScenario.objectiveY[i] == loc.y &&
            gScenario.objectiveOwner[i] != gUnit[unit].side)
            gScenario.objectiveOwner[i] = gUnit[unit].side;
}

int MoveUnitTowards(int, int, int, int, int, int, int) {
    return 0;
}

void AddExperienceLarge(int) {}

void AddExperienceSmall(int) {}

void CreditKill(int, int) {}

void PlaceObjectWithDelay(int unit, int x, int y) {
    PlaceObject(unit, x, y);
}

int RetreatOrExitMap(int, int, int) {
    return 0;
}

#include "orders/rules/orderservices.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/text.h"

uint8_t gDeployScreenActive = 0;
int16_t gOrdersSide = 0;

void SetOptionButtonInks(MenuButton*) {
    constexpr uint8_t kInks[6] = {11, 10, 14, 15, 13, 118};
    for (int t = 0; t < 6; ++t)
        gTextColourTables[t][9] = kInks[t];
}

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

int MoveCostToHex(int x, int y, int, int) {
    constexpr uint32_t kHexImpassable = 0x40000000;
    if (IsOffMap(x, y) || (HexAt(x, y).flags & kHexImpassable)) return kImpassableCost;
    return 1;
}

int MoveUnitTowards(int, int, int, int, int, int, int) {
    return 0;
}

void AddExperienceLarge(int) {}

void AddExperienceSmall(int) {}

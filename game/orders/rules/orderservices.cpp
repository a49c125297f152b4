#include "orders/rules/orderservices.h"

#include "battle/rules/nationicons.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/settings.h"

#include <algorithm>

uint8_t gDeployScreenActive = 0;

namespace {

// The nation code whose mark a shared-nation battle gives side 1's tags.
constexpr int kSecondSideTagCode = 51;
constexpr int kTagIconSet = 2;
constexpr int16_t kTagFacing = 5;

// A unit whose tag stands on the map: on a playable hex, on the
// battlefield, in use and not carried.
bool WearsTag(int u) {
    const UnitRecord& r = gUnit[u];
    const ObjectLocation& loc = gLoc[u];
    return loc.x > 0 && loc.y > 0 && r.offMapNow == 0 && r.inUse != 0 && r.carrier < 0;
}

} // namespace

// Every hex of the map's size: the hexes beyond it are never shown.
void ClearHexMarks() {
    const int width = std::clamp<int>(gMaxX, 0, kMapMaxX);
    const int height = std::clamp<int>(gMaxY, 0, kMapMaxY);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            MutableHex(x, y).mark = 0;
}

void RefreshUnitTagMarkers() {
    const bool sameNation = gScenario.nation[0] == gScenario.nation[1];
    // Tags never change which units stand in a hex: the stacks they touch
    // are numbered once at the end.
    ObjectPlacementBatch batch;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const int tagIndex = kIdTagBase + u;
        ObjectLocation& tag = gLoc[tagIndex];
        if (!WearsTag(u)) {
            tag.sprite[0] = -1;
            tag.sprite[1] = -1;
            batch.Place(tagIndex, -1, -1);
            continue;
        }
        const int side = gLoc[u].side;
        batch.Place(tagIndex, gLoc[u].x, gLoc[u].y);
        tag.side = int16_t(side);
        tag.hidden = gEditorMode == 1 ? 0 : 1;
        const int code = side == 1 && sameNation ? kSecondSideTagCode : gUnit[u].artNation;
        tag.sprite[0] = int16_t(NationIconIndex(code, kTagIconSet));
        tag.sprite[1] = -1;
        tag.dir[0] = kTagFacing;
        tag.dir[1] = -1;
    }
}

int PlaceObjectWithDelay(int, int object, int x, int y) {
    PlaceObject(object, x, y);
    view::PutCursorOn(x, y);
    view::Wait(gUnitMoveDelay);
    return 1;
}

void ShareFireRangeWithFormation(int unit, int side) {
    if (!IsUnitSlot(unit)) return;
    const UnitRecord& c = gUnit[unit];
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side && gUnit[u].formation == c.formation)
            gUnit[u].maxFireRange = c.maxFireRange;
}

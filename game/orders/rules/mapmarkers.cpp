#include "orders/rules/mapmarkers.h"

#include "battle/rules/nationicons.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kFlagSprites = 9500;
constexpr int kFireMarkerSprite = 1800;

} // namespace

void CaptureObjectiveAtUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    const ObjectLocation& loc = gLoc[unit];
    for (int i = 0; i < kObjectiveCount; ++i)
        if (gScenario.objectiveX[i] == loc.x && gScenario.objectiveY[i] == loc.y &&
            gScenario.objectiveOwner[i] != gUnit[unit].side) {
            gScenario.objectiveOwner[i] = gUnit[unit].side;
            PlaceObjectiveFlag(i);
        }
}

void PlaceObjectiveFlag(int slot) {
    if (slot < 0 || slot >= kObjectiveCount) return;
    const int nation = InsigniaNation(gScenario.objectiveOwner[slot] & 1);
    ObjectLocation& flag = gLoc[kObjectiveFlagBase + slot];
    flag.sprite[0] = int16_t(kFlagSprites + NationIconIndex(nation, 3));
    flag.sprite[1] = -1;
    flag.side = 2;
    flag.dir[0] = 5;
    flag.dir[1] = 0;
    flag.hidden = 0;
    PlaceObject(kObjectiveFlagBase + slot, gScenario.objectiveX[slot], gScenario.objectiveY[slot]);
    view::ShowCursorHex();
}

void PlaceFireOrderMarker(int unit, int x, int y) {
    if (!IsBattleUnit(unit)) return;
    const int marker = kFireMarkerBase + unit;
    if (x < 1 || y < 1) {
        RemoveObject(marker);
        return;
    }
    ObjectLocation& m = gLoc[marker];
    m.sprite[0] = kFireMarkerSprite;
    m.sprite[1] = -1;
    m.dir[0] = 5;
    m.dir[1] = -1;
    m.hidden = 1;
    m.side = gLoc[unit].side;
    PlaceObject(marker, x, y);
}

/*
 * Keeps the marker objects on the map in step with objective owners, fire orders, the rally point
 * and planned missions. A marker has a fixed entry in gLoc, found from a base number plus the
 * objective slot or unit number, so placing it again reuses the same object. Fire-order, mission
 * and rally markers share the entries from kFireMarkerBase, so showing one kind overwrites another
 * in the same entry.
 */
#include "orders/rules/mapmarkers.h"

#include "battle/rules/nationicons.h"
#include "data/aitables.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kFlagSprites = 9500;
constexpr int kFireMarkerSprite = 1800;
constexpr int kRallyMarkerObject = kFireMarkerBase;
constexpr int16_t kRallyMarkerSprite = 1818;

// The marker sprite of a unit's planned mission, -1 for none.
int MissionMarkerSprite(const UnitRecord& u) {
    // Target 1002 has one sprite for every class, while 1001 and 1006 choose by class. Any other
    // target gives -1, which makes ShowMissionMarkers remove the marker.
    if (u.target == 1002) return 1803;
    if (u.target != 1001 && u.target != 1006) return -1;
    if (ClassIn(u.unitClass, {47, 60, 61, 255})) return 1816;
    if (u.unitClass == 50) return 1817;
    return 1800;
}

void SetPriorityHexesShown(int side, uint8_t shown) {
    for (PriorityTarget& p : gPri[side & 1])
        p.shown = shown;
}

} // namespace

void CaptureObjectiveAtUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    const ObjectLocation& loc = gLoc[unit];
    // The search does not stop at the first match, so several objectives in one hex all change
    // hands. Those the side already owns are skipped and their flags are not placed again.
    for (int i = 0; i < kObjectiveCount; ++i)
        if (gScenario.objectiveX[i] == loc.x && gScenario.objectiveY[i] == loc.y &&
            gScenario.objectiveOwner[i] != gUnit[unit].side) {
            // The owner is written first because PlaceObjectiveFlag reads it to choose the nation
            // of the flag.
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

void PlaceRallyMarker(int side, int x, int y) {
    if (x < 1 || y < 1) {
        RemoveObject(kRallyMarkerObject);
        return;
    }
    PlaceObject(kRallyMarkerObject, x, y);
    ObjectLocation& m = gLoc[kRallyMarkerObject];
    m.side = int16_t(side);
    m.hidden = 1;
    m.sprite[0] = kRallyMarkerSprite;
    m.sprite[1] = -1;
    m.dir[0] = 5;
    m.dir[1] = -1;
}

void ShowMissionMarkers(int side) {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        const int sprite =
            r.inUse && r.side == side && r.unitClass != 0 ? MissionMarkerSprite(r) : -1;
        const int marker = kFireMarkerBase + u;
        if (sprite < 0) {
            RemoveObject(marker);
            // Removing the marker here clears one left from an earlier call, when the unit still
            // had a mission to show.
            continue;
        }
        ObjectLocation& l = gLoc[marker];
        l.side = r.side;
        l.hidden = 1;
        l.sprite[0] = int16_t(sprite);
        l.sprite[1] = -1;
        l.dir[0] = 5;
        l.dir[1] = -1;
        PlaceObject(marker, r.missionX, r.missionY);
    }
    SetPriorityHexesShown(side, 1);
}

void ClearMissionMarkers(int side) {
    // Runs over kMaxUnits rather than gUnitCount, so markers beyond the present count go too. Both
    // sides' markers are removed, but priority hexes are hidden for the given side alone.
    for (int u = 0; u < kMaxUnits; ++u)
        RemoveObject(kFireMarkerBase + u);
    SetPriorityHexesShown(side, 0);
}

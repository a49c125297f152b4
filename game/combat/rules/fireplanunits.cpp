/*
 * Answers the fire plans' questions about sides, unit classes, weapons and map position, and
 * writes the mission fields of a unit's record. The class tests look a unit number up through one
 * guarded helper or take a class number directly. OrderOwnMission passes its hex through
 * SetMissionHex, so the same clamping covers both ways of setting it. Everything works on the
 * shared unit, location and scenario tables.
 */
#include "combat/rules/fireplanunits.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/targetrules.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

namespace {

// A number that is no unit slot gives -1, which is in none of the class lists, so the unit tests
// built on this answer false for it.
int ClassOf(int unit) {
    return IsUnitSlot(unit) ? gUnit[unit].unitClass : -1;
}

} // namespace

bool ComputerPlaysSide(int side) {
    // The passive side is ruled out first, so it stays out even when gCompSide is 3.
    if (side == gPassiveSide) return false;
    return gCompSide == 3 || int(gCompSide) == side;
}

bool SideAttacks(int side) {
    return gScenario.mission[side & 1] <= kMissionAdvance;
}

int MapEdgeOf(int side) {
    return gScenario.mapEdge[side & 1] ? 1 : 0;
}

bool IsEmptyObjective(int k) {
    constexpr int kEmptyObjective = 222;
    return gScenario.objectiveX[k] == kEmptyObjective && gScenario.objectiveY[k] == kEmptyObjective;
}

bool IsPlanMortarClass(int unit) {
    return ClassIn(ClassOf(unit), {5, 38, 133, 152, 200, 201, 202});
}

bool IsHowitzerClass(int unit) {
    return ClassIn(ClassOf(unit), {9, 21, 130, 137, 139, 154, 184, 224});
}

bool IsOffMapArtilleryClass(int unit) {
    return ClassIn(ClassOf(unit), {10, 151, 155, 156});
}

bool HasSpecialWeapon(int) {
    return false;
}

bool IsBombardmentClass(int c) {
    return ClassIn(c, {5,   9,   10,  21,  31,  38,  43,  44,  130, 133, 137, 151, 152,
                       153, 154, 155, 156, 184, 196, 200, 201, 202, 224, 237, 242});
}

bool IsCloseSupportClass(int c) {
    return ClassIn(c, {5, 38, 43, 133, 152, 153, 200, 201, 202, 242});
}

bool IsBatteryClass(int c) {
    return ClassIn(c, {5,   9,   21,  38,  43,  44,  130, 133, 137, 151, 152,
                       153, 154, 184, 196, 200, 201, 202, 224, 237, 242});
}

bool IsSmokeMissionClass(int c) {
    // Built from the bombardment list, so a class added there also becomes a smoke class unless it
    // is excluded here.
    return IsBombardmentClass(c) && !ClassIn(c, {31, 43, 44});
}

bool HasPendingMission(int unit) {
    const int t = gUnit[unit].target;
    return t == kOrderBombard || t == kOrderSmokeMission || t == kOrderCounterBattery ||
           t == kOrderCluster;
}

bool HasFirstWeapon(int unit) {
    return IsWeaponIndex(gUnit[unit].weapon[0]);
}

int FirstWeaponRange(int unit) {
    // The weapon index is checked before the record is read, because an empty slot holds no valid
    // index.
    return HasFirstWeapon(unit) ? WeaponRecordOf(gUnit[unit].weapon[0]).range : 0;
}

bool StandsInMap(int unit) {
    return IsHexInTables(gLoc[unit].x, gLoc[unit].y);
}

int DistanceFromUnit(int unit, int x, int y) {
    return StandsInMap(unit) ? HexDistance(x, y, gLoc[unit].x, gLoc[unit].y) : 99;
}

void SetMissionHex(int unit, int x, int y) {
    UnitRecord& u = gUnit[unit];
    // With gMaxX at 40 and kMapMaxX no smaller, columns run from 1 to 38. The inner max keeps the
    // upper bound at 1 or more on a tiny map, since std::clamp needs bounds in order.
    u.missionX = uint8_t(std::clamp(x, 1, std::max(1, std::min(gMaxX, kMapMaxX) - 2)));
    u.missionY = uint8_t(std::clamp(y, 1, std::max(1, std::min(gMaxY, kMapMaxY) - 2)));
}

void OrderOwnMission(int unit, int x, int y, int target, int delay) {
    UnitRecord& u = gUnit[unit];
    SetMissionHex(unit, x, y);
    u.target = int16_t(target);
    u.spotter = int16_t(unit);
    // Only a negative delay is replaced; 0 is stored as given.
    u.missionDelay = uint8_t(delay < 0 ? ArtilleryResponseDelay(unit, unit, 0) : delay);
}

void DropMissionBeyondMap(int unit) {
    UnitRecord& u = gUnit[unit];
    // Targets up to 1000 are left alone, as they hold no hex order. The column gMaxX - 1 still
    // passes here, although SetMissionHex stops one short of it.
    if (u.inUse && u.target > 1000 && u.target != kOrderCounterBattery &&
        (u.missionX > gMaxX - 1 || u.missionY > gMaxY - 1))
        u.target = -1;
}

// The integer mean hex of the enemy units in use on the map and not
// destroyed; false when there is none.
bool EnemyCentre(int side, int* cx, int* cy) {
    // Sums are divided once at the end, and the division truncates: columns 10, 11 and 13 give 34
    // / 3 = 11. With no unit counted, the outputs stay untouched and the division by zero is
    // avoided.
    long sx = 0, sy = 0, n = 0;
    for (int e = 0; e < gUnitCount; ++e) {
        const ObjectLocation& l = gLoc[e];
        if (!gUnit[e].inUse || l.side == side || l.x <= 0 || l.x >= gMaxX ||
            gUnit[e].status >= kStatusDestroyed)
            continue;
        sx += l.x;
        sy += l.y;
        ++n;
    }
    if (n == 0) return false;
    *cx = int(sx / n);
    *cy = int(sy / n);
    return true;
}

#include "ai/rules/movementorders.h"

#include "ai/rules/goalhex.h"
#include "ai/rules/movementsupport.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/hardfire.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kLandingBarge = 41;
constexpr int kBargeCarrier = 48;
constexpr int kHelicopter = 53;
constexpr int kGuidedMissileClass = 13;
// A Barge-Carrier counts this much further away than a landing barge.
constexpr int kBargeCarrierPenalty = 25;
// The barge link is one byte: barges above this slot cannot be remembered.
constexpr int kLastLinkableBarge = 255;
constexpr int kNoChoiceValue = 999;
// The drop zone: hexes near the goal hex, this far from every map edge.
constexpr int kDropMargin = 5;
constexpr int kDropTries = 50;
constexpr uint32_t kNoLandingFlags =
    kHexTrees | kHexStream | kHexWater | kHexStoneBuilding | kHexWoodenBuilding;

// A landing barge that may still take the unit: Ready or Pinned, able to
// move on land or water, empty.
bool BargeStillFree(int barge) {
    if (!IsLiveUnit(barge)) return false;
    const UnitRecord& b = gUnit[barge];
    return b.unitClass == kLandingBarge && ReadyOrPinned(b) && (b.speed > 0 || b.swimSpeed > 0) &&
           b.passenger < 0;
}

bool IsBoardable(const UnitRecord& v, int side) {
    return v.inUse && v.side == side && v.status < kStatusRouted &&
           (v.unitClass == kLandingBarge || (v.unitClass == kBargeCarrier && v.boatBorne == 1));
}

int Clamp(int v, int low, int high) {
    return std::max(low, std::min(v, high));
}

// A hex near the goal hex where a helicopter may set down: no trees,
// stream, water or buildings. After the last try the last hex drawn stands.
void DropZoneNear(int goalX, int goalY, int* x, int* y) {
    for (int tries = 0; tries < kDropTries; ++tries) {
        // The draws in order: two for the column, then two for the row.
        const int dx1 = Random(6);
        const int dx2 = Random(6);
        const int dy1 = Random(6);
        const int dy2 = Random(6);
        *x = Clamp(goalX + dx1 - dx2, kDropMargin, gMaxX - kDropMargin);
        *y = Clamp(goalY + dy1 - dy2, kDropMargin, gMaxY - kDropMargin);
        if (!(HexAt(*x, *y).flags & kNoLandingFlags)) return;
    }
}

} // namespace

bool HelicopterCanAttack(int unit) {
    if (!IsUnitSlot(unit) || gUnit[unit].unitClass != kHelicopter) return false;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const int weapon = gUnit[unit].weapon[slot];
        if (!IsWeaponIndex(weapon)) continue;
        const WeaponRecord& w = WeaponRecordOf(weapon);
        if ((w.weaponClass == kGuidedMissileClass || w.kill[kAmmoHe] > 12) && w.warhead > 1)
            return true;
    }
    return false;
}

int AiLoadOntoBarge(int unit) {
    if (!IsLiveUnit(unit)) return 0;
    UnitRecord& u = gUnit[unit];
    // The barge link (+153) remembers the barge the unit heads for; one no
    // longer free is forgotten and not chosen again.
    if (u.pad153 != 0 && !BargeStillFree(u.pad153)) u.pad153 = 0;
    int choice = u.pad153;
    int choiceValue = kNoChoiceValue;
    for (int v = 0; v < gUnitCount && v < kMaxUnits; ++v) {
        UnitRecord& barge = gUnit[v];
        if (v == unit || !IsBoardable(barge, u.side)) continue;
        int d = UnitDistance(unit, v);
        if (v == u.pad153) d = std::min(d, 2);
        if (barge.unitClass == kBargeCarrier) d += kBargeCarrierPenalty;
        if (barge.passenger < 0 && d < 2) {
            const int x = gLoc[unit].x, y = gLoc[unit].y;
            if (CanLoadUnit(v, unit) >= 0) {
                u.boatBorne = 2;
                ShowComputerMoveMessage(x, y, 8, 8, "%.15s loads onto BARGE !!!", u.name);
                return 0;
            }
        }
        if (v <= kLastLinkableBarge && d + barge.pad153 < choiceValue) {
            choice = v;
            choiceValue = d + barge.pad153;
        }
    }
    if (choice > 0 && choice != u.pad153) {
        gUnit[choice].pad153 = uint8_t(std::min(gUnit[choice].pad153 + 1, 255));
        u.pad153 = uint8_t(choice);
    }
    return choice;
}

void AiMoveTransport(int unit) {
    if (!IsLiveUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    const int side = gLoc[unit].side & 1;
    if (!ComputerPlaysSide(side)) return;
    if (gGoalX[side] < 1 || gGoalY[side] < 1) AiChooseGoalHex(side);
    int x, y;
    if (u.passenger < 0) {
        x = gScenario.mapEdge[side] == 0 ? kDropMargin : gMaxX - kDropMargin;
        y = Random(gMaxY - 2 * kDropMargin) + kDropMargin;
    } else {
        DropZoneNear(gGoalX[side], gGoalY[side], &x, &y);
    }
    DriveUnitTowards(x, y, unit, 1);
    if (u.passenger < 0 || HexDistance(gLoc[unit].x, gLoc[unit].y, x, y) >= 3) return;
    // Set down and emptied: a helicopter that cannot attack is marked with
    // damage 1, and it flies off.
    if (UnloadPassenger(unit, true, 0, 0, 0) == kUnloadHelicopterCannotLand || u.passenger >= 0)
        return;
    if (u.damage == 0 && !HelicopterCanAttack(unit)) u.damage = 1;
    TakeEvasiveAction(unit);
}

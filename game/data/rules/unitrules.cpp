/*
 * Answers questions about units that combat, artillery and planning rules share, mostly by reading
 * the unit, location, formation and scenario tables. ResetUnitOrders is the exception, as it
 * writes to the unit and, on request, to those aiming at it. The demolition charge queries walk a
 * kept list of slots instead of the whole unit table, and refresh it through DemolitionChargeSlots
 * before each walk.
 */
#include "data/rules/unitrules.h"

#include "data/battlestate.h"
#include "data/formation.h"
#include "data/hexorders.h"
#include "data/keptclassslots.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "purchase/rules/unitcost.h"

#include <algorithm>

namespace {

// Nations whose observers were many and well trained late in the war.
bool IsObserverNation(int nation) {
    return ClassIn(nation, {2, 7, 12, 13, 15, 18, 30});
}

} // namespace

bool IsUnitLost(int unit) {
    return unit < 0 || unit >= gUnitCount || !gUnit[unit].inUse ||
           gUnit[unit].status >= kStatusAbandoned;
}

// The order of the tests matters. Hex orders are settled before the slot test, which they would
// fail, and fortifications before the armour test, so one with no armour still does not count as
// soft.
bool IsSoftTarget(int target) {
    if (target >= kOrderBombard) return true;
    if (!IsUnitSlot(target)) return false;
    const UnitRecord& t = gUnit[target];
    const int category = ClassCategoryOf(t.unitClass);
    if (category == kCatGun || category == kCatInfantry || category == kCatSupport) return true;
    if (ClassIn(t.unitClass, {49, 187, 188, 172, 179}) || t.airborne) return true;
    if (IsFortificationClass(t.unitClass)) return false;
    return t.armour[1][kAmmoAp] == 0;
}

bool CanCallArtillery(int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return false;
    const UnitRecord& u = gUnit[unit];
    if (!u.radio) return false;
    // With this preference off, any unit with a radio passes, subject to the status test at the
    // end. With it on, the unit must also be a formation headquarters, an observer or a beach
    // craft.
    if (gPref[kPrefSpotter]) {
        const int c = u.unitClass;
        // A headquarters of one of the listed classes does not qualify as such, though it may
        // still pass as an observer.
        const bool isHq =
            IsFormationSlot(u.formation) && gForm[u.formation].designatedHq == unit &&
            !ClassIn(c, {5,   7,   9,   10,  21,  31,  38,  43,  54,  130, 133, 137, 151,
                         152, 153, 154, 155, 156, 184, 196, 200, 201, 202, 224, 237, 242});
        const bool beachCraft =
            gBeach == 1 && u.side < 2 && gScenario.mission[u.side] == 0 && ClassIn(c, {33, 34, 41});
        if (!isHq && !IsObserverClass(c) && !beachCraft) return false;
    }
    return u.status < kStatusRetreating;
}

bool CanEngageAirborne(int firer, int target, int slot) {
    if (!IsUnitSlot(firer)) return false;
    const UnitRecord& f = gUnit[firer];
    if (f.carrier >= 0) return false;
    // A hex or object order; -1 is no target at all.
    if (target < 0) return false;
    // An index past the units is a hex or object target, which has no record to test.
    if (target >= gUnitCount || target >= kMaxUnits) return true;
    const UnitRecord& t = gUnit[target];
    if (t.unitClass == 228 && !ClassIn(f.unitClass, {45, 143, 147, 164, 215, 248})) return false;
    const WeaponRecord* w = (slot >= 0 && slot < kWeaponSlots) ? WeaponAt(f.weapon[slot]) : nullptr;
    if (!w) return true;
    const int g = w->weaponClass, h = w->warhead, r = w->range;
    const ObjectLocation& fl = gLoc[firer];
    const ObjectLocation& tl = gLoc[target];
    const int d = HexDistance(fl.x, fl.y, tl.x, tl.y);
    const int a = tl.altitude;
    // The first branch that fits decides, but the test for class 62 at the end replaces its
    // result.
    bool result;
    if (!t.airborne) {
        result = true;
    } else if (g == 4) {
        result = true;
    } else if (g == 1 && a < 2 && d <= 10 && h < 2 && r > 3) {
        result = true;
    } else if (t.unitClass == 53) {
        const int s = t.flightState;
        if (s == 0 || (g == 1 && d < 3 && h < 2 && r > 3)) {
            result = true;
        } else if (f.unitClass == 53 && d <= 10 && ClassIn(g, {1, 2, 3, 11, 19})) {
            result = true;
        } else if (ClassIn(g, {8, 9, 18})) {
            result = false;
        } else if (t.hexesMoved != 0 || s < 1) {
            // The halving drops the remainder: a stabiliser of 5 gives 2, so a target that moved 2
            // hexes is hard and one that moved 1 is not, unless another test makes it so. Against
            // a hard target only weapon class 19 passes, or class 14 while the flight state is at
            // most 1.
            const bool hard =
                t.hexesMoved >= f.stabiliser / 2 || f.hexesMoved != 0 || r < 11 || s > 1;
            result = !hard || g == 19 || (g == 14 && s <= 1);
        } else {
            result = true;
        }
    } else {
        result = false;
    }
    // Only heavy flak reaches a level bomber, and only before the jet age.
    if (t.unitClass == 62) result = g == 4 && r > 104 && gScenario.year < 61;
    return result;
}

// Starts from a base set by the two missions and adds to it for observers. With unequal missions
// and an own mission of 0, three observers of an observer nation in year 43 give 5 + 3 x 2 = 11,
// cut to 10. With equal missions, seven such observers in year 44 give 1 + 7 / 3 = 3.
int PriorityTargetLimit(int side) {
    if (side < 0 || side > 1) return 0;
    const int own = gScenario.mission[side], other = gScenario.mission[1 - side];
    const bool equal = own == other;
    int limit = 1;
    if (!equal) limit = own == 0 ? 5 : own == 1 ? 3 : own == 2 ? 2 : own == 3 ? 4 : 0;
    const bool observerNation = IsObserverNation(gScenario.nation[side]);
    int observers = 0;
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || !IsObserverClass(unit.unitClass)) continue;
        ++observers;
        if (!equal) {
            limit += 1;
            if (observerNation && gScenario.year > 42) limit += 1;
        }
    }
    if (equal && observerNation && gScenario.year > 43) limit += observers / 3;
    if (gEditorMode) return 10;
    return std::min(limit, 10);
}

void ResetUnitOrders(int unit, bool clearTargeters) {
    if (!IsUnitSlot(unit)) return;
    UnitRecord& u = gUnit[unit];
    u.missionX = 0;
    u.missionY = 0;
    u.spotter = -1;
    u.shotsThisTurn = 0;
    u.target = -1;
    // Charges two moves only when at least two are left, so movesUsed cannot pass speed. At speed
    // 6, 4 used becomes 6, but 5 used stays 5.
    if (u.speed - u.movesUsed > 1) u.movesUsed = static_cast<uint8_t>(u.movesUsed + 2);
    if (!clearTargeters) return;
    gLoc[unit].hidden = 1;
    // Each unit aiming at this one loses its target and its shot count, so no order is left
    // pointing at it.
    for (int other = 0; other < kMaxUnits; ++other)
        if (gUnit[other].target == unit) {
            gUnit[other].target = -1;
            gUnit[other].shotsThisTurn = 0;
        }
}

namespace {

// CanEngageAirborne tests the same class as a plain 228, so the two must change together.
constexpr int kDemolitionChargeClass = 228;

bool IsDemolitionCharge(int unitClass) {
    return unitClass == kDemolitionChargeClass;
}

// The charges' slots, kept: the walks below visit only them.
KeptClassSlots gCharges(IsDemolitionCharge, "demolition charges", "ZR_CHECK_DEMOLITIONS");

} // namespace

// Updates the list before handing it out, so callers should come through here and not read
// gCharges directly.
const KeptClassSlots& DemolitionChargeSlots() {
    gCharges.Update();
    return gCharges;
}

bool DemolitionAtHex(int side, int x, int y) {
    const KeptClassSlots& charges = DemolitionChargeSlots();
    for (int i = 0; i < charges.Count(); ++i) {
        const int u = charges.Slot(i);
        const UnitRecord& unit = gUnit[u];
        // The class is tested again because a listed slot may have changed class since it was
        // listed.
        if (gLoc[u].x != x || gLoc[u].y != y || !unit.inUse || !IsDemolitionCharge(unit.unitClass))
            continue;
        // A side finds its own charges even when hidden, but the other side's only once they are
        // no longer hidden.
        if (unit.side == side || gLoc[u].hidden == 0) return true;
    }
    return false;
}

bool AnyDemolitionCharge() {
    const KeptClassSlots& charges = DemolitionChargeSlots();
    for (int i = 0; i < charges.Count(); ++i)
        if (gUnit[charges.Slot(i)].inUse && IsDemolitionCharge(gUnit[charges.Slot(i)].unitClass))
            return true;
    return false;
}

int UnitCost(int unit) {
    if (!IsUnitSlot(unit)) return 1;
    const UnitRecord& u = gUnit[unit];
    int cost = QualityAdjustedCost(u.morale, u.experience, u.cost);
    // A cost of zero or less becomes 1, the same answer as for an index that is no unit slot.
    return cost > 0 ? cost : 1;
}

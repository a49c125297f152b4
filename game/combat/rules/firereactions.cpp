#include "combat/rules/firereactions.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/shots.h"
#include "combat/rules/smoke.h"
#include "data/classarmour.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kCategoryArmoured = 1;
constexpr int kCategoryCarrier = 2;
constexpr int kSwimming = 4;
constexpr int kSubmerged = 5;
// Added to the bearing towards the firer; the sum is stored as a bearing
// 0..359 (a bearing of 350 gives 7), as the saved game's facings hold.
constexpr int kFacingBias = 17;

// The distance between the two units' hexes, never below 0.
int RangeBetween(int target, int firer) {
    const ObjectLocation &t = gLoc[target], &f = gLoc[firer];
    return std::max(0, RangeInHexes(t.x, t.y, f.x, f.y));
}

// The target's hull and/or turret face the firer.
void FaceFirer(int target, int firer, bool hull) {
    ObjectLocation &t = gLoc[target], &f = gLoc[firer];
    const int direction = HexDirectionSet(nullptr, t.x, t.y, f.x, f.y);
    const int bearing = WrapBearing(BearingBetweenHexes(t.x, t.y, f.x, f.y) + kFacingBias);
    UnitRecord& u = gUnit[target];
    if (hull) {
        t.dir[0] = int16_t(direction);
        u.hullFacing = int16_t(bearing);
    }
    t.dir[1] = int16_t(direction);
    u.turretFacing = int16_t(bearing);
}

// The target's experience test against a firer r hexes away: true when the
// target keeps its composure and does not react.
bool KeepsComposure(const UnitRecord& u, int r) {
    return RollDie(r / 2 + 120) >= std::min(u.experience / 2, 60);
}

bool ValidPair(int target, int firer) {
    return IsUnitSlot(target) && IsUnitSlot(firer);
}

// One of the reasons that lets a vehicle under fire reach for its dischargers.
bool WantsSmoke(const UnitRecord& u, bool firerHidden) {
    if (RollDie(10) > 7) return true;
    if (RollDie(3) < u.damage) return true;
    if (RollDie(5) > u.armour[0][kAmmoAp]) return true;
    if (u.status == kStatusPinned && RollDie(10) > 4) return true;
    return firerHidden && RollDie(3) > 1;
}

} // namespace

void TurnTowardAttacker(int target, int firer) {
    if (!ValidPair(target, firer)) return;
    const UnitRecord& t = gUnit[target];
    if (t.status >= kStatusRetreating) return;
    if (IsBombingAircraftClass(gUnit[firer].unitClass)) return;
    if (IsFortificationClass(t.unitClass) || t.motorised || t.airborne || t.landingState != 0)
        return;
    if (Random(99) > 50) return;
    const int r = RangeBetween(target, firer);
    if (gLoc[firer].hidden != 1 || r <= 1) return;
    if (Random(99) <= 50 + 5 * t.hexesMoved) return;
    if (KeepsComposure(t, r)) return;
    FaceFirer(target, firer, t.speed > 0);
}

void ReactToFire(int target, int firer) {
    if (!ValidPair(target, firer)) return;
    UnitRecord& t = gUnit[target];
    if (t.status >= kStatusRetreating) return;
    if (IsBombingAircraftClass(gUnit[firer].unitClass)) return;
    const int category = ClassCategoryOf(t.unitClass);
    if ((category != kCategoryArmoured && category != kCategoryCarrier) ||
        IsFortificationClass(t.unitClass) || t.airborne || t.landingState == kSwimming ||
        t.landingState == kSubmerged)
        return;

    // A vehicle on the move, with no turret or a poor stabiliser, is slow to react.
    const bool turreted = gClassArmoured[t.unitClass] != 0 && gLoc[target].sprite[1] != -1;
    const bool overrun = t.hexesMoved > t.stabiliser;
    int g = t.hexesMoved;
    if (!turreted && g > 0) g += 2;
    if (overrun) g += turreted ? 1 : 2;
    const int k = (turreted ? 2 : 4) + std::max<int>(t.damage, 0);
    if (Random(100) < std::clamp(g * k, 5, 90)) return;

    const bool firerHidden = gLoc[firer].hidden == 1;
    int r = std::max(0, RangeBetween(target, firer) - t.damage);
    if (firerHidden && r > 1 && RollDie(8) == 1) r /= 2;
    if (KeepsComposure(t, r) || r == 0) return;

    // A turreted vehicle moving faster than its stabiliser allows may turn
    // only its turret.
    const bool hullTurns = t.speed > 0 && !(turreted && RandomBelow(99) > 50 && overrun);
    FaceFirer(target, firer, hullTurns);

    if (t.smokeDischarger == 0 || r < 2 || t.reactionSwitch != 0) return;
    if (!WantsSmoke(t, firerHidden)) return;
    if (Random(15) + 40 >= r && gUnit[firer].vision < 40) {
        FireSmokeDischargers(target);
        t.doneThisTurn = 1;
        gInterruptFlag = 1;
        gStopFiring = 1;
    }
}

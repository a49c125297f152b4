/*
 * Answers for a unit with an op-fire filter, using the player's windows instead of the tactical
 * rules. DecideFilteredOpFire picks the slot with the longest reach, drops targets that are
 * fleeing or out of sight, may assault, and then asks InAWindow. What passes goes through the same
 * ammunition, hit chance, armour and target steps as the unfiltered decision, in the same order.
 */
#include "combat/rules/opfirefilter.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/opfire.h"
#include "combat/rules/penetration.h"
#include "combat/rules/shots.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

constexpr int kGuidedMissile = 13;
enum FilterWindow {
    kWindowArmour = 0,
    kWindowInfantry = 1,
    kWindowSoftVehicle = 2,
    kWindowGun = 3
};

bool IsAntiTankTargetClass(int c) {
    return ClassIn(c, {2, 6, 8, 142, 146, 157, 158, 206, 217, 238});
}

bool CarriesGuidedMissile(const UnitRecord& u) {
    // The record is packed: each slot is read by value.
    for (int k = 0; k < kWeaponSlots; ++k) {
        const int weapon = u.weapon[k];
        if (weapon > 0 && WeaponRecordOf(weapon).weaponClass == kGuidedMissile) return true;
    }
    return false;
}

// Whether the target falls into one of the filter's engagement windows.
bool InAWindow(const OpFireFilter& q, int F, int T, int r, bool inCircle) {
    const UnitRecord& t = gUnit[T];
    const bool soft = IsSoftTarget(T);
    // A window opens by range, or beyond it inside the overwatch circle if its engage flag is set:
    // range 8 admits a target at 12 hexes only in the second way.
    auto window = [&](int w) { return r <= q.range[w] || (inCircle && q.engage[w] != 0); };
    bool e = false;
    const int front = t.armour[0][kAmmoAp];
    if (!soft && front >= q.armourMin && front <= q.armourMax) {
        e = window(kWindowArmour);
        // An open armour window closes again if no slot suits the target; the windows below may
        // still admit it.
        if (e && BestSlotAgainst(F, r, T) == -1) e = false;
    }
    if (!e && soft && t.motorised) e = window(kWindowSoftVehicle);
    const int catT = ClassCategoryOf(t.unitClass);
    if (!e && (catT == kCatInfantry || catT == kCatSupport)) e = window(kWindowInfantry);
    if (!e && soft && (IsAntiTankTargetClass(t.unitClass) || CarriesGuidedMissile(t)))
        e = window(kWindowGun);
    // A target in the firer's own hex is engaged whatever the windows say.
    return e || r == 0;
}

} // namespace

int DecideFilteredOpFire(int F, int T) {
    if (!IsLiveUnit(F) || !IsLiveUnit(T)) return 0;
    const OpFireFilter* q = OpFireFilterOf(F);
    if (!q) return 0;
    UnitRecord& f = gUnit[F];
    const int r = UnitDistance(F, T);
    // Stays -1 when no circle is set, which a coordinate of 0 or less means, so inCircle is then
    // false.
    int o = -1;
    if (q->overwatchX > 0 && q->overwatchY > 0)
        o = HexDistance(q->overwatchX, q->overwatchY, gLoc[T].x, gLoc[T].y);
    const bool inCircle = o >= 0 && o <= q->overwatchRadius;

    const int s = LongestReachSlot(F, T);
    if (s == -1) return 0;
    const int W = f.weapon[s];
    const int n = ShotsAvailable(F, s, false);
    const bool aircraft = IsAircraftTarget(T);
    if (n < 1 && r > 1 && !aircraft) return 0;
    if (f.target == kOrderBombard || f.target == kOrderSmokeMission || f.target == kOrderCluster)
        return 0;
    if (SparesFleeingTarget(F, T, r) || BeyondOpFireSight(F, T, r)) return 0;
    // The assault comes before the windows and is bound only by the range of the armour window.
    if (r <= q->range[kWindowArmour] && TryOpFireAssault(F, T, r)) return 1;
    if (aircraft) return 0;
    if (!InAWindow(*q, F, T, r, inCircle)) return 0;
    const int k = OpFireAmmo(F, W, T);
    if (PoorOpFireChance(ComputeHitChance(F, W, T, r, s), T, r)) return 0;
    if (ArmourTooThickAtRange(F, W, T, r, k)) return 0;
    if (RefusesNewTarget(F, T)) return 0;
    return ReactionFire(F);
}

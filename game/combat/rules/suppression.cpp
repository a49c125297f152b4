#include "combat/rules/suppression.h"

#include "data/battlestate.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/random.h"

void AddSuppression(int unit, int amount) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    UnitRecord& u = gUnit[unit];
    if (u.unitClass == 228 || u.status >= kStatusAbandoned || u.reinforceTurn != 0) return;
    const bool had = u.suppression > 0;
    // Fixed-wing aircraft are not suppressed.
    if (ClassIn(u.unitClass, {44, 243, 62, 60, 50, 61})) {
        u.suppression = had ? 1 : 0;
        return;
    }
    const int m = u.morale;
    // Good troops shrug off part of it.
    if (Random(300) < m && amount >= 2 && amount <= 98 && u.status <= kStatusRetreating)
        amount /= 2;
    if (u.status == kStatusPinned && (amount == 2 || amount == 3) && Random(100) <= m) amount /= 2;
    int s = u.suppression + amount;
    if (s <= 0) s = had ? 1 : 0;
    if (s > 99) s = 99;
    int status;
    if (s > (5 * m + 5) / 10) {
        status = kStatusRouted;
    } else if (s > (3 * m + 10) / 10) {
        status = kStatusRetreating;
    } else if (s > (m + 5) / 10) {
        status = kStatusPinned;
        // Pinned foot troops count as stationary this turn.
        if (!u.motorised && !u.airborne && !ClassIn(u.unitClass, {3, 150, 49, 187, 188}))
            u.hexesMoved = 0;
    } else {
        status = kStatusReady;
    }
    if (u.unitClass == 47 || u.unitClass == 255) status = kStatusReady;
    if (gPref[kPrefMorale] == 0) status = kStatusReady;
    u.status = static_cast<uint8_t>(status);
    u.suppression = static_cast<uint8_t>(s);
}

void AddSuppressionIfReady(int unit, int amount) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    const UnitRecord& u = gUnit[unit];
    if (u.status == kStatusReady && u.reinforceTurn == 0) AddSuppression(unit, amount);
}

void RocketSalvoShock(int firer, int target, int shock, int cover) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(target)) return;
    AddSuppression(target, Random(2) + shock);
    // Reading: the launcher's second shock belongs to the open-ground case,
    // as the "also" of its rule ties it to the cover shock before it.
    if (gUnit[target].dugIn) return;
    AddSuppressionIfReady(target, cover);
    if (ClassIn(gUnit[firer].unitClass, {137, 151}))
        AddSuppressionIfReady(target, Random(2) + shock);
}

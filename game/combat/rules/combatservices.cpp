#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

#include <cstdint>

bool HasCoverFromFirer(int, int) {
    return false;
}

void RecordShotFired(int unit, int slot, int n, bool shot) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    UnitRecord& u = gUnit[unit];
    const bool one = slot >= 0 && slot < kWeaponSlots;
    for (int i = 0; i < kWeaponSlots; ++i)
        if (!one || i == slot) u.slotShots[i] = static_cast<uint8_t>(u.slotShots[i] + n);
    if (shot && one) {
        u.hasFired = 1;
        u.shotsTotal = static_cast<uint8_t>(u.shotsTotal + n);
    }
}

void UpdateSpotting(int, int, int) {}

void ApplyHitsToSoftTarget(int, int, int, int, int) {}

void DestroyUnit(int unit, int, int) {
    if (!IsUnitSlot(unit)) return;
    gUnit[unit].status = kStatusDestroyed;
    gUnit[unit].men = 0;
}

int RetreatMove(int, int, int) {
    return -1;
}

void ReassignFormationHeadquarters() {}

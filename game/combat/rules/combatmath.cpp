#include "combat/rules/combatmath.h"

int TimesFraction(int value, double fraction) {
    const long double product =
        static_cast<long double>(value) * static_cast<long double>(fraction);
    return static_cast<int>(product);
}

const WeaponRecord& WeaponRecordOf(int weapon) {
    static const WeaponRecord kNoWeapon{};
    return IsWeaponIndex(weapon) ? gWeaponCache[weapon] : kNoWeapon;
}

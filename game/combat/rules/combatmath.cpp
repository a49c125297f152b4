#include "combat/rules/combatmath.h"

#include "data/unitrecord.h"

#include <cstddef>

// A heavy howitzer shell's worth of high explosive: an artillery-class
// weapon of warhead 8, HE penetration 8 and HE kill 60, with a reach of 255
// hexes so that the blast's range of 99 keeps most of its force.
const WeaponRecord kAmmoBlastRecord = [] {
    WeaponRecord w{};
    const char name[] = "Ammo Blast";
    for (std::size_t i = 0; i < sizeof name; ++i)
        w.name[i] = name[i];
    w.weaponClass = 7;
    w.warhead = 8;
    w.pen[kAmmoHe] = 8;
    w.kill[kAmmoHe] = 60;
    w.range = 255;
    w.inUse = 1;
    return w;
}();

const WeaponRecord& WeaponRecordOf(int weapon) {
    static const WeaponRecord kNoWeapon{};
    if (weapon == kAmmoBlastWeapon) return kAmmoBlastRecord;
    return IsWeaponIndex(weapon) ? gWeaponCache[weapon] : kNoWeapon;
}

/*
 * Chooses a sound number for a shot, first from the weapon or the unit's slot, then by a chain of
 * tests on warhead, weapon class, kill value, order and firer. The first matching test wins, so
 * narrow cases must stay above the broad ones. Variations are drawn with SoundRandom, apart from
 * the Random draws the combat rules use.
 */
#include "combat/rules/firesound.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/targetrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/installedsounds.h"
#include "platform/viewrandom.h"

namespace {

int InfantryWeaponSound(int heKill) {
    if (heKill >= 14) return 212;
    switch (heKill) {
    case 13:
    case 12:
    case 10:
    case 8:
        return 208;
    case 11:
        return 209;
    case 9:
    case 7:
        return 206;
    case 6:
        return 51;
    default:
        return 52;
    }
}

// A vehicle's or armoured unit's machine gun.
int VehicleGunSound(int heKill) {
    // The draw only settles the default between 53 and 209; a kill value of 10, 11, 12, 14 or 15
    // then overrides it.
    int sound = 53;
    if (SoundRandom(99) < 75) sound = 209;
    if (heKill == 10) sound = 210;
    if (heKill == 15) sound = 211;
    if (heKill == 11 || heKill == 12 || heKill == 14) sound = 208;
    return sound;
}

} // namespace

int SmallArmsFireSound() {
    return SoundRandom(99) < 33 ? 66 : 61 + SoundRandom(5);
}

int FireSoundFor(int firer, int slot) {
    if (!IsUnitSlot(firer) || slot < 0 || slot >= kWeaponSlots) return 0;
    const UnitRecord& f = gUnit[firer];
    const WeaponRecord& wr = WeaponRecordOf(f.weapon[slot]);
    // The weapon record's size field serves as its sound number; at 0 the unit's own slot sound
    // stands in. A number without an installed effect falls through to the tests below.
    const int own = wr.size != 0 ? wr.size : f.weaponSound[slot];
    if (own != 0 && SoundEffectExists(own)) return own;

    const int cls = wr.weaponClass, w = wr.warhead, hk = wr.kill[0], hp = wr.pen[0];
    const int r = wr.range > 199 ? 1000 : wr.range;
    const bool air = IsStrafingAircraftClass(f.unitClass);
    const int order = f.target;
    const int category = ClassCategoryOf(f.unitClass);
    if (cls == 8 || cls == 9) return 8;
    if (air && w >= 4 && r >= 2) return 23;
    if (w == 2 && cls == 4 && hk == 20) return 200;
    if (w == 2 && cls == 4 && hk == 16) return 213;
    if ((w == 2 || w == 3) && cls == 4) return 213;
    if (w == 2 && cls == 11 && (hk == 36 || hp == 9)) return 101;
    if (w == 2 && cls == 11 && (hp == 24 || hk > 7)) return 80;
    if (air && w >= 2 && r >= 2) return 6;
    if (air && w == 1 && r > 1) return 9;
    if (cls == 14) return 28;
    if (w == 2 && hk > 8) return 100;
    if (w == 2 && hk > 4) return 213;
    // Light warheads under this order must be caught before the next test, which would give them
    // the general smoke sounds.
    if (order == kOrderDirectSmoke && w < 2) return 21;
    if (order == kOrderSmokeMission || order == kOrderDirectSmoke) return 28 + SoundRandom(2);
    if (w == 1 && (category == kCatArmour || category == kCatCarrier) && cls != 1)
        return VehicleGunSound(hk);
    // Must precede the warhead 6 and 7 tests, or a bombardment would get their sounds.
    if (order == kOrderBombard && w > 5) return 74;
    if (w == 5 && hk > 9) return 221;
    if (w == 5 || w == 6) return 212;
    if (w == 7) return 73;
    if (w == 4) return 23;
    if (w == 2 || w == 3) return 28 + SoundRandom(2);
    // Kill values below 3 drop to the small-arms volleys on the next line.
    if (w == 1 && hk >= 3) return InfantryWeaponSound(hk);
    if (w == 0 || w == 1) return SmallArmsFireSound();
    return 74;
}

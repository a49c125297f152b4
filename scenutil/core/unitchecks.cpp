/*
 * Fills the fixer's two problem tables from the units in memory and answers questions about them.
 * CheckUnitWeaponsAndAmmo empties both tables and rewrites them slot by slot, so HasWeaponProblem
 * and HasAmmoProblem tell what the last check found. The order-of-battle check stands apart: it
 * writes nothing to those tables and raises problemFound instead.
 */
#include "scenutil/core/unitchecks.h"

#include "common/oobfile.h"
#include "data/oobcache.h"

#include <cstring>

namespace scurran {

FixerState::FixerState() {
    // Bytes of 0xFF make each entry -1, meaning no problem, because HasWeaponProblem counts 0 and
    // above.
    std::memset(weaponProblem, 0xFF, sizeof weaponProblem);
    std::memset(ammoProblem, 0, sizeof ammoProblem);
}

bool IsApExemptClass(int unitClass) {
    return unitClass == 44 || unitClass == 62 || unitClass == 243;
}

namespace {

// A penetration of 222 marks a weapon whose AP rounds are only good with a
// HEAT penetration of its own.
constexpr int kHeatOnlyApPenetration = 222;

void CheckWeaponSlot(FixerState& state, int unit, int slot) {
    const UnitRecord& u = gUnit[unit];
    const int w = u.weapon[slot];
    if (w <= 0) return;
    // The number itself is the mark, and the return keeps the cache from being read past its end.
    if (w >= kWeaponCacheSize) {
        state.weaponProblem[unit][slot] = w;
        return;
    }
    const WeaponRecord& weapon = gWeaponCache[w];
    const int he = u.ammo[slot][kAmmoHe], ap = u.ammo[slot][kAmmoAp];
    const int sabot = u.ammo[slot][kAmmoSabot], heat = u.ammo[slot][kAmmoHeat];
    const int total = he + ap + sabot + heat;
    const bool named = weapon.name[0] != 0;
    // A nameless weapon with rounds and a named one without are both faulty; a nameless one
    // without rounds passes.
    if ((!named && total > 0) || (named && total == 0)) state.weaponProblem[unit][slot] = w;

    uint8_t* faulty = state.ammoProblem[unit][slot];
    const int apPen = weapon.pen[kAmmoAp], heatPen = weapon.pen[kAmmoHeat];
    // With an AP penetration of 222, a HEAT penetration of 0 marks the rounds faulty and one of 90
    // does not.
    if (ap > 0 && !IsApExemptClass(u.unitClass) &&
        (apPen == 0 || (apPen == kHeatOnlyApPenetration && heatPen == 0)))
        faulty[kAmmoAp] = 1;
    // Sabot and HEAT are looked at in the first slot only, AP and HE in each.
    if (slot == 0 && sabot > 0 && weapon.pen[kAmmoSabot] == 0) faulty[kAmmoSabot] = 1;
    if (slot == 0 && heat > 0 && heatPen == 0) faulty[kAmmoHeat] = 1;
    if (he > 0 && weapon.kill[kAmmoHe] == 0) faulty[kAmmoHe] = 1;
}

} // namespace

void CheckUnitWeaponsAndAmmo(FixerState& state) {
    std::memset(state.weaponProblem, 0xFF, sizeof state.weaponProblem);
    std::memset(state.ammoProblem, 0, sizeof state.ammoProblem);
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        if (gUnit[unit].inUse == 0) continue;
        for (int slot = 0; slot < kWeaponSlots; ++slot)
            CheckWeaponSlot(state, unit, slot);
    }
}

bool IsOobSlotEmpty(FixerState& state, int nation, int oobIndex) {
    LoadNationOob(nation);
    const zr::OobUnitType entry = zr::ReadOobUnitType(gOobImage, oobIndex);
    if (entry.name[0] != 0) return false;
    state.problemFound = true;
    return true;
}

bool HasWeaponProblem(const FixerState& state, int unit) {
    for (int s = 0; s < kWeaponSlots; ++s)
        if (state.weaponProblem[unit][s] >= 0) return true;
    return false;
}

bool HasAmmoProblem(const FixerState& state, int unit) {
    for (int s = 0; s < kWeaponSlots; ++s)
        for (int k = 0; k < 4; ++k)
            if (state.ammoProblem[unit][s][k] != 0) return true;
    return false;
}

} // namespace scurran

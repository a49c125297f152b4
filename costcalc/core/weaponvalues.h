// The weapon value table: what one HE (on and off the map), AP, sabot and
// HEAT round of each weapon is worth, and the special kinds and codes that
// mark machine guns, anti-tank weapons, flame weapons, sniper rifles and
// explosives.
#pragma once

#include "costcalc/core/costsheet.h"

namespace tallyon {

// The weapon's range as the off-map HE, AP, sabot and HEAT values use it.
int EffectiveRange(const zr::OobWeapon& weapon);
// The range factor of the on-map HE value.
int OnMapRangeFactor(const zr::OobWeapon& weapon);

// The values of one weapon in the sheet's edition (logging its steps).
WeaponValues WorkOutWeaponValues(CostSheet& sheet, const zr::OobWeapon& weapon);

bool IsWeaponSlotEmpty(const CostSheet& sheet, int number);
// Fills sheet.weapons and the weapon grid from the image.
void BuildWeaponValues(CostSheet& sheet);

} // namespace tallyon

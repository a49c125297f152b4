// The current unit's direct fire: the TARGET screen, the fire range screen
// and the panel that fires one chosen weapon.
#pragma once

void TargetScreen(int unit, int currentTarget);
void FireRangeScreen(int unit);
// Draws the weapon panel and returns; the caller reads the key.
void FireSelectedWeaponMenu(int unit);

// A unit's hardware as the scenario designer edits it: its armour copied
// from another unit, and its whole hardware copied to every unit of the
// same type on its side.
#pragma once

#include <cstdint>

// Copies the armour bytes of every location and the reactive armour bytes
// from `source` to `target`; nothing when the two are the same unit or
// either is not a unit slot. Returns the target.
int16_t CopyUnitArmour(int16_t target, int16_t source);
// Gives every other unit in use on the source's side with the same template
// slot (the same unit type of its order of battle) the source's hardware:
// ammunition, armour, ratings, icons, picture, weapons and name. Formation,
// position, experience, morale, leader, damage and map position stay.
void CloneUnitHardware(int16_t source);

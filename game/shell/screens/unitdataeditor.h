// EDIT UNIT DATA: the scenario designer's page for one unit placed in the
// battle: its weapons, ammunition, armour, ratings, name, its leaders, and
// its hardware copied to every unit of its type on its side.
#pragma once

#include <cstdint>

// Runs the page for the unit slot until Exit or Esc; a slot that holds no
// unit returns at once.
void EditUnitData(int16_t unit);
// The weapons of the loaded order of battle that a unit of the class may
// carry, from weapon 1 (page 1), 100 (page 2) or 200 (any other page), up
// to 104 of them in four columns over the whole screen.
void ShowWeaponPickList(int16_t unitClass, int16_t page);

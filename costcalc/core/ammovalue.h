// The ammunition value: the rounds a unit carries for its four weapons,
// priced from the weapon value table, with a floor per round kind and a floor
// for the whole; strike aircraft have their own variant.
#pragma once

#include "costcalc/core/costfactors.h"

namespace tallyon {

int HeRoundsCost(CostSheet& sheet, int weapon, int rounds, bool offMap);
int ApRoundsCost(CostSheet& sheet, int weapon, int rounds);
int SabotRoundsCost(CostSheet& sheet, int weapon, int rounds);
int HeatRoundsCost(CostSheet& sheet, int weapon, int rounds);

// Both write the unit's Ammo column and return the value.
int CalculateAmmoValue(CostSheet& sheet, const UnitData& unit, bool offMap);
int AircraftAmmoValue(CostSheet& sheet, const UnitData& unit);

} // namespace tallyon

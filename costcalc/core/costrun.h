// The cost run: the weapon value table, then every unit slot costed by its
// class routine, with class extras, modifiers and infantry weapon extras,
// scaled by the class scale and the overall multiplier into the new point
// cost.
#pragma once

#include "costcalc/core/costfactors.h"

namespace tallyon {

bool IsUnitSlotEmpty(const CostSheet& sheet, int slot);
int InfantryWeaponExtras(CostSheet& sheet, const UnitData& unit);

// The multiplier from its text: not a number gives 1.0, below 0.05 gives
// 0.05; stored as a float, and the text rewritten as the float shows.
float UpdateMultiplier(CostSheet& sheet);
// Total -> points: Total div q, times the multiplier rounded up, at least 2
// (0 allowed for crews and assault boats), at most 999.
int ScaledPoints(CostSheet& sheet, int classId, int total, int q);

// Costs one unit of the sheet's edition; the point cost is also written to
// the grid.
int CalculateUnitCost(CostSheet& sheet, int slot, int classId);
int CalculateUnitCostTevor(CostSheet& sheet, int slot, int classId);
int CalculateUnitCostOtherEdition(CostSheet& sheet, int slot, int classId);

// The whole run over sheet.image. With the log on, the log starts anew and
// is written to sheet.log.file (when set) at the end of the run.
void CalculateAllUnitCosts(CostSheet& sheet);

} // namespace tallyon

// The problem checks of a loaded scenario's units: weapons that no longer
// match their rounds, ammunition kinds a weapon cannot fire, and units whose
// order-of-battle entry has no name.
#pragma once

#include "scenutil/core/fixerstate.h"

namespace scurran {

// The aircraft classes whose AP rounds are never checked.
bool IsApExemptClass(int unitClass);

// Rewrites state.weaponProblem and state.ammoProblem for every unit in use.
// A weapon number outside the weapon table is reported as a faulty weapon.
void CheckUnitWeaponsAndAmmo(FixerState& state);

// True when the unit's order-of-battle entry (nation, OOB index) has no
// name; then state.problemFound is set. The nation's file is read unless it
// is the one loaded; when it cannot be read the one loaded before is used.
// An index outside the unit name column reads as an empty entry.
bool IsOobSlotEmpty(FixerState& state, int nation, int oobIndex);

// The unit has a weapon problem in some slot, or an ammunition problem.
bool HasWeaponProblem(const FixerState& state, int unit);
bool HasAmmoProblem(const FixerState& state, int unit);

} // namespace scurran

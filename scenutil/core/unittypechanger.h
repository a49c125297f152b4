// The unit type changer: the units of one player of the loaded scenario,
// the unit types its nation's order of battle offers at the scenario's
// month and year, and the replacement of chosen units by one of those types,
// rebuilt and priced as when bought.
#pragma once

#include "scenutil/core/fixerstate.h"

#include <array>
#include <string>
#include <vector>

namespace scurran {

constexpr int kUnitClassFlags = 256;

struct ChangeFilters {
    bool onlyProblemUnits = false;
    bool onlyProblemClasses = false; // also shows only problem units
};

struct ChangeLists {
    std::vector<std::string> units;  // one item a unit slot
    std::vector<std::string> types;  // the offered types
    std::vector<int> targetOobIndex; // the order-of-battle number of each type item
    std::array<bool, kUnitClassFlags> problemClass{};
};

// Builds both lists for side 0 or 1. Puts the game in its scenario-editor
// mode for the rest of the run, as the game's editor does, and loads the
// side's order of battle. A unit of the side is a problem unit when its
// report row's last cell holds a "Y".
ChangeLists FillChangeLists(const FixerState& state, int side, ChangeFilters filters);

// The detail labels of a type (name, class, men, cost, order-of-battle
// slot, four weapons) and of a unit slot (name, class, men, cost, four
// weapons; "Inactive" and " ---" for a slot out of use).
struct TypeDetails {
    std::string name, unitClass, crew, cost, oobSlot;
    std::array<std::string, 4> weapons;
};
TypeDetails DescribeType(int side, int oobType);
TypeDetails DescribeUnit(int side, int unit);

// Rebuilds the unit from order-of-battle type `oobType` of its side's
// nation, keeping its slot, side, experience and morale (and its name when
// asked); the new price is added to the points spent and taken from the
// money left. The side's order of battle must be loaded.
void ReplaceUnitType(int unit, int oobType, bool keepName);
// Replaces every checked unit in use of the side (never the other side's);
// nothing without a type (oobType below 1). Gives the count replaced.
int ReplaceCheckedUnits(int side, const std::vector<bool>& checked, int oobType, bool keepName);

} // namespace scurran

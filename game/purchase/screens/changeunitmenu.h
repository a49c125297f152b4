// The change unit menu: turns a unit into another unit type of its
// nation's order of battle, paid from the campaign repair points between
// battles (where only conversions that suit the unit's kind are offered),
// or free of charge and by category in the scenario editor.
#pragma once

#include "purchase/rules/unitchange.h" // ChangeUnitTo, ChangeAllOfType

#include <cstdint>
#include <vector>

// The unit types the unit may become, in list order; `category` is the
// editor's (1 Armour, 2 Artillery, 3 Infantry, 4 Misc), unused otherwise.
std::vector<int16_t> ChangeCandidates(int unit, int category);
// The editor's category of a unit class.
int ChangeCategoryOfClass(int unitClass);

// The frame of the hovered unit type's photograph on the menu's page,
// corners included; the 160 x 80 photograph stands just inside it.
struct ChangeMenuFrame {
    int16_t x0, y0, x1, y1;
};
constexpr ChangeMenuFrame kChangeMenuPhotoFrame = {266, 23, 427, 104};

void ChangeUnitMenu(int unit);

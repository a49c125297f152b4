// The change unit menu: turns a unit into another unit type of its
// nation's order of battle, paid from the campaign repair points between
// battles (where only conversions that suit the unit's kind are offered),
// or free of charge and by category in the scenario editor.
#pragma once

#include <cstdint>
#include <vector>

// The unit types the unit may become, in list order; `category` is the
// editor's (1 Armour, 2 Artillery, 3 Infantry, 4 Misc), unused otherwise.
std::vector<int16_t> ChangeCandidates(int unit, int category);
// The editor's category of a unit class.
int ChangeCategoryOfClass(int unitClass);
// Turns the unit into unit type `type` and pays for it.
void ChangeUnitTo(int unit, int type);
// Changes every core unit of the unit's type and nation, one after the
// other while repair points remain (the last may take them below 0).
void ChangeAllOfType(int unit, int type, int side);

// The frame of the hovered unit type's photograph on the menu's page,
// corners included; the 160 x 80 photograph stands just inside it.
struct ChangeMenuFrame {
    int16_t x0, y0, x1, y1;
};
constexpr ChangeMenuFrame kChangeMenuPhotoFrame = {266, 23, 427, 104};

void ChangeUnitMenu(int unit);

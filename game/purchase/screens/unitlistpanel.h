// The unit list panel of the purchase screens: the side's units formation
// by formation with what they cost, each line a button that deletes its
// formation (or, in the change menu, selects the unit), paged through the
// side's units. Also the deletion of a bought formation with its refund.
#pragma once

#include "purchase/screens/purchasemode.h"

#include <cstdint>

constexpr int16_t kDeleteFormationId = 5000; // + unit
constexpr int16_t kPreviousUnitsId = 6000;
constexpr int16_t kNextUnitsId = 6001;
constexpr int16_t kFirstUnitsId = 6002;

// Draws the panel for gActiveSide from `first` (with the screen's backdrop
// picture when `backdrop`); `selected` -1 is the delete mode. Returns the
// last unit drawn, where the next page starts (-1 none).
int16_t UnitListPanel(bool backdrop, int16_t first, bool clickable, bool paging, int16_t selected);

// Where a screen's unit list panel stands: the first unit shown, the unit
// at which the next page starts, and the earlier pages.
struct UnitListPages {
    int16_t first = -1, next = -1;
    UnitPageStack stack;
};
// Acts on the panel's own buttons: the deletion of a formation (when
// `deletes`) and Previous, Next and First Unit. True when the id was one.
bool ActOnUnitList(int16_t id, int side, UnitListPages& pages, bool deletes);

// Deletes the unit's whole formation when the campaign rules allow it and
// gives back its points (and an air strike for an air-support formation).
// A unit or formation index that does not fit the tables is noted in
// "PBEMPaths.txt" and changes nothing.
void DeleteLastFormation(int16_t unit);

// Where the panel goes on after `deleted` was deleted, given the first unit
// shown and the next page's first unit; -1: back one page.
int16_t NextUnitAfterDeletion(int16_t first, int16_t next, int16_t deleted);

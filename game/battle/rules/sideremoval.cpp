/*
 * Clears one side's formations and units out of the battle's tables, slot by slot.
 */
#include "battle/rules/sideremoval.h"

#include "data/formation.h"
#include "data/maprecords.h"
#include "data/rules/rebuild.h"
#include "data/unitrecord.h"

namespace {

// The dug-in marker of unit u is map object 2221 + u.
constexpr int kDugInMarkerBase = kMarkerBase + 200;

} // namespace

void RemoveSideFormations(int side) {
    for (int slot = 0; slot < kMaxFormations; ++slot)
        if (gForm[slot].inUse && gForm[slot].side == side) ClearFormation(slot);
}

void RemoveSideUnits(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (gUnit[unit].inUse && gUnit[unit].side == side) RemoveUnitFromMap(unit);
        // This stands outside the test above, so the other side's units in the counted slots lose
        // their markers as well.
        ObjectLocation& marker = gLoc[kDugInMarkerBase + unit];
        marker.x = marker.y = -1;
    }
}

#include "battle/rules/sideremoval.h"

#include "data/formation.h"
#include "data/unitrecord.h"

#include <cstring>

void RemoveSideFormations(int side) {
    for (int slot = 0; slot < kMaxFormations; ++slot)
        if (gForm[slot].inUse && gForm[slot].side == side) ClearFormation(slot);
}

void RemoveSideUnits(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit)
        if (gUnit[unit].side == side) std::memset(&gUnit[unit], 0, sizeof gUnit[unit]);
    while (gUnitCount > 0 && !gUnit[gUnitCount - 1].inUse)
        --gUnitCount;
}

/*
 * Changes which formation a unit belongs to, in two steps a caller takes in turn: first ask
 * whether the unit may move, then hand over the unit picked on the map. The second step does not
 * repeat the first test, so skipping it would let a headquarters leave its formation.
 */
#include "orders/rules/newhq.h"

#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"

NewHqRefusal NewHqRefusalOf(int unit) {
    if (!IsUnitSlot(unit)) return kNewHqAllowed;
    const int f = gUnit[unit].formation;
    if (!IsFormationSlot(f)) return kNewHqAllowed;
    if (gForm[f].campMode >= 2) return kNewHqSupportUnit;
    if (gForm[f].designatedHq == unit) return kNewHqHeadquarters;
    return kNewHqAllowed;
}

NewHqPick AssignToFormationOf(int unit, int picked, int side) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(picked) || picked == unit) return kNewHqPickIgnored;
    if (gLoc[picked].side != side) return kNewHqPickIgnored;
    const int16_t g = gUnit[picked].formation;
    // A unit outside every formation has none to take the unit into.
    if (g == gUnit[unit].formation || !IsFormationSlot(g)) return kNewHqPickIgnored;
    if (gUnit[unit].coreUnit && !gUnit[picked].coreUnit) return kNewHqPickCoreRefused;
    // Counted before the unit joins, so it is not in n: with three units there it gets position 3.
    int n = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == gUnit[unit].side && gUnit[u].formation == g) ++n;
    gUnit[unit].formation = g;
    gUnit[unit].formPosition = static_cast<uint8_t>(n);
    return kNewHqPickAssigned;
}

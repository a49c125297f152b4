/*
 * Takes the units of one formation off the force, settles their prices against the points allowed
 * or spent, and then closes the gap in the chain of command. The two headquarters fields are
 * copied first because the refund test and the re-linking need them after the units have left, and
 * the slot is cleared last.
 */
#include "purchase/rules/formationdisband.h"

#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/purchasetables.h"
#include "data/rules/rebuild.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/purchasestate.h"

bool InUseOfSide(int u, int side) {
    return IsUnitSlot(u) && gUnit[u].inUse && gUnit[u].side == side;
}

void DisbandFormation(int f, int side, bool raiseAllowed, bool airRefund) {
    // The formation's place in the chain of command, before its units go.
    const int16_t designatedHq = gForm[f].designatedHq, higherHq = gForm[f].higherHq;
    for (int u = 0; u < kMaxUnits; ++u) {
        if (!InUseOfSide(u, side) || gUnit[u].formation != f) continue;
        const UnitRecord& r = gUnit[u];
        if (IsAirSupportClass(r.unitClass) && u == designatedHq) airRefund = true;
        const uint16_t cost = uint16_t(r.cost);
        if (raiseAllowed) {
            // A unit of cost 100 with damage 30 gives back 70; with damage 130 it gives back 0, so
            // the allowance is not lowered.
            const int32_t back = r.damage == 0 ? cost : int32_t(cost) - r.damage;
            gAllowed = SaturatingAdd(gAllowed, back > 0 ? back : 0);
        } else {
            // The guard keeps the 16-bit total from wrapping: spent 50 less cost 80 becomes 0.
            gSpent = cost > gSpent ? 0 : uint16_t(gSpent - cost);
        }
        // Nothing carries the unit and it carries nothing any more.
        for (int other = 0; other < kMaxUnits; ++other) {
            if (gUnit[other].carrier == u) gUnit[other].carrier = -1;
            if (gUnit[other].passenger == u) gUnit[other].passenger = -1;
        }
        gUnit[u].carrier = gUnit[u].passenger = -1;
        NoteUnitSlotsWritten();
        RemoveUnitFromMap(u);
    }
    // One strike at most comes back however many units the formation had, and the counter stops at
    // 255.
    if (airRefund && gAirControl[side & 1] < 255) ++gAirControl[side & 1];
    for (int g = 0; g < kMaxFormations; ++g)
        if (gForm[g].inUse && gForm[g].side == side && g != f && gForm[g].higherHq == designatedHq)
            gForm[g].higherHq = higherHq;
    ClearFormation(f);
}

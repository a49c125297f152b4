/*
 * Resets map presence and visibility in two passes over the unit tables.
 */
#include "orders/rules/ordersstart.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"

void ReadyUnitsForOrders() {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].reinforceTurn != 0) {
            gUnit[u].offMapNow = 1;
            gUnit[u].dugIn = 0;
            gLoc[u].hidden = 1;
        }
    // Goes through every slot, past gUnitCount too, and does not ask whether the slot is in use.
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        const bool wreck = r.motorised && r.status >= kStatusAbandoned;
        if (wreck && !r.airborne && !r.offMapClass && gLoc[u].hidden) gLoc[u].hidden = 0;
    }
}

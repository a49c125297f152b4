/*
 * Keeps ascending lists of the units in use on sides 0 and 1, each paired with the slot it is
 * measured from. UnitSlotsOfSide compares the walked slot count and two write counters with those
 * stored at the last making, and remakes both lists together when one differs. The returned
 * pointers lead into the kept arrays, so a later remaking changes what they show.
 */
#include "ai/rules/enemylists.h"

#include "data/unitrecord.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct KeptSlots {
    int walked = -1; // the slots walked when the lists were made; -1 never
    uint32_t classWrites = 0, slotWrites = 0;
    uint32_t made = 0;
    int count[2] = {0, 0};
    int otherSides = 0;
    int16_t slot[2][kMaxUnits];
    int16_t from[2][kMaxUnits];
};
KeptSlots gKept;

void MakeLists(KeptSlots& k, int slots) {
    k.walked = slots;
    // Users that keep data by list index compare this number to learn that their indexes are out
    // of date.
    ++k.made;
    k.classWrites = gUnitClassWrites;
    k.slotWrites = gUnitSlotWrites;
    k.count[0] = k.count[1] = 0;
    k.otherSides = 0;
    for (int u = 0; u < slots; ++u) {
        const UnitRecord& r = gUnit[u];
        if (r.inUse == 0) continue;
        // Only sides 0 and 1 have lists; units of other sides are just counted, which also keeps
        // the side from indexing past the arrays.
        if (r.side >= 2) {
            ++k.otherSides;
            continue;
        }
        const int i = k.count[r.side]++;
        k.slot[r.side][i] = int16_t(u);
        k.from[r.side][i] = int16_t(MeasuringSlot(u));
    }
}

// The check mode: every unit of the side in use must be listed, each with
// the carrier it rides now.
void CheckKeptList(int side, int slots) {
    static const bool checking = std::getenv("ZR_CHECK_ENEMY_LISTS") != nullptr;
    if (!checking) return;
    const int16_t* listed = gKept.slot[side];
    const int16_t* end = listed + gKept.count[side];
    for (int u = 0; u < slots; ++u) {
        // Both the list and the slots ascend, so one pointer moving forward serves the whole pass.
        while (listed != end && *listed < u)
            ++listed;
        const UnitRecord& r = gUnit[u];
        const bool isListed = listed != end && *listed == u;
        if (isListed && r.inUse != 0 && r.side == side &&
            gKept.from[side][listed - gKept.slot[side]] != MeasuringSlot(u)) {
            std::fprintf(stderr, "the kept list of side %d's units is stale: unit %d's carrier\n",
                         side, u);
            std::abort();
        }
        if (r.inUse != 0 && r.side >= 2 && gKept.otherSides == 0) {
            std::fprintf(stderr, "the kept lists of units are stale: unit %d of side %d\n", u,
                         r.side);
            std::abort();
        }
        if (r.inUse == 0 || r.side != side || isListed) continue;
        std::fprintf(stderr, "the kept list of side %d's units is stale: unit %d missing\n", side,
                     u);
        std::abort();
    }
}

} // namespace

// The side indexes the arrays unchecked and must be 0 or 1.
SideSlots UnitSlotsOfSide(int side) {
    const int slots = UnitSlotsToWalk();
    if (gKept.walked != slots || gKept.classWrites != gUnitClassWrites ||
        gKept.slotWrites != gUnitSlotWrites)
        MakeLists(gKept, slots);
    CheckKeptList(side, slots);
    return {gKept.slot[side], gKept.from[side], gKept.count[side], gKept.made, gKept.otherSides};
}

/*
 * Keeps a list of unit slots filtered by class and rebuilds it when the slot count or either write
 * counter differs from the stamp of the last walk.
 */
#include "data/keptclassslots.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

void KeptClassSlots::List(int slots, Walk& stamp, int& count, int16_t* slot) const {
    stamp = {gUnitClassWrites, gUnitSlotWrites, slots};
    count = 0;
    for (int unit = 0; unit < slots; ++unit)
        if (test_(gUnit[unit].unitClass)) slot[count++] = int16_t(unit);
}

void KeptClassSlots::Check(int slots) const {
    Walk stamp;
    // The fresh walk fills local copies, so the kept list and its stamp stay as they were for the
    // comparison.
    int count = 0;
    std::vector<int16_t> fresh(kMaxUnits);
    List(slots, stamp, count, fresh.data());
    if (count == count_ && std::equal(fresh.begin(), fresh.begin() + count, slot_)) return;
    std::fprintf(stderr, "the kept list of %s is stale: %d listed, %d found\n", what_, count_,
                 count);
    std::abort();
}

void KeptClassSlots::Update() {
    // The clamp keeps the walk inside gUnit and slot_.
    const int slots = std::clamp(int(gUnitCount), 0, kMaxUnits);
    if (stamp_.walked != slots || stamp_.classWrites != gUnitClassWrites ||
        stamp_.slotWrites != gUnitSlotWrites) {
        List(slots, stamp_, count_, slot_);
        return;
    }
    if (checking_ < 0) checking_ = std::getenv(checkVariable_) != nullptr;
    if (checking_) Check(slots);
}

#include "battle/rules/nextunit.h"

#include "data/unitrecord.h"

int16_t NextUnitOnMap(int unit, bool wrap) {
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    // At most one pass over the table and back to the start: a starting
    // index outside the table never comes round again.
    int i = unit;
    for (int steps = 0; steps <= count; ++steps) {
        ++i;
        if (i >= count) {
            if (!wrap) return -1;
            i = 0;
        }
        if (i < count && gUnit[i].inUse) return int16_t(i);
        if (i == unit) return -1;
    }
    return -1;
}

// The walk over the object slots that finds those on the map: most of the
// table's slots are empty, and a redraw of the map lists the objects in
// view among some 27,000 of them.
#pragma once

#include "data/maprecords.h"

#include <cstdint>

// Calls visit(i) for each slot i of gLoc from `from` up to `to` (not
// included) whose place is on the map (x not -1), in slot order. Four slots
// at a time whose places all read -1 are passed over with one test.
template <typename Visit> void ForEachPlacedSlot(int from, int to, Visit visit) {
    const auto empty = [](int i) { return gLoc[i].x == -1; };
    int i = from;
    for (; to - i >= 4; i += 4) {
        if ((uint16_t(gLoc[i].x) & uint16_t(gLoc[i + 1].x) & uint16_t(gLoc[i + 2].x) &
             uint16_t(gLoc[i + 3].x)) == 0xFFFF)
            continue;
        for (int k = i; k < i + 4; ++k)
            if (!empty(k)) visit(k);
    }
    for (; i < to; ++i)
        if (!empty(i)) visit(i);
}

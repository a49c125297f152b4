// The walk over the object slots that finds those on the map: most of the
// table's slots are empty, and a redraw of the map lists the objects in
// view among some 27,000 of them.
#pragma once

#include "data/maprecords.h"

#include <cstdint>
#include <utility>

// Calls visit(i) for each slot i of gLoc from `from` up to `to` (not
// included) whose place is on the map (x not -1), in slot order. Thirty-two
// slots at a time whose places all read -1 are passed over with one test
// (each place is one read joined to the others': the slots lie 19 bytes
// apart, too far for wider reads to take in more than one of them).
template <std::size_t... K>
[[gnu::always_inline]] inline uint16_t JoinedPlaces(const ObjectLocation* loc,
                                                    std::index_sequence<K...>) {
    return uint16_t((uint16_t(loc[K].x) & ...));
}

template <typename Visit> void ForEachPlacedSlot(int from, int to, Visit visit) {
    constexpr int kGroup = 32;
    const auto empty = [](int i) { return gLoc[i].x == -1; };
    int i = from;
    for (; to - i >= kGroup; i += kGroup) {
        if (JoinedPlaces(gLoc + i, std::make_index_sequence<kGroup>()) == 0xFFFF) continue;
        for (int k = i; k < i + kGroup; ++k)
            if (!empty(k)) visit(k);
    }
    for (; i < to; ++i)
        if (!empty(i)) visit(i);
}

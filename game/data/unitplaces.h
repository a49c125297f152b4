// The places of the unit slots (the hex of gLoc[slot]): every rule that
// writes one notes the slot, so that what is kept from the places (the
// computer's blocks of enemies by hex) looks again only at the slots noted.
#pragma once

#include "data/unitrecord.h"

#include <cstdint>

// The last notes kept; a keeper that fell further behind files every slot
// again.
constexpr int kPlaceNotesKept = 256;

// Moves on with every note; the slot of note n is gPlacedSlot[n % kept].
inline uint32_t gUnitPlaceWrites = 0;
inline int16_t gPlacedSlot[kPlaceNotesKept];

// The place of object `object` was written; objects past the unit slots
// (tags, markers, effects) are no unit's place and are not noted.
inline void NoteUnitPlaced(int object) {
    if (object < 0 || object >= kMaxUnits) return;
    gPlacedSlot[gUnitPlaceWrites % kPlaceNotesKept] = int16_t(object);
    ++gUnitPlaceWrites;
}

// Every slot's place may have been written (the table written whole).
inline void NoteAllUnitsPlaced() {
    gUnitPlaceWrites += kPlaceNotesKept + 1;
}

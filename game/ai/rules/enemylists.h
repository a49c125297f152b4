// The unit slots of each side in use, kept between the distance queries so
// that a walk over the enemies passes over the slots of the other side and
// the empty ones without reading them.
#pragma once

#include <cstdint>

// The slots, in rising order, that may hold a unit in use of side `side`
// (0 or 1) below the high-water mark: every such unit is listed (a listed
// slot may since have left play, so the caller still tests it). Beside each
// slot, `from` holds the slot whose location it is measured from: its
// carrier's while it rides one, else its own. Made again when the unit
// count, gUnitClassWrites or gUnitSlotWrites moved (every writer of a
// unit's carrier notes its slots written). With ZR_CHECK_ENEMY_LISTS set,
// every use compares the kept list with a walk over every slot and stops
// the program on a unit missing from it, a carrier not as kept or a unit
// of neither side in use when none was counted.
struct SideSlots {
    const int16_t* slot;
    const int16_t* from;
    int count;
    uint32_t made;  // moves on each time the lists are made again
    int otherSides; // units in use of neither side when the lists were made
};
SideSlots UnitSlotsOfSide(int side);

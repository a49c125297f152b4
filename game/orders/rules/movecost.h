// The price in movement points of a unit entering a hex: the one rule that
// every move, path search and movement radius asks.
#pragma once

#include <cstdint>

constexpr int kImpassableCost = 19999;
constexpr int kMoveCostRows = 15;
constexpr int kMoveCostColumns = 8;

// Price by ground (row) and movement kind (column: Foot, Wheel, AT-Wheel,
// Track, Barge, Boat, Amphib, Air).
extern const int16_t gMoveCostTable[kMoveCostRows][kMoveCostColumns];

// While the movement radius spreads it prices slopes from this hex instead
// of the unit's own. Scratch, never saved.
struct RadiusOrigin {
    uint8_t active;
    int16_t x, y;
};
extern RadiusOrigin gRadiusOrigin;

// The price of the unit entering (x, y); 19999 or more when it cannot.
// `moving` is 1 when the unit is about to step in, 0 when a caller only
// plans. A hex outside the map or a unit outside 0..gUnitCount-1 is 19999.
int MoveCostToHex(int x, int y, int unit, int moving);

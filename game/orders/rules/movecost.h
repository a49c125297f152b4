// The price in movement points of a unit entering a hex: the one rule that
// every move, path search and movement radius asks.
#pragma once

#include <cstdint>

struct UnitRecord;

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

// What every price reads of the mover itself, read once for a run of prices
// while the unit neither moves nor changes (a path search, the radius).
struct MoverFacts {
    const UnitRecord* u;
    int column; // movement kind
    bool computer, vehicleLike, rider, snowUnit, snowVehicle, air, wireStopped, wireTrained,
        engineer;
    int ownHeight; // height of the unit's own hex
    // Read from the unit's record once: it is airborne, not Ready, swims
    // (and has spent its swimming moves), knows the mines (mission 3),
    // watches for demolitions (computer, not an engineer), is stopped by
    // dragon's teeth.
    bool airborne, notReady, swimmer, swimsNow, minesKnown, demolitionWatch, dragonStops;
    // Its motor, its boat, no speed of its own; a class on foot that closed
    // hexes stop, one that climbs them, one that soft sand slows more.
    bool motorised, boatBorne, noSpeed, closedStops, closedClimber, sandSlowed;

    bool operator==(const MoverFacts&) const = default;
};
// The facts of a unit inside 0..gUnitCount-1.
MoverFacts ReadMoverFacts(int unit);
// MoveCostToHex for a mover read by ReadMoverFacts.
int MoverCostToHex(int x, int y, const MoverFacts& m, int moving);

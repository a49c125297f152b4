// Lower bounds on the cost of the rest of a path, from a few landmark hexes:
// for a kind of mover, the least cost from each landmark to every hex over
// the hexes' ground floors, kept while the ground it was read from stays.
#pragma once

#include <cstdint>

#include "data/maprecords.h"
#include "orders/rules/movecost.h"

constexpr int kLandmarks = 8;

// The least cost of entering hexes from each landmark, over floor prices
// no dearer than any mover of the kind pays: the corners and the middles of
// the edges of the inner map. Costs from a landmark to a hex and back again
// differ by the two hexes' floors, so one table gives bounds both ways.
struct LandmarkTable {
    int16_t cost[kMapHexes][kLandmarks]; // inner hexes only
    uint8_t floor[kMapHexes];            // the floor price, capped; inner hexes only
};

// The facts of a mover that its ground floor reads, the rest cleared (and
// no unit): movers alike in these share one floor.
MoverFacts GroundFloorFacts(const MoverFacts& m);

// The floor price of an inner hex for movers of these floor facts under the
// road surcharge of a search: no price the search pays there is lower.
int GroundFloorPrice(int at, const MoverFacts& floorFacts, int roadSurcharge);

// Whether the hexes' records at table indices from..from+count-1 hold the
// flags and heights of `kept`, the copy of them seen last: no price reads
// anything else of a record. The records are compared whole first, which a
// run of memory compares fastest; when only what the prices do not read
// changed (smoke, marks), `kept` takes the records as they are now.
bool SamePricedGround(HexRecord* kept, int from, int count);

// A kind of mover's table is built when this many long searches have asked
// for it on the same ground: building it costs about as much as the bounds
// save that many searches.
constexpr int kLandmarkAsks = 8;

// What a long search reads of the whole map before it starts: every flag
// some inner hex holds, and the landmark table for the mover under the road
// surcharge on the ground as it is now, null while fewer than kLandmarkAsks
// long searches have asked for this kind on this ground.
struct GroundForSearch {
    uint32_t innerFlags;
    const LandmarkTable* landmarks;
};
GroundForSearch LookAtGround(const MoverFacts& m, int roadSurcharge);

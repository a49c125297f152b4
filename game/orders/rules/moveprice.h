// The body of the movement price, inline so that the path search and the
// movement radius price each hex without a call; movecost.cpp gives the same
// rule to every other caller. Only those three, the computer's kept paths
// (for the cheapest price) and the path search's test include it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/occupancy.h"

// Which price PriceInsideTables gives: the hex's own, or its ground floor,
// the least that a mover of these facts could pay for the hex from its
// ground alone. The floor leaves out what only adds to the price (units,
// wire, dragon's teeth, demolitions, slopes) and takes the ten points of a
// known minefield as a ceiling wherever the hex holds mines; a mover not
// Ready pays its point on the floor as on the price, wherever the price
// charges the units standing in the hex.
enum class PriceKind { kHex, kGroundFloor };

namespace moveprice {

enum CostRow {
    kRowOpen = 0,
    kRowField = 1,
    kRowTrees = 3,
    kRowStream = 4,
    kRowStoneBuilding = 5,
    kRowWoodenBuilding = 6,
    kRowSecondaryRoad = 7,
    kRowPavedRoad = 8,
    kRowWoodenBridge = 9,
    kRowStoneBridge = 10,
    kRowSwamp = 11,
    kRowRough = 13,
};

// Everything the price reads of one hex inside the tables, read once.
struct HexView {
    int index;
    uint32_t flags;
    int height;
    int terId;
};

inline HexView ViewHex(int index) {
    const HexRecord& hex = gBlock[index];
    return {index, hex.flags, hex.height, gTerId[index]};
}

// The barbed-wire surcharge of step 4 by kind and carry weight.
inline int WireSurcharge(const UnitRecord& u, int column) {
    int s = 0;
    switch (column) {
    case kMoveFoot:
        s = 24;
        break;
    case kMoveWheel:
        s = 60;
        break;
    case kMoveAtWheel:
        s = u.loadCost < 15 ? 40 : 30;
        break;
    case kMoveTrack:
        s = u.loadCost < 15 ? 25 : u.loadCost < 25 ? 15 : 10;
        break;
    default:
        break;
    }
    if (u.unitClass == 24) s += 5; // Halftrack
    return s;
}

inline bool IsFrozenMonth() {
    return gScenario.season == 2 && gScenario.climate != 3 &&
           (gScenario.month == 1 || gScenario.month == 2);
}

// The height of the hex a step starts from: the radius origin while the
// movement radius plans, else the unit's own hex.
inline int FromHeight(const MoverFacts& m, int moving) {
    if (moving == 0 && gRadiusOrigin.active == 1)
        return HexAt(gRadiusOrigin.x, gRadiusOrigin.y).height;
    return m.ownHeight;
}

// Roads, bridges, rails and paved ground (step 13); 0 when the hex is priced otherwise.
template <PriceKind kKind> inline int WayPrice(const HexView& h, const MoverFacts& m, int moving) {
    const int column = m.column;
    const uint32_t f = h.flags;
    int d = 0;
    if (f & kHexSecondaryRoad)
        d = gMoveCostTable[kRowSecondaryRoad][column];
    else if (f & kHexPavedRoad)
        d = gMoveCostTable[kRowPavedRoad][column];
    else if (f & kHexTramline)
        d = gMoveCostTable[kRowPavedRoad][column];
    else if (f & kHexWoodenBridge)
        d = gMoveCostTable[kRowWoodenBridge][column];
    else if (f & kHexStoneBridge)
        d = gMoveCostTable[kRowStoneBridge][column];
    else if (f & kHexPavedGround)
        d = gMoveCostTable[kRowStoneBridge][column];
    if (f & kHexStoneBuilding)
        d = gMoveCostTable[kRowStoneBuilding][column];
    else if (f & kHexWoodenBuilding)
        d = gMoveCostTable[kRowWoodenBuilding][column];
    if (f & kHexCrater) d += 1;
    if (d <= 0) return 0;
    if (kKind == PriceKind::kHex && (f & kHexSlope) && FromHeight(m, moving) < h.height) d += 1;
    if (f & kHexRailway) d += 1 + (m.motorised ? 1 : 0);
    if (gScenario.season == 2 && d < 4) d += 1;
    return d;
}

// The base price of the ground (step 16).
inline int GroundPrice(const HexView& h, const MoverFacts& m) {
    const int column = m.column;
    const uint32_t f = h.flags;
    const bool vehicleLike = m.vehicleLike;
    const bool wheelOrRider = column == kMoveWheel || m.rider;
    auto row = [column](int r) { return int(gMoveCostTable[r][column]); };
    if (f & kHexRough) return row(kRowRough);
    if (f & kHexHedgerow) {
        int e = row(kRowRough) + 2 + (vehicleLike ? 4 : 0);
        if (wheelOrRider)
            e += 6;
        else if (column == kMoveAtWheel)
            e += 3;
        return e;
    }
    if (f & kHexStoneBuilding) return row(kRowStoneBuilding);
    if (f & kHexWoodenBuilding) return row(kRowWoodenBuilding);
    if (f & kHexStream) {
        if (IsFrozenMonth()) return row(kRowOpen) + (h.height < -1 ? 1 : 0);
        const int e = row(kRowStream);
        if (h.height != -1) return e;
        return e / 2 < 2 ? 2 : e / 2; // a ford
    }
    if (h.terId == kTerIdThickIce) return row(kRowOpen) + 1;
    if (f & kHexSwamp) return row(kRowSwamp);
    if (f & kHexVolcanicSand) return row(kRowStream);
    if (f & kHexMud) {
        // The wheel and track surcharges of mud fall on vehicles only.
        int e = row(kRowSwamp) + 1;
        if (vehicleLike) {
            e += 1;
            if (wheelOrRider)
                e += 16;
            else if (column == kMoveAtWheel || m.snowVehicle)
                e += 10;
            else
                e += 6;
        }
        return e;
    }
    if (f & kHexTrench) return row(kRowRough) + 1 + (vehicleLike ? 12 : 0);
    if (f & kHexFields) return row(kRowField);
    if (f & kHexImpassable) return row(kRowRough) + (m.wireTrained ? 1 : 3);
    return row(kRowOpen);
}

// The modifiers of step 17 on the base price.
template <PriceKind kKind>
inline int GroundModifiers(const HexView& h, const MoverFacts& m, bool trees) {
    const int column = m.column;
    const uint32_t f = h.flags;
    int e = 0;
    if (kKind == PriceKind::kHex && (f & kHexSlope) && m.ownHeight < h.height) e += 1;
    if (f & kHexSoftSand) {
        if (m.vehicleLike) e += 3;
        if (column == kMoveFoot || column == kMoveWheel || m.rider) e += 1;
        if (m.sandSlowed) e += 1;
    }
    if (trees) e += gMoveCostTable[kRowTrees][column] + (m.motorised ? 2 : 0);
    return e;
}

inline int WinterModifiers(const HexView& h, const MoverFacts& m, int base) {
    const uint32_t f = h.flags;
    const bool snowUnit = m.snowUnit;
    int e = base;
    if (gScenario.season == 2 && e < 4 && !(f & (kHexGrass | kHexClear)) && !snowUnit) e += 1;
    if (f & kHexSnowdrifts) e += 1 + (m.vehicleLike && !snowUnit ? 2 : 0);
    if (f & kHexCrater) e += 1;
    return e;
}

// The price of the hex from its ground, ways and water on, with the units'
// surcharge `o` and the wire's and demolitions' `s`.
template <PriceKind kKind>
[[gnu::always_inline]] inline int PriceOfGround(const HexView& h, const MoverFacts& m, int moving,
                                                int o, int s) {
    const int column = m.column;
    const bool water = (h.flags & kHexWater) != 0;
    const bool swimsNow = m.swimsNow;
    if ((h.terId == kTerIdOpenWater || water) && m.swimmer) {
        if (h.flags & kHexRoadOrBridge)
            return o + s + 1 + ((h.flags & kHexCrater) ? 1 : 0) +
                   (column == kMoveBarge || column == kMoveBoat ? 6 : 0);
        return o + s + (swimsNow ? 9 : 1);
    }
    if (h.terId >= 230 && h.terId <= 245) { // rice paddies
        if (m.swimmer) return o + s + (swimsNow ? 5 : 2);
        return o + s + 5;
    }
    const bool trees = (h.flags & kHexTrees) != 0;

    if (h.flags & kHexWayBits) {
        const int d = WayPrice<kKind>(h, m, moving);
        if (d > 0) return o + s + d;
    }
    if ((h.flags & kHexImpassable) && !m.airborne) {
        if (h.flags & (kHexRailway | kHexTramline | kHexRoadOrBridge))
            return s + ((h.flags & kHexCrater) ? 20 : 3);
        if (column > kMoveFoot || m.closedStops) return kImpassableCost;
        if (m.closedClimber) return s + 20;
    }
    if (water && !m.swimmer) {
        if (h.height >= -1) return o + s + 9; // wading
        if (!(m.boatBorne && moving == 0)) return kImpassableCost;
    }
    if (m.swimmer && m.noSpeed && !water && moving == 0) return o + s + 5;

    const int base = GroundPrice(h, m) + GroundModifiers<kKind>(h, m, trees);
    return o + s + WinterModifiers(h, m, base);
}

} // namespace moveprice

// What `units` standing in a hex add to its price for the mover, wherever the
// price charges them: the computer steers round a stack of more than three.
constexpr int kStackUnits = 3;
constexpr int kStackSurcharge = 6;
inline int UnitsSurcharge(const MoverFacts& m, int units) {
    return units + (m.computer && units > kStackUnits ? kStackSurcharge : 0);
}

// PriceInsideTables with `units` standing in the hex in place of its count.
template <PriceKind kKind = PriceKind::kHex>
[[gnu::always_inline]] inline int PriceWithUnits(int x, int y, int index, const MoverFacts& m,
                                                 int moving, int units) {
    using namespace moveprice;
    constexpr bool kHex = kKind == PriceKind::kHex;
    const HexView h = ViewHex(index);
    const int column = m.column;
    const bool wire = kHex && gWire[h.index] == 1;

    int o = kHex ? UnitsSurcharge(m, units) : 0;
    if (m.notReady) o += 1;

    if (gTerrain[h.index] == 0 || y < 1 || y > gMaxY - 2) return kImpassableCost;
    if (kHex && m.dragonStops && gDragon[h.index] == 1) return kImpassableCost;

    int s = wire && !m.airborne ? WireSurcharge(*m.u, column) : 0;
    if (kHex && m.demolitionWatch && DemolitionAtHex(m.u->side, x, y)) s += 20;
    if (wire && m.wireStopped) return kImpassableCost;
    if (column == kMoveFoot && wire && !m.airborne) s = m.wireTrained ? 4 : 12;
    // Classes that fly pay 1 for any hex they may enter.
    if (m.air) return 1;

    if (kHex) {
        if (gMineDetect[h.index] == 1 || (m.minesKnown && gMine[h.index] == 1)) return o + s + 10;
        return PriceOfGround<kKind>(h, m, moving, o, s);
    }
    // What closes a hex prices it at kImpassableCost, however dear the ground.
    const int ground = std::min(PriceOfGround<kKind>(h, m, moving, o, 0), kImpassableCost);
    return gMineDetect[h.index] == 1 || gMine[h.index] == 1 ? std::min(ground, o + 10) : ground;
}

// The price of a hex inside the tables at table index `index`, or its ground
// floor (`moving` 0), which reads nothing of the mover beyond its facts.
template <PriceKind kKind = PriceKind::kHex>
[[gnu::always_inline]] inline int PriceInsideTables(int x, int y, int index, const MoverFacts& m,
                                                    int moving) {
    return PriceWithUnits<kKind>(x, y, index, m, moving,
                                 kKind == PriceKind::kHex ? gOccupancy[index] : 0);
}

// The price a path search pays for an inner hex with `units` standing in it:
// the computer's searches charge roads `roadSurcharge` more.
[[gnu::always_inline]] inline int SearchPriceWithUnits(int at, const MoverFacts& m,
                                                       int roadSurcharge, int units) {
    const int road = (gBlock[at].flags & (kHexSecondaryRoad | kHexPavedRoad)) ? roadSurcharge : 0;
    return PriceWithUnits(at / kMapMaxY, at % kMapMaxY, at, m, 0, units) + road;
}

// The price a path search pays for an inner hex, or its floor.
template <PriceKind kKind = PriceKind::kHex>
[[gnu::always_inline]] inline int SearchPrice(int at, const MoverFacts& m, int roadSurcharge) {
    const int road = (gBlock[at].flags & (kHexSecondaryRoad | kHexPavedRoad)) ? roadSurcharge : 0;
    return PriceInsideTables<kKind>(at / kMapMaxY, at % kMapMaxY, at, m, 0) + road;
}

// No hex whose flags all lie in `present` costs the mover less than this,
// whatever its units, wire, mines, height or ground id: the least price of
// every way through PriceInsideTables with the surcharges, which are never
// negative, left out; roads add the search's road surcharge, and a mover not
// Ready its point wherever the price charges units. The path search takes it
// as the price of every step still to go.
inline int CheapestPrice(const MoverFacts& m, uint32_t present, int roadSurcharge) {
    using namespace moveprice;
    auto row = [&m](int r) { return int(gMoveCostTable[r][m.column]); };
    // Without the units' surcharge: a closed hex on a way (3) or for the
    // classes that climb it (20), and any hex for the classes that fly (1).
    const int bare = m.air ? 1 : 3;
    // With it: mines (10), wading (9), a swimmer without speed or rice
    // paddies (5), no less than a closed hex on a way; a swimmer in the water
    // (1).
    int least = m.swimmer ? 1 : 3;
    // The ground itself (step 16), a ford at least 2; what step 17 and the
    // winter add is never negative.
    for (int r : {kRowOpen, kRowField, kRowStream, kRowStoneBuilding, kRowWoodenBuilding, kRowSwamp,
                  kRowRough})
        least = std::min(least, row(r));
    least = std::min(least, std::max(2, row(kRowStream) / 2));
    // Ways (step 13): a way row or a crater's single point, or the ground
    // beneath when the way is free.
    if (present & kHexWayBits) {
        if (present & kHexSecondaryRoad)
            least = std::min(least, row(kRowSecondaryRoad) + roadSurcharge);
        if (present & kHexPavedRoad) least = std::min(least, row(kRowPavedRoad) + roadSurcharge);
        if (present & kHexTramline) least = std::min(least, row(kRowPavedRoad));
        if (present & kHexWoodenBridge) least = std::min(least, row(kRowWoodenBridge));
        if (present & (kHexStoneBridge | kHexPavedGround))
            least = std::min(least, row(kRowStoneBridge));
        if (present & kHexCrater) least = std::min(least, 1);
    }
    return std::max(std::min(bare, least + (m.notReady ? 1 : 0)), 0);
}

// The kind of ground of an inner hex of the map, in one word: everything of
// the hex that PriceInsideTables reads while a search plans (moving 0)
// besides the units standing in it, reduced to what the price tells apart,
// so that two hexes of one kind cost one mover the same while as many units
// stand in them. 0 for the hexes the kinds leave out: those with wire, mines,
// dragon's teeth or no ground. The demolition watch reads the hex's position
// and is not covered.
inline uint64_t GroundKindWithoutUnits(int index) {
    const unsigned marks = gWire[index] | gDragon[index] | gMineDetect[index] | gMine[index] |
                           unsigned(gTerrain[index] == 0);
    if (marks != 0) return 0;
    const HexRecord& hex = gBlock[index];
    const uint32_t f = hex.flags;
    // Without a slope the price only compares the height with -1.
    const int height = (f & kHexSlope) ? hex.height : std::clamp<int>(hex.height, -2, 0);
    const int terId = gTerId[index];
    const uint64_t terKind = uint64_t(terId == kTerIdOpenWater) |
                             uint64_t(terId == kTerIdThickIce) << 1 |
                             uint64_t(unsigned(terId - 230) <= 245u - 230u) << 2; // rice paddies
    return uint64_t(f) | uint64_t(uint16_t(height)) << 32 | terKind << 48 | uint64_t(1) << 63;
}

// The kind of ground with the count of units standing in the hex as part of
// it: two hexes of one kind cost one mover the same.
inline uint64_t GroundKind(int index) {
    const uint64_t ground = GroundKindWithoutUnits(index);
    return ground == 0 ? 0 : ground | uint64_t(gOccupancy[index]) << 52;
}

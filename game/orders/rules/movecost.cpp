#include "orders/rules/movecost.h"

#include <array>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/moveprice.h"
#include "orders/rules/occupancy.h"

// clang-format off
const int16_t gMoveCostTable[kMoveCostRows][kMoveCostColumns] = {
    {2, 3, 2, 2, 19999, 19999, 2, 0},      // open ground, frozen stream, thick ice
    {3, 4, 3, 3, 19999, 19999, 3, 0},      // field
    {2, 4, 3, 2, 9, 9, 2, 0},              // (not read)
    {1, 6, 4, 2, 19999, 19999, 2, 0},      // trees, added on top
    {6, 28, 21, 18, 2, 2, 3, 0},           // stream, volcanic sand
    {3, 18, 15, 12, 19999, 19999, 15, 0},  // stone building
    {3, 14, 12, 10, 19999, 19999, 12, 0},  // wooden building
    {1, 1, 1, 1, 19999, 19999, 1, 0},      // secondary road
    {1, 1, 1, 1, 19999, 19999, 1, 0},      // paved road, tramlines
    {1, 1, 1, 1, 19999, 2, 1, 0},          // wooden bridge
    {1, 1, 1, 1, 19999, 2, 1, 0},          // stone bridge, paved town ground
    {3, 12, 9, 6, 2, 2, 4, 0},             // swamp, mud
    {19999, 19999, 19999, 19999, 1, 1, 2, 0}, // (not read)
    {3, 11, 8, 5, 19999, 19999, 9, 0},     // rough, hedgerow, trench, impassable
    {3, 6, 4, 3, 19999, 19999, 3, 0},      // (not read)
};
// clang-format on

RadiusOrigin gRadiusOrigin = {0, -1, -1};

namespace {

// What the ground does to a class, by class: closed hexes stop it on foot,
// it climbs them, soft sand slows it more.
constexpr uint8_t kClosedStops = 1, kClosedClimber = 2, kSandSlowed = 4;
constexpr std::array<uint8_t, 256> kClassGround = [] {
    std::array<uint8_t, 256> bits{};
    for (int c : {3, 49, 109, 150, 187, 188})
        bits[c] |= kClosedStops;
    for (int c : {172, 179, 182})
        bits[c] |= kClosedClimber;
    for (int c : {172, 179})
        bits[c] |= kSandSlowed;
    return bits;
}();

} // namespace

MoverFacts ReadMoverFacts(int unit) {
    const UnitRecord& u = gUnit[unit];
    MoverFacts m{};
    m.u = &u;
    m.column = MoveColumn(unit);
    m.computer = gCompSide == u.side || gCompSide == 3;
    m.vehicleLike = IsVehicleLike(unit);
    m.rider = IsRiderClass(u.unitClass);
    m.snowUnit = IsSnowMobileUnit(unit);
    m.snowVehicle = IsSnowVehicle(unit);
    m.air = IsAirClass(u.unitClass);
    m.wireStopped = IsWireStoppedClass(u.unitClass);
    m.wireTrained = IsWireTrainedClass(u.unitClass);
    m.engineer = IsEngineerClass(u.unitClass);
    m.ownHeight = HexAt(gLoc[unit].x, gLoc[unit].y).height;
    m.airborne = u.airborne != 0;
    m.notReady = u.status != kStatusReady;
    m.swimmer = u.swimSpeed > 0;
    m.swimsNow = u.movesUsed >= u.swimSpeed;
    m.minesKnown = u.side < 2 && gScenario.mission[u.side] == 3;
    m.demolitionWatch = m.computer && !m.engineer;
    m.dragonStops = m.column > kMoveFoot && !m.airborne;
    m.motorised = u.motorised != 0;
    m.boatBorne = u.boatBorne != 0;
    m.noSpeed = u.speed == 0;
    const uint8_t ground = kClassGround[u.unitClass];
    m.closedStops = ground & kClosedStops;
    m.closedClimber = ground & kClosedClimber;
    m.sandSlowed = ground & kSandSlowed;
    return m;
}

int MoveCostToHex(int x, int y, int unit, int moving) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return kImpassableCost;
    return MoverCostToHex(x, y, ReadMoverFacts(unit), moving);
}

int MoverCostToHex(int x, int y, const MoverFacts& m, int moving) {
    if (!IsHexInTables(x, y)) return kImpassableCost;
    return PriceInsideTables(x, y, HexIndex(x, y), m, moving);
}

// Crowded hexes and units in the water after the computer's deployment.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/rules/crowding.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

// The side is 0 or 1, and only side 0 is spread by the test. A unit that swims gets a swimSpeed of
// 3, the others 0.
struct Stacked {
    int side;
    bool swims;
};

// The units, waterTowards and leaves fields describe one crowded hex before and after the call.
// The leaves list runs parallel to units and needs one entry for each of them, since the checks
// index it by the unit's position.
struct SpreadCase {
    const char* name;
    int x, y;                      // the crowded hex
    std::vector<Stacked> units;    // in slot order
    std::vector<int> waterTowards; // directions from the hex to water
    std::vector<int> leaves;       // per unit: direction it moves, -1 stays
};

class Spread : public MoveTest, public ::testing::WithParamInterface<SpreadCase> {};

// Water is laid and the stack is built before the rule runs once for side 0. Afterwards each unit
// must stand either on the crowded hex or one step from it.
TEST_P(Spread, MovesUnitsOutOfHexesOfMoreThanTwo) {
    const SpreadCase& c = GetParam();
    for (int d : c.waterTowards) {
        // StepHex moves the coordinates it is given, so each direction starts from a fresh copy of
        // the crowded hex. With shared variables the second step would start from the first
        // neighbour.
        int x = c.x, y = c.y;
        StepHex(d, 1, &x, &y);
        Hex(x, y).flags = kHexWater;
        Hex(x, y).height = -3;
    }
    std::vector<int> units;
    for (const Stacked& s : c.units) {
        // Units are made in list order, so the first entry gets the lowest slot. The cases rely on
        // this, because the rule moves the lowest slots out first.
        units.push_back(Mover(s.side, 1, kMoveFoot, c.x, c.y));
        gUnit[units.back()].swimSpeed = s.swims ? 3 : 0;
    }
    AiSpreadOverstackedUnits(0);
    for (size_t i = 0; i < units.size(); ++i) {
        int x = c.x, y = c.y;
        // An entry of -1 leaves x and y at the crowded hex, so a unit that should stay is checked
        // as strictly as one that should leave.
        if (c.leaves[i] >= 0) StepHex(c.leaves[i], 1, &x, &y);
        EXPECT_EQ(zrtest::ByValue(gLoc[units[i]].x), x) << "unit " << i;
        EXPECT_EQ(zrtest::ByValue(gLoc[units[i]].y), y) << "unit " << i;
    }
}

// Units leave one by one until two remain: four in the hex become three, then two, so slots 0 and
// 1 go and the last two stay. A walker refused by water in direction 0 tries direction 1, while a
// swimmer accepts direction 0. Enemies add to the count but are not moved, so with two enemies the
// single own unit goes. At (1, 1) directions 3, 4 and 5 hold no water, yet nobody leaves by them,
// as they point to the border.
INSTANTIATE_TEST_SUITE_P(
    Cases, Spread,
    ::testing::Values(SpreadCase{"two units stay", 10, 10, {{0, false}, {0, false}}, {}, {-1, -1}},
                      SpreadCase{"of three the lowest goes east",
                                 10,
                                 10,
                                 {{0, false}, {0, false}, {0, false}},
                                 {},
                                 {0, -1, -1}},
                      // The hex the first one took is not tested again.
                      SpreadCase{"of four two go east",
                                 10,
                                 10,
                                 {{0, false}, {0, false}, {0, false}, {0, false}},
                                 {},
                                 {0, 0, -1, -1}},
                      SpreadCase{"water east sends it south-east",
                                 10,
                                 10,
                                 {{0, false}, {0, false}, {0, false}},
                                 {0},
                                 {1, -1, -1}},
                      SpreadCase{"a swimmer takes the water",
                                 10,
                                 10,
                                 {{0, true}, {0, false}, {0, false}},
                                 {0},
                                 {0, -1, -1}},
                      SpreadCase{"enemies count and stay",
                                 10,
                                 10,
                                 {{1, false}, {1, false}, {0, false}},
                                 {},
                                 {-1, -1, 0}},
                      SpreadCase{"water all round",
                                 10,
                                 11,
                                 {{0, false}, {0, false}, {0, false}},
                                 {0, 1, 2, 3, 4, 5},
                                 {-1, -1, -1}},
                      SpreadCase{"the corner with water on the map side",
                                 1,
                                 1,
                                 {{0, false}, {0, false}, {0, false}},
                                 {0, 1, 2},
                                 {-1, -1, -1}}),
    CaseName<SpreadCase>);

// One unit on row 10, with a stretch of water whose first and last columns are both wet. Equal
// from and to columns mean that the unit must not move.
struct WaterCase {
    const char* name;
    int edge; // the side's map edge
    int unitClass;
    bool swims;
    bool beach;
    int mission;
    int firstWet, lastWet; // water columns of row 10
    int bridgeAt;          // a bridged column, -1 none
    int from, to;          // the unit's column before and after
};

class OffWater : public MoveTest, public ::testing::WithParamInterface<WaterCase> {};

// Only the column may change: the unit walks along row 10 until it meets a dry or bridged hex, and
// the row is checked as well.
TEST_P(OffWater, WalksAlongItsRowTowardsItsEdge) {
    const WaterCase& c = GetParam();
    gScenario.mapEdge[0] = uint8_t(c.edge);
    gScenario.mission[0] = uint8_t(c.mission);
    // Written in both cases, so that the outcome never hangs on a value set before.
    gBeach = c.beach ? 1 : 0;
    for (int x = c.firstWet; x <= c.lastWet; ++x) {
        Hex(x, 10).flags = kHexWater;
        Hex(x, 10).height = -3;
    }
    // The bridge flag is added after the water is laid, because the loop assigns the flags
    // outright and would wipe it out. The hex then carries both water and bridge.
    if (c.bridgeAt >= 0) Hex(c.bridgeAt, 10).flags |= kHexStoneBridge;
    const int u = Mover(0, c.unitClass, kMoveTrack, c.from, 10);
    gUnit[u].swimSpeed = c.swims ? 4 : 0;
    AiShiftUnitsOffWater(0);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].x), c.to);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].y), 10);
}

// With columns 10 to 14 wet, a unit at 12 ends at 9 for the left edge and at 15 for the right. The
// swimmers that stay have a beach and mission 0; the two cases after them change one of these
// each, and the unit leaves. Where the water has no end the walk stops at column 1 or 38, even
// though that hex is wet too.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffWater,
    ::testing::Values(
        WaterCase{"left edge walks left", 0, 13, false, false, 1, 10, 14, -1, 12, 9},
        WaterCase{"right edge walks right", 1, 13, false, false, 1, 10, 14, -1, 12, 15},
        WaterCase{"stops on a bridge", 0, 13, false, false, 1, 10, 14, 11, 13, 11},
        WaterCase{"stays on a bridge", 0, 13, false, false, 1, 10, 14, 12, 12, 12},
        WaterCase{"a dry unit stays", 0, 1, false, false, 1, 10, 14, -1, 16, 16},
        WaterCase{"swimmers stay for a sea assault", 0, 35, true, true, 0, 10, 14, -1, 12, 12},
        WaterCase{"swimmers leave when defending", 0, 35, true, true, 3, 10, 14, -1, 12, 9},
        WaterCase{"swimmers leave without a beach", 0, 35, true, false, 0, 10, 14, -1, 12, 9},
        WaterCase{"infantry walks too", 0, 1, false, false, 1, 10, 14, -1, 12, 9},
        WaterCase{"guns stay", 0, 6, false, false, 1, 10, 14, -1, 12, 12},
        WaterCase{"aircraft stay", 0, 44, false, false, 1, 10, 14, -1, 12, 12},
        WaterCase{"no land leftwards ends at column 1", 0, 13, false, false, 1, 0, 14, -1, 12, 1},
        WaterCase{"no land rightwards ends at the last inner column", 1, 13, false, false, 1, 10,
                  39, -1, 12, 38}),
    CaseName<WaterCase>);

// The side digs in once its units stand on land; the other side's unit in
// the water is left alone.
TEST_F(OffWater, DigsTheSideInAndLeavesTheOtherSide) {
    // This test has no parameter, so GetParam must not be called here, and the scenario is set by
    // hand.
    gScenario.mission[0] = kMissionDefend;
    gScenario.mapEdge[0] = 0;
    // Side 1 gets the right edge, so its unit would end at column 15 if the rule wrongly moved it
    // too.
    gScenario.mapEdge[1] = 1;
    for (int x = 10; x <= 14; ++x) {
        Hex(x, 10).flags = kHexWater;
        Hex(x, 10).height = -3;
    }
    const int own = Mover(0, 1, kMoveFoot, 12, 10);
    const int enemy = Mover(1, 1, kMoveFoot, 13, 10);
    AiShiftUnitsOffWater(0);
    EXPECT_EQ(zrtest::ByValue(gLoc[own].x), 9);
    // The unary plus makes a plain number of the field, which the check can then compare and
    // print.
    EXPECT_EQ(+gUnit[own].dugIn, 1);
    EXPECT_EQ(zrtest::ByValue(gLoc[enemy].x), 13);
}

} // namespace

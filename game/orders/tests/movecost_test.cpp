// The price of one step into a hex for each kind of unit, ground and
// obstacle: every case of the rule's edge list, one table row each.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/occupancy.h"

namespace {

// Checks the price MoveCostToHex puts on one step by building a tiny situation, asking for the
// price and comparing it with a number worked out by hand. The rows of kCostCases hold only what
// differs from a plain foot unit on open ground, and PricesTheStep writes a row into the unit
// record, the two hexes, the per-hex layers and the side settings before it asks. The
// MoveCostBounds tests build by hand what a row cannot hold: places and units out of range, a
// charge standing in the hex, and a separate origin for slopes. The last test leaves prices aside
// and checks which units count as snow units.
constexpr int kFromX = 10, kFromY = 10; // the mover's hex
constexpr int kToX = 11, kToY = 10;     // the hex priced, east of it

// One row of the price table. The defaults describe a Ready foot unit of class 1 on level, open
// ground outside winter, which pays 2, so a row names only what it changes. Designated
// initialisers must follow the order of declaration, so moving a field here breaks the rows that
// name it together with its neighbours.
struct CostCase {
    const char* name;
    int unitClass = 1;
    int kind = kMoveFoot;
    // The weight that decides the wire price of a track: at 30 a tank pays 10 extra, at 10 it pays
    // 25.
    int loadCost = 20;
    uint32_t flags = 0;
    int height = 0;
    // Height of the hex the mover stands in. Against height it tells climbing from descending: on
    // a paved slope a track going from 1 to 2 pays 2, and from 2 to 1 it pays 1.
    int fromHeight = 0;
    int terId = 1;
    bool wire = false;
    bool dragon = false;
    // Sets the mine and its detection together, while minesHidden sets the mine alone.
    bool minesKnown = false;
    bool minesHidden = false;
    // Mission of side 0, the mover's side. With 3 the unit defends and pays for mines that are not
    // marked as detected.
    int mission = 0;
    // The rows use 2 for winter: a track on a paved road pays 1 with the default and 2 in winter.
    int season = 1;
    // Water speed, weighed against movesUsed. With 3 and 2 used, deep water costs a swimmer 1;
    // with all 3 used it costs 9.
    int swimSpeed = 0;
    int movesUsed = 0;
    int speed = 10;
    bool carriesCraft = false;
    bool airborne = false;
    // 0 asks for the price while planning, 1 for really taking the step. A unit with a raft may
    // plan over deep water for 2, yet the step itself is closed to it.
    int moving = 0;
    int occupancy = 0;
    // The mover is on side 0, so 2 leaves it to the player and 0 makes it the computer's.
    int compSide = 2;
    int status = kStatusReady;
    // Row of the priced hex; its column stays kToX. The edge cases use 0 and 39, which are closed,
    // and 38, which is open.
    int y = kToY;
    int terrain = 1;
    // No row expects less than 1, so a row that forgets this field fails instead of passing
    // unnoticed.
    int expected = 0;
};

constexpr int kTrack = kMoveTrack, kWheel = kMoveWheel, kFoot = kMoveFoot;
constexpr int kClosed = kImpassableCost;

// Most sums start with the price of the ground and then add the surcharges, so a failure shows
// which part moved. The computer's unit in a crowd of 4 pays 2 for the ground, 4 for the crowd and
// 6 more, 12 in all; in a crowd of 3 it pays 2 + 3 = 5, so the extra 6 starts at 4. A player's
// unit in the crowd of 4 pays just 6.
const CostCase kCostCases[] = {
    // Open ground by kind.
    {.name = "foot on open ground", .expected = 2},
    {.name = "wheel on open ground", .kind = kWheel, .expected = 3},
    {.name = "barge on land", .unitClass = 41, .kind = kMoveBarge, .expected = kClosed},
    // Wire.
    {.name = "foot pays 12 for wire", .wire = true, .expected = 2 + 12},
    {.name = "commandos pay 4 for wire", .unitClass = 83, .wire = true, .expected = 2 + 4},
    {.name = "track of weight 30 pays 10",
     .kind = kTrack,
     .loadCost = 30,
     .wire = true,
     .expected = 2 + 10},
    {.name = "track of weight 10 pays 25",
     .kind = kTrack,
     .loadCost = 10,
     .wire = true,
     .expected = 2 + 25},
    {.name = "wheel pays 60", .kind = kWheel, .wire = true, .expected = 3 + 60},
    {.name = "halftrack of weight 10 pays 30",
     .unitClass = 24,
     .kind = kTrack,
     .loadCost = 10,
     .wire = true,
     .expected = 2 + 30},
    {.name = "wire stops cavalry", .unitClass = 3, .wire = true, .expected = kClosed},
    {.name = "wire stops cavalry even flying",
     .unitClass = 3,
     .wire = true,
     .airborne = true,
     .expected = kClosed},
    {.name = "a flying track ignores wire",
     .kind = kTrack,
     .wire = true,
     .airborne = true,
     .expected = 2},
    // Dragon's teeth.
    {.name = "teeth stop a track", .kind = kTrack, .dragon = true, .expected = kClosed},
    {.name = "teeth let foot pass", .dragon = true, .expected = 2},
    // Roads.
    {.name = "track on paved road", .kind = kTrack, .flags = kHexPavedRoad, .expected = 1},
    {.name = "track on paved road in winter",
     .kind = kTrack,
     .flags = kHexPavedRoad,
     .season = 2,
     .expected = 2},
    {.name = "track on a holed road",
     .kind = kTrack,
     .flags = kHexPavedRoad | kHexCrater,
     .expected = 2},
    {.name = "track on a holed road in winter",
     .kind = kTrack,
     .flags = kHexPavedRoad | kHexCrater,
     .season = 2,
     .expected = 3},
    {.name = "track up a road slope",
     .kind = kTrack,
     .flags = kHexPavedRoad | kHexSlope,
     .height = 2,
     .fromHeight = 1,
     .expected = 2},
    {.name = "track down a road slope",
     .kind = kTrack,
     .flags = kHexPavedRoad | kHexSlope,
     .height = 1,
     .fromHeight = 2,
     .expected = 1},
    {.name = "motorised on a railway road",
     .kind = kTrack,
     .flags = kHexPavedRoad | kHexRailway,
     .expected = 1 + 2},
    {.name = "a railway alone is open ground", .flags = kHexRailway, .expected = 2},
    // Streams and water.
    {.name = "foot crosses a ford", .flags = kHexStream, .height = -1, .expected = 3},
    {.name = "track crosses a ford",
     .kind = kTrack,
     .flags = kHexStream,
     .height = -1,
     .expected = 9},
    {.name = "track crosses a stream", .kind = kTrack, .flags = kHexStream, .expected = 18},
    {.name = "shallow water", .flags = kHexWater, .height = -1, .expected = 9},
    {.name = "deep water", .flags = kHexWater, .height = -2, .expected = kClosed},
    {.name = "deep water planned with a raft",
     .flags = kHexWater,
     .height = -2,
     .carriesCraft = true,
     .expected = 2},
    {.name = "deep water entered with a raft",
     .flags = kHexWater,
     .height = -2,
     .carriesCraft = true,
     .moving = 1,
     .expected = kClosed},
    {.name = "swimmer with water speed left",
     .kind = kMoveAmphib,
     .flags = kHexWater,
     .height = -2,
     .swimSpeed = 3,
     .movesUsed = 2,
     .expected = 1},
    {.name = "swimmer with water speed spent",
     .kind = kMoveAmphib,
     .flags = kHexWater,
     .height = -2,
     .swimSpeed = 3,
     .movesUsed = 3,
     .expected = 9},
    {.name = "boat planned over dry land",
     .unitClass = 42,
     .kind = kMoveBoat,
     .swimSpeed = 6,
     .speed = 0,
     .expected = 5},
    // Crowding and state.
    {.name = "computer's unit in a crowd of 4",
     .occupancy = 4,
     .compSide = 0,
     .expected = 2 + 4 + 6},
    {.name = "computer's unit in a crowd of 3", .occupancy = 3, .compSide = 0, .expected = 2 + 3},
    {.name = "player's unit in a crowd of 4", .occupancy = 4, .expected = 2 + 4},
    {.name = "a pinned unit pays 1 more", .status = kStatusPinned, .expected = 3},
    // Impassable ground.
    {.name = "foot over impassable ground", .flags = kHexImpassable, .expected = 6},
    {.name = "commandos over impassable ground",
     .unitClass = 83,
     .flags = kHexImpassable,
     .expected = 4},
    {.name = "bicycles over impassable ground",
     .unitClass = 172,
     .flags = kHexImpassable,
     .expected = 20},
    {.name = "cavalry over impassable ground",
     .unitClass = 3,
     .flags = kHexImpassable,
     .expected = kClosed},
    {.name = "track over impassable ground",
     .kind = kTrack,
     .flags = kHexImpassable,
     .expected = kClosed},
    {.name = "track on an impassable railway",
     .kind = kTrack,
     .flags = kHexImpassable | kHexRailway,
     .expected = 3},
    // Map edges and missing ground.
    {.name = "row 0 is closed", .y = 0, .expected = kClosed},
    {.name = "the last row is closed", .y = 39, .expected = kClosed},
    {.name = "the row before it is open", .y = 38, .expected = 2},
    {.name = "a hex without ground", .terrain = 0, .expected = kClosed},
    // Flying classes.
    {.name = "an aircraft over deep water",
     .unitClass = 44,
     .kind = kMoveAir,
     .flags = kHexWater,
     .height = -3,
     .expected = 1},
    // Mines.
    {.name = "known mines",
     .kind = kTrack,
     .flags = kHexStoneBuilding,
     .minesKnown = true,
     .expected = 10},
    {.name = "hidden mines unknown to the attacker", .minesHidden = true, .expected = 2},
    {.name = "a defender knows its own mines", .minesHidden = true, .mission = 3, .expected = 10},
    // Other ground.
    {.name = "track in trees", .kind = kTrack, .flags = kHexTrees, .expected = 2 + 2 + 2},
    {.name = "foot in trees", .flags = kHexTrees, .expected = 2 + 1},
    {.name = "foot in a field in winter", .flags = kHexFields, .season = 2, .expected = 3 + 1},
    {.name = "track in snowdrifts",
     .kind = kTrack,
     .flags = kHexSnowdrifts | kHexGrass,
     .season = 2,
     .expected = 2 + 3},
    {.name = "snowmobile in snowdrifts",
     .kind = kMoveSnowmobile,
     .flags = kHexSnowdrifts | kHexGrass,
     .season = 2,
     .expected = 2 + 1},
    {.name = "foot in mud", .flags = kHexMud, .expected = 3 + 1},
    {.name = "wheel in mud", .kind = kWheel, .flags = kHexMud, .expected = 12 + 1 + 1 + 16},
    {.name = "track in mud", .kind = kTrack, .flags = kHexMud, .expected = 6 + 1 + 1 + 6},
    {.name = "wheel through a hedgerow",
     .kind = kWheel,
     .flags = kHexHedgerow,
     .expected = 11 + 2 + 4 + 6},
    {.name = "track into a trench", .kind = kTrack, .flags = kHexTrench, .expected = 5 + 1 + 12},
    {.name = "track on soft sand", .kind = kTrack, .flags = kHexSoftSand, .expected = 2 + 3},
    {.name = "foot on soft sand", .flags = kHexSoftSand, .expected = 2 + 1},
    {.name = "track on thick ice", .kind = kTrack, .terId = kTerIdThickIce, .expected = 3},
    {.name = "foot in rice paddies", .terId = 235, .expected = 5},
};

class MoveCostCases : public MoveTest, public ::testing::WithParamInterface<CostCase> {};

// Mover comes first because the lines after it overwrite fields of the record it made. Everything
// must be in place before the single call at the end.
TEST_P(MoveCostCases, PricesTheStep) {
    const CostCase& c = GetParam();
    const int u = Mover(0, c.unitClass, c.kind, kFromX, kFromY, c.loadCost);
    UnitRecord& r = gUnit[u];
    r.swimSpeed = uint8_t(c.swimSpeed);
    r.movesUsed = uint8_t(c.movesUsed);
    r.speed = uint8_t(c.speed);
    r.boatBorne = c.carriesCraft ? 1 : 0;
    r.airborne = c.airborne ? 1 : 0;
    r.status = uint8_t(c.status);
    gCompSide = uint16_t(c.compSide);
    gScenario.season = uint8_t(c.season);
    gScenario.mission[0] = uint8_t(c.mission);
    // The two hexes lie in different columns, so the height written here survives whatever row the
    // target takes.
    Hex(kFromX, kFromY).height = int16_t(c.fromHeight);
    HexRecord& to = Hex(kToX, c.y);
    to.flags = c.flags;
    to.height = int16_t(c.height);
    // The layers are flat arrays, so the index must be built from the same column and row as the
    // hex record above.
    const int i = Index(kToX, c.y);
    gTerId[i] = int16_t(c.terId);
    gTerrain[i] = int16_t(c.terrain);
    gWire[i] = c.wire;
    gDragon[i] = c.dragon;
    gMineDetect[i] = c.minesKnown;
    // A detected mine must also exist, so either flag lays it.
    gMine[i] = c.minesHidden || c.minesKnown;
    gOccupancy[i] = uint8_t(c.occupancy);
    // The crowd is written straight into the table with no units placed in the hex, so this call
    // has to stand between that write and the pricing.
    NoteOccupancyWritten();
    EXPECT_EQ(MoveCostToHex(kToX, c.y, u, c.moving), c.expected);
}

// A row added to the table becomes a test of its own. GoogleTest needs the generated names to
// differ, so no two rows should share a name.
INSTANTIATE_TEST_SUITE_P(Table, MoveCostCases, ::testing::ValuesIn(kCostCases), CaseName<CostCase>);

class MoveCostBounds : public MoveTest {};

// Every hex outside the map's tables is closed, whatever the flags around
// it; the border columns stay priced (the mover itself refuses to end a
// step there).
TEST_F(MoveCostBounds, HexesOutsideTheMapAreClosedAndBorderColumnsPriced) {
    const int u = Mover(0, 1, kFoot, 1, 10);
    EXPECT_EQ(MoveCostToHex(-1, 10, u, 1), kClosed);
    // Columns run from 0 to gMaxX - 1, so gMaxX is the first one outside.
    EXPECT_EQ(MoveCostToHex(gMaxX, 10, u, 1), kClosed);
    EXPECT_EQ(MoveCostToHex(kMapMaxX, 10, u, 1), kClosed);
    EXPECT_EQ(MoveCostToHex(5, -3, u, 1), kClosed);
    // Unlike rows 0 and 39 in the table, the first and last columns keep the open ground price.
    // The last column is far from the mover, so the price does not depend on the two hexes being
    // neighbours.
    EXPECT_EQ(MoveCostToHex(0, 10, u, 1), 2);
    EXPECT_EQ(MoveCostToHex(gMaxX - 1, 10, u, 1), 2);
}

TEST_F(MoveCostBounds, AUnitOutsideTheTableIsClosedOut) {
    Mover(0, 1, kFoot, 1, 10);
    EXPECT_EQ(MoveCostToHex(5, 5, -1, 0), kClosed);
    // The first index past the units in use is refused, and so is kMaxUnits, the first past the
    // whole table.
    EXPECT_EQ(MoveCostToHex(5, 5, gUnitCount, 0), kClosed);
    EXPECT_EQ(MoveCostToHex(5, 5, kMaxUnits, 0), kClosed);
}

// A demolition charge the computer's unit knows of adds 20, except for
// engineers; wire in the hex replaces that surcharge with its own.
TEST_F(MoveCostBounds, TheComputerAvoidsKnownDemolitionsUnlessEngineer) {
    gCompSide = 0;
    const int squad = Mover(0, 1, kFoot, kFromX, kFromY);
    const int engineers = Mover(0, 20, kFoot, kFromX, kFromY);
    // The charge is itself a unit in the priced hex, yet the engineers below still pay the bare 2,
    // so it adds no crowd price.
    Mover(0, 228, kFoot, kToX, kToY); // its own side's charge
    EXPECT_EQ(MoveCostToHex(kToX, kToY, squad, 0), 2 + 20);
    EXPECT_EQ(MoveCostToHex(kToX, kToY, engineers, 0), 2);
    gWire[Index(kToX, kToY)] = 1;
    // 14 and not 34: the 12 for wire takes the place of the 20 for the charge.
    EXPECT_EQ(MoveCostToHex(kToX, kToY, squad, 0), 2 + 12);
    gCompSide = 2;
    // The wire has to go again, or its 12 would hide that a player's unit pays nothing for the
    // charge.
    gWire[Index(kToX, kToY)] = 0;
    EXPECT_EQ(MoveCostToHex(kToX, kToY, squad, 0), 2);
}

// While the movement radius spreads, a slope is judged from the hex it
// spreads from, not from the unit's own hex.
TEST_F(MoveCostBounds, TheRadiusOriginJudgesRoadSlopesWhilePlanning) {
    const int u = Mover(0, 1, kTrack, kFromX, kFromY);
    Hex(kToX, kToY).flags = kHexPavedRoad | kHexSlope;
    Hex(kToX, kToY).height = 2;
    Hex(kFromX, kFromY).height = 3;
    // The heights make the two starting points disagree about the slope hex at 2. From the origin
    // at 0 it is a climb and costs 2 while planning; from the unit's own hex at 3 it is a descent
    // and costs 1 for the real step.
    Hex(20, 20).height = 0;
    gRadiusOrigin = {1, 20, 20};
    EXPECT_EQ(MoveCostToHex(kToX, kToY, u, 0), 2);
    EXPECT_EQ(MoveCostToHex(kToX, kToY, u, 1), 1);
}

} // namespace

// The ski and snow classes and every unit moving as a Snowmobile cross the
// winter without its surcharges: the Snow Vehicle (class 167) whatever its
// movement kind, but no tracked unit of another class. The snow vehicles
// proper are class 167 and the Snowmobile movers only.
TEST_F(MoveCostBounds, SnowMobileUnitsAreTheSkiAndSnowClassesAndSnowmobiles) {
    // Each row gives a class and a movement kind with both expected answers. A snow vehicle is
    // also snow mobile in each row, but not the reverse.
    struct Case {
        const char* what;
        int unitClass, kind;
        bool snowMobile, snowVehicle;
    };
    // Class 167 appears with three kinds to show that the class alone decides, and class 13 with
    // two to show that the Snowmobile kind alone does. Classes 161, 170, 238 and 240 sit just
    // outside the accepted ones, 162 to 169 and 239, and catch a range that is off by one.
    const Case cases[] = {
        {"snow vehicle on wheels", 167, kWheel, true, true},
        {"snow vehicle on foot", 167, kFoot, true, true},
        {"snow vehicle on tracks", 167, kTrack, true, true},
        {"ski troops", 162, kFoot, true, false},
        {"heavy ski troops", 163, kFoot, true, false},
        {"ski sniper", 164, kFoot, true, false},
        {"ski inf-AT", 165, kFoot, true, false},
        {"ski pioneers", 166, kFoot, true, false},
        {"ski scouts", 168, kFoot, true, false},
        {"ski SMG squad", 169, kFoot, true, false},
        {"light ski infantry", 239, kFoot, true, false},
        {"a tank moving as a Snowmobile", 13, kMoveSnowmobile, true, true},
        {"a tracked medium tank", 13, kTrack, false, false},
        {"reserve support, below the ski classes", 161, kFoot, false, false},
        {"guards engineers, above them", 170, kFoot, false, false},
        {"anti-tank gun", 238, kFoot, false, false},
        {"light armoured car", 240, kWheel, false, false},
    };
    // The rows share one test, so the text after each check is what tells which row failed.
    for (const Case& c : cases) {
        const int u = Mover(0, c.unitClass, c.kind, 5, 5);
        EXPECT_EQ(IsSnowMobileUnit(u), c.snowMobile) << c.what;
        EXPECT_EQ(IsSnowVehicle(u), c.snowVehicle) << c.what;
    }
    // An index on either side of the unit table must give false for both questions.
    for (int outside : {-1, kMaxUnits}) {
        EXPECT_FALSE(IsSnowMobileUnit(outside));
        EXPECT_FALSE(IsSnowVehicle(outside));
    }
}

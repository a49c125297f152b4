// The computer's deployment: the line by mission, edge and battle type, the
// rear and infiltration zones a defender on a beach goes without, the HQ
// formation on its own edge column, the zone search that widens and never
// uses an undefined hex, the tank formations held back, the minefield runs,
// the charges that give up, and where a unit may stand.
#include "battle/rules/computerdeployment.h"
#include "battle/rules/computerreinforcements.h"
#include "battle/rules/defenceworks.h"
#include "battle/rules/deploybands.h"
#include "battle/rules/deploymenthexes.h"
#include "battle/rules/deploymentzones.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/transports.h"
#include "combat/tests/drawscript.h"
#include "common/oobfile.h"
#include "common/testsupport/byvalue.h"
#include "data/battlecursor.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/plannerservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using zrtest::DrawPrefix;

constexpr int kRifles = 1;     // infantry
constexpr int kHqClass = 55;   // headquarters
constexpr int kGunClass = 9;   // a gun that goes to the rear zone
constexpr int kTankClass = 12; // armour
constexpr int kDemolition = 228;

class AiDeploy : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gMaxX = 100;
        gMaxY = 60;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.mission[0] = kMissionAssault;
        gScenario.mission[1] = kMissionDefend;
        gScenario.gameLength = 20;
        gCompSide = 2;
        // Every hex has ground to stand on.
        std::fill(std::begin(gTerrain), std::end(gTerrain), 1);
    }
    int Unit(int side, int unitClass) {
        const int u = MakeUnit(side, unitClass);
        gUnit[u].men = 10;
        gUnit[u].carrier = -1;
        gUnit[u].passenger = -1;
        gUnit[u].formation = -1;
        gUnit[u].motorised = ClassCategoryOf(unitClass) == kCatArmour ? 1 : 0;
        return u;
    }
    // A formation of the side: its headquarters of hqClass, then n - 1 more.
    int Formation(int side, int hqClass, int n, int memberClass = kRifles) {
        const int f = AllocateFormation(side);
        gForm[f].inUse = 1;
        gForm[f].side = int16_t(side);
        for (int i = 0; i < n; ++i) {
            const int u = Unit(side, i == 0 ? hqClass : memberClass);
            gUnit[u].formation = int16_t(f);
            gUnit[u].formPosition = uint8_t(i);
            if (i == 0) gForm[f].designatedHq = int16_t(u);
        }
        return f;
    }
    static std::vector<int> UnitsOf(int formation) {
        std::vector<int> units;
        for (int u = 0; u < gUnitCount; ++u)
            if (gUnit[u].inUse && gUnit[u].formation == formation) units.push_back(u);
        return units;
    }
    static void Flood() {
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y)
                MutableHex(x, y).flags = kHexWater;
    }
};

struct LineCase {
    std::string name;
    int side, mission;
    uint8_t river, beach;
    int line;
};

class DeploymentLine : public AiDeploy, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DeploymentLine, FollowsMissionEdgeAndBattleType) {
    const LineCase& c = GetParam();
    gScenario.mission[c.side] = uint8_t(c.mission);
    gWideRiver = c.river;
    gBeach = c.beach;
    EXPECT_EQ(AiDeploymentLine(c.side), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    OnAHundredColumns, DeploymentLine,
    ::testing::Values(LineCase{"AssaultLeft", 0, kMissionAssault, 0, 0, 25},
                      LineCase{"AdvanceRight", 1, kMissionAdvance, 0, 0, 75},
                      LineCase{"DelayLeftStepsOffTheMiddle", 0, kMissionDelay, 0, 0, 49},
                      LineCase{"DefendRightStepsOffTheMiddle", 1, kMissionDefend, 0, 0, 51},
                      LineCase{"RiverAssaultLeft", 0, kMissionAssault, 1, 0, 40},
                      LineCase{"RiverAssaultRight", 1, kMissionAssault, 1, 0, 60},
                      LineCase{"RiverDelayLeft", 0, kMissionDelay, 1, 0, 48},
                      LineCase{"BeachDefendRight", 1, kMissionDefend, 0, 1, 72}),
    [](const auto& info) { return info.param.name; });

TEST_F(AiDeploy, AssaultInfantryStandsOnOrJustBehindItsLine) {
    Formation(0, kRifles, 1); // the force headquarters
    const int rifles = Formation(0, kRifles, 4);
    Formation(0, kTankClass, 3, kTankClass);
    for (uint32_t seed : {1u, 7u, 99u}) {
        SetRandomSeed(seed);
        AiDeploySide(0);
        int front = 0;
        for (int u : UnitsOf(rifles)) {
            EXPECT_GE(zrtest::ByValue(gLoc[u].x), 1) << seed;
            EXPECT_LE(zrtest::ByValue(gLoc[u].x), 25) << seed;
            front = std::max<int>(front, gLoc[u].x);
        }
        EXPECT_GE(front, 10) << "within 15 columns of the line, seed " << seed;
    }
}

// A beach: the sea covers the assaulting side's half up to column 50. Its
// rifles ride in a landing barge, which the deployment sets down on the sea
// near the side's line (25) and leaves there: walked off the water it could
// only reach the map's edge, the whole width of the sea from the beach. A
// truck that cannot swim still leaves the water.
TEST_F(AiDeploy, AssaultLandingCraftStayOnTheSeaNearTheirLine) {
    constexpr int kLandingBarge = 41, kTruck = 27;
    gBeach = 1;
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            MutableHex(x, y).flags = kHexWater;
            MutableHex(x, y).height = -4;
        }
    const int f = Formation(0, kRifles, 2);
    const int barge = Unit(0, kLandingBarge), truck = Unit(0, kTruck);
    for (int u : {barge, truck}) {
        gUnit[u].formation = int16_t(f);
        gUnit[u].motorised = 1;
    }
    gUnit[barge].swimSpeed = 4;
    gUnit[barge].liftCapacity = 99; // foot soldiers, up to 99
    const std::vector<int> rifles = {UnitsOf(f)[0], UnitsOf(f)[1]};
    for (int u : rifles) {
        ASSERT_EQ(CanLoadUnit(barge, u), barge) << u;
    }
    for (uint32_t seed : {1u, 7u, 99u}) {
        SetRandomSeed(seed);
        AiDeploySide(0);
        EXPECT_GE(zrtest::ByValue(gLoc[barge].x), 10) << seed;
        EXPECT_LE(zrtest::ByValue(gLoc[barge].x), 30) << seed;
        EXPECT_TRUE(HexAt(gLoc[barge].x, gLoc[barge].y).flags & kHexWater) << seed;
        EXPECT_EQ(zrtest::ByValue(gLoc[truck].x), 1) << "walked to its own edge, seed " << seed;
        for (int u : rifles) {
            EXPECT_GE(zrtest::ByValue(gUnit[u].carrier), 0) << u;
        }
    }
}

// Every draw 0: any other infantry formation of a holding side would stand
// on its line (column 49); the headquarters formation goes to column 1.
TEST_F(AiDeploy, HeadquartersFormationOnTheLeftEndsInColumnOne) {
    for (int mission : {kMissionDelay, kMissionDefend}) {
        gScenario.mission[0] = uint8_t(mission);
        Formation(0, kRifles, 2);
        const int hq = Formation(0, kHqClass, 1);
        {
            DrawPrefix draws({}, 0);
            AiDeploySide(0);
        }
        const int u = UnitsOf(hq)[0];
        EXPECT_EQ(zrtest::ByValue(gLoc[u].x), 1) << mission;
        EXPECT_EQ(zrtest::ByValue(gLoc[u].y), gMaxY / 2) << mission;
        ClearBattleState();
        SetUp();
    }
}

struct BeachCase {
    std::string name;
    uint8_t beach;
    bool zoned;
};

class DefenderZones : public AiDeploy, public ::testing::WithParamInterface<BeachCase> {};

// With every draw 0, the gun formation goes to the rear zone and the tank
// formation may infiltrate (Random(100) = 0 < 15) unless the defender holds
// a beach; a zoned formation takes its reaction turn from the zone.
TEST_P(DefenderZones, BeachDefenderSkipsRearAndInfiltration) {
    const BeachCase& c = GetParam();
    gBeach = c.beach;
    Formation(1, kRifles, 1);
    const int guns = Formation(1, kGunClass, 2, kGunClass);
    const int tanks = Formation(1, kTankClass, 2, kTankClass);
    gForm[guns].reactTurn = gForm[tanks].reactTurn = 77;
    DrawPrefix draws({}, 0);
    AiDeploySide(1);
    const uint8_t zoneTurn = uint8_t(gScenario.gameLength / 2 + 1);
    EXPECT_EQ(gForm[guns].deployState == 9, c.zoned);
    EXPECT_EQ(+gForm[guns].reactTurn, c.zoned ? zoneTurn : 77);
    // Infiltration also asks the formation's role; on a beach it never comes.
    if (!c.zoned) {
        EXPECT_EQ(+gForm[tanks].reactTurn, 77);
    }
    EXPECT_NE(zrtest::ByValue(gForm[tanks].deployState), 9);
}

INSTANTIATE_TEST_SUITE_P(Defend, DefenderZones,
                         ::testing::Values(BeachCase{"Inland", 0, true},
                                           BeachCase{"OnABeach", 1, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AiDeploy, ZoneWidensToTheOnlyDryHexOrLeavesTheUnitAbsent) {
    struct Case {
        const char* name;
        int dryX, dryY; // -1: no dry hex anywhere
    };
    for (const Case& c :
         {Case{"FarDryHex", 50, 30}, Case{"CornerHex", 1, 1}, Case{"NoDryHex", -1, -1}}) {
        Flood();
        if (c.dryX >= 0) MutableHex(c.dryX, c.dryY).flags = 0;
        const int f = Formation(1, kRifles, 1);
        const int u = UnitsOf(f)[0];
        std::fill(std::begin(gOccupancy), std::end(gOccupancy), 0);
        NoteOccupancyWritten();
        SetRandomSeed(5);
        PlaceFormationInZone(f, 0);
        if (c.dryX >= 0) {
            EXPECT_EQ(zrtest::ByValue(gLoc[u].x), c.dryX) << c.name;
            EXPECT_EQ(zrtest::ByValue(gLoc[u].y), c.dryY) << c.name;
            EXPECT_EQ(+gUnit[u].offMapNow, 0) << c.name;
        } else {
            EXPECT_EQ(zrtest::ByValue(gLoc[u].x), -1) << c.name;
            EXPECT_EQ(+gUnit[u].offMapNow, 1) << c.name;
        }
        gUnit[u].inUse = 0;
        gForm[f].inUse = 0;
    }
}

// The formation is spread around the hex it is given, held to the map's
// inner hexes, whatever the cursor's hex was; the cursor ends on that hex.
TEST_F(AiDeploy, FormationSpreadsAroundTheHexItIsGiven) {
    struct Case {
        const char* name;
        int x, y;   // the hex given
        int cx, cy; // the hex it is held to
    };
    for (const Case& c :
         {Case{"InsideTheMap", 30, 20, 30, 20}, Case{"PastTheTopLeftCorner", -5, -9, 1, 1},
          Case{"PastTheBottomRightCorner", 500, 500, 98, 58}}) {
        const int f = Formation(1, kRifles, 4);
        std::fill(std::begin(gOccupancy), std::end(gOccupancy), 0);
        NoteOccupancyWritten();
        gCursorX = 70;
        gCursorY = 50;
        SetRandomSeed(3);
        PlaceFormationAround(f, c.x, c.y, 0, gMaxX - 2, kMissionDefend, 0);
        EXPECT_EQ(gCursorX, c.cx) << c.name;
        EXPECT_EQ(gCursorY, c.cy) << c.name;
        for (int u : UnitsOf(f)) {
            EXPECT_LE(std::abs(gLoc[u].x - c.cx), 8) << c.name << " unit " << u;
            EXPECT_LE(std::abs(gLoc[u].y - c.cy), 6) << c.name << " unit " << u;
        }
        for (int u : UnitsOf(f))
            gUnit[u].inUse = 0;
        gForm[f].inUse = 0;
    }
}

// Every draw 0: RollDie(4) is 1, so a defending rifle squad on the left
// edge watches its flank: its hull's bearing is direction 5's, while the
// hull it shows and its turret face the enemy (direction 0).
TEST_F(AiDeploy, DefenderWatchingAFlankKeepsItsTurretOnTheEnemy) {
    gScenario.mission[0] = kMissionDefend;
    const int f = Formation(0, kRifles, 1);
    const int u = UnitsOf(f)[0];
    {
        DrawPrefix draws({}, 0);
        PlaceFormationAround(f, 30, 20, 0, 40, kMissionDefend, 0);
    }
    EXPECT_EQ(zrtest::ByValue(gLoc[u].dir[0]), 0);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].dir[1]), 0);
    EXPECT_EQ(zrtest::ByValue(gUnit[u].turretFacing), DirectionBearing(0));
    EXPECT_EQ(zrtest::ByValue(gUnit[u].hullFacing), DirectionBearing(5));
}

struct HoldCase {
    std::string name;
    int height;
    bool tanks, computer;
    int turn; // 0: nobody held back
};

class HeldBack : public AiDeploy, public ::testing::WithParamInterface<HoldCase> {};

// Every draw 0: a = Random(3) + 4 = 4; the turn is max(a, 3) + 1 + 1.
TEST_P(HeldBack, OnlyTankFormationsOfAComputerSideOnATallMap) {
    const HoldCase& c = GetParam();
    gMaxY = c.height;
    gCompSide = c.computer ? 0 : 2;
    gScenario.mission[1] = kMissionAssault;
    const int f = Formation(0, c.tanks ? kTankClass : kRifles, 3, c.tanks ? kTankClass : kRifles);
    Formation(0, kRifles, 3);
    {
        DrawPrefix draws({}, 0);
        ComputerReinforcements(0);
    }
    for (int u = 0; u < gUnitCount; ++u) {
        const bool held = gUnit[u].formation == f && c.turn != 0;
        EXPECT_EQ(+gUnit[u].reinforceTurn, held ? c.turn : 0) << u;
        if (held) {
            EXPECT_EQ(+gUnit[u].reinforceX, 1);
            EXPECT_EQ(+gUnit[u].reinforceChance, 100);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Computer, HeldBack,
                         ::testing::Values(HoldCase{"TankFormation", 60, true, true, 6},
                                           HoldCase{"NoTankFormations", 60, false, true, 0},
                                           HoldCase{"MapOfFortyRows", 40, true, true, 0},
                                           HoldCase{"SideOfAPlayer", 60, true, false, 0}),
                         [](const auto& info) { return info.param.name; });

// An 85-turn battle of equal missions: a = Random(9) + 42 - Random(6) = 50
// stays (Random(100) = 99), and both later draws add a turn: the tank
// formation waits for turn 52, past the 50 turns of the player's prompt.
TEST_F(AiDeploy, InALongBattleTanksMayBeHeldPastTurnFifty) {
    gCompSide = 0;
    gScenario.gameLength = 85;
    gScenario.mission[1] = kMissionAssault;
    const int f = Formation(0, kTankClass, 2, kTankClass);
    {
        DrawPrefix draws({{99, 0}, {9, 8}, {6, 0}, {100, 99}}, 0);
        ComputerReinforcements(0);
    }
    for (int u : UnitsOf(f))
        EXPECT_EQ(+gUnit[u].reinforceTurn, 52) << u;
}

int FieldStrengthAt(int x, int y) {
    for (int i = kMineFirst; i <= kMineLast; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y) return gLoc[i].dir[1];
    return 0;
}

// The band a side deploys in runs down to the last row but one (59 of 60):
// a holding side's whole map, and an assault's 26 rows drawn at the bottom.
TEST_F(AiDeploy, TheBandReachesTheLastRowButOne) {
    struct Case {
        int side, mission;
        std::vector<zrtest::ScriptedDraw> draws;
        int top, bottom;
    } cases[] = {
        {1, kMissionDefend, {}, 1, 59},
        {0, kMissionAssault, {{3, 0}, {34, 33}}, 34, 59},
    };
    for (const Case& c : cases) {
        gScenario.mission[c.side] = uint8_t(c.mission);
        {
            DrawPrefix draws(c.draws, 0);
            AiDeploySide(c.side);
        }
        EXPECT_EQ(gDeployBandTop[c.side], c.top) << c.side;
        EXPECT_EQ(gDeployBandBottom[c.side], c.bottom) << c.side;
    }
}

// Every draw 0: a 20-hex field with a reserve of 5 from column 53 down from
// row 1, 12 hexes a run, the next run one column nearer the right edge.
TEST_F(AiDeploy, MinefieldRunsSkipRefusedHexesAndThickenAnExistingField) {
    gActiveSide = 1;
    MutableHex(53, 3).flags = kHexStoneBuilding;
    gMineBuy2[1] = 1;
    ASSERT_TRUE(AddMinefield(1, 53, 5));
    gMineBuy2[1] = 30;
    {
        DrawPrefix draws({}, 0);
        AiBuildDefences();
    }
    EXPECT_EQ(+gMine[HexIndex(53, 3)], 0) << "a building hex is skipped";
    EXPECT_EQ(FieldStrengthAt(53, 5), 30) << "10 before, 10 from the run, 10 from the reserve";
    EXPECT_EQ(FieldStrengthAt(53, 1), 20);
    EXPECT_EQ(FieldStrengthAt(53, 13), 10) << "the run steps over the building";
    EXPECT_EQ(FieldStrengthAt(54, 8), 10);
    EXPECT_EQ(FieldStrengthAt(54, 9), 0) << "the field ends after 20 hexes";
    EXPECT_EQ(gMineBuy2[1], 5);
}

// Every draw 0 with the mines preference on: a third of the 20-hex field (6)
// joins the reserve of 5, so 14 hexes are laid (12 on column 53, 2 on 54)
// and the first 11 of them are thickened; the points spent stay 25.
TEST_F(AiDeploy, WithMinesOnAThirdOfTheFieldThickensItInsteadOfWideningIt) {
    gActiveSide = 1;
    gPref[kPrefMines] = 1;
    gMineBuy2[1] = 30;
    {
        DrawPrefix draws({}, 0);
        AiBuildDefences();
    }
    int hexes = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            hexes += gMine[HexIndex(x, y)] == 1;
    EXPECT_EQ(hexes, 14);
    EXPECT_EQ(FieldStrengthAt(53, 11), 20);
    EXPECT_EQ(FieldStrengthAt(53, 12), 10);
    EXPECT_EQ(FieldStrengthAt(54, 2), 10);
    EXPECT_EQ(FieldStrengthAt(54, 3), 0);
    EXPECT_EQ(gMineBuy2[1], 5);
}

TEST_F(AiDeploy, ChargeWithoutAUsableHexStaysOffTheMapAfterAThousandTries) {
    Flood();
    const int u = Unit(1, kDemolition);
    PlaceObject(u, 60, 30);
    SetRandomSeed(9);
    ResetRandomDrawCount();
    PlaceDemolitionAtRandom(u, 1);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].x), -1);
    EXPECT_LE(RandomDrawCount(), 4000u);
    EXPECT_GE(RandomDrawCount(), 1000u);
}

struct StandCase {
    std::string name;
    uint32_t flags;
    int layer; // 0 none, 1 mine, 2 wire, 3 teeth
    uint8_t motorised, swim, airborne;
    int mission;
    bool stands;
};

class StandAt : public AiDeploy, public ::testing::WithParamInterface<StandCase> {};

TEST_P(StandAt, ByGroundLayerAndMover) {
    const StandCase& c = GetParam();
    gScenario.mission[0] = uint8_t(c.mission);
    const int u = Unit(0, kRifles);
    gUnit[u].motorised = c.motorised;
    gUnit[u].swimSpeed = c.swim;
    gUnit[u].airborne = c.airborne;
    MutableHex(10, 10).flags = c.flags;
    const int i = HexIndex(10, 10);
    gMine[i] = c.layer == 1;
    gWire[i] = c.layer == 2;
    gDragon[i] = c.layer == 3;
    EXPECT_EQ(CanStandAt(10, 10, u), c.stands);
}

INSTANTIATE_TEST_SUITE_P(
    Hexes, StandAt,
    ::testing::Values(
        StandCase{"FootOnGrass", kHexGrass, 0, 0, 0, 0, kMissionDefend, true},
        StandCase{"FootOnMine", 0, 1, 0, 0, 0, kMissionDefend, false},
        StandCase{"FootOnWire", 0, 2, 0, 0, 0, kMissionDefend, false},
        StandCase{"TankOnTeeth", 0, 3, 1, 0, 0, kMissionAssault, false},
        StandCase{"AircraftOverMine", 0, 1, 1, 0, 1, kMissionDefend, true},
        StandCase{"FootInStream", kHexStream, 0, 0, 0, 0, kMissionAssault, false},
        StandCase{"FootInBuilding", kHexStoneBuilding, 0, 0, 0, 0, kMissionDefend, true},
        StandCase{"TruckInWoodenBuilding", kHexWoodenBuilding, 0, 1, 0, 0, kMissionAssault, false},
        StandCase{"SwimmerOfAssaultInWater", kHexWater, 0, 1, 4, 0, kMissionAssault, true},
        StandCase{"SwimmerOfDefenceInWater", kHexWater, 0, 1, 4, 0, kMissionDefend, false},
        StandCase{"SwimmerOfAssaultOnImpassable", kHexImpassable, 0, 1, 4, 0, kMissionAssault,
                  false},
        StandCase{"SwimmerOfAssaultInStream", kHexStream, 0, 1, 4, 0, kMissionAssault, true}),
    [](const auto& info) { return info.param.name; });

// Every draw 0: the barrages of an off-map battery start in the middle
// column (20) on the given row, those of the second battery, on the map,
// two columns nearer its own edge (18) three rows above the band's bottom;
// both march 2 columns a turn towards the enemy for 15 turns (8 + 7
// for an assault) and, on a map 40 wide, pass its edge: there they stay
// on the last column of the map, never on the outer ring.
TEST_F(AiDeploy, BarrageProgrammesStayOnTheMap) {
    gMaxX = 40;
    gCompSide = 0;
    constexpr int kLongGun = 7;
    gWeaponCache[kLongGun] = WeaponRecord{};
    gWeaponCache[kLongGun].inUse = 1;
    gWeaponCache[kLongGun].range = 80;
    const int offMap = Unit(0, kGunClass), onMap = Unit(0, kGunClass);
    for (int u : {offMap, onMap}) {
        gUnit[u].indirectFire = 1;
        gUnit[u].weapon[0] = kLongGun;
    }
    gUnit[offMap].offMapNow = 1;
    PlaceObject(onMap, 2, 30);
    {
        DrawPrefix draws({}, 0);
        ComputerBombardProgrammes(0, 30, 20, 40);
    }
    for (int u : {offMap, onMap}) {
        ASSERT_TRUE(HasActiveProgramme(u)) << u;
        const uint8_t* plan = MissionPlanOf(u);
        for (int k = 0; k < 15; ++k) {
            const uint8_t* e = plan + 1 + kMissionPlanEntrySize * k;
            const int start = u == offMap ? 20 : 18;
            EXPECT_EQ(+e[1], std::min(start + 2 * k, gMaxX - 2)) << u << " turn " << k;
            EXPECT_EQ(+e[2], u == offMap ? 30 : 37) << u << " turn " << k;
            EXPECT_EQ(+e[3], 1) << u << " turn " << k;
        }
    }
}

TEST_F(AiDeploy, NeverOffTheMapAtTheBorder) {
    const int u = Unit(0, kRifles);
    for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {gMaxX - 1, 10}, {10, gMaxY - 1}, {-1, -1}})
        EXPECT_FALSE(CanStandAt(x, y, u)) << x << "," << y;
}

TEST_F(AiDeploy, CoverDrawsALoneUnitIntoTreesButNotToAnEqualHex) {
    const int u = Unit(0, kRifles);
    PlaceObject(u, 10, 10);
    MoveToBetterNeighbour(u);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].x), 10);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].y), 10);
    MutableHex(9, 10).flags = kHexTrees;
    EXPECT_EQ(HexCoverScore(u, 9, 10), -35);
    MoveToBetterNeighbour(u);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].x), 9);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].y), 10);
}

// Every draw 0, an assaulting tank formation of form type 2 on the left: 4
// columns behind the line (25), 3 more for its form type; on any river
// crossing, a central river or not, 3 more again.
TEST_F(AiDeploy, RiverCrossingSendsSecondLineFormationsFurtherBack) {
    std::vector<uint8_t> image(zr::kOobFileSize, 0);
    zr::OobFormationType type{};
    type.formType = 2;
    zr::WriteOobFormationType(image.data(), 7, type);
    int column[2] = {};
    for (uint8_t river : {0, 1}) {
        ClearBattleState();
        SetUp();
        std::copy(image.begin(), image.end(), gOobImage);
        gWideRiver = river;
        gRandomRiver = river;     // no central river: the line stays on column 25
        Formation(0, kRifles, 1); // the force headquarters
        const int tanks = Formation(0, kTankClass, 1);
        gForm[tanks].oobFormation = 7;
        DrawPrefix draws({}, 0);
        AiDeploySide(0);
        column[river] = gLoc[UnitsOf(tanks)[0]].x;
    }
    EXPECT_EQ(column[0] - column[1], 3);
}

// Notes the range of every draw and answers 0.
struct DrawLog : RandomSource {
    DrawLog() { SetRandomSource(this); }
    ~DrawLog() override { SetRandomSource(nullptr); }
    int32_t Below(int32_t n) override {
        asked.push_back(n);
        return 0;
    }
    std::vector<int32_t> asked;
};

// A computer helicopter waits at its own edge: its row (two Random(12))
// is drawn before its arrival turn (Random(9), Random(6), then Random(9)
// more for one that is not carried).
TEST_F(AiDeploy, AHelicopterDrawsItsRowBeforeItsArrivalTurn) {
    gCompSide = 1;
    const int heli = Unit(1, 53);
    PlaceObject(heli, 90, 30);
    DrawLog log;
    AiDeploySide(1);
    const std::vector<int32_t> helicopter = {12, 12, 12, 12, 9, 6, 9};
    EXPECT_NE(std::search(log.asked.begin(), log.asked.end(), helicopter.begin(), helicopter.end()),
              log.asked.end());
    EXPECT_GT(gUnit[heli].reinforceTurn, 0);
}

// A computer side without tank formations holds nothing back, yet draws its
// arrival row (two Random(12)) as any side does, so the draws after it fall
// as they would with tanks that all stayed.
TEST_F(AiDeploy, WithoutTanksTheArrivalRowIsStillDrawn) {
    gCompSide = 0;
    Formation(0, kRifles, 3);
    DrawLog log;
    ComputerReinforcements(0);
    ASSERT_GE(log.asked.size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(log.asked.end() - 2, log.asked.end()),
              (std::vector<int32_t>{12, 12}));
    for (int u = 0; u < gUnitCount; ++u)
        EXPECT_EQ(+gUnit[u].reinforceTurn, 0) << u;
}

} // namespace

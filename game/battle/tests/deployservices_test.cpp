// The deployment services: landing craft for a beach assault, transports
// loading infantry, the ambush across the enemy's route, wire laid hex by
// hex and in lines, and the reinforcement data of a unit.
#include "battle/rules/landingcraft.h"
#include "battle/screens/mapbattleview.h"

#include "combat/rules/transports.h"
#include "combat/tests/drawscript.h"
#include "common/oobfile.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/rules/occupancy.h"
#include "orders/tests/movetestsupport.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;

// Checks what is placed around the start of a battle: wire, loaded transports, an ambush and
// landing craft. Tests put units and terrain into the global records, script the random draws the
// rule may ask for, run it and read the records back. Derived fixtures add what their rule needs,
// such as objectives for the ambush, or an order of battle file and a beach for the craft. The
// last one also starts a scripted screen, so that a typed key can answer the editor's question.
class DeployServices : public MoveTest {
  protected:
    // Side 0 holds edge 0 and side 1 edge 1, which decides which way wire lines shift and where
    // craft wait. Each side gets a stock of 100, so the obstacles charged can be read off as the
    // difference from 100.
    void SetUp() override {
        MoveTest::SetUp();
        std::fill(std::begin(gPaved), std::end(gPaved), int16_t(-1));
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gMineBuy2[0] = gMineBuy2[1] = 100;
    }
    // A Ready unit of the side with men, in the formation, paired with nobody.
    int Unit(int side, int unitClass, int kind, int x, int y, int men, int formation = 0) {
        const int u = Mover(side, unitClass, kind, x, y, 0);
        gUnit[u].men = uint8_t(men);
        gUnit[u].formation = int16_t(formation);
        // Unit 0 is a possible partner, so having none must be -1 and not 0.
        gUnit[u].pickupPartner = -1;
        return u;
    }
    // Goes by position alone: whatever obstacle object stands on the hex is returned, the lowest
    // index first, and -1 if there is none. A caller that needs wire has to check the sprite
    // itself.
    static int WireObjectAt(int x, int y) {
        for (int i = kMineFirst; i <= kMineLast; ++i)
            if (gLoc[i].x == x && gLoc[i].y == y) return i;
        return -1;
    }
};

// ---- Wire ------------------------------------------------------------

struct WireHexCase {
    const char* name;
    uint32_t flags;
    // These two block the hex in different ways: mine sets the hex's mine byte, unit stands a unit
    // of side 0 on it.
    bool mine, unit;
    bool laid;
};

class WireHexTable : public DeployServices, public ::testing::WithParamInterface<WireHexCase> {};

TEST_P(WireHexTable, LandsOnlyOnFreeGroundOrCrossings) {
    const WireHexCase& c = GetParam();
    constexpr int x = 12, y = 14;
    Hex(x, y).flags = c.flags;
    gMine[Index(x, y)] = c.mine ? 1 : 0;
    if (c.unit) Unit(0, 1, 0, x, y, 10);
    // Built after the unit is placed, so that the occupied case shows up in the map.
    BuildOccupancyMap(0);
    // TryPlaceWire takes no side; the wire belongs to the active side and is paid from its stock.
    gActiveSide = 1;
    // A hex that is refused must be refused before any draw, so its script stays empty.
    std::vector<zrtest::ScriptedDraw> draws;
    if (c.laid) draws.push_back({99, 90}); // above 80: the stronger wire
    DrawScript script(draws);
    EXPECT_EQ(+TryPlaceWire(x, y), c.laid ? 1 : 0);
    EXPECT_EQ(+gWire[Index(x, y)], c.laid ? 1 : 0);
    const int wire = WireObjectAt(x, y);
    if (!c.laid) {
        EXPECT_EQ(wire, -1);
        // A refusal costs nothing: the stock stays at 100.
        EXPECT_EQ(gMineBuy2[1], 100);
        return;
    }
    ASSERT_GE(wire, kMineFirst);
    EXPECT_EQ(wire, kMineLast); // the last free object is taken
    EXPECT_EQ(zrtest::ByValue(gLoc[wire].sprite[0]), kWireSprite);
    // The scripted 90 is above 80 and gives the stronger value, 1005.
    EXPECT_EQ(zrtest::ByValue(gLoc[wire].dir[1]), 1005);
    EXPECT_EQ(zrtest::ByValue(gLoc[wire].side), 1);
    EXPECT_EQ(+gLoc[wire].hidden, 0);
    EXPECT_EQ(gMineBuy2[1], 99);
}

// Water alone refuses wire, but water together with a paved road, a wooden bridge or a stone
// bridge takes it. A building, a mine or a unit refuses it on dry ground.
INSTANTIATE_TEST_SUITE_P(
    Hexes, WireHexTable,
    ::testing::Values(
        WireHexCase{"open ground", 0, false, false, true},
        WireHexCase{"stone building", kHexStoneBuilding, false, false, false},
        WireHexCase{"wooden building", kHexWoodenBuilding, false, false, false},
        WireHexCase{"minefield", 0, true, false, false},
        WireHexCase{"occupied", 0, false, true, false},
        WireHexCase{"bare water", kHexWater, false, false, false},
        WireHexCase{"paved road over water", kHexWater | kHexPavedRoad, false, false, true},
        WireHexCase{"wooden bridge", kHexWater | kHexWoodenBridge, false, false, true},
        WireHexCase{"stone bridge", kHexWater | kHexStoneBridge, false, false, true}),
    CaseName<WireHexCase>);

// One hex is tried on each of the four borders; row and column 39 are the last of the map. The
// empty script also means that no draw is expected.
TEST_F(DeployServices, WireIsRefusedOnTheBorderAndOnWireOrMines) {
    DrawScript none({});
    for (auto [x, y] : {std::pair{0, 5}, {5, 0}, {39, 5}, {5, 39}})
        EXPECT_EQ(+TryPlaceWire(int16_t(x), int16_t(y)), 0) << x << "," << y;
    // A minefield object on the hex refuses wire even where the mine byte is clear.
    const int field = kMineFirst;
    // The sprite is two past the first minefield sprite, so the refusal has to recognise more than
    // the base picture.
    gLoc[field].sprite[0] = kMinefieldSprite + 2;
    PlaceObject(field, 8, 8);
    // PlaceWireObstacle is called directly here, so the refusal is checked in the function itself
    // and not only through TryPlaceWire.
    EXPECT_EQ(+PlaceWireObstacle(8, 8), 0);
    EXPECT_EQ(+gWire[Index(8, 8)], 0);
}

// Ten obstacles make two lines of five, rows 1 to 5 from the top and rows 38 to 34 from the
// bottom. On edge 0 the drawn offset is taken away from column 20, so both lines come out at
// column 17: 20 - (1 + 2) and 20 - (3 + 0). Where that hex is blocked, column 16 is tried, and if
// that fails too the row stays open.
TEST_F(DeployServices, WireLinesRunFromTopAndBottomAndStepAsideTowardsTheOwnEdge) {
    gActiveSide = 0;
    Hex(17, 3).flags = kHexStoneBuilding; // the first line steps to column 16 here
    Hex(17, 36).flags = kHexStoneBuilding;
    Hex(16, 36).flags = kHexStoneBuilding;                      // and here nothing is laid
    std::vector<zrtest::ScriptedDraw> draws = {{3, 0}, {5, 2}}; // column 20 - (1 + 2)
    // Five draws for the top line: row 3 still lays its wire, only one column over.
    for (int k = 0; k < 5; ++k)
        draws.push_back({99, 10});
    draws.push_back({3, 2}); // column 20 - (3 + 0)
    draws.push_back({5, 0});
    // Only four draws for the bottom line, because row 36 is blocked in both columns and lays
    // nothing.
    for (int k = 0; k < 4; ++k)
        draws.push_back({99, 10});
    {
        DrawScript script(draws);
        PlaceWireLines(1, 10, 0);
    }
    // Rows 3 and 36 are left out of this list, as they are the two with buildings, and are checked
    // on their own below.
    for (int row : {1, 2, 4, 5, 38, 37, 35, 34})
        EXPECT_EQ(+gWire[Index(17, row)], 1) << row;
    EXPECT_EQ(+gWire[Index(16, 3)], 1);
    EXPECT_EQ(+gWire[Index(17, 3)], 0);
    EXPECT_EQ(+gWire[Index(17, 36)] + gWire[Index(16, 36)], 0);
    // The top line ends after its five rows; the wire missing from row 36 is not made up for
    // further on.
    EXPECT_EQ(+gWire[Index(17, 6)], 0);
    // The side named is charged and owns the wire; the active side comes back.
    EXPECT_EQ(gMineBuy2[1], 91);
    EXPECT_EQ(gMineBuy2[0], 100);
    EXPECT_EQ(zrtest::ByValue(gLoc[WireObjectAt(17, 1)].side), 1);
    EXPECT_EQ(gActiveSide, 0);
}

TEST_F(DeployServices, LongWireBeltGetsAThirdLineAcrossTheMiddle) {
    // 27 obstacles on edge 1: 9 from the top, 9 from the bottom, 9 from the
    // middle row 40 / 3 + 4 + 1 = 18 down.
    std::vector<zrtest::ScriptedDraw> draws = {{3, 0}, {5, 0}}; // column 21
    for (int k = 0; k < 9; ++k)
        draws.push_back({99, 0});
    draws.push_back({3, 1}); // column 22
    draws.push_back({5, 0});
    for (int k = 0; k < 9; ++k)
        draws.push_back({99, 0});
    // The middle line uses its own draws: {3, 2} and {2, 1} give column 20 + 3 + 1 = 24, and {10,
    // 4} supplies the 4 in the starting row, 13 + 4 + 1 = 18.
    draws.push_back({3, 2}); // column 20 + 3 + 1
    draws.push_back({2, 1});
    draws.push_back({10, 4});
    for (int k = 0; k < 9; ++k)
        draws.push_back({99, 0});
    DrawScript script(draws);
    PlaceWireLines(1, 27, 1);
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(+gWire[Index(21, row)], 1) << row;
    for (int row = 30; row <= 38; ++row)
        EXPECT_EQ(+gWire[Index(22, row)], 1) << row;
    for (int row = 18; row <= 26; ++row)
        EXPECT_EQ(+gWire[Index(24, row)], 1) << row;
    // Nine rows from 18 end at 26, so row 27 must be free.
    EXPECT_EQ(+gWire[Index(24, 27)], 0);
    EXPECT_EQ(gMineBuy2[1], 100 - 27);
}

// ---- Transports ------------------------------------------------------

constexpr int kTruckClass = 27, kRifleClass = 1, kSniperClass = 45;

TEST_F(DeployServices, TransportNeverPairsWithMoreMenThanItCarries) {
    // A turn above 0 means the battle is under way, so distance counts and a unit that is not next
    // to the transport is paired without boarding.
    gScenario.turn = 3;
    const int truck = Unit(0, kTruckClass, 1, 10, 10, 2);
    gUnit[truck].liftCapacity = 110; // ten men
    // The squad next to the truck has twelve men against room for ten, so it is passed over for a
    // full-sized squad of ten farther away.
    const int big = Unit(0, kRifleClass, 0, 10, 11, 12);
    const int small = Unit(0, kRifleClass, 0, 14, 10, 10);
    DrawScript none({});
    AiLoadNearestInfantry(truck);
    EXPECT_EQ(zrtest::ByValue(gUnit[big].pickupPartner), -1);
    // The pairing is kept on both units, and each has to name the other.
    EXPECT_EQ(zrtest::ByValue(gUnit[truck].pickupPartner), small);
    EXPECT_EQ(zrtest::ByValue(gUnit[small].pickupPartner), truck);
    // Four hexes away: paired, not yet aboard.
    EXPECT_EQ(zrtest::ByValue(gUnit[small].carrier), -1);
}

struct PairingCase {
    const char* name;
    int turn;
    // Only the near unit varies in place and class; the far one is a rifle squad at (20, 10) in
    // every row, ten columns from the truck.
    int nearX, nearClass, nearFormation, farFormation;
    int chosen; // 0 the near unit, 1 the far unit, -1 nobody
    // True when the chosen unit is already aboard after the call, false when it is only paired and
    // still has to be picked up.
    bool loaded;
};

class PairingTable : public DeployServices, public ::testing::WithParamInterface<PairingCase> {};

// The truck is in formation 1, so a formation of 1 in a row means the truck's own. In play that
// does not help: the near unit of formation 2, three hexes away, beats the far unit of formation
// 1. At turn 0 it decides, and the far unit of formation 1 boards at once although another squad
// stands next to the truck.
TEST_P(PairingTable, PicksTheNearestFreeInfantry) {
    const PairingCase& c = GetParam();
    gScenario.turn = uint8_t(c.turn);
    const int truck = Unit(0, kTruckClass, 1, 10, 10, 2, 1);
    gUnit[truck].liftCapacity = 120;
    // The near unit is created first and so has the lower slot. In the row "before the battle" it
    // stands at column 30, farther off than the other at 20, and still wins because all distances
    // count alike there.
    const int nearUnit = Unit(0, c.nearClass, 0, c.nearX, 10, 8, c.nearFormation);
    const int farUnit = Unit(0, kRifleClass, 0, 20, 10, 8, c.farFormation);
    DrawScript none({});
    AiLoadNearestInfantry(truck);
    const int want = c.chosen == 0 ? nearUnit : c.chosen == 1 ? farUnit : -1;
    EXPECT_EQ(zrtest::ByValue(gUnit[truck].pickupPartner), want);
    if (want >= 0) {
        EXPECT_EQ(zrtest::ByValue(gUnit[want].pickupPartner), truck);
        // A unit that is only paired keeps carrier at -1, so this tells boarding from waiting.
        EXPECT_EQ(zrtest::ByValue(gUnit[want].carrier), c.loaded ? truck : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PairingTable,
                         ::testing::Values(
                             // In play the nearest wins; next to the transport it boards at once.
                             PairingCase{"adjacent boards", 3, 11, kRifleClass, 2, 2, 0, true},
                             PairingCase{"nearest of another formation", 3, 13, kRifleClass, 2, 1,
                                         0, false},
                             // Snipers keep to their feet.
                             PairingCase{"sniper passed over", 3, 11, kSniperClass, 1, 2, 1, false},
                             // Before the battle any distance counts as one and the unit boards;
                             // the transport's own formation is looked at first.
                             PairingCase{"before the battle", 0, 30, kRifleClass, 3, 2, 0, true},
                             PairingCase{"own formation first", 0, 11, kRifleClass, 3, 1, 1, true}),
                         CaseName<PairingCase>);

// No turn is set, so this relies on SetUp leaving it at 0, the state before the battle.
TEST_F(DeployServices, BeforeTheBattleTheFormationRidesAlongWhileItFits) {
    const int truck = Unit(0, kTruckClass, 1, 10, 10, 2, 1);
    gUnit[truck].liftCapacity = 120; // twenty men
    const int a = Unit(0, kRifleClass, 0, 5, 5, 8, 1);
    const int stranger = Unit(0, kRifleClass, 0, 9, 9, 2, 2); // another formation: passed over
    const int b = Unit(0, kRifleClass, 0, 6, 5, 8, 1);
    // The men add up in slot order: 8, then 16, then 24 against room for 20. The first squad that
    // does not fit ends the loading, so the pair of men after it stays behind although 18 would
    // fit.
    const int c = Unit(0, kRifleClass, 0, 7, 5, 8, 1); // 24 men: no longer fits
    const int d = Unit(0, kRifleClass, 0, 8, 5, 2, 1); // would fit, but the run ended
    DrawScript none({});
    AiLoadNearestInfantry(truck);
    EXPECT_EQ(TopCarrier(a), truck);
    EXPECT_EQ(TopCarrier(b), truck);
    EXPECT_EQ(zrtest::ByValue(gUnit[stranger].carrier), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[c].carrier), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[d].carrier), -1);
}

TEST_F(DeployServices, OnABeachALandTransportTakesNobody) {
    // The beach flag stops the truck even though a squad it could carry stands right next to it.
    gBeach = 1;
    const int truck = Unit(0, kTruckClass, 1, 10, 10, 2);
    gUnit[truck].liftCapacity = 120;
    const int squad = Unit(0, kRifleClass, 0, 11, 10, 8);
    DrawScript none({});
    AiLoadNearestInfantry(truck);
    EXPECT_EQ(zrtest::ByValue(gUnit[truck].pickupPartner), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[squad].pickupPartner), -1);
    // With water speed it may.
    gUnit[truck].swimSpeed = 4;
    // The first call changed neither unit, so the same pair can be tried again with only the swim
    // speed different.
    AiLoadNearestInfantry(truck);
    EXPECT_EQ(zrtest::ByValue(gUnit[truck].pickupPartner), squad);
}

// ---- Ambush ----------------------------------------------------------

class Ambush : public DeployServices {
  protected:
    // PlaceAmbushFormation takes no side and works for the active one. The objective at (34, 20)
    // is where the enemy's route to be ambushed is measured from.
    void SetUp() override {
        DeployServices::SetUp();
        gActiveSide = 1;
        gScenario.objectiveX[0] = 34;
        gScenario.objectiveY[0] = 20;
    }
    // Registers the formation only. The units join it through their own formation field, so f must
    // match the number given to Unit(), and hq is a unit index.
    int Formation(int f, int hq) {
        gForm[f].inUse = 1;
        gForm[f].side = 1;
        gForm[f].designatedHq = int16_t(hq);
        return f;
    }
};

TEST_F(Ambush, SecondInfantryFormationLiesInWaitOnTheOwnPart) {
    const int firstHq = Unit(1, kRifleClass, 0, 36, 5, 6, 0);
    Formation(0, firstHq);
    std::vector<int> squads;
    // The squads start at column 38, rows 30 to 33, outside the area checked below, so finding
    // them inside it proves that they were moved.
    for (int k = 0; k < 4; ++k)
        squads.push_back(Unit(1, kRifleClass, 0, 38, 30 + k, 9, 1));
    Formation(1, squads[0]);
    {
        DrawScript script({{9, 0}});
        PlaceAmbushFormation();
    }
    std::set<std::pair<int, int>> hexes;
    for (int u : squads) {
        // A node at column 24 or 25 with one hex around it gives columns 23 to 26. The rows allow
        // one more on each side than the 19 to 21 around row 20.
        const ObjectLocation& at = gLoc[u];
        // The route runs along row 20 from the victory hex to column 2; the
        // ambush lies on the first node back from the enemy with column 24
        // or more, and the 3 x 3 block around it.
        EXPECT_GE(zrtest::ByValue(at.x), 23) << u;
        EXPECT_LE(zrtest::ByValue(at.x), 26) << u;
        EXPECT_GE(zrtest::ByValue(at.y), 18) << u;
        EXPECT_LE(zrtest::ByValue(at.y), 22) << u;
        EXPECT_EQ(+at.hidden, 1);
        // Direction 0 faces east, so 3 is the opposite way, towards edge 0 and the enemy.
        EXPECT_EQ(zrtest::ByValue(at.dir[0]), 3);
        hexes.insert({zrtest::ByValue(at.x), zrtest::ByValue(at.y)});
    }
    // The set drops equal hexes, so its size matches the number of squads only if no two of them
    // share one.
    EXPECT_EQ(hexes.size(), squads.size()) << "one squad to a hex";
    // The first infantry formation is not used for the ambush and its headquarters stays where it
    // was.
    EXPECT_EQ(zrtest::ByValue(gLoc[firstHq].x), 36);
}

TEST_F(Ambush, NothingWithoutASecondInfantryFormation) {
    const int hq = Unit(1, kRifleClass, 0, 36, 5, 6, 0);
    Formation(0, hq);
    // Formation 1 exists and belongs to the right side, but its headquarters is a tank, which
    // leaves a single infantry formation. Nothing moves and nothing is drawn.
    const int tank = Unit(1, 13, 3, 38, 30, 4, 1);
    Formation(1, tank); // an armoured formation does not lie in ambush
    DrawScript none({});
    PlaceAmbushFormation();
    EXPECT_EQ(zrtest::ByValue(gLoc[hq].x), 36);
    EXPECT_EQ(zrtest::ByValue(gLoc[tank].x), 38);
}

// ---- Reinforcement data ----------------------------------------------

TEST_F(DeployServices, ReinforcementArrivesAtTheHexGivenForCertain) {
    const int u = Unit(0, kRifleClass, 0, 5, 5, 8);
    // Starting from 30 shows that the call overwrites the chance: a reinforcement set this way is
    // certain to come.
    gUnit[u].reinforceChance = 30;
    SetReinforcement(u, 17, 33, 6);
    EXPECT_EQ(+gUnit[u].reinforceTurn, 6);
    EXPECT_EQ(+gUnit[u].reinforceX, 17);
    EXPECT_EQ(+gUnit[u].reinforceY, 33);
    EXPECT_EQ(+gUnit[u].reinforceChance, 100);
    SetReinforcement(gUnitCount, 1, 1, 1); // past the units: nothing
    // Indexes below 0 and from gUnitCount upwards are both ignored.
    SetReinforcement(-1, 1, 1, 1);
}

// ---- Landing craft ---------------------------------------------------

enum CraftType { kAmphType = 30, kLargeType = 31, kSmallType = 32, kMarkedType = 33 };

// An order of battle with a squad, a tank and craft of every kind: an
// amphibian from 6/44, a large and a small barge, and a later large barge
// whose marker digit 3 keeps it out.
std::unique_ptr<zr::OobFile> CraftOob() {
    auto file = TankAndSquadOob();
    // Fills one type slot. The first and last month and year bound its service, and the last digit
    // of radio is the marker: 43 carries a 3, the 50 of the other craft a 0.
    auto craft = [&](int n, const char* name, int cls, int lift, int m1, int y1, int m2, int y2,
                     int radio) {
        auto& t = file->units[n];
        // Copies the letters without a closing zero, so the name field of the slot must already be
        // blank.
        std::memcpy(t.name, name, std::strlen(name));
        t.unitClass = uint8_t(cls);
        t.crew = 3;
        t.speed = 5;
        t.swimSpeed = 5;
        t.liftCapacity = uint8_t(lift);
        t.firstMonth = uint8_t(m1);
        t.firstYear = uint8_t(y1);
        t.lastMonth = uint8_t(m2);
        t.lastYear = uint8_t(y2);
        t.radioChance = uint8_t(radio);
        t.cost = 20;
    };
    craft(kAmphType, "Amphibian", 34, 130, 6, 44, 12, 45, 50);
    // The two usable barges share class 41, crew and speeds. Apart from name and first date only
    // the lift separates them, 255 for the large one and 236 for the small one.
    craft(kLargeType, "Tank Barge", 41, 255, 1, 42, 12, 45, 50);
    craft(kSmallType, "Boat", 41, 236, 1, 40, 12, 45, 50);
    craft(kMarkedType, "Marked Barge", 41, 255, 1, 40, 12, 45, 43);
    // The squad and tank types get dates from 1/30 to 12/46, wide enough that the battle dates
    // used here never rule them out.
    for (int n : {10, 20}) {
        file->units[n].firstMonth = 1;
        file->units[n].firstYear = 30;
        file->units[n].lastMonth = 12;
        file->units[n].lastYear = 46;
    }
    return file;
}

struct CraftDateCase {
    const char* name;
    int month, year;
    // Expected type numbers, with 0 where no craft of that kind can be had.
    int amphibious, large, small;
};

class CraftDateTable : public DeployServices,
                       public ::testing::WithParamInterface<CraftDateCase> {};

TEST_P(CraftDateTable, TypesAvailableAtTheBattleDate) {
    const CraftDateCase& c = GetParam();
    gScenario.month = uint8_t(c.month);
    gScenario.year = uint8_t(c.year);
    // The search works on the encoded file image, so the types pass through the same byte layout
    // as a file on disk.
    const std::vector<uint8_t> image = zr::EncodeOobFile(*CraftOob());
    const LandingCraftTypes t = FindLandingCraftTypes(image.data());
    EXPECT_EQ(t.amphibious, c.amphibious);
    EXPECT_EQ(t.largeBarge, c.large);
    EXPECT_EQ(t.smallBarge, c.small);
}

// Both end months count as in service: the amphibian is missing in 5/44 and there in 6/44, and
// everything is still there in 12/45 but gone in 1/46. In 6/41 the large barge has not yet
// started, and although the marked barge's dates would fit, the answer is 0.
INSTANTIATE_TEST_SUITE_P(
    Dates, CraftDateTable,
    ::testing::Values(CraftDateCase{"before the amphibian", 5, 44, 0, kLargeType, kSmallType},
                      CraftDateCase{"its first month", 6, 44, kAmphType, kLargeType, kSmallType},
                      CraftDateCase{"last month", 12, 45, kAmphType, kLargeType, kSmallType},
                      CraftDateCase{"after the war", 1, 46, 0, 0, 0},
                      CraftDateCase{"only the small boat", 6, 41, 0, 0, kSmallType}),
    CaseName<CraftDateCase>);

class LandingCraft : public DeployServices {
  protected:
    // The order of battle is written for nation 12, the nation of side 0, so that the purchase
    // finds these craft. June 44 is the amphibian's first month, so all three usable kinds can be
    // bought.
    void SetUp() override {
        DeployServices::SetUp();
        gBeach = 1;
        gScenario.nation[0] = 12;
        WriteOob(12, *CraftOob());
        gScenario.month = 6;
        gScenario.year = 44;
    }
    // Position (-1, -1) is off the map: the squad still waits to be brought ashore. Its place in
    // the formation is set because craft get a position of their own in the same formation.
    int Squad(int formation, int position) {
        const int u = Unit(0, kRifleClass, 0, -1, -1, 9, formation);
        gUnit[u].formPosition = uint8_t(position);
        return u;
    }
    // Finds craft by class, 34 for the amphibian and 41 for the barges. The tests create no units
    // of those classes themselves, so whatever is returned was bought.
    static std::vector<int> CraftOf(int side) {
        std::vector<int> craft;
        for (int u = 0; u < gUnitCount; ++u)
            if (gUnit[u].inUse && gUnit[u].side == side && ClassIn(gUnit[u].unitClass, {34, 41}))
                craft.push_back(u);
        return craft;
    }
};

// Two squads of formation 1 share one amphibian, while the tank of formation 2 gets a large barge,
// so exactly two craft are expected for three units.
TEST_F(LandingCraft, AssaultingSideRidesAmphibiansAndTanksGoByBarge) {
    gScenario.mission[0] = kMissionAssault;
    const int squad1 = Squad(1, 1);
    const int squad2 = Squad(1, 2);
    const int tank = Unit(0, 13, 3, -1, -1, 5, 2);
    gUnit[tank].vehicle = 1;
    gUnit[tank].motorised = 1;
    gUnit[tank].loadCost = 30;
    {
        // The purchase makes random draws for the new units, and this lets them all come out as 0
        // instead of listing each one.
        DrawPrefix draws({}, 0); // the new craft's ratings
        BuyLandingCraft(0);
    }
    const std::vector<int> craft = CraftOf(0);
    ASSERT_EQ(craft.size(), 2u);
    // Stops the test if the squad was not loaded, since the lines below use its carrier as an
    // index into gUnit.
    ASSERT_GE(zrtest::ByValue(gUnit[squad1].carrier), 0);
    const UnitRecord& amph = gUnit[TopCarrier(squad1)];
    EXPECT_EQ(+amph.unitClass, 34);
    // The craft joins the formation it carries at position 61, well clear of the squads at 1 and
    // 2, and does not become part of the core force.
    EXPECT_EQ(+amph.formPosition, 61);
    EXPECT_EQ(zrtest::ByValue(amph.formation), 1);
    EXPECT_EQ(+amph.coreUnit, 0);
    EXPECT_EQ(TopCarrier(squad2), TopCarrier(squad1)) << "the formation shares the craft";
    ASSERT_GE(zrtest::ByValue(gUnit[tank].carrier), 0);
    EXPECT_EQ(zrtest::ByValue(gUnit[TopCarrier(tank)].oobType), kLargeType);
    // The craft wait at the side's edge, facing the enemy.
    for (int c : craft) {
        EXPECT_EQ(zrtest::ByValue(gLoc[c].x), 1);
        EXPECT_EQ(zrtest::ByValue(gLoc[c].dir[0]), 0);
        EXPECT_EQ(+gUnit[c].offMapNow, 0);
    }
}

struct NoCraftCase {
    const char* name;
    int beach, mission;
};

class NoCraftTable : public LandingCraft, public ::testing::WithParamInterface<NoCraftCase> {};

// The empty script also shows that the purchase gives up before creating a unit, as a new craft
// would need draws.
TEST_P(NoCraftTable, OnlyAnAssaultOnABeachGetsCraft) {
    gBeach = uint8_t(GetParam().beach);
    gScenario.mission[0] = uint8_t(GetParam().mission);
    const int squad = Squad(1, 1);
    DrawScript none({});
    BuyLandingCraft(0);
    EXPECT_TRUE(CraftOf(0).empty());
    EXPECT_EQ(zrtest::ByValue(gUnit[squad].carrier), -1);
    EXPECT_EQ(zrtest::ByValue(gLoc[squad].x), -1);
}

// Each row breaks only one of the two conditions: the first two are on a beach without an assault,
// the last is an assault without a beach. The case with both is the test above.
INSTANTIATE_TEST_SUITE_P(Cases, NoCraftTable,
                         ::testing::Values(NoCraftCase{"advance on a beach", 1, kMissionAdvance},
                                           NoCraftCase{"defend on a beach", 1, kMissionDefend},
                                           NoCraftCase{"assault inland", 0, kMissionAssault}),
                         CaseName<NoCraftCase>);

// Three ways to do without a craft: an amphibious tank with a swim speed of only 2, an aircraft
// with none set, and a rifle squad with 6. Where the limit for infantry lies is not tested.
TEST_F(LandingCraft, SwimmersAndAircraftNeedNoCraft) {
    gScenario.mission[0] = kMissionAssault;
    const int swimmer = Unit(0, 35, 6, -1, -1, 4, 1); // an amphibious tank
    gUnit[swimmer].swimSpeed = 2;
    const int plane = Unit(0, 44, 7, -1, -1, 1, 1);
    const int strong = Unit(0, kRifleClass, 0, -1, -1, 8, 1);
    gUnit[strong].swimSpeed = 6; // swims well enough by itself
    DrawScript none({});
    BuyLandingCraft(0);
    EXPECT_TRUE(CraftOf(0).empty());
    for (int u : {swimmer, plane, strong}) {
        EXPECT_EQ(zrtest::ByValue(gUnit[u].carrier), -1);
        // The purchase places the craft it buys, but a unit that needs none is not put on the map
        // by it.
        EXPECT_EQ(zrtest::ByValue(gLoc[u].x), -1) << "left where it was";
    }
}

// With nobody to ask (the silent view) the editor's question goes
// unanswered, which buys the craft as a yes does.
TEST_F(LandingCraft, TheEditorBuysWhenNobodyAnswers) {
    gEditorMode = 1;
    gScenario.mission[0] = kMissionAssault;
    const int squad = Squad(1, 1);
    {
        DrawPrefix draws({}, 0);
        BuyLandingCraft(0);
    }
    // The flag is global, so it is put back before the checks and does not carry over from here.
    gEditorMode = 0;
    EXPECT_FALSE(CraftOf(0).empty());
    EXPECT_GE(zrtest::ByValue(gUnit[squad].carrier), 0);
}

// The scenario editor asks before buying; n keeps the side without craft.
struct EditorAnswerCase {
    const char* name;
    // Written into the back end's script as a key press, so it has to be a key name the script
    // understands.
    const char* key;
    bool bought;
};

// Global because the text hook is a plain function pointer and cannot carry a pointer to the
// fixture.
std::vector<std::string> gQuestionLines;
void CollectQuestion(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    // Null and empty texts are skipped: a std::string must not be built from null, and blanks
    // would only clutter the list.
    if (text && *text) gQuestionLines.emplace_back(text);
}

class EditorAnswerTable : public LandingCraft,
                          public ::testing::WithParamInterface<EditorAnswerCase> {
  protected:
    // A started platform with a screen on the scripted back end and the map
    // view's battle view: the key the script types answers the question.
    void StartScreen(const std::string& key) {
        const std::filesystem::path script = dir_.path() / "answer.txt";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the back end is made from it.
        std::ofstream(script) << "key " << key << "\n";
        zr::ScriptedOptions options;
        options.script = script;
        ResetPlatformState();
        zr::SetBackend(zr::MakeScriptedBackend(options));
        ASSERT_EQ(SalStart("t", nullptr), 1);
        ASSERT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        // The layout is computed from these sizes and the buffers are created after it, so the
        // order of these four steps matters.
        gScreenWidth = 640;
        gScreenHeight = 480;
        ComputeScreenLayout();
        CreateScreenBuffers();
        gQuestionLines.clear();
        // The hook goes in before the view that prints the question, so no line of it is missed.
        SetTextHook(CollectQuestion);
        InstallMapBattleView();
    }
    // Undoes StartScreen from the view downwards: the silent view returns first, so nothing draws
    // into buffers about to go, and the back end is removed only after the platform has shut down
    // on it. The base fixture comes last.
    void TearDown() override {
        InstallSilentBattleView();
        SetTextHook(nullptr);
        DestroyScreenBuffers();
        ShutdownPlatform();
        zr::SetBackend(nullptr);
        LandingCraft::TearDown();
    }
};

TEST_P(EditorAnswerTable, TheQuestionNamesTheNation) {
    StartScreen(GetParam().key);
    gEditorMode = 1;
    gScenario.mission[0] = kMissionAssault;
    const int squad = Squad(1, 1);
    {
        DrawPrefix draws({}, 0);
        BuyLandingCraft(0);
    }
    // The key decides both results together: a refusal leaves the side without craft and the squad
    // without a carrier.
    EXPECT_EQ(CraftOf(0).empty(), !GetParam().bought);
    EXPECT_EQ(gUnit[squad].carrier >= 0, GetParam().bought);
    // Both parts must appear in one printed line. The nation's name between them is not compared.
    bool asked = false;
    for (const std::string& line : gQuestionLines)
        asked = asked || (line.find("Buy Landing Craft for ") != std::string::npos &&
                          line.find("(Y/N)?") != std::string::npos);
    EXPECT_TRUE(asked);
}

// Small and capital n both refuse, so the answer does not depend on the shift key; y buys.
INSTANTIATE_TEST_SUITE_P(Answers, EditorAnswerTable,
                         ::testing::Values(EditorAnswerCase{"no", "n", false},
                                           EditorAnswerCase{"capital no", "N", false},
                                           EditorAnswerCase{"yes", "y", true}),
                         CaseName<EditorAnswerCase>);

} // namespace

// The deployment's orders given with no screen: placing a unit hex by hex
// and a user campaign's auxiliary status along a chain of carried units.
#include "orders/tests/movetestsupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/deploymentorders.h"
#include "orders/rules/hexflags.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kSquadClass = 1, kTruckClass = 60;

class DeploymentOrders : public MoveTest {
  protected:
    void SetUp() override {
        MoveTest::SetUp();
        gMaxX = 160;
        gMaxY = 40;
        gScenario.turn = 0;
        gScenario.mission[0] = 3; // defends from the low-x edge: columns up to 79
        gScenario.mapEdge[0] = 0;
        std::copy(std::begin(UnitClassMobility), std::end(UnitClassMobility), savedMobility_);
        UnitClassMobility[kSquadClass] = kMobFoot;
        UnitClassMobility[kTruckClass] = kMobWheeled;
    }
    void TearDown() override {
        std::copy(std::begin(savedMobility_), std::end(savedMobility_), UnitClassMobility);
        MoveTest::TearDown();
    }
    // A unit of side 0 waiting off the map to be placed.
    int Waiting(int unitClass, int kind) {
        const int u = Mover(0, unitClass, kind, -1, -1);
        PlaceObject(u, -1, -1);
        return u;
    }
    static bool At(int unit, int x, int y) { return gLoc[unit].x == x && gLoc[unit].y == y; }

    uint8_t savedMobility_[kUnitClasses] = {};
};

struct PlaceCase {
    const char* name;
    int unitClass, kind, x;
    bool building, carried;
    PlacementRefusal refusal;
};

class DeployPlacement : public DeploymentOrders, public ::testing::WithParamInterface<PlaceCase> {};

// The unit stands on the hex when the order is taken, else it stays where
// it waited.
TEST_P(DeployPlacement, TheUnitStandsOnTheHexOnlyWhenTaken) {
    const PlaceCase& c = GetParam();
    const int unit = Waiting(c.unitClass, c.kind);
    if (c.building) MutableHex(c.x, 5).flags = kHexStoneBuilding;
    if (c.carried) gUnit[unit].carrier = int16_t(Waiting(kTruckClass, kMobWheeled));
    const PlacementRefusal refusal = DeployUnitAt(DeploymentLimitsOf(0), unit, c.x, 5);
    EXPECT_EQ(refusal, c.refusal);
    if (refusal == PlacementRefusal::kNone)
        EXPECT_TRUE(At(unit, c.x, 5));
    else
        EXPECT_TRUE(At(unit, -1, -1));
}

INSTANTIATE_TEST_SUITE_P(
    Hexes, DeployPlacement,
    ::testing::Values(PlaceCase{"squad behind the line", kSquadClass, kMobFoot, 10, false, false,
                                PlacementRefusal::kNone},
                      PlaceCase{"squad last column", kSquadClass, kMobFoot, 79, false, false,
                                PlacementRefusal::kNone},
                      PlaceCase{"squad on the line", kSquadClass, kMobFoot, 80, false, false,
                                PlacementRefusal::kOutsideLine},
                      PlaceCase{"squad in a building", kSquadClass, kMobFoot, 10, true, false,
                                PlacementRefusal::kNone},
                      PlaceCase{"truck in a building", kTruckClass, kMobWheeled, 10, true, false,
                                PlacementRefusal::kBuilding},
                      PlaceCase{"squad riding a truck", kSquadClass, kMobFoot, 10, false, true,
                                PlacementRefusal::kRidesCarrier}),
    CaseName<PlaceCase>);

// Player 1's truck and the squad it carries step through the three statuses
// together; only the fixed status keeps the truck's hex.
TEST_F(DeploymentOrders, TheAuxiliaryStatusFollowsTheChainOfCarriedUnits) {
    const int first = Mover(0, kSquadClass, kMobFoot, 3, 3);
    const int truck = Mover(0, kTruckClass, kMobWheeled, 12, 7);
    const int squad = Mover(0, kSquadClass, kMobFoot, 12, 7);
    gUnit[truck].passenger = int16_t(squad);
    gUnit[squad].carrier = int16_t(truck);
    ASSERT_EQ(FirstUnitOfSide(0), first);
    for (int status : {1, 2, 0}) {
        EXPECT_EQ(StepAuxiliaryStatusOfChain(truck), 0);
        EXPECT_EQ(+gUnit[truck].auxStatus, status);
        EXPECT_EQ(+gUnit[squad].auxStatus, status);
        EXPECT_EQ(+gUnit[truck].reinforceX, status == 2 ? 12 : 0);
        EXPECT_EQ(+gUnit[truck].reinforceY, status == 2 ? 7 : 0);
    }
    // The force's first unit is never auxiliary, and player 2 has none.
    gUnit[first].auxStatus = 1;
    EXPECT_EQ(StepAuxiliaryStatusOfChain(first), 5);
    EXPECT_EQ(+gUnit[first].auxStatus, 0);
    const int enemy = Mover(1, kSquadClass, kMobFoot, 30, 3);
    EXPECT_EQ(StepAuxiliaryStatusOfChain(enemy), 6);
    EXPECT_EQ(+gUnit[enemy].auxStatus, 0);
}

} // namespace

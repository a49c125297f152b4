#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/settings.h"

#include <vector>

namespace {

class Transports : public BattleTest {
  protected:
    int Truck(int x = 5, int y = 5) {
        const int t = MakeUnit(0, 27, x, y);
        gUnit[t].motorised = 1;
        gUnit[t].vehicle = 1;
        gUnit[t].speed = 20;
        gUnit[t].liftCapacity = 220; // load class 2, 20 weight
        return t;
    }
    int Squad(int men = 8, int x = 5, int y = 5) {
        const int s = MakeUnit(0, 1, x, y);
        gUnit[s].men = static_cast<uint8_t>(men);
        gUnit[s].speed = 6;
        return s;
    }
    HexRecord& Hex(int x, int y) { return gBlock[x * kMapMaxY + y]; }
};

} // namespace

TEST_F(Transports, EachRefusal) {
    // -1: bad units.
    const int truck = Truck();
    const int enemy = MakeUnit(1, 1, 5, 5);
    EXPECT_EQ(CanLoadUnit(truck, enemy), kLoadBadUnits);
    EXPECT_EQ(CanLoadUnit(-1, enemy), kLoadBadUnits);
    EXPECT_EQ(CanLoadUnit(truck, 999), kLoadBadUnits);
    EXPECT_EQ(CanLoadUnit(truck, truck), kLoadBadUnits);
    // -2: too heavy, and a load class too small.
    EXPECT_EQ(CanLoadUnit(truck, Squad(21)), kLoadTooHeavy);
    const int jeep = Truck();
    gUnit[jeep].liftCapacity = 10; // load class 0
    const int gun = MakeUnit(0, 6, 5, 5);
    gUnit[gun].vehicle = 1;
    gUnit[gun].men = 4;
    EXPECT_EQ(CanLoadUnit(jeep, gun), kLoadTooHeavy);
    // -3: the passenger already carries a unit.
    const int carrying = Squad(2);
    gUnit[carrying].passenger = static_cast<int16_t>(Squad(1));
    EXPECT_EQ(CanLoadUnit(truck, carrying), kLoadAlreadyLinked);
    // -4: a retreating truck takes nobody.
    gUnit[jeep].status = 2;
    EXPECT_EQ(CanLoadUnit(jeep, Squad(2)), kLoadCarrierShaken);
    // -5: an aircraft does not land in woods once the battle runs.
    const int plane = MakeUnit(0, 61, 7, 7);
    gUnit[plane].airborne = 1;
    gUnit[plane].liftCapacity = 250;
    Hex(7, 7).flags = kHexTrees;
    gScenario.turn = 1;
    EXPECT_EQ(CanLoadUnit(plane, Squad(2, 7, 7)), kLoadCannotLand);
    // -6: a second vehicle behind a vehicle, except in a landing barge.
    const int lorry = Truck();
    gUnit[lorry].liftCapacity = 255;
    const int car1 = Truck(), car2 = Truck();
    for (int car : {car1, car2}) {
        gUnit[car].liftCapacity = 0;
        gUnit[car].loadCost = 5;
    }
    EXPECT_EQ(CanLoadUnit(lorry, car1), lorry);
    EXPECT_EQ(CanLoadUnit(lorry, car2), kLoadChainEndsInVehicle);
    gUnit[lorry].unitClass = 41;
    EXPECT_EQ(CanLoadUnit(lorry, car2), lorry);
}

TEST_F(Transports, LoadingLinksAtTheHeadAndCostsMoves) {
    const int truck = Truck();
    const int a = Squad(4), b = Squad(4);
    gUnit[b].target = 3;
    ASSERT_EQ(CanLoadUnit(truck, a), truck);
    ASSERT_EQ(CanLoadUnit(truck, b), truck);
    EXPECT_EQ(+gUnit[truck].passenger, b);
    EXPECT_EQ(+gUnit[b].passenger, a);
    EXPECT_EQ(+gUnit[a].carrier, b);
    EXPECT_EQ(+gUnit[b].carrier, truck);
    EXPECT_EQ(+gUnit[b].target, -1);
    EXPECT_EQ(+gLoc[b].x, -1);
    EXPECT_EQ(+gLoc[b].hidden, 1);
    EXPECT_EQ(+gUnit[truck].movesUsed, 8);
    EXPECT_EQ(+gUnit[a].movesUsed, 3);
    EXPECT_EQ(CarriedWeight(truck), 8);
    EXPECT_EQ(TopCarrier(a), truck);
    EXPECT_EQ(TopCarrier(truck), truck);
    EXPECT_EQ(OutermostCarrier(a), truck);
}

// Two units that carry each other (a damaged record): the walk up the
// carriers cannot end by the links, so its cap ends it and names it in the
// debug log.
TEST_F(Transports, ARingOfCarriersEndsAtTheCapAndIsLogged) {
    dir_.Write("debug.txt", "Debug run started\n\n");
    gDebugFileOn = 1;
    const int a = Truck(), b = Truck();
    gUnit[a].carrier = int16_t(b);
    gUnit[b].carrier = int16_t(a);
    EXPECT_EQ(OutermostCarrier(a), a) << "a thousand steps up an even ring";
    EXPECT_EQ(TopCarrier(a), -1);
    gDebugFileOn = 0;
    EXPECT_EQ(zrtest::ReadText(dir_.path() / "debug.txt"),
              "Debug run started\n\nloop cap reached: OutermostCarrier after 1000 passes\n");
}

// A landing barge full to its chain's end: twenty squads, each carried by
// the one loaded after it. Every one of them names the barge as its
// outermost and top carrier, and the walk reaches no cap.
TEST_F(Transports, EveryPassengerOfAFullBargeFindsTheBarge) {
    dir_.Write("debug.txt", "Debug run started\n\n");
    gDebugFileOn = 1;
    const int barge = Truck();
    gUnit[barge].unitClass = 41;
    gUnit[barge].liftCapacity = 243; // load class 2, 43 weight
    std::vector<int> squads;
    for (int i = 0; i < 20; ++i) {
        squads.push_back(Squad(2));
        ASSERT_EQ(CanLoadUnit(barge, squads.back()), barge) << "squad " << i;
    }
    EXPECT_EQ(CanLoadUnit(barge, Squad(2)), kLoadTooHeavy) << "the chain is full";
    for (int s : squads) {
        EXPECT_EQ(OutermostCarrier(s), barge) << "squad " << s;
        EXPECT_EQ(TopCarrier(s), barge) << "squad " << s;
    }
    gDebugFileOn = 0;
    EXPECT_EQ(zrtest::ReadText(dir_.path() / "debug.txt"), "Debug run started\n\n");
}

TEST_F(Transports, ATruckWithAGunAndItsCrewUnloadsAsAChain) {
    const int truck = Truck(), gun = MakeUnit(0, 6, 5, 5), crew = Squad(3);
    gUnit[gun].vehicle = 1;
    gUnit[gun].men = 1;
    // The gun limbers up, its crew climbs aboard ahead of it: truck, crew, gun.
    ASSERT_EQ(CanLoadUnit(truck, gun), truck);
    ASSERT_EQ(CanLoadUnit(truck, crew), truck);
    ASSERT_EQ(+gUnit[crew].passenger, gun);
    gUnit[truck].movesUsed = 4;
    gUnit[truck].hexesMoved = 2;
    gUnit[truck].hexesMovedLast = 5;
    const int last = UnloadPassenger(truck, false, 0, -1, -1);
    EXPECT_EQ(last, gun);
    for (int u : {gun, crew}) {
        EXPECT_EQ(+gLoc[u].x, 5) << u;
        EXPECT_EQ(+gLoc[u].y, 5) << u;
        EXPECT_EQ(+gUnit[u].carrier, -1) << u;
        EXPECT_EQ(+gUnit[u].passenger, -1) << u;
        EXPECT_EQ(+gUnit[u].unloadedThisTurn, 1) << u;
        // Each passenger takes the moves of the unit it rode: this turn's
        // (at most 1) and last turn's.
        EXPECT_EQ(+gUnit[u].hexesMoved, 1) << u;
        EXPECT_EQ(+gUnit[u].hexesMovedLast, 5) << u;
    }
    EXPECT_EQ(+gUnit[truck].passenger, -1);
    EXPECT_EQ(+gLoc[truck].stackSize, 3);
}

TEST_F(Transports, ARaftIsSpentAfterUnloading) {
    const int raft = Truck();
    gUnit[raft].oobType = kRaftUnitType;
    const int squad = Squad(3);
    ASSERT_EQ(CanLoadUnit(raft, squad), raft);
    EXPECT_EQ(UnloadPassenger(raft, false, 0, -1, -1), squad);
    EXPECT_EQ(+gUnit[raft].inUse, 0);
    EXPECT_EQ(+gLoc[raft].x, -1);
    EXPECT_EQ(+gUnit[squad].movesUsed, gUnit[squad].speed);
    EXPECT_EQ(+gUnit[squad].boatBorne, 1);
    EXPECT_EQ(+gUnit[squad].slotShots[2], 4);
}

TEST_F(Transports, UnloadingRefusalsAndTheMapEdge) {
    const int truck = Truck(), squad = Squad(3);
    ASSERT_EQ(CanLoadUnit(truck, squad), truck);
    gScenario.turn = 2;
    Hex(5, 5).flags = kHexWater;
    Hex(5, 5).height = -3;
    EXPECT_EQ(UnloadPassenger(truck, false, 0, -1, -1), kUnloadDeepWater);
    Hex(5, 5).flags |= kHexStoneBridge;
    EXPECT_EQ(UnloadPassenger(truck, false, 0, -1, -1), squad);
    EXPECT_EQ(UnloadPassenger(999, false, 0, -1, -1), kUnloadNone);

    // A truck standing beyond the map: its hex reads as open ground and the
    // passengers are destroyed rather than placed.
    const int lost = Truck(), rider = Squad(3);
    ASSERT_EQ(CanLoadUnit(lost, rider), lost);
    PlaceObject(lost, -1, -1);
    EXPECT_EQ(UnloadPassenger(lost, false, 0, -1, -1), rider);
    EXPECT_EQ(+gUnit[rider].status, kStatusDestroyed);

    // An airborne carrier beyond the map loads without reading outside the hex table.
    const int plane = MakeUnit(0, 61, -1, -1);
    gUnit[plane].airborne = 1;
    gUnit[plane].liftCapacity = 250;
    EXPECT_EQ(CanLoadUnit(plane, Squad(2)), plane);
}

TEST_F(Transports, MountingTakesTheNearestTransport) {
    gScenario.mission[0] = 2; // delaying: no formation mounting first
    const int far = Truck(20, 20), near = Truck(6, 5), squad = Squad(4, 5, 5);
    MountUnitsIntoTransports(0, false, false);
    EXPECT_EQ(+gUnit[squad].carrier, near);
    EXPECT_EQ(+gUnit[far].passenger, -1);

    // Of two trucks as near, the one later in the side's list takes him.
    const int first = Truck(11, 10), second = Truck(9, 10), rider = Squad(4, 10, 10);
    ASSERT_EQ(UnitDistance(rider, first), UnitDistance(rider, second));
    MountUnitsIntoTransports(0, false, false);
    EXPECT_EQ(+gUnit[rider].carrier, second);
    EXPECT_EQ(+gUnit[first].passenger, -1);
}

TEST_F(Transports, HelicopterHeights) {
    const int heli = MakeUnit(0, 53, 8, 8);
    Hex(8, 8).height = 4;
    Hex(8, 8).obstacleHeight = 6;
    gUnit[heli].speed = 10;
    gUnit[heli].flightState = 0;
    SetHelicopterAltitude(heli, false);
    EXPECT_EQ(+gLoc[heli].altitude, 9);
    PlaceObject(heli, 8, 8); // moving lifts it off
    EXPECT_EQ(+gUnit[heli].flightState, 1);
    EXPECT_EQ(+gLoc[heli].altitude, 15);
    EXPECT_EQ(+gUnit[heli].movesUsed, 5);
    gUnit[heli].flightState = 2;
    SetHelicopterAltitude(heli, false);
    EXPECT_EQ(+gLoc[heli].altitude, 250);
}

TEST_F(Transports, MountingAFormationInAHex) {
    const int f = AllocateFormation(0);
    gForm[f].inUse = 1;
    const int truck = Truck(9, 9), squad = Squad(4, 9, 9), elsewhere = Squad(4, 3, 3);
    const int stranger = Truck(9, 9); // another formation's truck
    for (int u : {truck, squad, elsewhere})
        gUnit[u].formation = static_cast<int16_t>(f);
    gUnit[stranger].formation = -1;
    gUnit[squad].coreUnit = 1;
    gUnit[squad].mounted = 1;
    EXPECT_EQ(MountFormationInHex(0, f, 9, 9), truck);
    EXPECT_EQ(+gUnit[squad].carrier, truck);
    EXPECT_EQ(+gUnit[squad].mounted, 0);
    EXPECT_EQ(+gUnit[elsewhere].carrier, -1);
    EXPECT_EQ(gCursorX, 9);
    EXPECT_EQ(gCursorY, 9);
    EXPECT_EQ(MountFormationInHex(0, f, -1, -1), -1); // the other squad has no transport in its hex
}

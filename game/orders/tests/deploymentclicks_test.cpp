// Map clicks of the deployment screen: selecting, placing unit by unit,
// Shift stacking and the refusals that leave a unit where it stood.
#include "orders/tests/movetestsupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/screens/deploymentstate.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"

namespace {

constexpr int kSquadClass = 1, kTruckClass = 60;

// The unit cycling's next unit: the following slot of the side.
int NextSlot(int unit, int side, int) {
    for (int u = unit + 1; u < gUnitCount; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) return u;
    // The search does not wrap: after the side's last unit it returns the unit it was given.
    return unit;
}

class DeploymentClicks : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        // The mobility table is global, so it is saved before two classes are overwritten and put
        // back in TearDown; otherwise later tests would see the changed classes.
        std::copy(std::begin(UnitClassMobility), std::end(UnitClassMobility), savedMobility_);
        UnitClassMobility[kSquadClass] = kMobFoot;
        UnitClassMobility[kTruckClass] = kMobWheeled;
        gScenario.mission[0] = 3; // defends from the low-x edge: line 20
        gScenario.mapEdge[0] = 0;
        state_.side = 0;
        // Taken after the mission and the edge are set, because the limits are worked out from
        // them at this moment.
        state_.limits = DeploymentLimitsOf(0);
        state_.nextUnit = NextSlot;
    }
    void TearDown() override {
        std::copy(std::begin(savedMobility_), std::end(savedMobility_), UnitClassMobility);
        MoveScreenTest::TearDown();
    }
    int Unit(int unitClass, int kind) {
        const int u = Mover(0, unitClass, kind, -1, -1);
        gLoc[u].x = gLoc[u].y = -1;
        return u;
    }
    // A left click at (x, y) with no unit picked under the pointer.
    void Click(int x, int y, bool shift = false, int picked = -1) {
        gCursorX = int16_t(x);
        gCursorY = int16_t(y);
        gPickedUnit = int16_t(picked);
        DeploymentMapClick(state_, true, shift);
    }
    static bool At(int unit, int x, int y) { return gLoc[unit].x == x && gLoc[unit].y == y; }

    DeployScreenState state_;
    uint8_t savedMobility_[kUnitClasses] = {};
};

TEST_F(DeploymentClicks, EachClickPlacesTheCurrentUnitAndTakesTheNext) {
    const int a = Unit(kSquadClass, kMobFoot), b = Unit(kSquadClass, kMobFoot);
    SetCurrentDeployUnit(state_, a);
    Click(5, 5);
    EXPECT_TRUE(At(a, 5, 5));
    // With a placed, NextSlot finds b in a later slot and makes it current.
    EXPECT_EQ(state_.unit, b);
    EXPECT_EQ(state_.placeX, 5);
    Click(6, 5);
    EXPECT_TRUE(At(b, 6, 5));
}

TEST_F(DeploymentClicks, ShiftStacksAndKeepsTheUnitCurrent) {
    const int a = Unit(kSquadClass, kMobFoot), b = Unit(kSquadClass, kMobFoot);
    SetCurrentDeployUnit(state_, a);
    Click(5, 5);
    ASSERT_EQ(state_.unit, b);
    // Without Shift a click on the occupied hex only moves the placement hex.
    Click(5, 5);
    EXPECT_FALSE(At(b, 5, 5));
    Click(5, 5, true);
    EXPECT_TRUE(At(b, 5, 5));
    EXPECT_TRUE(At(a, 5, 5));
    EXPECT_EQ(state_.unit, b);
}

TEST_F(DeploymentClicks, AClickOnAUnitOfTheSideSelectsIt) {
    const int a = Unit(kSquadClass, kMobFoot), b = Unit(kSquadClass, kMobFoot);
    SetCurrentDeployUnit(state_, a);
    Click(5, 5);
    ASSERT_EQ(state_.unit, b);
    // Here the click carries a picked unit, so it selects a instead of trying to place b, which
    // stays off the map.
    Click(5, 5, false, a);
    EXPECT_EQ(state_.unit, a);
    EXPECT_TRUE(At(b, -1, -1));
}

// Every click keeps land units off open water, the first one too.
TEST_F(DeploymentClicks, WaterRefusesATruckButABridgeTakesIt) {
    const int truck = Unit(kTruckClass, kMobWheeled);
    // Gives NextSlot a unit to move on to, so the truck still being current after the refusal
    // shows that a refused click does not advance.
    Unit(kSquadClass, kMobFoot);
    for (int x : {7, 8}) {
        gTerId[HexIndex(x, 5)] = kTerIdOpenWater;
        MutableHex(x, 5).flags = kHexWater;
    }
    // The bridge bit is added to the water bit, so hex 8 differs from the refused hex 7 only by
    // its bridge.
    MutableHex(8, 5).flags |= kHexStoneBridge;
    SetCurrentDeployUnit(state_, truck);
    Click(7, 5);
    EXPECT_TRUE(At(truck, -1, -1));
    EXPECT_EQ(state_.unit, truck);
    // The placement hex follows the click even when the unit is refused.
    EXPECT_EQ(state_.placeX, 7);
    Click(8, 5);
    EXPECT_TRUE(At(truck, 8, 5));
}

TEST_F(DeploymentClicks, BeyondTheLineOrInABuildingNothingIsPlaced) {
    const int truck = Unit(kTruckClass, kMobWheeled);
    MutableHex(5, 5).flags = kHexStoneBuilding;
    SetCurrentDeployUnit(state_, truck);
    Click(5, 5);
    EXPECT_TRUE(At(truck, -1, -1));
    Click(25, 5);
    EXPECT_TRUE(At(truck, -1, -1));
    EXPECT_EQ(state_.placeX, 25);
    EXPECT_EQ(state_.unit, truck);
}

TEST_F(DeploymentClicks, WithoutACurrentUnitAClickPlacesNothing) {
    const int a = Unit(kSquadClass, kMobFoot);
    state_.unit = -1;
    Click(5, 5);
    EXPECT_TRUE(At(a, -1, -1));
    EXPECT_EQ(state_.unit, -1);
    EXPECT_EQ(state_.placeX, 5);
    gCursorX = 6;
    DeploymentMapClick(state_, false, false); // a right click turns nothing
    EXPECT_EQ(state_.unit, -1);
}

TEST_F(DeploymentClicks, TheRightButtonTurnsTheUnitTowardsTheHex) {
    const int tank = Unit(kSquadClass, kMobFoot);
    // Changes the whole class from foot to tracked for this test; TearDown restores it.
    UnitClassMobility[kSquadClass] = kMobTracked;
    SetCurrentDeployUnit(state_, tank);
    // Placed directly rather than by a click, so the current unit is still the tank when the right
    // button is used.
    PlaceObject(tank, 5, 5);
    // Three columns to the right on the same row, which gives direction 0.
    gCursorX = 8;
    gCursorY = 5;
    DeploymentMapClick(state_, false, false);
    EXPECT_EQ(+gLoc[tank].dir[0], 0); // east
    EXPECT_TRUE(At(tank, 5, 5));
}

} // namespace

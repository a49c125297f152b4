// The turret of a computer-played unit: held on its target with a
// stabiliser, else turned with a hull.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include "data/battlestate.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/turretalign.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

class TurretAlign : public MoveTest {
  protected:
    void SetUp() override {
        MoveTest::SetUp();
        gCompSide = 1;
        target = Mover(0, 13, kMoveTrack, 10, 4); // unit 0: a target in slot 0
        tank = Mover(1, 13, kMoveTrack, 10, 10);
        gLoc[tank].sprite[1] = 7;
        gLoc[tank].dir[0] = 3;
        gLoc[tank].dir[1] = 3;
        gUnit[tank].turretFacing = 180;
    }
    int target = -1, tank = -1;
};

// Slot 0 is a unit like any other: a stabilised turret follows it.
TEST_F(TurretAlign, AStabilisedTurretStaysOnATargetInSlotZero) {
    ASSERT_EQ(target, 0);
    gUnit[tank].target = 0;
    gUnit[tank].stabiliser = 1;
    AlignTurret(tank, tank);
    EXPECT_EQ(+gLoc[tank].dir[1], HexDirectionSet(nullptr, 10, 10, 10, 4));
    EXPECT_EQ(+gUnit[tank].turretFacing, BearingBetweenHexes(10, 10, 10, 4));
}

TEST_F(TurretAlign, WithoutAStabiliserOrAUnitTargetTheTurretFollowsTheHull) {
    const int leader = Mover(1, 13, kMoveTrack, 12, 12);
    gLoc[leader].dir[0] = 1;
    for (const int order : {0, 1004, -1}) {
        gUnit[tank].target = int16_t(order);
        gUnit[tank].stabiliser = order == 0 ? 0 : 1;
        AlignTurret(leader, tank);
        EXPECT_EQ(+gLoc[tank].dir[1], 1) << order;
        EXPECT_EQ(+gUnit[tank].turretFacing, DirectionBearing(3)) << order;
    }
}

TEST_F(TurretAlign, OnlyTheComputersTurretedUnitsTurn) {
    gLoc[target].sprite[1] = 7;
    gLoc[target].dir[1] = 2;
    AlignTurret(tank, target); // side 0 is the player's
    EXPECT_EQ(+gLoc[target].dir[1], 2);
    gLoc[tank].sprite[1] = -1;
    gLoc[tank].dir[1] = 5;
    AlignTurret(target, tank); // no turret
    EXPECT_EQ(+gLoc[tank].dir[1], 5);
    AlignTurret(tank, gUnitCount);
    AlignTurret(gUnitCount, tank);
    EXPECT_EQ(+gLoc[tank].dir[1], 5);
}

} // namespace

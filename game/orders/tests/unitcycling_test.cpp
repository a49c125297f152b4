// Stepping through a side's units by formation and position, to the next
// formation, and centring the map on a unit.
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/mapfocus.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"

#include <gtest/gtest.h>

namespace {

class UnitCycling : public BattleTest {
  protected:
    // A unit of the side in the formation at the position, on the map.
    int Member(int side, int formation, int position, int x = 5, int y = 5) {
        const int u = MakeUnit(side, 1, x, y);
        UnitRecord& r = gUnit[u];
        r.side = uint8_t(side);
        r.formation = int16_t(formation);
        r.formPosition = uint8_t(position);
        r.carrier = -1;
        r.passenger = -1;
        return u;
    }
};

// Three formations of side 0 numbered out of slot order, two units of one
// formation at the same position, and units the stepping passes over.
TEST_F(UnitCycling, StepsByFormationAndPosition) {
    const int f5 = Member(0, 5, 0);
    const int f2b = Member(0, 2, 1);
    const int f2c = Member(0, 2, 1); // the same position as f2b, a higher slot
    const int f2a = Member(0, 2, 0);
    const int f9 = Member(0, 9, 0);
    Member(1, 3, 0); // the other side's
    const int abandoned = Member(0, 7, 0);
    gUnit[abandoned].status = kStatusAbandoned;
    const int passenger = Member(0, 4, 0);
    gUnit[passenger].carrier = int16_t(f5);
    const int reinforcement = Member(0, 6, 0);
    gUnit[reinforcement].reinforceTurn = 3;

    struct Step {
        int from, next, previous;
    };
    const Step steps[] = {
        {f2a, f2b, f9}, // the previous of the first wraps to the last formation
        {f2b, f5, f2a}, // f2c at the same position is passed over
        {f5, f9, f2b},  // the largest position of the formation below
        {f9, f2a, f5},  // the next of the last wraps to the first formation
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        EXPECT_EQ(NextUnitOfSide(s.from, 0, 0), s.next);
        EXPECT_EQ(PreviousUnitOfSide(s.from), s.previous);
    }
    EXPECT_EQ(NextUnitOfSide(-1, 0, 0), f2a);
    EXPECT_EQ(NextUnitOfSide(f2c, 0, 0), f5);
    // "Any unit" takes every unit in use of the side.
    EXPECT_EQ(NextUnitOfSide(f2b, 0, 1), passenger);
    EXPECT_EQ(NextUnitOfSide(f5, 0, 1), reinforcement);
    EXPECT_EQ(NextUnitOfSide(reinforcement, 0, 1), abandoned);
    // In the scenario editor only passengers are passed over.
    gEditorMode = 1;
    EXPECT_EQ(NextUnitOfSide(f5, 0, 0), reinforcement);
    EXPECT_EQ(NextUnitOfSide(f2b, 0, 0), f5);
    gEditorMode = 0;
    EXPECT_EQ(NextUnitOfSide(gUnitCount, 0, 0), gUnitCount);
}

TEST_F(UnitCycling, OneFormationStaysOnItsEnds) {
    const int first = Member(0, 4, 0);
    const int last = Member(0, 4, 2);
    const int middle = Member(0, 4, 1);
    EXPECT_EQ(NextUnitOfSide(first, 0, 0), middle);
    EXPECT_EQ(NextUnitOfSide(last, 0, 0), last);
    EXPECT_EQ(PreviousUnitOfSide(first), first);
    EXPECT_EQ(PreviousUnitOfSide(last), middle);
}

TEST_F(UnitCycling, NextFormationTakesItsLowestSlotOnTheMap) {
    const int f5 = Member(0, 5, 0);
    const int f2late = Member(0, 2, 0);
    const int f9 = Member(0, 9, 0);
    const int f2 = Member(0, 2, 1);
    const int offMap = Member(0, 7, 0, -1, -1);
    Member(1, 6, 0);
    EXPECT_EQ(FindNextFormation(f2), f5);
    EXPECT_EQ(FindNextFormation(f5), f9); // formation 7 stands off the map
    EXPECT_EQ(FindNextFormation(f9), f2late);
    EXPECT_EQ(FindNextFormation(offMap), f9);
}

TEST_F(UnitCycling, CentresOnTheUnitOrTheOffMapCarriersPassenger) {
    // Slot 0 rides the carrier: a passenger like any other.
    const int rider = Member(0, 1, 2, 12, 17);
    ASSERT_EQ(rider, 0);
    const int carrier = Member(0, 1, 0, -1, -1);
    const int empty = Member(0, 1, 1, -1, -1);
    gUnit[carrier].passenger = int16_t(rider);
    gCursorX = gCursorY = 3;
    CentreOnUnit(empty); // off the map with nobody aboard: nothing changes
    EXPECT_EQ(gCursorX, 3);
    EXPECT_EQ(gCursorY, 3);
    CentreOnUnit(carrier);
    EXPECT_EQ(gCursorX, 12);
    EXPECT_EQ(gCursorY, 17);
    PlaceObject(rider, 39, 20); // the last column still counts
    CentreOnUnit(rider);
    EXPECT_EQ(gCursorX, 39);
    PlaceObject(rider, 20, 0); // the first row does not
    CentreOnUnit(rider);
    EXPECT_EQ(gCursorX, 39);
    EXPECT_EQ(gCursorY, 20);
}

} // namespace

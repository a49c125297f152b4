// A retreating unit walking off the map: who may, where it stops, and the
// messages it shows.
#include "orders/tests/movetestsupport.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/mapexit.h"
#include "orders/rules/moveclasses.h"

namespace {

class MapExit : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        gScenario.turn = 3;
    }
    int Squad(int status, int x = 5, int y = 10) {
        const int u = Make(1, kMoveFoot, x, y);
        gUnit[u].status = uint8_t(status);
        gUnit[u].morale = 80;
        gUnit[u].speed = 20; // a non-Ready unit pays 3 a hex
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "1st Squad");
        return u;
    }
};

// A Routed unit that reaches column 1 leaves the map; a Ready one stays.
struct ExitCase {
    const char* name;
    int status;
    bool leaves;
};

const ExitCase kExits[] = {{"routed leaves", kStatusRouted, true},
                           {"retreating leaves", kStatusRetreating, true},
                           {"ready stays", kStatusReady, false}};

class Exits : public MapExit, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exits, AtTheEdgeColumn) {
    const ExitCase& c = GetParam();
    const int u = Squad(c.status);
    RetreatOrExitMap(u, -4, 10); // the goal is held to column 1
    EXPECT_EQ(+gUnit[u].offMapNow, c.leaves ? 1 : 0);
    EXPECT_EQ(+gLoc[u].x, c.leaves ? -1 : 1);
    EXPECT_EQ(Printed("1st Squad EXITS MAP"), +c.leaves);
    EXPECT_TRUE(Printed("1st Squad RETREATING"));
}

INSTANTIATE_TEST_SUITE_P(Table, Exits, ::testing::ValuesIn(kExits), CaseName<ExitCase>);

TEST_F(MapExit, AUnitThatCannotRetreatStaysWithoutAnUndo) {
    const int u = Squad(kStatusRouted);
    gUndoMoveUnit = -1;
    gUnit[u].speed = 0;
    RetreatOrExitMap(u, 1, 10);
    EXPECT_EQ(+gLoc[u].x, 5);
    EXPECT_EQ(gUndoMoveUnit, -1);
    EXPECT_TRUE(Lines().empty());
    RetreatOrExitMap(-1, 1, 10);
    RetreatOrExitMap(gUnitCount, 1, 10);
}

TEST_F(MapExit, NoPathToAFarGoalMeansNoMove) {
    const int u = Squad(kStatusRouted);
    for (int y = 0; y < gMaxY; ++y)
        for (int x : {3, 4}) {
            Hex(x, y).flags = kHexWater; // deep water closes the way on foot
            Hex(x, y).height = -2;
        }
    RetreatOrExitMap(u, 1, 10);
    EXPECT_EQ(+gLoc[u].x, 5);
    EXPECT_TRUE(Lines().empty());
}

// A hidden unit of the computer's side walks silently but its exit shows.
TEST_F(MapExit, AHiddenComputerUnitShowsOnlyItsExit) {
    gCompSide = 0;
    const int u = Squad(kStatusRouted, 3, 10);
    gLoc[u].hidden = 1;
    RetreatOrExitMap(u, 1, 10);
    EXPECT_FALSE(Printed("RETREATING"));
    EXPECT_TRUE(Printed("1st Squad EXITS MAP"));
}

} // namespace

// The rally point screen on the fixture map, driven by a script: a click
// sets the formation's rally hex, a click on the map's border does not,
// CLEAR empties it, and leaving hands the headquarters unit back.
#include "orders/screens/rallypointscreen.h"
#include "orders/tests/ordermapscreen.h"
#include "platform/mapview/mapunits.h"

#include <string>

namespace {

using zrtest::kSquad;
using zrtest::kTank;
using RallyScreen = zrtest::OrderMapScreen;

TEST_F(RallyScreen, ClickSetsTheHexAndTheBorderIsIgnored) {
    // The border click comes after the hex is set and changes nothing.
    Begin("");
    const std::string border = ClickOn(0, 13, 5, 13);
    const std::string inner = ClickOn(3, 13, 5, 13);
    TearDown();
    Begin(inner + border + "press #9999\n");
    int16_t unit = kSquad;
    RallyPointScreen(unit);
    EXPECT_EQ(+gForm[2].rallyX, 3);
    EXPECT_EQ(+gForm[2].rallyY, 13);
    EXPECT_EQ(unit, kSquad);
    EXPECT_EQ(gHqMenuUnit, kSquad);
    EXPECT_EQ(gLoc[kFireMarkerBase].x, -1); // the marker shows only while the screen runs
}

TEST_F(RallyScreen, ClearThenApplyToTheCompanyClearsItsFormations) {
    // The second the count is shown for takes the input that comes
    // meanwhile: the exit is pressed twice.
    Begin("press #18\npress #19\npress #9999\npress #9999\n");
    gForm[1].rallyX = 5;
    gForm[1].rallyY = 6;
    gForm[2].rallyX = 20;
    gForm[2].rallyY = 21;
    int16_t unit = kSquad;
    RallyPointScreen(unit);
    EXPECT_EQ(+gForm[2].rallyX, 0);
    EXPECT_EQ(+gForm[2].rallyY, 0);
    EXPECT_EQ(+gForm[1].rallyX, 0);
    EXPECT_EQ(+gForm[1].rallyY, 0);
    EXPECT_NE(Log().find("2 Formations changed in this Company"), std::string::npos);
}

TEST_F(RallyScreen, PreviousWrapsToTheHighestFormation) {
    Begin("press #6\npress #9999\n");
    int16_t unit = kTank;
    RallyPointScreen(unit);
    EXPECT_EQ(unit, kSquad); // from formation 1 back to formation 2
    EXPECT_EQ(gCurrentFormation, 2);
    EXPECT_EQ(gCursorX, gLoc[kSquad].x);
    EXPECT_EQ(gCursorY, gLoc[kSquad].y);
}

} // namespace

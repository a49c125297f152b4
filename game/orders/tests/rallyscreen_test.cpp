// The rally point screen on the fixture map, driven by a script: a click
// sets the formation's rally hex, a click on the map's border does not,
// CLEAR empties it, and leaving hands the headquarters unit back.
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/screens/rallypointscreen.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/text.h"
#include "shell/screens/tests/shelltestsupport.h"

#include <string>

namespace {

constexpr int kTank = 3;  // side 0's tank at (15, 11)
constexpr int kSquad = 4; // side 0's infantry at (15, 13)

class RallyScreen : public ShellGame {
  protected:
    // The script starts with a key that the first poll takes, and the
    // pointer away from the screen's edges, where it would scroll the map.
    void Begin(const std::string& script) {
        Start("key Space\nmove 300 200\n" + script);
        ASSERT_TRUE(zrtest::WriteFixtureIcons(Data("graphics")));
        ClearBattleState();
        zrtest::BuildFixtureMap();
        ResetMapView();
        zrtest::PlaceFixtureUnits();
        SetZoom(1); // the map's western border in view
        gViewingSide = 0;
        gActiveSide = 0;
        gScenario.turn = 1;
        // The squad's platoon (2) under the tank's company (1).
        for (int f : {1, 2}) {
            gForm[f].inUse = 1;
            gForm[f].side = 0;
            gForm[f].number = int16_t(f);
        }
        gForm[1].level = 1;
        gForm[1].designatedHq = kTank;
        gForm[1].higherHq = -1;
        gForm[2].designatedHq = kSquad;
        gForm[2].higherHq = kTank;
        gUnit[kTank].formation = 1;
        gUnit[kSquad].formation = 2;
        PlaceObject(kSquad, 5, 13); // near the western border
        PollMenuInput(1);
    }
    // A screen point that picks hex (x, y) with the view centred on (cx, cy)
    // as the screen centres it.
    static std::string ClickOn(int x, int y, int cx, int cy) {
        CentreMapOn(cx, cy, 0, 0);
        const PaneRect& r = gPaneRect[0];
        for (int py = r.y0; py < r.y1; ++py)
            for (int px = r.x0; px < r.x1; ++px) {
                int hx = -1, hy = -1, depth = 0;
                if (PickHexAtPoint(0, px, py, &hx, &hy, &depth) && hx == x && hy == y &&
                    depth > 30 && depth < 70)
                    return "click " + std::to_string(px) + " " + std::to_string(py) + "\n";
            }
        ADD_FAILURE() << "hex " << x << "," << y << " is not in view";
        return "";
    }
};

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

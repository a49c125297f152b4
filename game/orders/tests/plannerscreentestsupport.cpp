/*
 * Runs planner screens from a script of input over the fixture map. One temporary installation is
 * copied for the whole test suite and shared by its tests; Start plays a script in it, and the log
 * is read back from the same directory. A test changes units or scenario after Start, which
 * rebuilds the battle.
 */
#include "orders/tests/plannerscreentestsupport.h"

#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/preferences.h"
#include "orders/screens/widepanel.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"

#include <fstream>
#include <sstream>

void PlannerScreens::SetUpTestSuite() {
    dir_ = new zrtest::TempDir;
    ASSERT_TRUE(zrtest::CopyFixtureInstallation(dir_->path()));
}

void PlannerScreens::TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
}

void PlannerScreens::Start(const std::string& script) {
    ASSERT_TRUE(zrtest::StartScriptedScreen(dir_->path(), script));
    // Clearing comes first, as it would undo the map and units placed after it.
    ClearBattleState();
    zrtest::BuildFixtureMap();
    ResetMapView();
    zrtest::PlaceFixtureUnits();
    gPref[kPrefHexGrid] = 1;
    gViewingSide = 0;
    gActiveSide = 0;
    PollMenuInput(1);
}

void PlannerScreens::TearDown() {
    zrtest::StopScriptedScreen();
}

// Repeats the layout and centring the screen will use, then adds the map pane's corner to turn a
// pane position into a window position.
std::string PlannerScreens::HexPoint(int x, int y, int cx, int cy) {
    UseWideSidePanel();
    CentreMapOn(cx, cy, 0, 0);
    int px = 0, py = 0;
    HexCentreToScreen(x - gViewOriginX, y - gViewOriginY, &px, &py);
    const PaneRect map = gPaneRect[0];
    RestoreSidePanel();
    return std::to_string(px + map.x0) + " " + std::to_string(py + map.y0);
}

std::filesystem::path PlannerScreens::ShotPath(const std::string& name) {
    const std::filesystem::path dir = zrtest::BinDir().parent_path() / "shots";
    std::filesystem::create_directories(dir);
    return dir / name;
}

std::string PlannerScreens::Log() const {
    std::ifstream in(dir_->path() / "log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

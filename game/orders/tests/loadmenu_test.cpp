// The load menu on the fixture map: in battle a unit in the next hex is too
// far away unless a boat is one of the pair, before the battle any distance
// does, a carrier with a passenger unloads without a menu, and the menu
// stands in the side panel on a screen of any size.
#include "combat/rules/transports.h"
#include "orders/screens/loadmenu.h"
#include "orders/tests/ordermapscreen.h"
#include "platform/framebuffer.h"
#include "platform/screenlayout.h"

#include <sstream>
#include <string>

namespace {

using zrtest::kSquad;
using zrtest::kTank;

class LoadMenuScreen : public zrtest::OrderMapScreen {
  protected:
    // A second rifle squad in the hex east of the squad; the click on it,
    // then Cancel.
    std::string PickNeighbour() {
        PlaceObject(kTank, 6, 13);
        gUnit[kTank].unitClass = 1;
        gUnit[kTank].status = kStatusReady;
        return ClickOn(6, 13, 5, 13) + "press #5\n";
    }
    bool TooFar() const { return Log().find("IS TOO FAR AWAY>>>") != std::string::npos; }
};

TEST_F(LoadMenuScreen, InBattleTheNextHexIsTooFarForInfantry) {
    Begin("");
    const std::string script = PickNeighbour();
    TearDown();
    Begin(script);
    PickNeighbour();
    EXPECT_EQ(LoadMenu(kSquad), kSquad);
    EXPECT_TRUE(TooFar());
}

TEST_F(LoadMenuScreen, AnAssaultBoatReachesTheNextHex) {
    Begin("");
    const std::string script = PickNeighbour();
    TearDown();
    Begin(script);
    PickNeighbour();
    gUnit[kTank].unitClass = 42;
    LoadMenu(kSquad);
    EXPECT_FALSE(TooFar());
}

TEST_F(LoadMenuScreen, BeforeTheBattleAnyDistanceDoes) {
    Begin("");
    const std::string script = PickNeighbour();
    TearDown();
    Begin(script);
    PickNeighbour();
    gScenario.turn = 0;
    LoadMenu(kSquad);
    EXPECT_FALSE(TooFar());
}

TEST_F(LoadMenuScreen, CarrierUnloadsWithoutAMenu) {
    Begin("");
    gUnit[kTank].passenger = kSquad;
    gUnit[kSquad].carrier = kTank;
    PlaceObject(kSquad, -1, -1);
    const int result = LoadMenu(kTank);
    EXPECT_NE(result, kTank);
    EXPECT_EQ(gUnit[kTank].passenger, -1);
    EXPECT_EQ(Log().find("button 6 "), std::string::npos);
}

// The menu's buttons stand in the side panel, which moves right and down
// on a larger screen.
TEST_F(LoadMenuScreen, TheButtonsStandInTheSidePanelOnAnyScreen) {
    for (int width : {640, 1024}) {
        SCOPED_TRACE(width);
        Begin("key q\n");
        gRequestedWidth = width;
        gRequestedHeight = width * 3 / 4;
        ComputeScreenLayout();
        CreateScreenBuffers();
        EXPECT_EQ(LoadMenu(kSquad), kSquad);
        const PaneRect panel = gPaneRect[1];
        std::istringstream log(Log());
        int buttons = 0;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("button ", 0) != 0) continue;
            std::istringstream f(line.substr(7));
            int id = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            f >> id >> x1 >> y1 >> x2 >> y2;
            ++buttons;
            EXPECT_GE(x1, panel.x0) << line;
            EXPECT_LE(x2, panel.x1) << line;
            EXPECT_GE(y1, panel.y0) << line;
            EXPECT_LE(y2, panel.y1) << line;
        }
        EXPECT_GT(buttons, 0);
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        TearDown();
    }
}

} // namespace

// The load menu on the fixture map: in battle a unit in the next hex is too
// far away unless a boat is one of the pair, before the battle any distance
// does, and a carrier with a passenger unloads without a menu.
#include "data/rules/transports.h"
#include "orders/screens/loadmenu.h"
#include "orders/tests/ordermapscreen.h"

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

} // namespace

// The deployment screen and the purchase screen's map view run as the game
// runs them: the prompts of the map view, the buttons a side is offered and
// the build menu reached from the deployment screen.
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "battle/tests/battlemenustest.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/screens/deploymentscreen.h"
#include "platform/mapview/mapcursor.h"
#include "purchase/screens/purchasemode.h"

namespace {

class DeploymentScreenRun : public BattleMenus {
  protected:
    void Begin(const std::string& script) {
        BattleMenus::Begin(script);
        gScenario.turn = 0;
        gScenario.phase = 2;
        gScenario.mission[0] = 3;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.visibility = 40;
        gScenario.gameLength = 20;
    }
    // A squad of side 0 off the map.
    static int Squad() {
        const int u = AllocateUnit(0);
        UnitRecord& r = gUnit[u];
        r.inUse = 1;
        r.side = 0;
        r.unitClass = 1;
        r.carrier = -1;
        r.passenger = -1;
        r.target = -1;
        gLoc[u].side = 0;
        CountUnits(-1);
        return u;
    }
    bool Offers(int id) const { return Shows("button " + std::to_string(id) + " "); }
};

TEST_F(DeploymentScreenRun, MapViewPromptsHoldTheirAnswersInRange) {
    Begin(Typed("95") + "press #209\n" + "press #203\n" + Typed("0") + "press #201\n" +
          Typed("300") + "press #21\n");
    gOfferMapGenerator = 1;
    gMine[HexIndex(5, 5)] = 1;
    gMine[HexIndex(9, 3)] = 1;
    DeploymentScreen(2);
    EXPECT_TRUE(std::all_of(std::begin(gMine), std::end(gMine), [](uint8_t m) { return m == 0; }));
    EXPECT_EQ(+gScenario.visibility, 90);
    EXPECT_EQ(+gScenario.gameLength, 1);
    EXPECT_EQ(+gScenario.location, 249);
    EXPECT_TRUE(Shows("map location ID 249"));
    EXPECT_TRUE(Offers(207));
}

TEST_F(DeploymentScreenRun, CancelledPromptsChangeNothing) {
    Begin("press #209\nkey Esc\npress #203\nkey Esc\npress #21\n");
    gOfferMapGenerator = 1;
    DeploymentScreen(2);
    EXPECT_EQ(+gScenario.visibility, 40);
    EXPECT_EQ(+gScenario.gameLength, 20);
}

TEST_F(DeploymentScreenRun, WithoutMapChangesOnlyZoomAndExit) {
    Begin("press #21\n");
    gOfferMapGenerator = 0;
    DeploymentScreen(2);
    EXPECT_TRUE(Offers(9));
    EXPECT_TRUE(Offers(10));
    EXPECT_TRUE(Offers(21));
    EXPECT_FALSE(Offers(207));
    EXPECT_FALSE(Offers(201));
}

// The side's force: the editor's extras stay hidden outside the editor,
// and the build menu lays a minefield at the cursor hex.
TEST_F(DeploymentScreenRun, BuildMenuFromTheDeploymentScreen) {
    Begin("press #15\nkey Enter\npress #2\npress #2\npress #2\npress #8\npress #21\n");
    Squad();
    gMineBuy2[0] = 5;
    gCursorX = 4;
    gCursorY = 4;
    DeploymentScreen(0);
    EXPECT_FALSE(Offers(24));
    EXPECT_TRUE(Offers(15));
    EXPECT_TRUE(Shows("Build Points 5"));
    int field = -1;
    for (int i = kMineFirst; i <= kMineLast; ++i)
        if (gLoc[i].x == 4 && gLoc[i].y == 4) field = i;
    ASSERT_GE(field, 0);
    EXPECT_EQ(+gLoc[field].dir[1], 30);
    EXPECT_EQ(+gMineBuy2[0], 2);
}

TEST_F(DeploymentScreenRun, EditorGameLengthPrompt) {
    Begin("press #203\n" + Typed("120") + "press #21\n");
    Squad();
    gEditorMode = 1;
    DeploymentScreen(0);
    gEditorMode = 0;
    EXPECT_EQ(+gScenario.gameLength, 90);
    EXPECT_TRUE(Offers(24));
}

} // namespace

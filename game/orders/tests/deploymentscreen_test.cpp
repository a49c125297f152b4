// The deployment screen and the purchase screen's map view run as the game
// runs them: the prompts of the map view, the buttons a side is offered and
// the build menu reached from the deployment screen.
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "battle/tests/battlemenustest.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/savechunks.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/deploymentline.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/screens/deploymentscreen.h"
#include "orders/screens/deploymentstate.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapview.h"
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
    // Presses the button of a prompt once the screen has redrawn, and lets
    // the prompt open before the first key is typed.
    static std::string Prompt(int id) { return Press(id) + "move 1 1\nmove 2 2\n"; }
    static std::string Press(int id) {
        return "move 3 3\nmove 4 4\nmove 5 5\npress #" + std::to_string(id) + "\n";
    }
    bool Offers(int id) const { return Shows("button " + std::to_string(id) + " "); }
};

TEST_F(DeploymentScreenRun, MapViewPromptsHoldTheirAnswersInRange) {
    Begin(Prompt(209) + Typed("95") + Prompt(203) + Typed("0") + Prompt(201) + Typed("300") +
          Press(21));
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
    Begin(Prompt(209) + "key Esc\n" + Prompt(203) + "key Esc\n" + Press(21));
    gOfferMapGenerator = 1;
    DeploymentScreen(2);
    EXPECT_EQ(+gScenario.visibility, 40);
    EXPECT_EQ(+gScenario.gameLength, 20);
}

TEST_F(DeploymentScreenRun, WithoutMapChangesOnlyZoomAndExit) {
    Begin(Press(21));
    gOfferMapGenerator = 0;
    DeploymentScreen(2);
    EXPECT_TRUE(Offers(9));
    EXPECT_TRUE(Offers(10));
    EXPECT_TRUE(Offers(21));
    EXPECT_FALSE(Offers(207));
    EXPECT_FALSE(Offers(201));
    EXPECT_TRUE(Shows("VIEW MAP"));
}

// The side's force: the editor's extras stay hidden outside the editor,
// and the build menu lays a minefield at the cursor hex.
TEST_F(DeploymentScreenRun, BuildMenuFromTheDeploymentScreen) {
    Begin(Press(15) + "move 1 1\nmove 2 2\nkey Enter\nmove 1 1\nmove 2 2\n" + Press(2) + Press(2) +
          Press(2) + Press(8) + Press(21));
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

// A keypad move onto the map's outer row leaves the build hex where it was:
// the minefield goes to the last hex inside the border.
TEST_F(DeploymentScreenRun, TheBuildHexStaysInsideTheMapBorder) {
    const std::string pause = "move 1 1\nmove 2 2\n";
    Begin(Press(15) + pause + "key Enter\n" + pause + "key 8\n" + pause + Press(2) + Press(8) +
          Press(21));
    Squad();
    gMineBuy2[0] = 5;
    gCursorX = 4;
    gCursorY = 1;
    DeploymentScreen(0);
    EXPECT_EQ(+gMine[HexIndex(4, 1)], 1);
    EXPECT_EQ(+gMine[HexIndex(4, 0)], 0);
    EXPECT_EQ(+gMineBuy2[0], 4);
}

// A player deploying opens on the whole of his ground behind the line, at
// the most detailed zoom up to the full size that holds it, on a small map
// and a middle one, from either edge.
TEST_F(DeploymentScreenRun, OpensAtTheZoomThatHoldsTheDeploymentArea) {
    struct Case {
        int width, height, side, mission;
    };
    const Case cases[] = {{20, 20, 0, 3}, {20, 20, 1, 0}, {60, 40, 0, 0}, {40, 30, 1, 3}};
    // Each screen leaves once it has drawn itself (the pointer moves pace
    // the exit after its redraw).
    std::string script;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        script += "move 1 1\nmove 2 2\n" + Press(21);
    Begin(script);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", side " +
                     std::to_string(c.side));
        gMaxX = int16_t(c.width);
        gMaxY = int16_t(c.height);
        gScenario.mission[c.side] = uint8_t(c.mission);
        const int u = Squad();
        gUnit[u].side = uint8_t(c.side);
        gLoc[u].side = uint8_t(c.side);
        SetZoom(kFullSizeZoom);
        DeploymentScreen(c.side);
        const DeploymentColumns area = DeploymentAreaColumns(DeploymentLimitsOf(c.side));
        const auto holds = [&](int zoom) {
            SetZoom(zoom);
            return area.last - area.first + 1 <= gViewColumns && gMaxY - 2 <= gViewRows;
        };
        const int opened = gZoom;
        EXPECT_LT(opened, kFullSizeZoom);
        EXPECT_TRUE(holds(opened));
        EXPECT_FALSE(holds(opened + 1));
    }
}

// While the formation mode is on, the range set for the current unit goes
// to its whole formation, even when the RANGE screen was switched to the
// unit alone.
TEST_F(DeploymentScreenRun, TheFormationModeSharesTheFireRange) {
    // The RANGE screen's button 12 (Q.1/4) tells its menu from this one's.
    Begin(Press(25) + "await #12\npress #17\nmove 1 1\nmove 2 2\nawait #12\npress #5\n" +
          Press(21));
    const int first = Squad(), mate = Squad();
    for (int u : {first, mate}) {
        gUnit[u].formation = 7;
        gUnit[u].maxFireRange = 9;
    }
    gApplyToFormation = 1;
    DeploymentScreen(0);
    gApplyToFormation = 0;
    EXPECT_EQ(+gUnit[first].maxFireRange, 3);
    EXPECT_EQ(+gUnit[mate].maxFireRange, 3);
}

// A zoom button at the last level still brings the cursor hex to the
// middle of the view.
TEST_F(DeploymentScreenRun, ZoomAtItsLimitCentresOnTheCursor) {
    Begin("");
    gMaxX = 60;
    gMaxY = 40;
    SetZoom(5);
    gActiveSide = 0;
    gCursorX = 40;
    gCursorY = 30;
    CentreMapOn(gCursorX, gCursorY, 0, 0);
    const int x = gViewOriginX, y = gViewOriginY;
    CentreMapOn(8, 8, 0, 0);
    ASSERT_NE(gViewOriginX, x);
    ZoomDeploymentMap(1);
    EXPECT_EQ(gZoom, 5);
    EXPECT_EQ(gViewOriginX, x);
    EXPECT_EQ(gViewOriginY, y);
}

TEST_F(DeploymentScreenRun, EditorGameLengthPrompt) {
    Begin(Prompt(203) + Typed("120") + Press(21));
    Squad();
    gEditorMode = 1;
    DeploymentScreen(0);
    gEditorMode = 0;
    EXPECT_EQ(+gScenario.gameLength, 90);
    EXPECT_TRUE(Offers(24));
}

TEST_F(DeploymentScreenRun, EditorButtonsOpenTheUnitAndObjectiveEditors) {
    // "d" opens the unit's data: its cost set; "z" the objectives: one raised.
    Begin(Press(24) + "await #27\npress #20\nkey Backspace\n" + Typed("480") +
          "move 1 1\npress #24\n" + Press(13) + "await #14\nkey a\nmove 1 1\nkey q\n" + Press(21));
    const int squad = Squad();
    gScenario.objectiveValue[0] = 50;
    gEditorMode = 1;
    DeploymentScreen(0);
    gEditorMode = 0;
    EXPECT_EQ(gUnit[squad].cost, 480);
    EXPECT_EQ(+gUnit[squad].edited, 1);
    EXPECT_EQ(+gScenario.objectiveValue[0], 55);
    EXPECT_TRUE(Shows("SET OBJ"));
}

} // namespace

namespace {

// What the deployment laid travels in the saved game: obstacles, their
// objects and layers, the build points left and the phase to resume in.
TEST_F(DeploymentScreenRun, ObstaclesAndPointsTravelInTheSavedGame) {
    Begin("");
    gMineBuy2[0] = 9;
    ASSERT_TRUE(AddMinefield(0, 4, 4));
    ASSERT_TRUE(AddDragonTeeth(0, 5, 4));
    ASSERT_TRUE(AddBarbedWire(0, 6, 4));
    const SaveChunkList list = SavedGameChunkList();
    ASSERT_EQ(WriteGameFile(kSaveKindSavedGame, 9, 0, &list), 1);
    ClearBattleState();
    ASSERT_EQ(ReadGameFileTables(kSaveKindSavedGame, 9, 0, &list), 1);
    EXPECT_EQ(+gScenario.phase, 2);
    EXPECT_EQ(+gMineBuy2[0], 6);
    EXPECT_EQ(+gMine[HexIndex(4, 4)], 1);
    EXPECT_EQ(+gDragon[HexIndex(5, 4)], 1);
    EXPECT_EQ(+gWire[HexIndex(6, 4)], 1);
    int found = 0;
    for (int i = kTeethFirst; i <= kTeethLast; ++i)
        found += gLoc[i].x == 5 && gLoc[i].y == 4 && gLoc[i].dir[1] == 10;
    for (int i = kMineFirst; i <= kMineLast; ++i)
        found += gLoc[i].x == 4 && gLoc[i].y == 4 && gLoc[i].sprite[0] == kMinefieldSprite;
    EXPECT_EQ(found, 2);
}

} // namespace

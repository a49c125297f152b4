// What the movers show and wait for, in the order the battle screen shows
// it: a view that writes down each operation stands in for the map view, and
// the hexes come from the rules' arguments and records, never the cursor.
#include "orders/tests/movetestsupport.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "combat/rules/messagedelay.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/mapexit.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/moveorder.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/moveunit.h"

namespace {

std::vector<std::string> gShown;

void Note(const char* format, int a = 0, int b = 0, int c = 0) {
    char line[64];
    std::snprintf(line, sizeof line, format, a, b, c);
    gShown.emplace_back(line);
}

BattleView NotingView() {
    BattleView v;
    v.clearMessages = [] { Note("clear"); };
    v.setTextStyle = [](int pane, int ink, int) { Note("style %d %d", pane, ink); };
    v.showText = [](int x, int y, const char* text) {
        gShown.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + text);
    };
    v.refresh = [](int pane) { Note("refresh %d", pane); };
    v.wait = [](int32_t ms) {
        Note("wait %d", ms);
        return int32_t(0);
    };
    v.putCursorOn = [](int x, int y) { Note("cursor %d %d", x, y); };
    v.showHex = [](int x, int y) { Note("hex %d %d", x, y); };
    v.centreMapOn = [](int x, int y, int, int side) { Note("centre %d %d side %d", x, y, side); };
    v.playSound = [](int effect) { Note("sound %d", effect); };
    v.playUnitSound = [](int unit) { Note("unit sound %d", unit); };
    v.present = [] { Note("present"); };
    return v;
}

class MoveView : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        gScenario.turn = 3;
        animations_ = gPref[kPrefAnimations];
        gPref[kPrefAnimations] = 0; // a step places the unit without its delay
        // The cursor lies far from every hex the movers work on.
        gCursorX = gCursorY = 30;
        gShown.clear();
        InstallBattleView(NotingView());
    }
    void TearDown() override {
        InstallSilentBattleView();
        gPref[kPrefAnimations] = animations_;
        MoveScreenTest::TearDown();
    }
    int Squad(int side, int x, int y) {
        const int u = Make(1, kMoveFoot, x, y);
        gUnit[u].side = uint8_t(side);
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "1st Squad");
        return u;
    }
    static std::string Delay() { return "wait " + std::to_string(MessageDelayMs()); }

  private:
    int16_t animations_ = 0;
};

// The step first (its spotting puts the cursor on the unit), then its sound
// and the retreat's line, the map following the unit; off the map the exit
// line stays for a message delay.
TEST_F(MoveView, ARoutedUnitRetreatsOffTheMapInTheScreensOrder) {
    const int u = Squad(1, 2, 10);
    gUnit[u].status = kStatusRouted;
    gUnit[u].speed = 20;
    RetreatOrExitMap(u, 1, 10);
    ASSERT_EQ(+gUnit[u].offMapNow, 1);
    const std::string unit = std::to_string(u);
    EXPECT_EQ(gShown, (std::vector<std::string>{
                          "cursor 1 10",
                          "unit sound " + unit,
                          "clear",
                          "style 3 14",
                          "text 16 16 1st Squad RETREATING\n",
                          "refresh -1",
                          "centre 1 10 side 1",
                          "clear",
                          "style 3 14",
                          "text 18 4 1st Squad EXITS MAP",
                          "refresh -1",
                          Delay(),
                      }));
}

// The undo hands the unit's old hex to the map cursor and the map, whatever
// the cursor showed before.
TEST_F(MoveView, TheUndoPutsTheCursorOnTheUnitsOldHex) {
    const int u = Squad(0, 10, 10);
    SaveUndoMove(u);
    ASSERT_EQ(MoveUnitTowards(11, 10, u, 2, 0, 1, 0), 1);
    gShown.clear();
    UndoLastMove();
    ASSERT_EQ(+gLoc[u].x, 10);
    ASSERT_GE(gShown.size(), 2u);
    EXPECT_EQ(gShown.front(), "cursor 10 10");
    EXPECT_EQ(gShown.back(), "centre 10 10 side 0");
}

// A formation ordered to a hex: the sound after a member's first step, the
// map kept on it step by step and once more where it stops.
TEST_F(MoveView, AFormationMemberIsHeardOnceAndFollowedStepByStep) {
    const int u = Squad(0, 10, 10);
    gUnit[u].formation = 3;
    gUnit[u].formPosition = 0;
    MoveFormation(3, 12, 10);
    ASSERT_EQ(+gLoc[u].x, 12);
    const std::string unit = std::to_string(u);
    EXPECT_EQ(gShown, (std::vector<std::string>{"cursor 11 10", "unit sound " + unit, "hex 11 10",
                                                "cursor 12 10", "hex 12 10", "hex 12 10"}));
}

// The player's move order: the sound after the first step, each step's hex
// in turn; a fleeing unit on the edge column then leaves with its line
// brought to the screen whole and held for a message delay.
TEST_F(MoveView, AMoveOrderIsHeardOnceAndShownStepByStep) {
    struct Case {
        const char* name;
        int status, fromX, toX;
        std::vector<std::string> tail; // what follows the steps
    } cases[] = {
        {"ready", kStatusReady, 10, 12, {}},
        {"retreating to the edge",
         kStatusRetreating,
         3,
         1,
         {"clear", "style 3 14", "text 18 4 1st Squad EXITS MAP", "present", Delay()}},
    };
    for (const Case& c : cases) {
        const int u = Squad(0, c.fromX, 10);
        gUnit[u].status = uint8_t(c.status);
        gShown.clear();
        MoveUnitOrder(u, 0, c.toX, 10, false);
        const std::string unit = std::to_string(u);
        const int step = c.toX > c.fromX ? 1 : -1;
        const std::string first = std::to_string(c.fromX + step) + " 10";
        const std::string second = std::to_string(c.toX) + " 10";
        std::vector<std::string> expected = {"cursor " + first, "unit sound " + unit,
                                             "hex " + first, "cursor " + second, "hex " + second};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(gShown, expected) << c.name;
    }
}

} // namespace

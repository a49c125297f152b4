// The map review on the scripted back end, in a copy of the starter
// installation, over the orders phase's fixture battle: Germany's squad and
// tank (player 1) facing two Soviet squads.
#include "shell/screens/mapreview.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/tests/ordersbattle.h"
#include "orders/tests/scriptsteps.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/tests/interfaceclicks.h"
#include "platform/toolkit/buttonmenu.h"
#include "shell/core/helptexts.h"
#include "shell/tests/shelltestsupport.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// The unit information screen's own help line: seen in the log only when
// that screen opened.
constexpr char kUnitInfoShown[] = "help 25 Show full Encyclopaedia data for the unit";

using zrtest::Steps;
// The first poll takes a key; the screen's opening takes a few frames.
const std::string kOpening = "key Space\n" + Steps({""}, 10);
const std::string kLeave = Steps({"key q\n"});
const std::string kCloseInfo = Steps({"press Continue\n"});

struct Point {
    int x, y;
};

// What the screen showed when a button was chosen: the hex-sides switch's
// frame, and the first picture.
std::vector<int> gHexSidesFrames;
std::optional<zr::IndexedImage> gFirstPicture;
void KeepChosenState() {
    if (const MenuButton* b = FindButton(&gMenu, 215)) gHexSidesFrames.push_back(b->frames[0]);
    if (!gFirstPicture) gFirstPicture = zrtest::BackBufferPicture(0, 0, 640, 480);
}

class MapReviewTest : public ShellGame {
  protected:
    using Adjust = std::function<void(OrdersBattle&)>;

    // Runs the review over the battle with the script that `make` writes;
    // the hexes' screen points come from a first start without input that
    // builds the same battle and centres the view as the review does.
    void Review(const std::function<std::string()>& make, const Adjust& adjust = {}) {
        Begin("");
        b_ = Build(adjust);
        ComputeScreenLayout();
        // The review's cursor hex: player 1's first unit in play, else
        // where it was.
        if (gUnit[b_.squad].inUse && gUnit[b_.squad].status < kStatusRouted) {
            gCursorX = gLoc[b_.squad].x;
            gCursorY = gLoc[b_.squad].y;
        }
        CentreMapOn(gCursorX, gCursorY, 0, 0);
        view_ = {gViewOriginX, gViewOriginY};
        pane_ = {gPaneRect[0].x0, gPaneRect[0].y0};
        const std::string script = make();
        ShellGame::TearDown();
        Begin(kOpening + script);
        b_ = Build(adjust);
        gHexSidesFrames.clear();
        gFirstPicture.reset();
        zrtest::InterfaceClicks clicks(KeepChosenState);
        RunMapReviewScreen();
    }

    void Begin(const std::string& script) {
        Start(script);
        PollMenuInput(1);
    }

    OrdersBattle Build(const Adjust& adjust) const {
        OrdersBattle b = BuildOrdersBattle();
        SetZoom(kFullSizeZoom);
        gScenario.turn = 7;
        gShowSmoke = 1;
        gPref[kPrefHexGrid] = 0;
        gCursorX = gCursorY = 2;
        // No formation chosen yet, whatever an earlier review highlighted:
        // the labels it draws would show in the picture.
        gCurrentFormation = -1;
        // The enemy unseen at the battle's end, its marker and a minefield.
        for (int u : {b.enemy, b.enemy2})
            gLoc[u].hidden = 1;
        gLoc[kMarkerBase + 200 + b.enemy].hidden = 1;
        gLoc[kMineObjectBase].hidden = 1;
        gLoc[kDecorationBase].hidden = 1;
        if (adjust) adjust(b);
        return b;
    }

    std::string Click(const char* verb, int x, int y) const {
        int px, py;
        HexCentreToScreen(x - view_.x, y - view_.y, &px, &py);
        return std::string(verb) + " " + std::to_string(px + pane_.x) + " " +
               std::to_string(py + pane_.y) + "\n";
    }

    // The lines the log shows printed into the unit panel.
    static std::string PanelText(const std::string& log) {
        std::string panel;
        for (auto at = log.find("\ntext 3 "); at != std::string::npos;
             at = log.find("\ntext 3 ", at + 1))
            panel += log.substr(at + 1, log.find('\n', at + 1) - at);
        return panel;
    }

    OrdersBattle b_{};
    Point view_{}, pane_{};
};

// Player 1 without a unit: every unit of side 0 gone from the battle; the
// cursor on the second enemy squad.
void NoPlayerOneUnit(OrdersBattle& b) {
    for (int u : {b.squad, b.tank}) {
        RemoveObject(u);
        gUnit[u].inUse = 0;
    }
    gCursorX = gLoc[b.enemy2].x;
    gCursorY = gLoc[b.enemy2].y;
}

} // namespace

// With the grid off the switch shows frame 555 and says OFF; pressed, the
// grid is on and the switch shows 550 and says ON.
TEST_F(MapReviewTest, TheHexSidesSwitchShowsTheGridPreference) {
    Review([] { return Steps({"press #215\n", "press #215\n"}) + kLeave; });
    ASSERT_GE(gHexSidesFrames.size(), 3u);
    EXPECT_EQ(gHexSidesFrames[0], 555);
    EXPECT_EQ(gHexSidesFrames[1], 550);
    EXPECT_EQ(gHexSidesFrames[2], 555);
    const std::string log = Log();
    const std::string off = "help 215 Visible Hex Sides are OFF - Press to Change";
    const std::string on = "help 215 Visible Hex Sides are ON - Press to Change";
    const auto firstOff = log.find(off), firstOn = log.find(on);
    ASSERT_NE(firstOff, std::string::npos);
    ASSERT_NE(firstOn, std::string::npos);
    EXPECT_LT(firstOff, firstOn);
    EXPECT_NE(log.find(off, firstOn), std::string::npos); // off again after the second press
    EXPECT_EQ(gPref[kPrefHexGrid], 0);
}

// The side panel: every button at its place with its key and help.
TEST_F(MapReviewTest, TheSidePanelOffersTheTwelveButtons) {
    Review([] { return kLeave; });
    // Positions in the side panel, which the log shows on the screen.
    const int px = gPaneRect[1].x0, py = gPaneRect[1].y0;
    struct Row {
        int id, x, y;
        const char* frame;
        char key;
        const char* help;
    } rows[] = {
        {7, 4, 55, "frame 200", 'n', "Go to the Next Unit\n"},
        {11, 36, 55, "frame 210", 'p', "Go to the Previous Unit\n"},
        {6, 68, 55, "frame 455", 'f', "Find the Current Unit on the Map\n"},
        {3, 4, 235, "frame 290", 'v', "Show Area Visable to Current Unit\n"},
        {9, 36, 235, "frame 300", '+', "Zoom In"},
        {10, 68, 235, "frame 305", '-', "Zoom Out"},
        {4, 4, 270, "frame 310", 'c', "Clear Dark and Smoke Hexes\n"},
        {401, 68, 270, "frame 635", 0, "Go to the Weapons Encyclopaedia"},
        {215, 4, 305, "frame 555", 0, "Visible Hex Sides are OFF - Press to Change"},
        {21, 68, 305, "frame 440", 'q', "exit viewing the map"},
        {199, 4, 340, "frame 700", '?', "Goto the Help Screen"},
        {197, 8, 380, "Preferences", 'x', "Go to the preferences menu"},
    };
    const std::string log = Log();
    for (const Row& r : rows) {
        const std::string at = "button " + std::to_string(r.id) + " " + std::to_string(px + r.x) +
                               " " + std::to_string(py + r.y) + " ";
        const auto line = log.find(at);
        ASSERT_NE(line, std::string::npos) << at;
        const std::string rest =
            log.substr(line + at.size(), log.find('\n', line) - line - at.size());
        // The rectangle's far corner, the key ("-" none) and the caption.
        const std::string tail =
            std::string(" ") + (r.key ? std::string(1, r.key) : "-") + " " + r.frame;
        EXPECT_NE(rest.find(tail), std::string::npos) << r.id << ": " << rest;
        EXPECT_NE(log.find("help " + std::to_string(r.id) + " " + r.help), std::string::npos)
            << r.id;
    }
    EXPECT_NE(log.find("REVIEW"), std::string::npos);
}

// Stepping and zooming: NEXT goes through every unit on the map in slot
// order and wraps, PREVIOUS stays with the current unit's side, Find puts
// the cursor on the current unit; each makes its unit's formation the
// highlighted one and its side the view's. Zoom stops at 5 and 0.
TEST_F(MapReviewTest, StepAndZoomButtons) {
    // The squad, the tank and the two enemy squads each in a formation of
    // their own; the view one step from each end of the zoom.
    auto formations = [](OrdersBattle& b) {
        gUnit[b.squad].formation = 5;
        gUnit[b.tank].formation = 6;
        gUnit[b.enemy].formation = 7;
        gUnit[b.enemy2].formation = 8;
        gCurrentFormation = 0;
    };
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        int zoom;        // the zoom before the keys
        int formation;   // the highlighted formation after them
        int viewingSide; // the view's side after them
        int zoomAfter;
    } cases[] = {
        {"next", {"n"}, 4, 6, 0, 4},
        {"next to the enemy", {"n", "n"}, 4, 7, 1, 4},
        {"next wraps", {"n", "n", "n", "n"}, 4, 5, 0, 4},
        {"previous", {"p"}, 4, 6, 0, 4},
        {"find", {"f"}, 4, 5, 0, 4},
        {"zoom in to 5", {"+", "+"}, 4, 0, 0, 5},
        {"zoom out to 0", {"-", "-"}, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Review(
            [&] {
                std::string script;
                for (const std::string& k : c.keys)
                    script += Steps({"key " + k + "\n"});
                return script + kLeave;
            },
            [&](OrdersBattle& b) {
                formations(b);
                SetZoom(c.zoom);
            });
        EXPECT_EQ(gCurrentFormation, c.formation) << c.name;
        EXPECT_EQ(gViewingSide, c.viewingSide) << c.name;
        EXPECT_EQ(gZoom, c.zoomAfter) << c.name;
        if (std::string(c.name) == "find") {
            EXPECT_EQ(gCursorX, gLoc[b_.squad].x);
            EXPECT_EQ(gCursorY, gLoc[b_.squad].y);
        }
        ShellGame::TearDown();
    }
}

// "?" opens the help on its deployment topic and "x" the preferences; each
// comes back to the review.
TEST_F(MapReviewTest, HelpAndPreferencesReturnToTheReview) {
    struct Case {
        const char* key;
        std::string shown;
        const char* close;
    } cases[] = {
        {"?", kHelpTopicTable[3].title, "press EXIT\n"},
        {"x", "GENERAL PREFERENCES", "key Esc\n"},
    };
    for (const Case& c : cases) {
        Review([&] { return Steps({std::string("key ") + c.key + "\n", c.close}) + kLeave; });
        const std::string after = LogAfter(std::string("key ") + c.key);
        const auto shown = after.find(c.shown);
        ASSERT_NE(shown, std::string::npos) << c.key;
        EXPECT_NE(after.find("help 21 exit viewing the map", shown), std::string::npos) << c.key;
        ShellGame::TearDown();
    }
}

// "c" switches the smoke display; twice gives it back.
TEST_F(MapReviewTest, SmokeSwitchFlipsAndTwiceRestores) {
    struct Case {
        const char* keys;
        uint8_t smoke;
    } cases[] = {{"key c\n", 0}, {"key c\nmove 300 200\nmove 300 200\nkey c\n", 1}};
    for (const Case& c : cases) {
        Review([&] { return Steps({c.keys}) + kLeave; });
        EXPECT_EQ(+gShowSmoke, c.smoke) << c.keys;
        ShellGame::TearDown();
    }
}

// A right click on an empty hex moves the cursor there and nothing more;
// on the current unit's hex it opens the unit's information screen.
TEST_F(MapReviewTest, RightClickOpensTheCurrentUnitsInformationOnly) {
    int emptyX = 0, emptyY = 0;
    Review([&] {
        emptyX = b_.x0 + 1;
        emptyY = b_.row - 2;
        return Steps({Click("rclick", emptyX, emptyY)}) + kLeave;
    });
    EXPECT_EQ(gCursorX, emptyX);
    EXPECT_EQ(gCursorY, emptyY);
    EXPECT_FALSE(Shows(kUnitInfoShown));
    ShellGame::TearDown();

    Review([&] {
        return Steps({Click("rclick", gLoc[b_.squad].x, gLoc[b_.squad].y)}) + kCloseInfo + kLeave;
    });
    EXPECT_TRUE(Shows(kUnitInfoShown));
    EXPECT_EQ(gCursorX, gLoc[b_.squad].x);
    EXPECT_EQ(gCursorY, gLoc[b_.squad].y);
}

// The review shows the turn before the last one and gives the turn back:
// leaving and opening it again shows the same turn.
TEST_F(MapReviewTest, TurnIsLoweredWhileOpenAndRestoredOnLeaving) {
    Begin(kOpening + kLeave + Steps({""}, 10) + kLeave);
    b_ = Build({});
    for (int run = 0; run < 2; ++run) {
        RunMapReviewScreen();
        EXPECT_EQ(+gScenario.turn, 7) << run;
    }
    const std::string log = Log();
    std::size_t shown = 0;
    for (auto at = log.find(" Turn 6 "); at != std::string::npos; at = log.find(" Turn 6 ", at + 1))
        ++shown;
    EXPECT_GE(shown, 2u);
    EXPECT_EQ(log.find(" Turn 7 "), std::string::npos);
    EXPECT_EQ(log.find(" Turn 5 "), std::string::npos);
}

// The review reveals what the enemy never saw, and leaves it revealed; it
// touches no other object's hidden byte.
TEST_F(MapReviewTest, RevealsUnitsMarkersAndObstaclesOfBothSides) {
    Review([] { return kLeave; });
    for (int u : {b_.squad, b_.tank, b_.enemy, b_.enemy2})
        EXPECT_EQ(+gLoc[u].hidden, 0) << u;
    EXPECT_EQ(+gLoc[kMarkerBase + 200 + b_.enemy].hidden, 0);
    EXPECT_EQ(+gLoc[kMineObjectBase].hidden, 0);
    EXPECT_EQ(+gLoc[kDecorationBase].hidden, 1);
}

// Without a unit of player 1 in play the review opens with an empty panel:
// Find, PREVIOUS, space, the visible area and the information right click
// do nothing; NEXT then takes the first unit on the map, which space
// opens. Player 1's units gone from the battle, all destroyed or all routed.
TEST_F(MapReviewTest, NoPlayerOneUnitOpensWithoutCurrentUnit) {
    // Player 1's units all at one status, the cursor on the second enemy.
    auto allAt = [](int status) {
        return [status](OrdersBattle& b) {
            for (int u : {b.squad, b.tank})
                gUnit[u].status = uint8_t(status);
            gCursorX = gLoc[b.enemy2].x;
            gCursorY = gLoc[b.enemy2].y;
        };
    };
    struct Case {
        const char* name;
        Adjust adjust;
        bool firstIsEnemy; // the first unit on the map
    } cases[] = {
        {"none in use", NoPlayerOneUnit, true},
        {"all destroyed", allAt(kStatusDestroyed), false},
        // Routed units stay on the map but are not in play: no current unit.
        {"all routed", allAt(kStatusRouted), false},
    };
    for (const Case& c : cases) {
        Review(
            [&] {
                return Steps({"key f\n", "key p\n", "key Space\n", "key v\n",
                              Click("rclick", gLoc[b_.enemy].x, gLoc[b_.enemy].y)}) +
                       Steps({"key n\n", "key Space\n"}) + kCloseInfo + kLeave;
            },
            c.adjust);
        const std::string log = Log();
        const std::string before = log.substr(0, log.find("input key n"));
        const std::string after = LogAfter("key n");
        EXPECT_EQ(before.find(kUnitInfoShown), std::string::npos) << c.name;
        // The unit panel (pane 3) names no unit until NEXT.
        for (int u : {b_.squad, b_.tank, b_.enemy})
            EXPECT_EQ(PanelText(before).find(gUnit[u].name), std::string::npos) << c.name;
        const int first = c.firstIsEnemy ? b_.enemy : b_.squad;
        EXPECT_NE(PanelText(after).find(gUnit[first].name), std::string::npos) << c.name;
        EXPECT_NE(after.find(kUnitInfoShown), std::string::npos) << c.name;
        // The right click still moved the cursor; NEXT does not.
        EXPECT_EQ(gCursorX, gLoc[b_.enemy].x) << c.name;
        EXPECT_EQ(gCursorY, gLoc[b_.enemy].y) << c.name;
        EXPECT_EQ(+gScenario.turn, 7) << c.name;
        ShellGame::TearDown();
    }
}

// The review with both sides revealed, two steps zoomed out: the squad in
// the middle, the tank west of it and the two enemy squads east.
TEST_F(MapReviewTest, ReviewPicture) {
    Review([] { return kLeave; }, [](OrdersBattle&) { SetZoom(kFullSizeZoom - 2); });
    ASSERT_TRUE(gFirstPicture.has_value());
    zrtest::ExpectGoldenPicture(*gFirstPicture,
                                zrtest::SourceDir() / "game/shell/tests/golden/map_review.png");
}

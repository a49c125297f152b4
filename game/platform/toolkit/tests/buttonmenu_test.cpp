#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "platform/tests/interfaceclicks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/tests/screenfixture.h"
#include "platform/toolkit/waits.h"

#include <filesystem>

namespace {

class ButtonMenus : public zrtest::ScreenFixture {
  protected:
    // The usual start of a screen: the menu alone in the active list, a
    // title of id -1 and three flowing text buttons (ids 2, 3, 4).
    void ThreeButtons() {
        ShowSoleMenu(&gMenu);
        CreateButtonMenu(&gMenu, 20, 40, -1, "");
        AddTextButton(&gMenu, "Alpha");
        AddTextButton(&gMenu, "Beta");
        AddTextButton(&gMenu, "Gamma");
    }
    // The centre of a button in screen coordinates, as a script line.
    std::string At(const char* verb, int16_t id) {
        MenuButton* b = FindButton(&gMenu, id);
        EXPECT_NE(b, nullptr);
        if (!b) return "";
        const GfxPane* pane = gPaneTable[gMenu.pane];
        return std::string(verb) + " " + std::to_string(pane->x0 + (b->x0 + b->x1) / 2) + " " +
               std::to_string(pane->y0 + (b->y0 + b->y1) / 2) + "\n";
    }
};

} // namespace

TEST_F(ButtonMenus, IdsFollowTheOrderAddedAndPressesGiveThem) {
    Start("press Beta\npress Gamma\npress Alpha\n");
    ThreeButtons();
    EXPECT_EQ(FindButton(&gMenu, 2)->caption, std::string("Alpha"));
    EXPECT_EQ(FindButton(&gMenu, 3)->caption, std::string("Beta"));
    EXPECT_EQ(FindButton(&gMenu, 4)->caption, std::string("Gamma"));
    // After an empty title the first button stands right beside its bevel.
    EXPECT_EQ(FindButton(&gMenu, 2)->x0, gMenu.firstButton->x1);
    EXPECT_EQ(FindButton(&gMenu, 2)->y0, gMenu.firstButton->y0);
    EXPECT_EQ(PollUntilChosen(), 3);
    EXPECT_EQ(PollUntilChosen(), 4);
    EXPECT_EQ(PollUntilChosen(), 2);
    // A numbered button sets the counter that the next flowing one follows.
    AddNumberedButton(10, &gMenu, "Ten");
    AddTextButton(&gMenu, "Eleven");
    EXPECT_EQ(FindButton(&gMenu, 11)->caption, std::string("Eleven"));
    // Each button was offered to the log in screen coordinates.
    const std::string log = Log();
    const MenuButton* b = FindButton(&gMenu, 3);
    EXPECT_NE(log.find("button 3 " + std::to_string(b->x0) + " " + std::to_string(b->y0) + " " +
                       std::to_string(b->x1) + " " + std::to_string(b->y1) + " - Beta"),
              std::string::npos)
        << log;
}

TEST_F(ButtonMenus, FlowingButtonsSitSideBySideOrBelowAfterALineBreak) {
    Start("");
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 20, 40, -1, "TITLE\n");
    AddTextButton(&gMenu, "One");
    AddTextButton(&gMenu, "Two\n");
    AddTextButton(&gMenu, "Three");
    const MenuButton* title = gMenu.firstButton;
    const MenuButton* one = FindButton(&gMenu, 2);
    const MenuButton* two = FindButton(&gMenu, 3);
    const MenuButton* three = FindButton(&gMenu, 4);
    EXPECT_EQ(title->state, kButtonLabel);
    EXPECT_EQ(one->y0, title->y1);
    EXPECT_EQ(one->x0, gLeftMargin);
    EXPECT_EQ(two->x0, one->x1);
    EXPECT_EQ(two->y0, one->y0);
    EXPECT_EQ(three->y0, two->y1);
}

TEST_F(ButtonMenus, AClickWinsOverAKeyThatWaitsForTheNextPoll) {
    Start("");
    ThreeButtons();
    FindButton(&gMenu, 4)->hotkey = 'g';
    const std::string script = At("click", 2) + "key g\n";
    TearDown();
    Start(script);
    ThreeButtons();
    FindButton(&gMenu, 4)->hotkey = 'g';
    Pump(2); // the click and the key arrive between two polls
    EXPECT_EQ(PollMenuInput(1), 2);
    EXPECT_EQ(gLastKey, 'g');
    EXPECT_EQ(PollMenuInput(1), 4);
    EXPECT_EQ(gLastKey, 0);
}

TEST_F(ButtonMenus, KeysHotkeysArrowsAndEscape) {
    struct Case {
        const char* script;
        int16_t id;
        int16_t keyLeft; // gLastKey after the poll
    } cases[] = {
        {"key s\n", 2, 0}, // "S" was added before "s": the first wins
        {"key S\n", 2, 0}, // folded to lower case, matched either way
        {"key g\n", 4, 0},
        {"key Q\n", -1, 'q'},          // no button takes it: left for the screen
        {"key Right\nkey g\n", -1, 0}, // an arrow drops the pending key
        {"key Esc\n", 9999, 0},
    };
    for (const Case& c : cases) {
        Start(c.script);
        ThreeButtons();
        FindButton(&gMenu, 2)->hotkey = 'S';
        FindButton(&gMenu, 3)->hotkey = 's';
        FindButton(&gMenu, 4)->hotkey = 'g';
        Pump(2);
        EXPECT_EQ(PollMenuInput(1), c.id) << c.script;
        EXPECT_EQ(gLastKey, c.keyLeft) << c.script;
        TearDown();
    }
}

// On a screen without a map nothing uses up the arrow presses: only a press
// since the last poll drops a key, so keys work again after it.
TEST_F(ButtonMenus, AnArrowDropsOnlyTheKeysOfItsOwnPoll) {
    Start("key Left\nkey Down\nkey g\nkey Esc\n");
    ThreeButtons();
    FindButton(&gMenu, 4)->hotkey = 'g';
    Pump(2);
    EXPECT_EQ(PollMenuInput(1), -1);
    EXPECT_GT(gArrowPresses[kArrowLeft], 0); // left for a map to scroll by
    EXPECT_EQ(PollUntilChosen(), 4);
    EXPECT_EQ(PollUntilChosen(), 9999);
}

TEST_F(ButtonMenus, EscapeOnAScreenWithoutButtonsGives9999) {
    Start("key Esc\n");
    ClearActiveMenus();
    Pump();
    EXPECT_EQ(PollMenuInput(1), 9999);
}

TEST_F(ButtonMenus, HoverHighlightsOneButtonAtATime) {
    Start("");
    ThreeButtons();
    const std::string script = At("move", 2) + At("move", 3) + "move 630 470\n";
    TearDown();
    Start(script);
    ThreeButtons();
    Pump();
    EXPECT_EQ(PollMenuInput(1), -1);
    EXPECT_EQ(gHoverButtonId, 2);
    EXPECT_EQ(FindButton(&gMenu, 2)->state, kButtonHovered);
    Pump();
    PollMenuInput(0);
    EXPECT_EQ(gHoverButtonId, 3);
    EXPECT_EQ(FindButton(&gMenu, 2)->state, kButtonNormal);
    EXPECT_EQ(FindButton(&gMenu, 3)->state, kButtonHovered);
    Pump();
    PollMenuInput(0);
    EXPECT_EQ(gHoverButtonId, -1);
    EXPECT_EQ(FindButton(&gMenu, 3)->state, kButtonNormal);
}

TEST_F(ButtonMenus, ASelectedButtonLosesItsMarkWhenClicked) {
    Start("");
    ThreeButtons();
    const std::string script = At("click", 3);
    TearDown();
    Start(script);
    ThreeButtons();
    SetButtonStyle(&gMenu, 3, kButtonSelected);
    static int presses;
    presses = 0;
    zrtest::InterfaceClicks clicks([] { ++presses; });
    EXPECT_EQ(PollUntilChosen(), 3);
    EXPECT_EQ(FindButton(&gMenu, 3)->state & kButtonSelected, 0);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonMenus, SlotsRunOutAfterTwentyMenusAndClosingNeedsAnActiveMenu) {
    Start("");
    ButtonMenu menus[21];
    for (ButtonMenu& m : menus)
        CreateButtonMenu(&m, 0, 0, -1, "");
    EXPECT_EQ(menus[19].slot, 19);
    EXPECT_EQ(menus[20].slot, -1);
    AddTextButton(&menus[20], "Lost");
    EXPECT_EQ(menus[20].firstButton, nullptr);
    EXPECT_EQ(AddShapeButton(&menus[20], 5, 0, 0, sheet_, 0, "x"), 0);
    EXPECT_EQ(AddShapeButton(&menus[0], 5, 0, 0, nullptr, 0, "x"), 0);
    // Closing a menu that was never shown keeps its buttons and its slot.
    CloseButtonMenu(&menus[0]);
    EXPECT_EQ(menus[0].slot, 0);
    ActivateMenu(&menus[0]);
    CloseButtonMenu(&menus[0]);
    EXPECT_EQ(menus[0].slot, -1);
    EXPECT_EQ(gMenuSlots[0].inUse, 0);
    EXPECT_FALSE(IsMenuActive(&menus[0]));
}

TEST_F(ButtonMenus, CaptionsAreCutTo79Characters) {
    Start("");
    ThreeButtons();
    const std::string longText(200, 'x');
    AddTextButton(&gMenu, "%s", longText.c_str());
    EXPECT_EQ(std::strlen(FindButton(&gMenu, 5)->caption), 79u);
    // A fixed-pitch caption is as wide as the characters kept, not as typed.
    const MenuButton* cut = FindButton(&gMenu, 5);
    EXPECT_EQ(cut->x1 - cut->x0, 79 * GfxCharWidth(cut->font, 'W') + 6);
    EXPECT_EQ(AddShapeButton(&gMenu, 6, 0, 0, sheet_, 0, "%s", longText.c_str()), 1);
    EXPECT_EQ(std::strlen(FindButton(&gMenu, 6)->caption), 79u);
}

// The test screen: text buttons and shape buttons in a menu, a script that
// rests the pointer on one, takes a shot and clicks another. The screen
// ends with the clicked button's id, and the shot matches the golden
// picture (ZR_UPDATE_GOLDEN=1 rewrites it).
namespace {

int16_t TestScreen(void* sheet) {
    GfxFill(gScreenPane, 0);
    gCurrentPane = 5;
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 40, 40, -1, "TEST SCREEN\n");
    AddTextButton(&gMenu, "First");
    AddTextButton(&gMenu, "Second");
    AddTextButton(&gMenu, "Third\n");
    AddTextButton(&gMenu, "Fourth");
    SetButtonStyle(&gMenu, 3, kButtonSelected);
    RedrawButton(&gMenu, 3, 0);
    AddShapeButton(&gMenu, 20, 40, 200, sheet, 0, "Shape A");
    AddShapeButton(&gMenu, 21, 200, 200, sheet, 0, "Shape B");
    AddShapeButtonKey(&gMenu, 22, 360, 200, sheet, 0, 'q', "Quit");
    SetButtonHelp(2, "The first button");
    SetButtonHelp(21, "A shape button [B]");
    int16_t id = -1;
    while (id == -1 || id == 2) {
        SalServeQueue();
        zr::Backend().SleepMs(5);
        id = PollMenuInput(1);
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        if (!SalIsStarted()) break;
    }
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    return id;
}

} // namespace

TEST_F(ButtonMenus, TestScreenEndsWithTheClickedIdAndShowsBevelsAndHover) {
    const auto shot = dir_.path() / "menu.png";
    Start("move 260 210\nwait 10\nshot " + shot.string() + "\npress Second\n");
    EXPECT_EQ(TestScreen(sheet_), 3);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/platform/tests/golden/button_menu.png");
    // The status line showed the hovered shape button's help.
    EXPECT_NE(Log().find(" A shape button [B]"), std::string::npos);
}

// Waits keep the menus alive: the hovered button is highlighted while the
// game waits.
TEST_F(ButtonMenus, WaitsKeepTheHighlight) {
    Start("");
    ThreeButtons();
    const std::string script = At("move", 3);
    TearDown();
    Start(script);
    ThreeButtons();
    WaitMs(50);
    EXPECT_EQ(gHoverButtonId, 3);
    EXPECT_EQ(FindButton(&gMenu, 3)->state, kButtonHovered);
}

// A box over the screen's buttons takes the click that closes it: the
// button under the pointer is not pressed after the box has gone, whichever
// wait held the box (a wait for a key or click, one that a click cuts
// short, or a timed one whose box forgets the clicks as it closes).
TEST_F(ButtonMenus, TheClickThatClosesABoxPressesNoButtonUnderIt) {
    Start("");
    ThreeButtons();
    const std::string script = At("click", 4) + "key x\n";
    TearDown();
    const struct {
        const char* wait;
        void (*hold)();
    } boxes[] = {
        {"WaitForKeyOrClick", [] { WaitForKeyOrClick(); }},
        {"WaitForInput", [] { WaitForInput(5000); }},
        {"WaitMs",
         [] {
             WaitMs(3000);
             ForgetClicks();
         }},
    };
    for (const auto& box : boxes) {
        Start(script);
        ThreeButtons();
        box.hold();
        EXPECT_EQ(gFreshClick.armed, 0) << box.wait;
        EXPECT_EQ(gLeftClick, 0) << box.wait;
        // The screen's next poll finds no press; the key typed afterwards
        // is still the screen's.
        int16_t id = -1;
        for (int pass = 0; pass < 50 && id == -1 && gLastKey == 0; ++pass) {
            SalServeQueue();
            id = PollMenuInput(1);
            PresentBackBuffer();
        }
        EXPECT_EQ(id, -1) << box.wait;
        EXPECT_EQ(gLastKey, 'x') << box.wait;
        TearDown();
    }
}

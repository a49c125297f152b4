#include "platform/toolkit/statusline.h"
#include "platform/toolkit/tests/screenfixture.h"

namespace {

using StatusLine = zrtest::ScreenFixture;

} // namespace

TEST_F(StatusLine, HelpIsReplacedInPlaceAndCutTo99Characters) {
    Start("");
    EXPECT_EQ(SetButtonHelp(5, "Zoom the Map [%c]", '+'), 1);
    EXPECT_EQ(SetButtonHelp(7, "Other"), 2);
    EXPECT_EQ(SetButtonHelp(5, "%s", std::string(150, 'h').c_str()), 2);
    EXPECT_EQ(gButtonHelp[0].id, 5);
    EXPECT_EQ(std::string(gButtonHelp[0].text), std::string(99, 'h'));
    EXPECT_EQ(gButtonHelp[1].id, 7);
    ClearButtonHelp();
    EXPECT_EQ(FindButtonHelp(5), nullptr);
    // Every entry taken: a new id's text is dropped.
    for (int16_t id = 1; id <= kButtonHelpEntries; ++id)
        SetButtonHelp(id, "x");
    EXPECT_EQ(SetButtonHelp(1000, "dropped"), kButtonHelpEntries);
    EXPECT_EQ(FindButtonHelp(1000), nullptr);
}

TEST_F(StatusLine, TheTwentyFirstTemporaryPaneIsRefused) {
    Start("");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(OpenTempPane(10, 10, 50, 50), kFirstTempPane + i);
    EXPECT_EQ(OpenTempPane(10, 10, 50, 50), -1);
    CloseTempPane(12);
    EXPECT_EQ(OpenTempPane(0, 0, 5, 5), 12);
    EXPECT_EQ(gPaneRect[12].x1, 5);
    CloseTempPane(5); // not a temporary pane: ignored
    EXPECT_NE(gPaneTable[5], nullptr);
}

TEST_F(StatusLine, TheHoveredButtonsHelpIsShownOnceAndClearedWhenLeft) {
    Start("move 30 60\nmove 31 60\nmove 600 400\n");
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 20, 50, -1, "");
    AddTextButtonAt(2, 20, 50, &gMenu, "Help me");
    SetButtonHelp(2, "Shows help");
    int shown = 0;
    auto pass = [&] {
        SalServeQueue();
        PollMenuInput(1);
        const std::string before = Log();
        UpdateStatusLine(0, 0);
        if (Log().size() != before.size()) ++shown;
        PresentBackBuffer();
    };
    pass();
    EXPECT_EQ(gShownHelpId, 2);
    EXPECT_EQ(shown, 1);
    pass(); // moved within the button: nothing is drawn again
    pass();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gShownHelpId, -1); // left the button: the line is cleared
    EXPECT_NE(Log().find("text 4 4 "), std::string::npos);
}

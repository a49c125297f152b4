#include "platform/toolkit/pictures.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/tests/screenfixture.h"

namespace {

class StatusLine : public zrtest::ScreenFixture {
  protected:
    // Starts the screen with a menu of one button at (20, 50) with help.
    void StartWithHelpButton(const std::string& script) {
        Start(script);
        ShowSoleMenu(&gMenu);
        CreateButtonMenu(&gMenu, 20, 50, -1, "");
        AddTextButtonAt(2, 20, 50, &gMenu, "Help me");
        SetButtonHelp(2, "Shows help");
    }
};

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
    StartWithHelpButton("move 30 60\nmove 31 60\nmove 600 400\n");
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

// A button shown disabled (the planner's mission buttons of a unit that
// cannot take that mission) is not highlighted, but the pointer on it shows
// its help as on any other button; a label without help, or with an id of
// its own, shows none.
TEST_F(StatusLine, AButtonShownDisabledStillShowsItsHelp) {
    const struct {
        int16_t id;
        const char* help;
        bool shown;
    } cases[] = {
        {2, "Bombard the target hex", true}, {2, nullptr, false}, {-5, "A heading", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        StartWithHelpButton("move 30 60\n");
        ClearButtonHelp();
        if (c.help) SetButtonHelp(c.id, "%s", c.help);
        if (c.id != 2) AddTextButtonAt(c.id, 20, 50, &gMenu, "Heading");
        SetButtonStyle(&gMenu, 2, kButtonLabel);
        SalServeQueue();
        PollMenuInput(1);
        const std::string before = Log();
        UpdateStatusLine(0, 0);
        // The line is drawn anew with the help of that id.
        const bool shown = gShownHelpId == c.id && Log().size() > before.size();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(gShownHelpId, c.shown ? c.id : -1);
        EXPECT_EQ(FindButton(&gMenu, 2)->state, kButtonLabel) << "never highlighted";
        TearDown();
    }
}

// A note stands on the line through a still pointer and a pointer moving off
// the buttons; the pointer moving onto a button gives the line to its help,
// and a screen that draws its buttons anew drops the note.
TEST_F(StatusLine, ANoteStandsUntilThePointerComesToAButton) {
    StartWithHelpButton("move 300 300\nmove 400 300\nmove 30 60\n");
    auto pass = [&] {
        SalServeQueue();
        PollMenuInput(1);
        UpdateStatusLine(0, 0);
        PresentBackBuffer();
    };
    ShowStatusNote(0, "Made %d maps", 3);
    EXPECT_NE(Log().find("Made 3 maps"), std::string::npos);
    UpdateStatusLine(0, 0); // the pointer rests
    pass();                 // moves to 400 300, off the buttons
    EXPECT_TRUE(StatusNoteShown());
    const std::string beforeButton = Log();
    pass(); // onto the button
    EXPECT_FALSE(StatusNoteShown());
    EXPECT_EQ(gShownHelpId, 2);
    EXPECT_NE(Log().find("Shows help", beforeButton.size()), std::string::npos);
    ShowStatusNote(0, "Again");
    ClearButtonHelp();
    EXPECT_FALSE(StatusNoteShown());
}

// The hover preview's photograph stands at its place on the page wherever
// the window shows the page: in a 1024 x 768 layout the page's corner is at
// (192, 144).
TEST_F(StatusLine, ThePreviewPhotographFollowsThePage) {
    Start("");
    const int32_t width = gScreenWidth, height = gScreenHeight;
    gScreenWidth = 1024;
    gScreenHeight = 768;
    gPreviewPhotoX = 10;
    gPreviewPhotoY = 20;
    ShowPreviewPhoto(1);
    gScreenWidth = width;
    gScreenHeight = height;
    const PaneRect r = gPaneRect[kPicturePane];
    EXPECT_EQ(r.x0, 202);
    EXPECT_EQ(r.y0, 164);
    EXPECT_EQ(r.x1, 362);
    EXPECT_EQ(r.y1, 244);
}

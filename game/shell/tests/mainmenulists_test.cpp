#include "shell/screens/mainmenulists.h"

#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"
#include "platform/tests/messageboxrecorder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Presses a button as the menu does: its action, the selection rules, and
// the redraw that follows.
void Press(MainMenuLists& m, int id) {
    m.Apply(id);
    m.HandleSelection(id);
    m.BeginRedraw();
}

bool Shows(const MainMenuLists& m, int id, const char* caption = nullptr) {
    for (const MenuButtonSpec& b : m.Buttons())
        if (b.id == id && (!caption || std::string(b.caption) == caption)) return true;
    return false;
}

} // namespace

TEST(MainMenuLists, TheSelectorCyclesSavedGamesPbemGamesTournaments) {
    MainMenuLists m;
    m.BeginRedraw();
    EXPECT_EQ(m.listKind, kListScenarios);
    EXPECT_TRUE(Shows(m, 200, "SAVED GAMES"));
    EXPECT_FALSE(Shows(m, 997) || Shows(m, 995));

    struct Step {
        int press, listKind, selectorId, deleteId;
        const char* selectorCaption;
    } steps[] = {
        {200, kListSavedGames, 8, 997, "PBEM GAMES"}, {8, kListPbemGames, 9, 995, "TOURNAMENTS"},
        {9, kListTournaments, 200, 0, "SAVED GAMES"}, {200, kListSavedGames, 8, 997, "PBEM GAMES"},
        {201, kListScenarios, 200, 0, "SAVED GAMES"},
    };
    for (const Step& s : steps) {
        Press(m, s.press);
        EXPECT_EQ(m.listKind, s.listKind) << s.press;
        EXPECT_TRUE(Shows(m, s.selectorId, s.selectorCaption)) << s.press;
        EXPECT_EQ(Shows(m, 997), s.deleteId == 997) << s.press;
        EXPECT_EQ(Shows(m, 995), s.deleteId == 995) << s.press;
        EXPECT_TRUE(Shows(m, 999, "EXIT"));
    }
}

// The selector's help names the list a click on it shows, not the one after.
TEST(MainMenuLists, TheSelectorsHelpNamesTheListItShows) {
    const std::map<int, std::string> names = {{kListSavedGames, "saved games"},
                                              {kListPbemGames, "PBEM games"},
                                              {kListTournaments, "tournament scenarios"}};
    MainMenuLists m;
    m.BeginRedraw();
    for (int click = 0; click < 4; ++click) {
        const MenuButtonSpec selector = m.Buttons().front();
        Press(m, selector.id);
        EXPECT_EQ(std::string(selector.help), "Switch to " + names.at(m.listKind))
            << selector.caption;
    }
}

TEST(MainMenuLists, CampaignsReplaceExitByCancelWhichReturnsToScenarios) {
    MainMenuLists m;
    Press(m, 200);
    Press(m, 202);
    EXPECT_TRUE(m.campaignMode);
    EXPECT_EQ(m.listKind, kListCampaigns);
    EXPECT_EQ(m.selector, 0);
    EXPECT_FALSE(Shows(m, 999));
    EXPECT_TRUE(Shows(m, 205, "CANCEL"));
    EXPECT_TRUE(Shows(m, 101, "START"));
    Press(m, 205);
    EXPECT_FALSE(m.campaignMode);
    EXPECT_EQ(m.listKind, kListScenarios);
    EXPECT_TRUE(Shows(m, 999, "EXIT"));
}

TEST(MainMenuLists, SelectionPagesAndSlots) {
    MainMenuLists m;
    EXPECT_EQ(m.SelectedSlot(), -1);     // START with nothing selected does nothing
    EXPECT_TRUE(m.HandleSelection(503)); // a scenario entry redraws for its briefing
    EXPECT_EQ(m.SelectedSlot(), 3);
    EXPECT_FALSE(m.HandleSelection(-1));
    EXPECT_EQ(m.selection, 503);
    m.descriptionOffset = 700;
    EXPECT_TRUE(m.HandleSelection(701)); // MORE keeps the selection
    EXPECT_EQ(m.selection, 503);
    Press(m, kMenuNextPageId);
    EXPECT_EQ(m.page, 25);
    EXPECT_EQ(m.selection, -1);
    m.HandleSelection(510);
    EXPECT_EQ(m.SelectedSlot(), 35);
    Press(m, kMenuPreviousPageId);
    Press(m, kMenuPreviousPageId); // no page before the first
    EXPECT_EQ(m.page, 0);
    // The PBEM list ends at slot 249.
    Press(m, 200);
    Press(m, 8);
    for (int i = 0; i < 20; ++i)
        Press(m, kMenuNextPageId);
    EXPECT_EQ(m.page, 225);
    // A tournament entry does not redraw the menu; a saved game entry
    // redraws it for its description.
    Press(m, 9);
    EXPECT_FALSE(m.HandleSelection(503));
    Press(m, 200);
    EXPECT_TRUE(m.HandleSelection(504));
}

TEST(DeleteGameFiles, RemovesBothFilesOfTheSlotOnly) {
    zrtest::TempDir dir;
    SetGameFolder(dir.path());
    auto save = [&](const std::string& name) { return dir.Write(name, "x"); };
    auto dat3 = save("saved games/ZrSv003.dat");
    auto cmt3 = save("saved games/ZrSv003.cmt");
    auto dat0 = save("saved games/ZrSv000.dat");
    auto pbem = save("PBEM Games/ZrEml003.dat");
    EXPECT_FALSE(DeleteGameFiles(0, 1));
    EXPECT_FALSE(DeleteGameFiles(3, 3));
    EXPECT_TRUE(std::filesystem::exists(dat0));
    EXPECT_TRUE(DeleteGameFiles(3, 1));
    EXPECT_FALSE(std::filesystem::exists(dat3));
    EXPECT_FALSE(std::filesystem::exists(cmt3));
    EXPECT_TRUE(std::filesystem::exists(pbem));
    EXPECT_TRUE(DeleteGameFiles(3, 2));
    EXPECT_FALSE(std::filesystem::exists(pbem));
    EXPECT_FALSE(DeleteGameFiles(3, 2));
}

// A file that cannot be deleted (a folder with a file in it stands under its
// name) is named in one message box and stays; when it is the game file, the
// slot's title stays with it.
TEST(DeleteGameFiles, AFileThatCannotBeDeletedIsNamedAndKept) {
    struct Case {
        const char* what;
        const char* folder; // made under this name instead of a file
        bool removed;       // the result
        const char* kept;   // the file that stays besides the folder
        const char* message;
    };
    const Case cases[] = {
        {"game file", "saved games/ZrSv003.dat", false, "saved games/ZrSv003.cmt",
         "File Error: Could not delete saved games/ZrSv003.dat"},
        {"comment file", "saved games/ZrSv003.cmt", true, nullptr,
         "File Error: Could not delete saved games/ZrSv003.cmt"},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        SetGameFolder(dir.path());
        dir.Write("saved games/ZrSv003.dat", "x");
        dir.Write("saved games/ZrSv003.cmt", "title");
        std::filesystem::remove(dir.path() / c.folder);
        dir.Write(std::string(c.folder) + "/inside", "kept");
        MessageBoxRecorder boxes;
        EXPECT_EQ(DeleteGameFiles(3, 1), c.removed) << c.what;
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / c.folder / "inside")) << c.what;
        if (c.kept) {
            EXPECT_TRUE(std::filesystem::exists(dir.path() / c.kept)) << c.what;
        }
    }
    SetGameFolder(".");
}

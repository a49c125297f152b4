// The scenario editor's list of scenarios and the tournament save on the
// scripted back end: the briefing of the chosen row with MORE and
// BEGINNING, LOAD of a good and of an empty slot, the pages, and the
// tournament file written only once player 2's initial password is set.
#include "data/screens/scenariolist.h"

#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "shell/tests/shelltestsupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kLongBriefingSlot = 12;

class ScenarioList : public ShellGame {
  protected:
    void Begin(const std::string& script) {
        if (started_) TearDown();
        Start(script);
        started_ = true;
        // A briefing of 40 forced lines: two pages of the box.
        std::ofstream briefing(dir_.path() / "scenarios" / "zrscn012.txt", std::ios::binary);
        for (int i = 1; i <= 40; ++i)
            briefing << "Briefing line " << i << "*";
        briefing.close();
        std::memset(gScenarioComment, 0, sizeof gScenarioComment);
        std::strcpy(gScenarioComment, "Long briefing");
        WriteScenarioComment(kLongBriefingSlot);
        PollMenuInput(1);
    }
    int RunList(const std::string& script, int* slot) {
        Begin(script);
        return ScenarioListScreen(slot);
    }
    void TearDown() override {
        if (started_) ShellGame::TearDown();
        started_ = false;
    }
    bool started_ = false;
};

} // namespace

// MORE shows while text remains, BEGINNING once a later page reached the
// end; BEGINNING goes back to the first page.
TEST_F(ScenarioList, TheBriefingPagesWithMoreAndBeginning) {
    int slot = 5;
    const int result = RunList("press #512\npress MORE\npress BEGINNING\npress EXIT\n", &slot);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(slot, -1);
    const std::string chosen = LogAfter("press #512");
    std::string more = LogAfter("press MORE");
    more = more.substr(0, more.find("input press BEGINNING"));
    const std::string beginning = LogAfter("press BEGINNING");
    EXPECT_NE(chosen.find("Briefing line 1\n"), std::string::npos);
    EXPECT_NE(chosen.find("help 701 Show more text"), std::string::npos);
    EXPECT_EQ(chosen.substr(0, chosen.find("input press MORE")).find("help 700 "),
              std::string::npos);
    EXPECT_NE(more.find("Briefing line 40\n"), std::string::npos);
    EXPECT_EQ(more.find("Briefing line 1\n"), std::string::npos);
    EXPECT_NE(more.find("help 700 Show text from the start"), std::string::npos);
    EXPECT_NE(beginning.find("Briefing line 1\n"), std::string::npos);
    EXPECT_NE(beginning.find("help 701 Show more text"), std::string::npos);
}

// LOAD reads the chosen scenario; an empty slot is said so and the list
// stays; NEXT turns the page and drops the choice.
TEST_F(ScenarioList, LoadReadsTheChosenScenario) {
    struct Case {
        const char* script;
        int result, slot;
        bool refused;
    } cases[] = {
        {"press #501\npress LOAD\n", 1, 1, false},
        {"press #520\npress LOAD\nkey Space\npress EXIT\n", 0, -1, true},
        {"press #501\npress NEXT\npress LOAD\npress EXIT\n", 0, -1, false},
        {"press LOAD\npress EXIT\n", 0, -1, false},
    };
    for (const Case& c : cases) {
        int slot = 77;
        EXPECT_EQ(RunList(c.script, &slot), c.result) << c.script;
        EXPECT_EQ(slot, c.slot) << c.script;
        EXPECT_EQ(Log().find("Save game failed to load !!!") != std::string::npos, c.refused)
            << c.script;
    }
    RunList("press NEXT\npress PREVIOUS\npress EXIT\n", nullptr);
    EXPECT_NE(LogAfter("press NEXT").find("025"), std::string::npos);
    EXPECT_NE(LogAfter("press NEXT").find("help 100 Show previous part of list"),
              std::string::npos);
    EXPECT_NE(Log().find("SCENARIO LIST"), std::string::npos);
}

// The tournament scenario is written only after player 2's initial
// password is confirmed; giving the password up writes nothing.
TEST_F(ScenarioList, ATournamentIsSavedOnlyWithPlayer2sInitialPassword) {
    struct Case {
        const char* row;
        int slot;
        const char* password;
        bool written;
    } cases[] = {
        {"#2", 0, "press Password\nkey a\nkey b\nkey c\nkey Enter\npress Continue\n", true},
        {"#3", 1, "key Esc\nkey y\npress EXIT\n", false},
    };
    for (const Case& c : cases) {
        Begin(std::string("press ") + c.row + "\nkey T\nkey 1\nkey Enter\n" + c.password);
        // The slots start empty (the installation holds tournaments).
        std::filesystem::remove_all(dir_.path() / "Tournaments");
        std::filesystem::create_directories(dir_.path() / "Tournaments");
        gEmail = EmailBlock{};
        TournamentSaveScreen();
        char file[32];
        std::snprintf(file, sizeof file, "ZrTScn%3.3d.dat", c.slot);
        EXPECT_EQ(std::filesystem::exists(dir_.path() / "Tournaments" / file), c.written)
            << c.password;
        EXPECT_EQ(Log().find("Tourney Saved OK!") != std::string::npos, c.written);
        ReadTournamentComment(c.slot);
        // The title typed, not the empty slot's placeholder before it.
        EXPECT_STREQ(gTournamentComment, c.written ? "T1" : "Tournament-1 (empty)");
    }
}

// A saved game and a saved map answer as the tournament does, over their
// list before it closes; a save given up with Esc says nothing of the kind.
TEST_F(ScenarioList, ASavedGameOrMapSaysItWasSaved) {
    struct Case {
        const char* name;
        void (*screen)();
        const char* keys;
        const char* answer;
        bool said;
    } cases[] = {
        {"game", [] { SaveGameScreen(0); }, "key G\nkey Enter\n", "Game Saved OK!", true},
        {"game given up", [] { SaveGameScreen(0); }, "key Esc\npress EXIT\n", "Game Saved OK!",
         false},
        {"map", [] { SaveMapScreen(); }, "key M\nkey Enter\n", "Map Saved OK!", true},
        {"map given up", [] { SaveMapScreen(); }, "key Esc\npress EXIT\n", "Map Saved OK!", false},
    };
    for (const Case& c : cases) {
        const std::filesystem::path shot = dir_.path() / "saved.png";
        Begin(std::string("press #3\n") + c.keys + (c.said ? "shot " + shot.string() + "\n" : ""));
        c.screen();
        EXPECT_EQ(Log().find(c.answer) != std::string::npos, c.said) << c.name;
        if (c.said) {
            EXPECT_TRUE(zr::ReadPng(shot).has_value()) << c.name;
        }
    }
}

// The list on its backdrop with the first starter scenario chosen and its
// briefing in the box (ZR_UPDATE_GOLDEN=1 rewrites the picture).
TEST_F(ScenarioList, TheListMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "scenario_list.png";
    RunList("press #501\nshot " + shot.string() + "\npress EXIT\n", nullptr);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/data/tests/golden/scenario_list.png");
}

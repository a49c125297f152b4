// The scenario editor on the scripted back end: what a fresh editor holds
// after a battle, the terrain, visibility and map-side buttons, what DEPLOY,
// AUTO and RANDOM say on the top line, the question before saving
// a side without units, the location name, loading a scenario from the list
// and the backup written on EXIT.
#include "shell/screens/scenarioeditor.h"

#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "shell/tests/shelltestsupport.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kDecoration = kDecorationBase + 79;

class ScenarioEditor : public ShellGame {
  protected:
    // The state a finished battle leaves: units of both sides, a wooded
    // hex with a decoration on it, a long game, poor visibility, an assault.
    void LeaveABattleBehind() {
        for (int u = 0; u < 4; ++u) {
            gUnit[u].inUse = 1;
            gUnit[u].side = uint8_t(u % 2);
        }
        gUnitCount = 4;
        gMaxX = 40;
        gMaxY = 40;
        MutableHex(5, 5).flags |= kHexTrees | kHexStoneBuilding;
        PlaceObject(kDecoration, 5, 5);
        gScenario.season = 2;
        gScenario.gameLength = 12;
        gScenario.visibility = 20;
        gScenario.mission[0] = 0;
        gScenario.mission[1] = 3;
        gScenario.turn = 7;
        gScenario.phase = 4;
        std::strcpy(gScenario.locationName, "Old battlefield");
    }
    // The editor opened from the main menu, then the script.
    void Run(const std::string& script) {
        if (started_) TearDown();
        Start(script);
        started_ = true;
        gPref[kPrefMapHeight] = 60;
        gPref[kPrefMapWidth] = 50;
        LeaveABattleBehind();
        gEditorMode = 1;
        // The main menu polled before EDITOR: the script paces itself on it.
        PollMenuInput(1);
        ScenarioEditorScreen();
        gEditorMode = 0;
    }
    void TearDown() override {
        if (started_) ShellGame::TearDown();
        started_ = false;
    }
    bool Shows(const std::string& line) const { return Log().find(line) != std::string::npos; }
    bool started_ = false;
};

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

} // namespace

TEST_F(ScenarioEditor, AFreshEditorForgetsTheBattleBeforeIt) {
    Run("press EXIT\n");
    EXPECT_TRUE(Shows("button 1601 ")) << "the terrain button reads Summer";
    EXPECT_TRUE(Shows(" Summer\n"));
    EXPECT_TRUE(Shows("help 1900 visibility is 70, press to increase"));
    EXPECT_TRUE(Shows("MEETING ENGAGEMENT"));
    EXPECT_TRUE(Shows("help 1903 Exchange player map sides for the scenario"));
    EXPECT_TRUE(Shows("help 1902 Scenario Map Sides are UNLOCKED - press to LOCK map sides"));
    EXPECT_TRUE(Shows("help 1601 Use Summer Terrain for map Builds-- Press once for Desert"));
    EXPECT_EQ(+gScenario.season, 1);
    EXPECT_EQ(+gScenario.gameLength, 27);
    EXPECT_EQ(+gScenario.visibility, 70);
    EXPECT_EQ(+gScenario.mission[0], 1);
    EXPECT_EQ(+gScenario.mission[1], 1);
    EXPECT_EQ(CountUnits(0), 0);
    EXPECT_EQ(CountUnits(1), 0);
    EXPECT_EQ(HexAt(5, 5).flags & (kHexTrees | kHexStoneBuilding), 0u) << "the map is cleared";
    EXPECT_EQ(gLoc[kDecoration].x, -1);
    EXPECT_EQ(gScenario.locationName[0], '\0');
}

// From summer the terrain button gives desert, winter and summer again,
// each shown on the button.
TEST_F(ScenarioEditor, TheTerrainButtonCyclesTheSeasons) {
    struct Case {
        const char* presses;
        int season;
        const char* shown;
    } cases[] = {
        {"press #1601\n", 0,
         "help 1600 Use Desert Terrain for map Builds-- Press once for "
         "Winter, Press twice for Summer\n"},
        {"press #1601\npress #1600\n", 2, "help 1602 Use Winter Terrain"},
        {"press #1601\npress #1600\npress #1602\n", 1, "help 1601 Use Summer Terrain"},
    };
    for (const Case& c : cases) {
        Run(std::string(c.presses) + "press EXIT\n");
        EXPECT_EQ(+gScenario.season, c.season) << c.presses;
        EXPECT_NE(LogAfter("press #16").find(c.shown), std::string::npos) << c.presses;
    }
}

TEST_F(ScenarioEditor, VisibilityStaysWithin1And90) {
    Run(Repeat("press #1900\n", 25) + "press EXIT\n");
    EXPECT_EQ(+gScenario.visibility, 90);
    EXPECT_FALSE(Shows("visibility is 91"));
    Run(Repeat("press #1901\n", 72) + "press EXIT\n");
    EXPECT_EQ(+gScenario.visibility, 1);
    EXPECT_TRUE(Shows("help 1901 visibility is 1, press to decrease"));
}

// Swap exchanges the map edges and locks them; Locked frees them again.
TEST_F(ScenarioEditor, SwapExchangesTheMapSidesAndLocksThem) {
    Run("press Swap\npress EXIT\n");
    const std::string after = LogAfter("press Swap");
    // Each player's heading in two lines: the player, then the map side.
    auto heading = [&after](const std::string& player) {
        const std::size_t at = after.find(" " + player + "\n");
        if (at == std::string::npos) return std::string();
        const std::size_t next = after.find('\n', at + 1);
        const std::size_t end = after.find('\n', next + 1);
        return after.substr(next + 1, end - next - 1);
    };
    EXPECT_NE(heading("PLAYER 1").find(" (RIGHT)"), std::string::npos);
    EXPECT_NE(heading("PLAYER 2").find(" (LEFT)"), std::string::npos);
    EXPECT_NE(after.find("help 1902 Scenario Map Sides are LOCKED - press to allow exchange"),
              std::string::npos);
    EXPECT_NE(after.find("help 1906 Save this scenario as a Tournament Game Scenario"),
              std::string::npos);
    EXPECT_EQ(+gScenario.mapEdge[0], 1);
    EXPECT_EQ(+gScenario.mapEdge[1], 0);
    EXPECT_EQ(gSidesLocked, 0) << "leaving unlocks";
    Run("press Swap\npress Locked\npress EXIT\n");
    EXPECT_NE(LogAfter("press Locked").find("help 1903 Exchange player map sides"),
              std::string::npos);
}

// What a command says stands on the top line without a pause, so the click
// that follows acts: here Swap, which exchanges the map sides. Without troops
// DEPLOY and AUTO only say so; RANDOM says what map it made; AUTO on a side
// with units says, back on the editor, how many the computer deployed.
TEST_F(ScenarioEditor, WhatACommandSaysLetsTheNextClickAct) {
    struct Case {
        const char* script;
        const char* press; // the command that answers
        const char* said;
        bool deploys;
    } cases[] = {
        {"press #1302\n", "#1302", "Buy this player some troops before deploying him!", false},
        {"press #1303\n", "#1303", "Buy this player some troops before deploying him!", false},
        {"press #1300\n", "#1300", "Buy this player some troops before deploying him!", false},
        {"press #1301\n", "#1301", "Buy this player some troops before deploying him!", false},
        {"press #1400\n", "#1400", "Random map of 50 x 60 hexes made - objectives cleared", false},
        {"press #1200\npress DONE\npress #1300\nmove 300 200\nmove 301 201\npress #21\n", "#1300",
         "Computer deployed Player 1's ", true},
    };
    for (const Case& c : cases) {
        Run(std::string(c.script) + "move 300 200\nmove 301 201\npress Swap\npress EXIT\n");
        const std::string after = LogAfter(std::string("press ") + c.press);
        const auto said = after.find(c.said);
        const auto swap = after.find("press Swap");
        ASSERT_NE(said, std::string::npos) << c.script << after;
        EXPECT_LT(said, swap) << c.script;
        EXPECT_EQ(after.substr(said, swap - said).find("wait "), std::string::npos) << c.script;
        EXPECT_EQ(after.find("Quit the Deployment Menu") < said, c.deploys) << c.script;
        EXPECT_EQ(+gScenario.mapEdge[0], 1) << "Swap acted after " << c.script;
        if (!c.deploys) {
            EXPECT_EQ(CountUnits(-1), 0);
        }
    }
}

// Saving while a side a person plays has no units asks first: "n" keeps the
// editor, "y" goes on to the list. Player 2 is the computer's for a plain
// scenario; a tournament's two players are both people (its button shows
// once the map sides are locked).
TEST_F(ScenarioEditor, SavingASideWithoutUnitsAsksFirst) {
    struct Case {
        const char* script;
        const char* question;
        const char* list; // the list that opens after the answer, "" none
    } cases[] = {
        {"press #1501\nkey n\n", "Player 1 has no units! Save anyway (Y/N) ?", ""},
        {"press #1501\nkey y\npress EXIT\n", "Player 1 has no units! Save anyway (Y/N) ?",
         " SCENARIO SAVE LIST"},
        {"press Swap\npress #1906\nkey n\n", "Players 1 and 2 have no units! Save anyway (Y/N) ?",
         ""},
        {"press Swap\npress #1906\nkey y\npress EXIT\n",
         "Players 1 and 2 have no units! Save anyway (Y/N) ?", " TOURNAMENT SCENARIO SAVE LIST"},
    };
    for (const Case& c : cases) {
        Run(std::string(c.script) + "press EXIT\n");
        const std::string log = Log();
        const auto asked = log.find(c.question);
        ASSERT_NE(asked, std::string::npos) << c.script << log;
        const bool listed = log.find(" SAVE LIST", asked) != std::string::npos;
        EXPECT_EQ(listed, c.list[0] != '\0') << c.script;
        if (c.list[0]) {
            EXPECT_NE(log.find(c.list, asked), std::string::npos) << c.script;
        }
    }
}

// Esc at the name prompt keeps the name; Enter on an empty line empties it.
TEST_F(ScenarioEditor, TheLocationNameIsKeptOnEsc) {
    struct Case {
        const char* script;
        const char* name;
    } cases[] = {
        {"press NAME\nkey H\nkey i\nkey Enter\n", "Hi"},
        {"press NAME\nkey H\nkey i\nkey Enter\npress NAME\nkey x\nkey Esc\n", "Hi"},
        {"press NAME\nkey H\nkey i\nkey Enter\npress NAME\nkey Enter\n", ""},
    };
    for (const Case& c : cases) {
        Run(std::string(c.script) + "press EXIT\n");
        EXPECT_STREQ(gScenario.locationName, c.name) << c.script;
        EXPECT_NE(Log().find(std::string("help 199 Name battle location (= ") + c.name + ")"),
                  std::string::npos)
            << c.script;
    }
}

// EXIT backs the scenario up into slot 999 as a scenario ready for play and
// leaves the editor's marks behind.
TEST_F(ScenarioEditor, ExitBacksTheScenarioUpIntoSlot999) {
    Run("press Swap\npress EXIT\n");
    EXPECT_TRUE(Shows("Backing up Scenario to Auto-Save Slot no. 999"));
    EXPECT_EQ(gMaxY, 200);
    EXPECT_EQ(+gScenario.preparedScenario, 0);
    EXPECT_EQ(gSidesLocked, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "scenarios" / "zrscn999.dat"));
    ReadScenarioComment(999);
    EXPECT_STREQ(gScenarioComment, "AUTOSAVED SCENARIO");
    gScenario.phase = 0;
    gScenario.header472 = 9;
    GameFileLoadError why = GameFileLoadError::None;
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, 999, 0, nullptr, &why), 1)
        << GameFileLoadErrorText(why);
    EXPECT_EQ(+gScenario.phase, 3);
    EXPECT_EQ(+gScenario.turn, 0);
    EXPECT_EQ(+gScenario.header472, 0);
    EXPECT_EQ(+gScenario.preparedScenario, 1);
    EXPECT_EQ(+gScenario.gameLength, 27);
    EXPECT_EQ(+gScenario.mapEdge[0], 1) << "the swapped sides are saved";
}

// Load opens the scenario list; the scenario read shows its slot, location
// and title, and its sides are locked.
TEST_F(ScenarioEditor, LoadShowsTheScenarioRead) {
    Start("press Load\npress #507\npress LOAD\npress EXIT\n");
    started_ = true;
    // A scenario in slot 7 with its title, written before the editor opens.
    gMaxX = gMaxY = 30;
    gScenario.location = 42;
    gScenario.nation[0] = 16;
    gScenario.nation[1] = 11;
    gScenario.gameLength = 15;
    ASSERT_EQ(WriteGameFile(kSaveKindScenario, 7, 0, nullptr), 1);
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::strcpy(gScenarioComment, "Seventh scenario");
    WriteScenarioComment(7);
    ClearBattleState();
    gEditorMode = 1;
    PollMenuInput(1);
    ScenarioEditorScreen();
    const std::string after = LogAfter("press LOAD");
    EXPECT_NE(after.find("Scenario Loaded: 007  Loc: 042"), std::string::npos) << after;
    EXPECT_NE(after.find("Seventh scenario"), std::string::npos);
    EXPECT_NE(after.find("help 1902 Scenario Map Sides are LOCKED"), std::string::npos);
    EXPECT_EQ(+gScenario.nation[0], 16);
    EXPECT_EQ(+gScenario.gameLength, 15);
}

// The editor as it opens, with its headings, buttons and the mission slider
// (ZR_UPDATE_GOLDEN=1 rewrites the picture).
TEST_F(ScenarioEditor, TheScreenMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "editor.png";
    Run("shot " + shot.string() + "\npress EXIT\n");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/shell/tests/golden/scenario_editor.png");
}

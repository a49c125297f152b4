// Runs TerravellScripted in a copy of the starter installation with a
// script, as a user would, and reads its log and frames.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "mapeditor/tests/editorrun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(EditorRunner, TheMenuOpensInItsOwnWindowAndExitEndsTheRun) {
    zrtest::TempDir dir;
    const auto shot = dir.path() / "menu.png";
    const zrtest::EditorRun r = zrtest::RunEditor(dir, "shot " + shot.string() + "\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    EXPECT_NE(r.log.find("window 640 480 The Quill Foundry Map Editor"), std::string::npos);
    EXPECT_TRUE(zrtest::HasText(r.log, "Tevor QUILL MAP EDITOR V 2.2"));
    EXPECT_NE(r.log.find("end 0 the game ended"), std::string::npos);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "mapeditor/tests/golden/mainmenu.png");
}

// The diagnostic file is started empty when the settings turn it on and
// left alone when they do not; a link planted in its place is replaced by
// the empty file, never written through.
TEST(EditorRunner, TheDiagnosticFileStartsEmptyWhenItIsOn) {
    const struct Case {
        const char* flag;
        bool emptied;
        bool linked; // debug.txt is a link to another file that holds the text
    } cases[] = {{"1", true, false}, {"0", false, false}, {"1", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + (c.linked ? " linked" : ""));
        zrtest::TempDir dir;
        const auto game = dir.path() / "game";
        std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
        const auto earlier =
            dir.Write(c.linked ? "victim.txt" : "game/debug.txt", "an earlier run\n");
        if (c.linked) std::filesystem::create_symlink(earlier, game / "debug.txt");
        std::string ini = zrtest::ReadText(game / "game data" / "QUILLGAME.INI");
        const std::size_t key = ini.find("FLAGDebugFileOn=");
        ASSERT_NE(key, std::string::npos) << ini;
        ini.replace(key, ini.find('\n', key) - key, std::string("FLAGDebugFileOn=") + c.flag);
        dir.Write("game/game data/QUILLGAME.INI", ini);
        const zrtest::EditorRun r =
            zrtest::RunScriptedIn(game, "TerravellScripted", "debug", "press EXIT\n");
        EXPECT_EQ(+r.exitCode, 0) << r.log;
        const std::string text = zrtest::ReadText(game / "debug.txt");
        EXPECT_EQ(text.find("an earlier run") == std::string::npos, c.emptied) << text;
        EXPECT_EQ(zrtest::ReadText(earlier), c.emptied && !c.linked ? "" : "an earlier run\n");
    }
}

TEST(EditorRunner, BattlePointsOfThePreferencesAreCappedLowerThanInTheGame) {
    // Both programs read the preferences file at start and write it back.
    const struct Case {
        const char* program;
        const char* point0; // what the file holds after the run
        const char* point1;
    } cases[] = {
        {"TerravellScripted", "PREF_POINT0=50000", "PREF_POINT1=49999"},
        {"WinZrTevorScripted", "PREF_POINT0=60000", "PREF_POINT1=49999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        zrtest::TempDir dir;
        const auto game = dir.path() / "game";
        std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
        dir.Write("game/game data/Game Preferences.ini",
                  "[PREFERENCES]\nPREF_POINT0=60000\nPREF_POINT1=49999\n");
        zrtest::RunScriptedIn(game, c.program, "prefs", "press EXIT\n");
        const std::string text = zrtest::ReadText(game / "game data" / "Game Preferences.ini");
        EXPECT_NE(text.find(c.point0), std::string::npos) << text;
        EXPECT_NE(text.find(c.point1), std::string::npos) << text;
    }
}

TEST(EditorRunner, ClimateButtonGoesRoundDesertWinterSummer) {
    zrtest::TempDir dir;
    const zrtest::EditorRun r =
        zrtest::RunEditor(dir, "press Summer\npress Desert\npress Winter\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    const std::vector<std::string> want = {"Summer", "Desert", "Winter", "Summer"};
    EXPECT_EQ(zrtest::ClimateCaptions(r.log), want);
}

TEST(EditorRunner, DateArrowsComeRoundAtTheEndsOfTheWar) {
    struct Case {
        const char* ini;
        const char* presses; // button ids
        const char* shown;
    } cases[] = {
        {"ZRQScenarioYear=30\nZRQScenarioMonth=1\n", "press #239\n", "January 1946"},
        {"ZRQScenarioYear=41\nZRQScenarioMonth=1\n", "press #238\n", "January 1930"},
        {"ZRQScenarioYear=40\nZRQScenarioMonth=1\n", "press #201\n", "December 1940"},
        {"ZRQScenarioYear=25\nZRQScenarioMonth=13\n", "", "December 1930"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        zrtest::TempDir dir;
        const zrtest::EditorRun r = zrtest::RunEditor(dir, std::string(c.presses) + "press EXIT\n",
                                                      std::string("[game]\n") + c.ini);
        EXPECT_EQ(+r.exitCode, 0) << r.log;
        EXPECT_TRUE(zrtest::HasText(r.log, c.shown)) << r.log;
    }
}

// The edit screen's generator button opens the game's MAP GENERATOR screen:
// a variable typed in, back to the edit screen. ("001", the season's value,
// is a caption only the generator screen shows.)
TEST(EditorRunner, TheGeneratorButtonOpensTheMapGenerator) {
    zrtest::TempDir dir;
    const auto shot = dir.path() / "generator.png";
    const std::string pace = "move 300 200\nmove 301 200\n";
    const std::string script = "press Edit map\npress #354\nawait 001\npress #9\n" + pace +
                               "key 4\nkey Enter\n" + pace + "shot " + shot.string() + "\n" + pace +
                               "key q\n" + pace + "press #26\npress EXIT\n";
    const zrtest::EditorRun r = zrtest::RunEditor(dir, script);
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    EXPECT_TRUE(zrtest::HasText(r.log, "MAP GENERATOR")) << r.log;
    // The generator's value buttons stand at x 616: the road code as typed.
    const std::vector<std::string> roadCode = zrtest::LinesStarting(r.log, "button 9 616 ");
    ASSERT_FALSE(roadCode.empty());
    EXPECT_EQ(roadCode.back().substr(roadCode.back().rfind(' ') + 1), "004");
    EXPECT_EQ(r.log.find("not available yet"), std::string::npos);
    EXPECT_TRUE(zr::ReadPng(shot).has_value());
}

// The map location button with 500 opens the generator screen too; the
// number is typed faster than the prompt reads it.
TEST(EditorRunner, TheLocationPromptOpensTheGeneratorOnFiveHundred) {
    zrtest::TempDir dir;
    const zrtest::EditorRun r = zrtest::RunEditor(
        dir, "press Edit map\npress #347\ntype 500\nkey Enter\nawait 001\n"
             "move 300 200\nmove 301 200\nkey q\nmove 300 200\nmove 301 200\npress #26\n"
             "press EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    EXPECT_TRUE(zrtest::HasText(r.log, "MAP GENERATOR")) << r.log;
}

// Each kind of prompt of the editor typed into at machine speed: the text,
// its Enter and the answer to the question that follows come in the same
// serve as the click that opens the prompt, before it is drawn. The
// region's number and the 'n' that keeps the map; a map's name, stored
// after the name offered.
TEST(EditorRunner, EveryPromptStoresEveryKeyTypedWithTheClickThatOpensIt) {
    std::string pace;
    for (int i = 0; i < 12; ++i)
        pace += "move 300 200\nmove 301 200\n";
    struct Case {
        const char* prompt;
        std::string script;
        const char* shown; // a text the editor shows
        const char* file;  // a file of the installation that holds the text
        const char* text;
    } cases[] = {
        {"the map region's number and its Y/N question",
         "press Edit map\npress #347\nahead type 137\nahead key Enter\nahead key n\n" + pace +
             "press #26\npress EXIT\n",
         "using Zr Quill map location ID #137 -> Forest River ", nullptr, nullptr},
        {"a map's name",
         "press Edit map\npress #348\n" + pace +
             "press #33\nawait NEXT\npress #9\nahead type XYZ\nahead key Enter\n" + pace +
             "quit\n" + pace + "press EXIT\n",
         nullptr, "maps/zrmap07.cmt", "Map 7XYZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        zrtest::TempDir dir;
        const zrtest::EditorRun r = zrtest::RunEditor(dir, c.script);
        EXPECT_EQ(+r.exitCode, 0) << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
        if (c.shown) {
            EXPECT_TRUE(zrtest::HasText(r.log, c.shown));
        }
        EXPECT_EQ(r.log.find("Generating"), std::string::npos) << "the map was kept";
        if (c.file) {
            EXPECT_NE(zrtest::ReadText(dir.path() / "game" / c.file).find(c.text),
                      std::string::npos);
        }
    }
}

// The nation buttons open the nation picker: a flag and CONTINUE keep the
// nation, a flag and EXIT restore the one before.
TEST(EditorRunner, NationButtonsOpenTheNationPicker) {
    struct Case {
        const char* presses;
        const char* logged;
    } cases[] = {
        {"press #20\npress #14\npress CONTINUE\n", "player 1 nationality 12"},
        {"press #20\npress #14\npress EXIT\n", "player 1 nationality 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        zrtest::TempDir dir;
        const zrtest::EditorRun r =
            zrtest::RunEditor(dir, std::string(c.presses) + "press EXIT\n",
                              "[game]\nZRQPlayer0=16\nZRQPlayer1=12\nZRQScenarioYear=43\n"
                              "ZRQScenarioMonth=6\n");
        EXPECT_EQ(+r.exitCode, 0) << r.log;
        EXPECT_NE(r.log.find(c.logged), std::string::npos) << r.log;
        EXPECT_TRUE(zrtest::HasText(r.log, "PLAYER NATIONALITY")) << r.log;
    }
}

TEST(EditorRunner, ADamagedMapLoadsNothingAndSaysSo) {
    zrtest::TempDir dir;
    dir.Write("game/maps/zrmap07.dat", "ZR not a game file at all");
    // Row 007 of the load list is button 9.
    const zrtest::EditorRun r =
        zrtest::RunEditor(dir, "press Load map\npress #9\nkey Space\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    EXPECT_NE(r.log.find("load-error map 7:"), std::string::npos) << r.log;
    EXPECT_TRUE(zrtest::HasText(r.log, "Map failed to load !!!")) << r.log;
    // The pane goes after a second; a box that waits names the file and why.
    const std::string file =
        (std::filesystem::canonical(dir.path() / "game") / "maps/zrmap07.dat").string();
    EXPECT_NE(r.log.find("msgbox Map failed to load !!!: " + file +
                         ": the file does not start with a game file header. The map in play "
                         "stays as it was. -> OK"),
              std::string::npos)
        << r.log;
    EXPECT_EQ(r.log.find("    MAP EDIT\n"), std::string::npos)
        << "no edit screen after a failed load";
}

// EXIT and the window's close button ask before a map that differs from
// the one last loaded or saved is dropped; No keeps the editor open. A map
// never changed, or saved since it changed, goes without a question.
TEST(EditorRunner, ExitAndCloseAskOnlyForAMapNotSaved) {
    // The pointer rests while a new map is shown.
    std::string pace;
    for (int i = 0; i < 6; ++i)
        pace += "move 300 200\nmove 301 200\n";
    // A new map of the same region, from the edit screen's button.
    const std::string changed = "press Edit map\npress #348\n" + pace;
    struct Case {
        const char* name;
        std::string script;
        int questions;
    } cases[] = {
        {"never changed", "press Edit map\n" + pace + "press #26\npress EXIT\n", 0},
        {"EXIT", changed + "press #26\nanswer Cancel\npress EXIT\n" + pace + "press EXIT\n", 2},
        {"close button", changed + "press #26\nanswer Cancel\nquit\n" + pace + "press EXIT\n", 2},
        {"close button in the edit screen", changed + "answer Cancel\nquit\n" + pace + "quit\n", 2},
        // Saved into row 007 of the list (button 9) under its offered name.
        {"saved",
         changed + "press #33\nawait NEXT\npress #9\nmove 300 300\nkey Enter\n" + pace +
             "press #26\npress EXIT\n",
         0},
    };
    const std::string question =
        "msgbox The Quill Foundry Map Editor: The map has changes that are not saved.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zrtest::TempDir dir;
        const zrtest::EditorRun r = zrtest::RunEditor(dir, c.script);
        EXPECT_EQ(+r.exitCode, 0) << r.log;
        int asked = 0;
        for (std::size_t at = r.log.find(question); at != std::string::npos;
             at = r.log.find(question, at + 1))
            ++asked;
        EXPECT_EQ(asked, c.questions)
            << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
        EXPECT_NE(r.log.find("\nend 0 "), std::string::npos);
    }
}

// A new or loaded map replaces the one in hand only as the user answers
// when that one has changes not saved: Cancel keeps it (the new map's
// location line does not come, the load list does not open), Discard
// replaces it. Enter, the box's default, saves.
TEST(EditorRunner, ANewOrLoadedMapAsksBeforeItReplacesAMapNotSaved) {
    std::string pace;
    for (int i = 0; i < 6; ++i)
        pace += "move 300 200\nmove 301 200\n";
    // A new map of the same region: the map in hand differs from the empty
    // one the menu started with.
    const std::string changed = "press Edit map\npress #348\n" + pace;
    const std::string region = "press #347\nahead type 137\nahead key Enter\nahead key y\n";
    struct Case {
        const char* name;
        std::string script;
        int questions;
        int newMaps;    // location lines of a new map of the same region
        int regionMaps; // location lines of region 137: 1 chosen, 2 and generated
        bool listOpened;
    } cases[] = {
        {"Rnd Map, Cancel", changed + "press #348\nanswer Cancel\n" + pace + "quit\n", 2, 1, 0,
         false},
        {"Rnd Map, Discard", changed + "press #348\nanswer Discard\n" + pace + "quit\n", 2, 2, 0,
         false},
        {"Map Loc, Cancel", changed + region + "answer Cancel\n" + pace + "quit\n", 2, 1, 1, false},
        {"Map Loc, Discard", changed + region + "answer Discard\n" + pace + "quit\n", 2, 1, 2,
         false},
        {"Load Map, Cancel", changed + "press #338\nanswer Cancel\n" + pace + "quit\n", 2, 1, 0,
         false},
        {"Load Map, Discard",
         changed + "press #338\nanswer Discard\nawait NEXT\nkey Esc\n" + pace + "quit\n", 2, 1, 0,
         true},
        {"Load map on the menu, Cancel",
         changed + "press #26\n" + pace + "press Load map\nanswer Cancel\n" + pace + "quit\n", 2, 1,
         0, false},
    };
    const std::string question =
        "msgbox The Quill Foundry Map Editor: The map has changes that are not saved.";
    auto count = [](const std::string& log, const std::string& what) {
        int n = 0;
        for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
            ++n;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zrtest::TempDir dir;
        const zrtest::EditorRun r = zrtest::RunEditor(dir, c.script);
        const std::string tail = r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
        EXPECT_EQ(+r.exitCode, 0) << tail;
        EXPECT_EQ(count(r.log, question), c.questions) << tail;
        EXPECT_EQ(count(r.log, "using Zr Quill map location ID #"), c.newMaps + c.regionMaps)
            << tail;
        EXPECT_EQ(count(r.log, "location ID #137 "), c.regionMaps) << tail;
        EXPECT_EQ(r.log.find(" NEXT\n") != std::string::npos, c.listOpened) << tail;
    }
}

} // namespace

// The menu, the edit screen and its selection panel keep their texts in
// place: the layout check logs no fault.
TEST(EditorRunner, TheMenuAndTheEditScreensKeepTheirTextsInPlace) {
    zrtest::TempDir dir;
    const zrtest::EditorRun r =
        zrtest::RunEditor(dir, "press Edit map\nmove 300 200\npress Select\nmove 301 200\n"
                               "key q\nmove 302 200\npress #26\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    EXPECT_EQ(zrtest::LinesStarting(r.log, "layout "), std::vector<std::string>{});
}

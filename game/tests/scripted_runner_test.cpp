// Runs the scripted game in a copy of the starter installation, as a test
// script or a user would.
#include "battle/tests/assaultscript.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/rowclicks.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "game/tests/savedgameslot.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "tests/scriptedrun.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using zrtest::InstallationCopy;
using zrtest::RunResult;
using zrtest::RunScripted;

} // namespace

TEST(ScriptedRunner, ShotThenExitWritesAFrameAndEndsWithZero) {
    zrtest::TempDir dir;
    auto shot = dir.path() / "a.png";
    RunResult r = RunScripted(dir, "shot " + shot.string() + "\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(+image->width, 640);
    EXPECT_EQ(+image->height, 480);
    EXPECT_NE(r.log.find("window 640 480 The Quill Foundry's WinZrTevor"), std::string::npos);
    // The start-up resources loaded: the backdrop's plate colour fills the
    // corner and the main menu shows its list and buttons.
    auto at = [&](int x, int y) { return image->pixels[std::size_t(y) * image->width + x]; };
    EXPECT_NE(+image->palette[at(30, 30)].r, 0);
    EXPECT_NE(at(30, 30), at(100, 200));
    EXPECT_NE(r.log.find("text 5 "), std::string::npos);
    EXPECT_NE(r.log.find(" SCENARIO LIST"), std::string::npos);
    EXPECT_NE(r.log.find(" -- Empty Scenario --"), std::string::npos);
}

// Buttons are logged with their rectangles and help texts, a script presses
// them by caption, and EXIT ends the run after the closing screen.
TEST(ScriptedRunner, ButtonsArePressedByCaptionAndExitEndsTheRun) {
    zrtest::TempDir dir;
    RunResult r = RunScripted(dir, "press HELP\npress #102\npress EXIT\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    EXPECT_NE(r.log.find("button 998 "), std::string::npos) << r.log;
    EXPECT_NE(r.log.find(" HELP\n"), std::string::npos);
    EXPECT_NE(r.log.find("help 998 Go to the help screen"), std::string::npos);
    const auto help = r.log.find(" WinZrTevor HELP");
    const auto game = r.log.find(" GAME HELP\n", help);
    const auto closing = r.log.find("Closing Down ....");
    ASSERT_NE(help, std::string::npos) << r.log;
    ASSERT_NE(game, std::string::npos);
    ASSERT_NE(closing, std::string::npos);
    EXPECT_LT(game, closing);
}

namespace {

// The last line of a log.
std::string LastLine(const std::string& log) {
    std::string text = log;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const auto at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}

} // namespace

TEST(ScriptedRunner, EndingsAndTheirExitCodes) {
    struct Case {
        const char* script;
        int exitCode;
        const char* message; // in standard error
        const char* end;     // the start of the log's last line
    } cases[] = {
        {"quit\n", 0, "", "end 0 the window was closed"},
        {"wait 2000\nkey Enter\nquit\n", 0, "", "end 0 the window was closed"},
        {"press EXIT\n", 0, "", "end 0 the game ended"},
        {"", 124,
         "the script ran out while the game waits for input; last buttons: #200 \"SAVED GAMES\"",
         "end 124 the script ran out while the game waits for input; last buttons: #200"},
        {"await NO SUCH BUTTON\n", 124,
         "script line 1 (await NO SUCH BUTTON): none of the buttons came on screen within the "
         "idle limit; buttons on screen: #200 \"SAVED GAMES\"",
         "end 124 script line 1 (await NO SUCH BUTTON): none of the buttons came on screen"},
        {"press Nothing There\n", 123, "no such button on screen",
         "end 123 script line 1 (press Nothing There): no such button on screen"},
        {"jump 3\n", 123, "script line 1 (jump 3): unknown command",
         "end 123 script line 1 (jump 3): unknown command"},
        {"key NoSuchKey\n", 123, "unknown key", "end 123 script line 1 (key NoSuchKey)"},
        {"wait soon\n", 123, "expected a number", "end 123 script line 1 (wait soon)"},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        RunResult r = RunScripted(dir, c.script, "--idle-limit 5000");
        EXPECT_EQ(+r.exitCode, +c.exitCode) << c.script << r.errors;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.script << r.errors;
        EXPECT_EQ(LastLine(r.log).rfind(c.end, 0), 0u) << c.script << LastLine(r.log);
    }
}

// A run that does not end within the test's own limit is stopped, and the
// test is told the script step it waited at (here an await whose button never
// comes, with an idle limit far beyond the test's). The runner's own limit on
// serves while awaiting (twenty million) takes seconds to reach; start-up takes
// a tenth of one, so the test's limit is one second.
TEST(ScriptedRunner, ARunPastItsTimeLimitIsStoppedAndNamesItsStep) {
    zrtest::TempDir dir;
    const RunResult r =
        RunScripted(dir, "move 300 200\nawait NO SUCH BUTTON\n", "--idle-limit 4000000000", {}, 1);
    EXPECT_EQ(r.exitCode, -1) << r.errors;
    EXPECT_NE(r.errors.find("the run did not end within 1 s; it waited at script line 2 (await NO "
                            "SUCH BUTTON)"),
              std::string::npos)
        << r.errors;
}

// A start-up failure ends with its exit code and an "end" line; its message
// box is logged. A folder without "game data" says where the game runs. The
// main menu's button sheet, missing or damaged, ends the game as the other
// sheets do, before a menu without buttons is shown.
TEST(ScriptedRunner, StartUpFailuresLogTheirBoxAndTheirEnd) {
    // An archive of one image whose header lies past the end of the file.
    const std::string noFrame("1.10\x01\0\0\0\xff\0\0\0\0\0\0\0", 16);
    // An image that claims 45000 rows in 3 bytes.
    const std::string tooTall = std::string("1.10\x01\0\0\0\x10\0\0\0\0\0\0\0", 16) +
                                std::string("\xc7\xaf\x03\0\0\0\0\0\0\0\0\0", 12) +
                                std::string("\0\0\0\0\x03\0\0\0\xc7\xaf\0\0", 12) +
                                std::string("\x04\x28\0", 3);
    struct Case {
        const char* what;
        const char* removed; // from a copy of the installation; null: an empty folder
        int exitCode;
        const char* msgbox; // the start of the logged box, "" none
        const char* end;
        std::string damaged = {}; // written over `removed` instead of removing it
    } cases[] = {
        {"an empty folder", nullptr, 3,
         "msgbox Not an installation folder: WinZrTevor runs in its installation folder, the "
         "folder that holds \"game data\"",
         "end 3 Font not loaded: game data/fonts/font1.dat"},
        {"no palette", "game data/pictures/interface/palette.lbm", 5,
         "msgbox Fatal Error: palette.lbm not loaded| -> OK", "end 5 palette.lbm not loaded"},
        {"no pointer shapes", "game data/graphics/mouse.shp", 4, "",
         "end 4 Shape file not loaded: mouse.shp"},
        {"no main menu sheet", "game data/graphics/vexopen.shp", 4, "",
         "end 4 Shape file not loaded: vexopen.shp"},
        {"a main menu sheet of 3 bytes", "game data/graphics/vexopen.shp", 4, "",
         "end 4 Shape file not loaded: vexopen.shp", "1.1"},
        {"a main menu sheet without its frame", "game data/graphics/vexopen.shp", 4, "",
         "end 4 Shape file not loaded: vexopen.shp", noFrame},
        {"a main menu sheet claiming 45000 rows", "game data/graphics/vexopen.shp", 4, "",
         "end 4 Shape file not loaded: vexopen.shp", tooTall},
        {"no icon slot table", "game data/graphics/iconslot.dat", 4, "",
         "end 4 Icon slot table not loaded: game data/graphics/iconslot.dat: it does not exist"},
        {"an icon slot table of 3 bytes", "game data/graphics/iconslot.dat", 4, "",
         "end 4 Icon slot table not loaded: game data/graphics/iconslot.dat: it holds 3 bytes, "
         "not 33536",
         "abc"},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        InstallationCopy install;
        zrtest::TempDir empty;
        if (c.removed && c.damaged.empty())
            std::filesystem::remove(install.folder.path() / c.removed);
        else if (c.removed)
            std::ofstream(install.folder.path() / c.removed, std::ios::binary) << c.damaged;
        const std::filesystem::path folder = c.removed ? install.folder.path() : empty.path();
        RunResult r = RunScripted(dir, "press EXIT\n", "", folder);
        EXPECT_EQ(+r.exitCode, +c.exitCode) << c.what << r.errors;
        EXPECT_EQ(LastLine(r.log), +c.end) << c.what << "\n" << r.log;
        const bool boxed = r.log.find("\nmsgbox ") != std::string::npos;
        EXPECT_EQ(boxed, c.msgbox[0] != 0) << c.what << "\n" << r.log;
        if (c.msgbox[0]) {
            EXPECT_NE(r.log.find(c.msgbox), std::string::npos) << c.what << r.log;
        }
        // The folder outside an installation is named.
        if (!c.removed) {
            EXPECT_NE(r.log.find("This folder, " + folder.string() + ", holds no \"game data\"."),
                      std::string::npos)
                << r.log;
        }
    }
}

TEST(ScriptedRunner, WiderScreenComesFromTheSettings) {
    // A copy of the installation with another screen width.
    zrtest::TempDir dir;
    InstallationCopy install;
    install.folder.Write("game data/QUILLGAME.INI", "[Screen]\nScreenWidth=800\n");
    auto shot = dir.path() / "wide.png";
    auto script = dir.Write("s.txt", "shot " + shot.string() + "\npress EXIT\n");
    std::string cmd = "cd '" + install.folder.path().string() + "' && '" +
                      zrtest::BinDir().string() + "/WinZrTevorScripted' --script '" +
                      script.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(+image->width, 800);
    EXPECT_EQ(+image->height, 600);
}

namespace {

// A copy of the installation with a saved game in slot 3, written by the
// game's own writer.
struct InstallationWithSavedGame : InstallationCopy {
    static constexpr const char* kTitle = "Bridge at Arnhem, turn 4";
    // `computerGame`: the game is saved in player 1's turn 4 of 6, with the
    // computer playing both sides. `campaignKind` above 0 marks the game as a
    // running campaign of that kind.
    explicit InstallationWithSavedGame(bool computerGame = false, int campaignKind = 0) {
        SetGameFolder(folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        gMaxX = 60;
        gMaxY = 50;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 16;
        gScenario.month = 9;
        gScenario.year = 44;
        gScenario.turn = 4;
        if (computerGame) {
            gScenario.phase = 3;
            gScenario.gameLength = 6;
            gScenario.preparedScenario = 1;
            gEmail.compSide = 3;
            gEmail.controlSet = 1;
            gCompDeploy[0] = gCompDeploy[1] = 1;
        }
        if (campaignKind > 0) {
            gScenario.campaignRunning = 1;
            gCamp = 1;
            gCampNum = uint8_t(campaignKind);
        }
        zrtest::WriteSavedGameSlot(3, kTitle);
    }
    bool Has(const char* rel) const { return std::filesystem::exists(folder.path() / rel); }
};

// Chooses slot 3, shots the menu (`shot`) and the DELETE question
// (`questionShot`) when named, and answers the question.
std::string DeleteScript(const char* answer, const std::string& shot,
                         const std::string& questionShot = "") {
    auto shotOf = [](const std::string& file) {
        return file.empty() ? std::string() : "shot " + file + "\n";
    };
    return std::string("press SAVED GAMES\npress ") + InstallationWithSavedGame::kTitle + "\n" +
           shotOf(shot) + "press DELETE\n" + shotOf(questionShot) + "key " + answer +
           "\npress EXIT\n";
}

} // namespace

// The main menu's saved games: slot 3 is listed by its title and chosen;
// DELETE asks, "n" keeps both files and "y" removes them; EXIT ends the run
// with 0 after the closing screen. The shot of the chosen slot is golden
// (ZR_UPDATE_GOLDEN=1 rewrites it).
TEST(ScriptedRunner, SavedGamesAreListedChosenAndDeletedOnYes) {
    InstallationWithSavedGame install;
    ASSERT_TRUE(install.Has("saved games/ZrSv003.dat"));
    ASSERT_TRUE(install.Has("saved games/ZrSv003.cmt"));
    zrtest::TempDir dir;
    const auto shot = dir.path() / "saved_games.png";
    const auto question = dir.path() / "delete_question.png";
    RunResult kept = RunScripted(dir, DeleteScript("n", shot.string(), question.string()), "",
                                 install.folder.path());
    EXPECT_EQ(+kept.exitCode, 0) << kept.errors;
    EXPECT_NE(kept.log.find(" SAVED GAME LIST"), std::string::npos);
    EXPECT_NE(kept.log.find(std::string(" 003\n")), std::string::npos);
    EXPECT_NE(kept.log.find("Delete this save game file (slot 3, Bridge at Arnhem, turn 4)? Y/N"),
              std::string::npos)
        << kept.log;
    EXPECT_NE(kept.log.find("Closing Down ...."), std::string::npos);
    EXPECT_TRUE(install.Has("saved games/ZrSv003.dat"));
    EXPECT_TRUE(install.Has("saved games/ZrSv003.cmt"));

    RunResult removed = RunScripted(dir, DeleteScript("y", ""), "", install.folder.path());
    EXPECT_EQ(+removed.exitCode, 0) << removed.errors;
    EXPECT_FALSE(install.Has("saved games/ZrSv003.dat"));
    EXPECT_FALSE(install.Has("saved games/ZrSv003.cmt"));
    EXPECT_NE(removed.log.find("Closing Down ...."), std::string::npos);

    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/tests/golden/main_menu_saved_games.png");
    // The question names the slot and its title inside its pane.
    auto asked = zr::ReadPng(question);
    ASSERT_TRUE(asked.has_value()) << kept.log;
    zrtest::ExpectGoldenPicture(*asked, zrtest::SourceDir() /
                                            "game/tests/golden/main_menu_delete_question.png");
}

// A saved game that cannot be deleted (its name is now a folder with a file
// in it) is named in a message box on "y"; the folder and the slot's title
// stay, and the game goes on to its normal end.
TEST(ScriptedRunner, ASavedGameThatCannotBeDeletedSaysSo) {
    InstallationWithSavedGame install;
    const auto data = install.folder.path() / "saved games/ZrSv003.dat";
    std::filesystem::remove(data);
    std::filesystem::create_directories(data / "inside");
    zrtest::TempDir dir;
    RunResult r = RunScripted(dir, DeleteScript("y", ""), "", install.folder.path());
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    EXPECT_NE(r.log.find("msgbox File Error: Could not delete saved games/ZrSv003.dat -> OK"),
              std::string::npos)
        << r.log;
    EXPECT_TRUE(std::filesystem::is_directory(data / "inside"));
    EXPECT_TRUE(install.Has("saved games/ZrSv003.cmt"));
    EXPECT_NE(r.log.find("Closing Down ...."), std::string::npos);
}

// START on a saved game hands it to the battle driver, which resumes in
// the saved phase (player 1's turn 4) after the player-control screen, at
// player 1's start-of-turn menu; EXIT GAME there, confirmed, abandons the
// battle unscored and the main menu comes back.
TEST(ScriptedRunner, StartOnASavedGamePlaysItThroughTheBattleDriver) {
    InstallationWithSavedGame install(true);
    zrtest::TempDir dir;
    RunResult r =
        RunScripted(dir,
                    std::string("press SAVED GAMES\npress ") + InstallationWithSavedGame::kTitle +
                        "\npress START\npress Continue\npress EXIT GAME\nkey y\n"
                        "press EXIT\n",
                    "", install.folder.path());
    EXPECT_EQ(+r.exitCode, 0) << r.errors << LastLine(r.log);
    const auto start = r.log.find("input press START");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(r.log.find("SET PLAYER CONTROL", start), std::string::npos);
    EXPECT_NE(r.log.find("battle enters phase 3 turn 4", start), std::string::npos);
    EXPECT_EQ(r.log.find("BATTLE REPORT", start), std::string::npos);
    EXPECT_EQ(r.log.find("is not available yet", start), std::string::npos);
    EXPECT_NE(r.log.find("Closing Down", start), std::string::npos);
}

// A saved game marked as a running campaign of a kind the game does not
// play (2) is refused with a message on START, and the main menu stays.
TEST(ScriptedRunner, ASavedCampaignOfAnUnknownKindIsRefused) {
    InstallationWithSavedGame install(false, 2);
    zrtest::TempDir dir;
    RunResult r =
        RunScripted(dir,
                    std::string("press SAVED GAMES\npress ") + InstallationWithSavedGame::kTitle +
                        "\npress START\nkey Enter\n"
                        "press EXIT\n",
                    "", install.folder.path());
    EXPECT_EQ(+r.exitCode, 0) << r.errors << LastLine(r.log);
    const auto start = r.log.find("input press START");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(r.log.find("This saved game belongs to no campaign this", start), std::string::npos)
        << r.log.substr(start);
    EXPECT_EQ(r.log.find("battle enters phase", start), std::string::npos);
    EXPECT_NE(r.log.find("Closing Down", start), std::string::npos);
}

// The selector steps through SAVED GAMES, PBEM GAMES and TOURNAMENTS, each
// showing its list, with the DELETE of its kind, and comes back.
TEST(ScriptedRunner, TheSelectorCyclesTheThreeLists) {
    zrtest::TempDir dir;
    RunResult r = RunScripted(
        dir,
        "press SAVED GAMES\npress PBEM GAMES\npress TOURNAMENTS\npress SAVED GAMES\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    // Each press redraws the menu: its buttons, then its list.
    const auto pressSaved = r.log.find("input press SAVED GAMES");
    const auto deleteSaved = r.log.find("button 997 ", pressSaved);
    const auto saved = r.log.find(" SAVED GAME LIST", pressSaved);
    const auto pressPbem = r.log.find("input press PBEM GAMES");
    const auto deletePbem = r.log.find("button 995 ", pressPbem);
    const auto pbem = r.log.find(" PBEM GAME LIST", pressPbem);
    const auto pressTournaments = r.log.find("input press TOURNAMENTS");
    const auto back = r.log.find("button 200 ", pressTournaments);
    const auto tournaments = r.log.find(" TOURNAMENT SCENARIO LIST", pressTournaments);
    const auto savedAgain = r.log.find(" SAVED GAME LIST", tournaments);
    for (auto at : {deleteSaved, saved, deletePbem, pbem, back, tournaments, savedAgain})
        ASSERT_NE(at, std::string::npos) << r.log;
    EXPECT_LT(saved, pressPbem);
    EXPECT_LT(deleteSaved, pressPbem);
    EXPECT_LT(pbem, pressTournaments);
    EXPECT_LT(deletePbem, pressTournaments);
    EXPECT_NE(r.log.find("Tournament-0 (empty)", tournaments), std::string::npos);
}

// A click on the main menu's list belongs to the row whose band (10 pixels
// from the row's slot number down) holds it: the top, middle and bottom pixel
// of each row choose that row, as START's refused load of the empty slot
// shows.
TEST(ScriptedRunner, AClickChoosesTheListRowUnderIt) {
    const zrtest::RowClicks clicks =
        zrtest::ClickEveryRow(200, kMenuListTop, kMenuListRowSpacing, kSlotRows,
                              "press START\nkey Esc\n", "load-error saved-game ");
    zrtest::TempDir dir;
    RunResult r = RunScripted(dir, "press SAVED GAMES\n" + clicks.script + "press EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    EXPECT_EQ(zrtest::ChosenRows(r.log, "load-error saved-game "), clicks.expected);
}

namespace {

// The text of the lines a pane showed after an input line of the log, up to
// the next input, joined as the player reads them.
std::string PaneTextAfter(const std::string& log, const std::string& input, int pane) {
    const std::string prefix = "text " + std::to_string(pane) + " ";
    std::istringstream in(log);
    std::string line, text;
    bool after = false;
    while (std::getline(in, line)) {
        if (line.rfind("input ", 0) == 0) {
            if (after) break;
            after = line == "input " + input;
        } else if (after && line.rfind(prefix, 0) == 0) {
            // "text PANE X Y TEXT": the text after the position.
            const auto x = line.find(' ', prefix.size());
            const auto y = line.find(' ', x + 1);
            text += line.substr(y + 1);
        }
    }
    return text;
}

} // namespace

// The main menu's PBEM CAMPAIGN opens the PBEM campaign's set-up (Esc
// leaves it), and the PBEM help sends the player to the PBEM game list.
TEST(ScriptedRunner, NoticesAndHelpReadAsTheyShould) {
    struct Case {
        const char* input;
        int pane;
        const char* text;
    } cases[] = {
        {"press PBEM HELP", 6,
         "On the main menu press SAVED GAMES and then PBEM GAMES: the list now reads PBEM GAME "
         "LIST"},
    };
    zrtest::TempDir dir;
    RunResult r = RunScripted(dir, "press CAMPAIGNS\npress PBEM CAMPAIGN\nkey Esc\n"
                                   "press CANCEL\n"
                                   "press HELP\npress PBEM HELP\npress EXIT\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    EXPECT_NE(r.log.find("PBEM CAMPAIGN SET UP"), std::string::npos);
    for (const Case& c : cases)
        EXPECT_NE(PaneTextAfter(r.log, c.input, c.pane).find(c.text), std::string::npos)
            << c.input << ": " << PaneTextAfter(r.log, c.input, c.pane);
}

// A new battle from the main menu: Germany assaults Russia over a wide
// river in January 1943 on an 80 x 120 map with 2000 points; the map is
// generated with the river 4 wide (key 3 at the prompt) and its objectives,
// player 1 buys nothing beyond the headquarters, the computer buys player
// 2's force, the battle driver plays the battle to its report, and the
// game ends normally.
TEST(ScriptedRunner, ANewBattleIsBuiltFromTheMainMenu) {
    zrtest::TempDir dir;
    const std::string script =
        "press BATTLE\n" + zrtest::AssaultOverARiverScript() + "press EXIT\n";
    RunResult r = RunScripted(dir, script, "--seed 11");
    EXPECT_EQ(+r.exitCode, 0) << r.errors << LastLine(r.log);
    EXPECT_NE(r.log.find("January 1943"), std::string::npos);
    EXPECT_NE(r.log.find("button 209 "), std::string::npos);
    EXPECT_NE(r.log.find(" 120x80\n"), std::string::npos) << "the map size button";
    EXPECT_NE(r.log.find("How wide should the river be?"), std::string::npos);
    EXPECT_NE(r.log.find(" Germany  POINTS "), std::string::npos);
    const auto done = r.log.rfind("input press DONE");
    ASSERT_NE(done, std::string::npos);
    EXPECT_NE(r.log.find("battle phase 7 turn 0", done), std::string::npos);
    EXPECT_NE(r.log.find("BATTLE REPORT", done), std::string::npos);
    EXPECT_NE(r.log.find("Closing Down"), std::string::npos);
}

// Player 1's purchase by hand: an infantry formation with another
// alternative (the third in the list: with air strikes left the two air
// transport formations come first), an armoured formation, then Russian
// infantry through ALLIES; the unit list's cost line shows what was spent,
// and the battle goes on to the placement of both forces.
TEST(ScriptedRunner, PlayerOneBuysAForceOnThePurchaseScreens) {
    zrtest::TempDir dir;
    const std::string purchase = "press INFANTRY\npress #4\npress #102\npress BUY\npress EXIT\n"
                                 "press ARMOUR\npress #2\npress BUY\npress EXIT\n"
                                 "press ALLIES\npress #13\npress CONTINUE\npress INFANTRY\n"
                                 "press #2\npress BUY\npress EXIT\npress DONE\n";
    const std::string script =
        "press BATTLE\n" + zrtest::AssaultOverARiverScript(purchase) + "press EXIT\n";
    RunResult r = RunScripted(dir, script, "--seed 11");
    EXPECT_EQ(+r.exitCode, 0) << r.errors << LastLine(r.log);
    EXPECT_NE(r.log.find(" Russia  POINTS "), std::string::npos);
    const auto done = r.log.rfind("input press DONE");
    ASSERT_NE(done, std::string::npos);
    const auto cost = r.log.rfind("UNIT LIST  Cost ", done);
    ASSERT_NE(cost, std::string::npos);
    EXPECT_NE(r.log.substr(cost, 24), "UNIT LIST  Cost 0\n");
    EXPECT_NE(r.log.find("battle phase 7 turn 0", done), std::string::npos);
    EXPECT_NE(r.log.find("BATTLE REPORT", done), std::string::npos);
}

// EXIT on the set-up screen goes back to the main menu.
TEST(ScriptedRunner, ExitOnTheBattleSetUpReturnsToTheMainMenu) {
    zrtest::TempDir dir;
    RunResult r = RunScripted(dir, "press BATTLE\npress EXIT\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    const auto setup = r.log.find("help 199 Build this battle");
    ASSERT_NE(setup, std::string::npos) << r.log;
    // The main menu again: its list and its BATTLE button after the set-up.
    EXPECT_NE(r.log.find(" SCENARIO LIST", setup), std::string::npos);
    EXPECT_NE(r.log.find("help 998 Go to the help screen", setup), std::string::npos);
    EXPECT_NE(r.log.find("Closing Down", setup), std::string::npos);
}

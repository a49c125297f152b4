// The scenario editor on the scripted game: a scenario is built from the
// main menu's EDITOR (Germany against the USSR in July 1943 on a random map,
// a small force bought and deployed by the computer for each player, named
// and saved into scenario slot 15), listed on the main menu beside the
// backup in slot 999 and started; a second run loads it into the editor.
// The frames show the editor with both forces, the scenario list, the main
// menu's list and the loaded scenario.
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "tests/scriptedrun.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each line waits for the frames of the redraw before it.
std::string Paced(const std::string& line) {
    return "move 300 200\nmove 301 201\n" + line + "\n";
}

std::string EditorTyped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == ' ' ? "key Space\n" : std::string("key ") + c + "\n";
    return out + "key Enter\n";
}

// A small force: one infantry formation, then DONE.
const char* const kSmallForce = "press INFANTRY\npress #2\npress BUY\npress EXIT\npress DONE\n";

std::string BuildScript(const std::string& shots) {
    std::string s = "press EDITOR\n";
    // Germany for player 1, the USSR for player 2.
    s += "press #2\npress #1001\npress #13\n";
    // July 1943: one month on and one year back from June 1944.
    s += "press #201\npress #202\npress #239\npress Done\n";
    s += Paced("press RANDOM");
    s += Paced("press #1200") + kSmallForce;
    s += Paced("press #1201") + kSmallForce;
    s += Paced("press #1300") + Paced("press #21");
    s +=
        Paced("press #1301") + Paced("shot " + shots + "/editor_deployed.png") + Paced("press #21");
    s += Paced("shot " + shots + "/editor_forces.png");
    s += Paced("press NAME") + EditorTyped("Hollin Ridge");
    s += Paced("press Save") + "await NEXT\npress #17\n" + EditorTyped("Hollin test");
    s += Paced("press EXIT") + "await SCENARIOS\n";
    // The main menu: the scenario list's first page, then its last.
    s += Paced("press SCENARIOS");
    for (int i = 0; i < 39; ++i)
        s += "press NEXT\n";
    s += Paced("shot " + shots + "/menu_list_999.png");
    for (int i = 0; i < 39; ++i)
        s += "press PREVIOUS\n";
    s += Paced("press Hollin test") + Paced("shot " + shots + "/menu_list.png");
    s += "press START\npress Continue\n";
    return s;
}

} // namespace

TEST(ScenarioEditorRun, AScenarioIsBuiltSavedListedStartedAndLoadedAgain) {
    zrtest::InstallationCopy game;
    zrtest::TempDir dir;
    // ZR_EDITOR_SHOTS names a folder that keeps the frames for a look.
    const char* keep = std::getenv("ZR_EDITOR_SHOTS");
    const std::string shots = keep ? keep : dir.path().string();
    const std::string build =
        BuildScript(shots) + "await EXIT GAME\npress EXIT GAME\nkey y\npress EXIT\n";
    zrtest::RunResult first = zrtest::RunScripted(dir, build, "--seed 5", game.folder.path());
    EXPECT_EQ(first.exitCode, 0) << first.errors
                                 << first.log.substr(
                                        first.log.size() > 4000 ? first.log.size() - 4000 : 0);
    const auto scenarios = game.folder.path() / "scenarios";
    EXPECT_TRUE(std::filesystem::exists(scenarios / "zrscn015.dat"));
    EXPECT_TRUE(std::filesystem::exists(scenarios / "zrscn999.dat"));
    EXPECT_NE(first.log.find("Backing up Scenario to Auto-Save Slot no. 999"), std::string::npos);
    const auto list = first.log.find("input press SCENARIOS");
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(first.log.find("AUTOSAVED SCENARIO", list), std::string::npos);
    EXPECT_NE(first.log.find(" 999\n", list), std::string::npos);
    const auto back = first.log.find("input press Hollin test", list);
    ASSERT_NE(back, std::string::npos);
    EXPECT_NE(first.log.find("Germany Player", back), std::string::npos)
        << "the battle opens on player 1's turn";

    // What slot 15 holds: the nations, date, name and both forces.
    SetGameFolder(game.folder.path());
    if (!PoolExists()) PoolCreate(40000000);
    ClearBattleState();
    GameFileLoadError why = GameFileLoadError::None;
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, 15, 0, nullptr, &why), 1)
        << GameFileLoadErrorText(why);
    EXPECT_EQ(+gScenario.nation[0], 16);
    EXPECT_EQ(+gScenario.nation[1], 11);
    EXPECT_EQ(+gScenario.month, 7);
    EXPECT_EQ(+gScenario.year, 43);
    EXPECT_STREQ(gScenario.locationName, "Hollin Ridge");
    EXPECT_EQ(+gScenario.phase, 3);
    EXPECT_GT(CountUnits(0), 0);
    EXPECT_GT(CountUnits(1), 0);
    ClearBattleState();
    PoolDestroy();
    SetGameFolder(".");

    zrtest::TempDir dir2;
    const std::string load = "press EDITOR\n" + Paced("press Load") + Paced("press #515") +
                             Paced("shot " + shots + "/scenario_list.png") + "press LOAD\n" +
                             Paced("shot " + shots + "/editor_loaded.png") + Paced("press #1302") +
                             Paced("shot " + shots + "/loaded_forces.png") + Paced("press #21") +
                             Paced("press EXIT") + "await SCENARIOS\npress EXIT\n";
    zrtest::RunResult second = zrtest::RunScripted(dir2, load, "--seed 5", game.folder.path());
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    const auto loaded = second.log.find("input press LOAD");
    ASSERT_NE(loaded, std::string::npos);
    EXPECT_NE(second.log.find("Scenario Loaded: 015  Loc: ", loaded), std::string::npos);
    EXPECT_NE(second.log.find("Hollin test", loaded), std::string::npos);
    EXPECT_NE(second.log.find("help 1902 Scenario Map Sides are LOCKED", loaded),
              std::string::npos);
    EXPECT_NE(second.log.find("help 199 Name battle location (= Hollin Ridge)", loaded),
              std::string::npos);
    const auto deployed = second.log.find("input press #1302", loaded);
    ASSERT_NE(deployed, std::string::npos);
    EXPECT_EQ(second.log.find("You cannot deploy this player", deployed), std::string::npos)
        << "player 1's force is back";
    for (const char* name :
         {"editor_forces.png", "editor_deployed.png", "menu_list.png", "menu_list_999.png",
          "scenario_list.png", "editor_loaded.png", "loaded_forces.png"})
        EXPECT_TRUE(zr::ReadPng(std::filesystem::path(shots) / name).has_value()) << name;
}

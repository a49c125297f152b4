// Every filled scenario slot of the starter installation played by the
// scripted runner's headless battle (--scenario): loaded as the main menu's
// START loads it, the computer playing both sides, through every turn to
// the battle report. The battle ends with its table, the game file saved
// after turn 1 loads and saves again to the same bytes, and with the state
// checker after every step the state stays sound.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "shell/core/headlessgame.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using zrtest::BattleRun;

// The slots of the installation's scenario folder that hold a scenario.
std::vector<int> FilledScenarioSlots() {
    std::vector<int> slots;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(zrtest::GameDir() / "scenarios", ec)) {
        const std::string name = entry.path().filename().string();
        int slot = -1;
        char dot = 0;
        if (name.size() == 12 && std::sscanf(name.c_str(), "zrscn%3d%c", &slot, &dot) == 2 &&
            dot == '.' && name.substr(8) == ".dat")
            slots.push_back(slot);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

// The number after `label` on the first line that starts with it; -1 when
// none does.
int NumberAfter(const std::string& out, const std::string& label) {
    const auto at = out.find("\n" + label);
    if (at == std::string::npos) return -1;
    return std::atoi(out.c_str() + at + 1 + label.size());
}

// The game file a run wrote after turn 1, read back as a saved game is
// read and written again.
struct TurnOneTrip {
    std::vector<uint8_t> saved, again;
    std::string loadError; // empty when the file read back
};
TurnOneTrip ReadAndWriteAgain(const fs::path& game) {
    TurnOneTrip t;
    const std::string file = zrtest::ReadText(game / "turns" / "turn001.sav");
    t.saved.assign(file.begin(), file.end());
    if (!StartHeadlessGame(game, "scenario run test")) {
        t.loadError = "the game does not start";
        return t;
    }
    GameFileLoadError why = GameFileLoadError::None;
    if (ReadGameImage(kSaveKindSavedGame, t.saved, nullptr, &why))
        t.again = GameFileImageOf(kSaveKindSavedGame, nullptr);
    else
        t.loadError = GameFileLoadErrorText(why);
    StopHeadlessGame();
    return t;
}

class StarterScenarioRun : public ::testing::TestWithParam<int> {
  protected:
    // The scenario with the game file of every turn in "turns".
    BattleRun Play(const std::string& more) {
        fs::create_directory(game_.folder.path() / "turns");
        return zrtest::RunBattle(game_, "--scenario " + std::to_string(GetParam()) +
                                            " --seed 1 --save-dir turns" + more);
    }
    zrtest::InstallationCopy game_;
};

// The battle ends (exit 0, no checks asked) after its stored length, with a
// line for each turn, the table and the final file; the game file written
// after turn 1 reads back as a saved game. A run takes about a second.
TEST_P(StarterScenarioRun, PlaysToItsEnd) {
    const BattleRun r = Play("");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.out;
    EXPECT_NE(r.out.find("turn   1  units"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Victory level"), std::string::npos) << r.out;
    EXPECT_GE(NumberAfter(r.out, "Turns played"), 1) << r.out;
    EXPECT_TRUE(fs::exists(game_.folder.path() / "headless.sav"));
    const TurnOneTrip trip = ReadAndWriteAgain(game_.folder.path());
    EXPECT_TRUE(trip.loadError.empty()) << trip.loadError;
    EXPECT_FALSE(trip.again.empty());
}

// Turn 1 saved, loaded and saved again gives the same bytes.
TEST_P(StarterScenarioRun, TurnOneSavesTheSameBytesAgain) {
    const BattleRun r = Play(" --length 1");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.out;
    const TurnOneTrip trip = ReadAndWriteAgain(game_.folder.path());
    ASSERT_TRUE(trip.loadError.empty()) << trip.loadError;
    const auto differs =
        std::mismatch(trip.saved.begin(), trip.saved.end(), trip.again.begin(), trip.again.end());
    EXPECT_TRUE(differs.first == trip.saved.end() && differs.second == trip.again.end())
        << "the second save (" << trip.again.size() << " bytes, the first " << trip.saved.size()
        << ") differs from byte " << (differs.first - trip.saved.begin());
}

// The state
// checker and the saved game's round trip after every step of the battle
// find nothing; a run takes 20 to 60 seconds.
TEST_P(StarterScenarioRun, StaysSoundAtEveryStep) {
    const BattleRun r = Play(" --check");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Installed, StarterScenarioRun, ::testing::ValuesIn(FilledScenarioSlots()),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

struct BadScenario {
    const char* name;
    const char* options;
    const char* error;
};
void PrintTo(const BadScenario& c, std::ostream* os) {
    *os << c.name;
}

class ScenarioInput : public ::testing::TestWithParam<BadScenario> {};

// The names in a folder and its sub-folders, sorted.
std::vector<std::string> FolderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The installation of the refusals, made once: slot 50 holds the first half
// of a starter scenario, slot 51 a folder, slot 52 a pipe, slot 53 a link to
// a device, and slot 54 the game file of a battle played to its end.
const zrtest::InstallationCopy& RefusalInstallation() {
    static zrtest::InstallationCopy game;
    static bool made = false;
    if (made) return game;
    made = true;
    const fs::path scenarios = game.folder.path() / "scenarios";
    const std::string whole = zrtest::ReadText(scenarios / "zrscn001.dat");
    game.folder.Write("scenarios/zrscn050.dat", whole.substr(0, whole.size() / 2));
    fs::create_directory(scenarios / "zrscn051.dat");
    EXPECT_EQ(::mkfifo((scenarios / "zrscn052.dat").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", scenarios / "zrscn053.dat");
    zrtest::InstallationCopy played;
    const BattleRun r = zrtest::RunBattle(
        played, "--battle USA,Germany --map 20x20 --length 1 --seed 1 --out ended.sav");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    fs::copy_file(played.folder.path() / "ended.sav", scenarios / "zrscn054.dat");
    return game;
}

// A slot that is empty, out of range, holds what is no file or a file that
// does not load or is no scenario is refused with its message and its
// reason, exit code 2, and nothing is written (no game file, and in a fresh
// installation no PBEM store either).
TEST_P(ScenarioInput, IsRefusedWithAMessageAndWritesNothing) {
    const zrtest::InstallationCopy& game = RefusalInstallation();
    const auto before = FolderListing(game.folder.path());
    const BattleRun r = zrtest::RunBattle(game, GetParam().options);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.errors.find(GetParam().error), std::string::npos) << r.errors;
    EXPECT_EQ(r.out.find("Victory level"), std::string::npos) << r.out;
    EXPECT_EQ(FolderListing(game.folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioInput,
    ::testing::Values(
        BadScenario{"EmptySlot", "--scenario 77",
                    "the scenario slot 77 is empty: there is no scenarios/zrscn077.dat"},
        BadScenario{"SlotOutOfRange", "--scenario 1000", "--scenario wants a scenario slot 0..999"},
        BadScenario{"NotANumber", "--scenario one", "--scenario wants a scenario slot 0..999"},
        BadScenario{"WithANewBattle", "--battle USA,Germany --scenario 1",
                    "--battle and --scenario exclude each other"},
        BadScenario{"LengthOutOfRange", "--scenario 1 --length 91", "outside 1..90 turns"},
        BadScenario{"FileDoesNotLoad", "--scenario 50",
                    "the scenario of slot 50 does not load: the file ends inside a chunk\n"},
        BadScenario{"Folder", "--scenario 51",
                    "the scenario of slot 51 does not load: it is a folder, not a file\n"},
        BadScenario{"Pipe", "--scenario 52",
                    "the scenario of slot 52 does not load: it is a pipe, not a file\n"},
        BadScenario{"Device", "--scenario 53",
                    "the scenario of slot 53 does not load: it is a device, not a file\n"},
        BadScenario{"EndedBattle", "--scenario 54",
                    "the scenario of slot 54 does not load: the file holds a battle that has "
                    "ended, not a scenario\n"}),
    [](const auto& info) { return info.param.name; });

} // namespace

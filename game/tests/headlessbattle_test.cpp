// The headless battle of the scripted runner, run from a copy of the
// starter installation as a tester runs it: the same seed gives the same
// table and the same game file, bad input writes nothing, and every pairing
// of the starter nations plays ten turns with a sound state at every step.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/contactrows.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using zrtest::BattleRun;
using zrtest::HeadlessSeed;
using zrtest::RunBattle;

std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

constexpr const char* kBattle =
    "--battle USA,Germany --missions A,D --date 6/44 --map 40x40 --length 4";

// The sweep runs the same test on its own maps.
INSTANTIATE_TEST_SUITE_P(Headless, HeadlessSeed, ::testing::Values(zrtest::SeedCase{"40x40", 4}),
                         zrtest::SeedCaseName);

TEST(HeadlessBattle, GameFilesAfterEveryTurnGoToTheFolder) {
    zrtest::InstallationCopy game;
    std::filesystem::create_directory(game.folder.path() / "turns");
    const BattleRun r = RunBattle(game, std::string(kBattle) + " --seed 2 --save-dir turns");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "turns" / "turn001.sav"));
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "headless.sav"));
}

// The game files are written beside their names under names of their own,
// made afresh, then renamed: a link planted at the fixed name FILE.part
// that the writer once used is neither followed nor left in the file's place.
TEST(HeadlessBattle, ALinkPlantedBesideTheGameFilesIsNotWrittenThrough) {
    zrtest::InstallationCopy game;
    const std::filesystem::path folder = game.folder.path();
    std::filesystem::create_directory(folder / "turns");
    const std::filesystem::path victim = game.folder.Write("victim.txt", "kept");
    for (const char* name : {"headless.sav", "turns/turn001.sav"})
        std::filesystem::create_symlink(victim, folder / (std::string(name) + ".part"));
    const BattleRun r =
        RunBattle(game, std::string(kBattle) + " --seed 2 --length 1 --save-dir turns");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(zrtest::ReadText(victim), "kept");
    for (const char* name : {"headless.sav", "turns/turn001.sav"}) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name)))
            << name;
        EXPECT_GT(std::filesystem::file_size(folder / name), 1000u) << name;
    }
}

// The battle sheet, read when the battle report first draws its buttons:
// missing, empty, a folder or a pipe, the run ends as a missing start-up
// archive does (exit code 4 and the sheet named) and writes no game file,
// where the report once showed no button and the run waited for ever.
TEST(HeadlessBattle, ABattleSheetThatDoesNotLoadEndsTheRunWithItsName) {
    using Path = std::filesystem::path;
    struct Case {
        const char* name;
        void (*plant)(const Path& sheet);
    } cases[] = {
        {"missing", [](const Path&) {}},
        {"empty", [](const Path& sheet) { std::ofstream{sheet}; }},
        {"folder", [](const Path& sheet) { std::filesystem::create_directory(sheet); }},
        {"pipe", [](const Path& sheet) { ASSERT_EQ(::mkfifo(sheet.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        zrtest::InstallationCopy game;
        const Path sheet = game.folder.path() / "game data" / "graphics" / "Battle.shp";
        std::filesystem::remove(sheet);
        c.plant(sheet);
        const BattleRun r = RunBattle(game, "--battle USA,Germany --map 20x20 --length 1 --seed 1");
        EXPECT_EQ(r.exitCode, 4) << c.name << r.errors;
        EXPECT_NE(r.errors.find("Shape file not loaded: battle.shp\n"), std::string::npos)
            << c.name << ": " << r.errors;
        EXPECT_FALSE(std::filesystem::exists(game.folder.path() / "headless.sav")) << c.name;
    }
}

// The visibility named on the command line is the battle's, whatever the
// seed rolls; without it the seed's roll stands (seed 2 rolls 1 hex).
TEST(HeadlessBattle, TheVisibilityIsTheCommandsOrTheRolledOne) {
    zrtest::InstallationCopy game;
    struct Case {
        const char* options;
        const char* line;
    } cases[] = {
        {" --seed 2 --length 1 --visibility 45", "Visibility                               45"},
        {" --seed 2 --length 1", "Visibility                                1"}};
    for (const Case& c : cases) {
        const BattleRun r = RunBattle(game, std::string(kBattle) + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_NE(r.out.find(std::string(c.line) + "\n"), std::string::npos) << r.out;
    }
}

// The short form of the contact sweep: meeting engagements in which the
// player who gives no orders holds where he deployed. The computer, on an
// Advance mission, comes into contact with him before the battle's last
// quarter: one of the two sees the other, as the sweep counts it (both
// once met only in the last quarter, when the formations it bought stayed
// held however the mission ran).
TEST(HeadlessBattle, TheComputerFindsAPlayerWhoHolds) {
    zrtest::InstallationCopy game;
    struct Case {
        const char* options;
        int length;
    } cases[] = {
        {"--battle Russia,Germany --missions Advance,Advance --date 7/43 --map 40x40 --passive 1",
         21},
        {"--battle USA,Germany --missions Advance,Advance --date 6/44 --map 80x80 --passive 1", 21},
    };
    for (const Case& c : cases) {
        const BattleRun r = RunBattle(game, std::string(c.options) + " --length " +
                                                std::to_string(c.length) + " --seed 1");
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const zrtest::ContactRows rows = zrtest::ReadContactRows(r.out);
        ASSERT_TRUE(rows.found) << r.out;
        const int met = *std::min_element(rows.firstSeen, rows.firstSeen + 2,
                                          [](int a, int b) { return b < 0 || (a >= 0 && a < b); });
        EXPECT_GE(met, 0) << c.options;
        EXPECT_LT(met * 4, c.length * 3) << c.options;
    }
}

// Finland against Nationalist Spain on a tall map: its reserve infantry once
// came back from every save with other smoke rounds than it was saved with,
// which the round trip after every step reported.
TEST(HeadlessBattle, ALoadGivesBackTheSmokeRoundsOfReserves) {
    zrtest::InstallationCopy game;
    const BattleRun r = RunBattle(game, "--battle 35,33 --missions Assault,Defend --date 5/44 "
                                        "--map 63x95 --length 16 --seed 792 --check");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.errors;
    EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos) << r.out;
}

struct BadInput {
    const char* name;
    const char* options;
    const char* error;
};
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class HeadlessBattleInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(HeadlessBattleInput, IsRefusedWithAMessageAndWritesNothing) {
    // An installation whose Italian order of battle was lost.
    static zrtest::InstallationCopy game;
    std::filesystem::remove(game.folder.path() / "game data" / "oobs" / "zrob034.obf");
    const auto before = FolderListing(game.folder.path());
    const BattleRun r = RunBattle(game, GetParam().options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find(GetParam().error), std::string::npos) << r.errors;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FolderListing(game.folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessBattleInput,
    ::testing::Values(
        BadInput{"UnknownNationCode", "--battle 99,Germany --seed 1", "unknown nation \"99\""},
        BadInput{"UnknownNationName", "--battle USA,Atlantis", "unknown nation \"Atlantis\""},
        BadInput{"NoOrderOfBattle", "--battle USA,Italy", "Italy has no order of battle"},
        BadInput{"MapTooNarrow", "--battle USA,Germany --map 19x40", "outside 20..160 x 20..200"},
        BadInput{"MapTooTall", "--battle USA,Germany --map 40x201", "outside 20..160 x 20..200"},
        BadInput{"NoTurns", "--battle USA,Germany --length 0", "outside 1..90 turns"},
        BadInput{"TooManyTurns", "--battle USA,Germany --length 91", "outside 1..90 turns"},
        BadInput{"OutsideServiceWindow", "--battle RSI,Germany --date 6/42",
                 "RSI does not fight in 6/42"},
        BadInput{"UnknownMission", "--battle USA,Germany --missions A,Retreat",
                 "unknown mission \"Retreat\""},
        BadInput{"AmbiguousMission", "--battle USA,Germany --missions A,De",
                 "ambiguous mission \"De\" (Delay and Defend)"},
        BadInput{"NoVisibility", "--battle USA,Germany --visibility 0",
                 "--visibility wants a number of hexes, 1..99"},
        BadInput{"VisibilityPastTheArrows", "--battle USA,Germany --visibility 100",
                 "--visibility wants a number of hexes, 1..99"},
        BadInput{"UnknownWater", "--battle USA,Germany --water lake",
                 "--water wants none, river, beach or random-river"},
        BadInput{"MissingSaveFolder", "--battle USA,Germany --save-dir nowhere",
                 "the folder nowhere does not exist"},
        BadInput{"PassiveNobody", "--battle USA,Germany --passive 3",
                 "--passive wants the player who gives no orders, 1 or 2"}),
    [](const auto& info) { return info.param.name; });

// "--help" names every way to run and ends well, wherever it stands; an
// option the runner does not know ends with the same lines on the error
// stream.
TEST(HeadlessBattle, HelpNamesEveryWayToRun) {
    zrtest::InstallationCopy game;
    for (const char* options : {"--help", "-h", "--battle USA,Germany --help"}) {
        const BattleRun r = RunBattle(game, options);
        EXPECT_EQ(r.exitCode, 0) << options;
        for (const char* way : {"--script", "--battle", "--scenario", "--campaign"})
            EXPECT_NE(r.out.find(way), std::string::npos) << options << ": " << way;
    }
    const BattleRun r = RunBattle(game, "--no-such-option 1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("--campaign generated|long|user"), std::string::npos) << r.errors;
}

// Player 1's and player 2's nation codes, the battle's date and, where the
// battle location picker has a row for the pair at the date, the regions
// the row gives (as the pattern of the printed location line).
struct Pairing {
    int nation0, nation1;
    const char* date = "6/44";
    const char* regions = nullptr;
};
void PrintTo(const Pairing& p, std::ostream* os) {
    *os << p.nation0 << "_" << p.nation1;
}

class HeadlessPairing : public ::testing::TestWithParam<Pairing> {
  protected:
    // Ten turns on 40 x 40 with the state checker and the save round trip
    // after every step of the battle driver's course.
    BattleRun Play() {
        const std::string options = "--battle " + std::to_string(GetParam().nation0) + "," +
                                    std::to_string(GetParam().nation1) + " --missions A,D --date " +
                                    GetParam().date + " --map 40x40 --length 10 --seed 1 --check";
        return RunBattle(game_, options);
    }
    zrtest::InstallationCopy game_;
};

// The battle runs from the set-up to the report with no crash or hang,
// prints its turns and table and writes the final game file; the state
// checker and the saved game's round trip after every step of the battle
// find nothing (exit 0).
TEST_P(HeadlessPairing, PlaysSoundFromTheSetUpToTheReport) {
    const BattleRun r = Play();
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.out.find("turn   1  units"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total score"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(game_.folder.path() / "headless.sav"));
    if (GetParam().regions) {
        EXPECT_TRUE(std::regex_search(r.out, std::regex(GetParam().regions))) << r.out;
    }
}

std::vector<Pairing> StarterPairings() {
    const int starters[4] = {12, 16, 11, 7}; // USA, Germany, Russia, GB
    std::vector<Pairing> all;
    for (int a : starters)
        for (int b : starters)
            all.push_back({a, b});
    return all;
}

std::string PairingName(const ::testing::TestParamInfo<Pairing>& info) {
    return "N" + std::to_string(info.param.nation0) + "_N" + std::to_string(info.param.nation1);
}

INSTANTIATE_TEST_SUITE_P(Starters, HeadlessPairing, ::testing::ValuesIn(StarterPairings()),
                         PairingName);

// Battles before and after the world war: the Spanish Civil War, with the
// militia of both sides, and the Chinese civil war of 1946.
INSTANTIATE_TEST_SUITE_P(Interwar, HeadlessPairing,
                         ::testing::Values(Pairing{32, 33, "3/37"}, Pairing{21, 14, "7/46"}),
                         PairingName);

// Battles in the months of a nation's service after its army laid down its
// arms or before its first division was raised, fought with the types it
// had last or first: Germany against Russia in 1946 (the picker's German
// regions 9, 57 and 68), Japan after its surrender, the LWP in 1942, the
// Republic's last month and Belgium between its capitulation and its forces
// in Britain.
INSTANTIATE_TEST_SUITE_P(ServiceEdges, HeadlessPairing,
                         ::testing::Values(Pairing{16, 11, "3/46", "Location (9|57|68): "},
                                           Pairing{5, 12, "10/45"}, Pairing{9, 16, "6/42"},
                                           Pairing{32, 33, "4/39"}, Pairing{27, 16, "6/40"}),
                         PairingName);

} // namespace

// Where the headless battle is fought, one pairing and date per theatre:
// the runner names the place on its first line, the battle plays a turn
// with the state checks quiet, and the map of the first turn, loaded from
// the main menu's saved games and unzoomed, matches its golden picture so
// that a person can judge whether the desert looks like desert and the
// winter like winter. Rewrite the goldens on purpose with
//   ZR_UPDATE_GOLDEN=1 ctest --test-dir build -R BattleLocationRun
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// A battle: the runner's options, the regions its place may be, a text
// its first line holds, and the golden picture's name.
struct TheatreCase {
    const char* name;
    const char* options;
    std::set<int> regions;
    const char* place;
};
void PrintTo(const TheatreCase& c, std::ostream* os) {
    *os << c.name;
}

// Saved game slot 5.
constexpr const char* kSlotFile = "saved games/ZrSv005";
constexpr const char* kTitle = "Battle location turn 1";
// The mini-map click that centres the unzoomed view on the middle of the
// 40 x 40 map: the box shows the map from (598, 399).
constexpr const char* kCentreOnMiddle = "click 618 419";

std::string TitleFile(const std::string& title) {
    std::string bytes = title;
    bytes.resize(200, '\0');
    return bytes;
}

// The region and the name of the runner's first line "Location N: NAME".
bool ReadLocationLine(const std::string& out, int& region, std::string& place) {
    const std::string line = out.substr(0, out.find('\n'));
    const std::string head = "Location ";
    const auto colon = line.find(": ");
    if (line.rfind(head, 0) != 0 || colon == std::string::npos) return false;
    region = std::stoi(line.substr(head.size(), colon - head.size()));
    place = line.substr(colon + 2);
    return true;
}

class BattleLocationRun : public ::testing::TestWithParam<TheatreCase> {};

TEST_P(BattleLocationRun, NamesThePlaceAndDrawsItsLandscape) {
    const TheatreCase& c = GetParam();
    zrtest::InstallationCopy game;
    std::filesystem::create_directory(game.folder.path() / "turns");
    const zrtest::BattleRun battle = zrtest::RunBattle(
        game, std::string(c.options) + " --map 40x40 --length 1 --check --save-dir turns");
    ASSERT_EQ(battle.exitCode, 0) << battle.out << battle.errors;
    EXPECT_NE(battle.out.find("state checks: 0 finding(s)"), std::string::npos)
        << zrtest::FirstFindings(battle.out);
    int region = -1;
    std::string place;
    ASSERT_TRUE(ReadLocationLine(battle.out, region, place)) << battle.out;
    EXPECT_TRUE(c.regions.count(region)) << region << " " << place;
    EXPECT_NE(place.find(c.place), std::string::npos) << place;

    const auto turn = game.folder.path() / "turns/turn001.sav";
    ASSERT_TRUE(std::filesystem::exists(turn));
    const auto saved = game.folder.path() / kSlotFile;
    std::filesystem::copy_file(turn, saved.string() + ".dat");
    zrtest::TempDir titles;
    std::filesystem::copy_file(titles.Write("title", TitleFile(kTitle)), saved.string() + ".cmt");
    zrtest::TempDir dir;
    const std::string shotName = std::string("location_") + c.name + ".png";
    const auto shot = dir.path() / shotName;
    // Player 1 (button 180 on the player-control menu) becomes human, so
    // the loaded turn opens on player 1's turn, which he starts; his orders
    // screen is unzoomed twice and centred on the middle of the map.
    const std::string script =
        std::string("press SAVED GAMES\npress ") + kTitle + "\npress START\npress #180\n" +
        zrtest::Pause(1) + "press Continue\n" + zrtest::Pause(20) + "press? START TURN\n" +
        zrtest::Pause(20) + "press #19\n" + zrtest::Pause(20) + "press #19\n" + zrtest::Pause(20) +
        kCentreOnMiddle + "\n" + zrtest::Pause(20) + "shot " + shot.string() + "\n";
    const zrtest::RunResult run = zrtest::RunScripted(dir, script, "", game.folder.path());
    zrtest::KeepShots(dir, run, (std::string("location_") + c.name + ".log").c_str(),
                      std::array{shotName.c_str()});
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value())
        << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() / "game/tests/golden" / shotName);
}

// One line per theatre.
INSTANTIATE_TEST_SUITE_P(
    Theatres, BattleLocationRun,
    ::testing::Values(
        TheatreCase{"desert",
                    "--battle Germany,GB --date 4/42 --seed 2",
                    {3, 33, 34, 69, 143},
                    "North Africa"},
        TheatreCase{
            "russian_winter", "--battle Germany,Finland --date 1/43 --seed 2", {15}, "Finland"},
        TheatreCase{"normandy",
                    "--battle GB,Germany --date 6/44 --water beach --seed 2",
                    {63},
                    "Sword Beach, Normandy"},
        TheatreCase{
            "italian_mountains", "--battle Germany,GB --date 2/44 --seed 2", {239}, "Cassino"},
        TheatreCase{"city", "--battle GB,Germany --date 7/44 --seed 2", {247}, "Caen"},
        TheatreCase{"pacific_island", "--battle USMC,Japan --date 11/43 --seed 2", {92}, "Tarawa"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

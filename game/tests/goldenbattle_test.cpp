// The pictures of one whole battle for a player to judge: USA assaulting
// Germany on an 80 x 80 map, seed 3, played headless by the scripted runner
// with a game file after every turn. The battle report is the frame the
// runner shoots at the end of the battle; the map at turn 10 is that turn's
// file loaded from the main menu's saved games, player 1 taken by a human,
// unzoomed twice and centred on the fight, where both sides' units, burning
// wrecks, smoke and a victory flag are in view. The battle is played once
// per test process (about 15 s each). Rewrite the goldens on purpose with
//   ZR_UPDATE_GOLDEN=1 ctest --test-dir build -R GoldenBattle
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr const char* kBattle =
    "--battle USA,Germany --missions A,D --map 80x80 --seed 3 --save-dir turns";
// Saved game slot 5.
constexpr const char* kSlotFile = "saved games/ZrSv005";
constexpr const char* kTitle = "Golden battle turn 10";
// The mini-map click that centres the unzoomed view on hex (50, 34): the box
// starts at (538, 399) and shows the 80-column map 20 pixels in.
constexpr const char* kCentreOnFight = "click 608 433";

// A copy of the installation in which the battle was played, its output
// and its exit code; shared by the tests of the suite.
struct PlayedBattle {
    zrtest::InstallationCopy game;
    int exitCode = -1;
    std::string out;
};

class GoldenBattle : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        battle_ = std::make_unique<PlayedBattle>();
        const auto folder = battle_->game.folder.path();
        std::filesystem::create_directory(folder / "turns");
        const zrtest::BattleRun run =
            zrtest::RunBattle(battle_->game, std::string(kBattle) + " --report-shot report.png");
        battle_->exitCode = run.exitCode;
        battle_->out = run.out + run.errors;
    }
    static void TearDownTestSuite() { battle_.reset(); }

    static std::unique_ptr<PlayedBattle> battle_;
};

std::unique_ptr<PlayedBattle> GoldenBattle::battle_;

// The saved game list's title file of a slot: the title, then zeros.
std::string TitleFile(const std::string& title) {
    std::string bytes = title;
    bytes.resize(200, '\0');
    return bytes;
}

} // namespace

TEST_F(GoldenBattle, TheReportShowsTheScoresAndLossesOfTheBattle) {
    ASSERT_EQ(battle_->exitCode, 0) << battle_->out;
    // The table the runner prints holds the figures the report shows.
    for (const char* text : {"Standard score", "Total score", "Victory level", "AFVs"})
        EXPECT_NE(battle_->out.find(text), std::string::npos) << text;
    const auto picture = zr::ReadPng(battle_->game.folder.path() / "report.png");
    ASSERT_TRUE(picture.has_value()) << battle_->out;
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/tests/golden/battle_report_80x80.png");
}

TEST_F(GoldenBattle, TheMapAtTurnTenShowsBothSidesWrecksSmokeAndFlags) {
    ASSERT_EQ(battle_->exitCode, 0) << battle_->out;
    const auto turn = battle_->game.folder.path() / "turns/turn010.sav";
    ASSERT_TRUE(std::filesystem::exists(turn));
    zrtest::InstallationCopy game;
    const auto saved = game.folder.path() / kSlotFile;
    std::filesystem::copy_file(turn, saved.string() + ".dat");
    zrtest::TempDir titles;
    std::filesystem::copy_file(titles.Write("title", TitleFile(kTitle)), saved.string() + ".cmt");

    zrtest::TempDir dir;
    const auto shot = dir.path() / "battle_turn10_map.png";
    // Player 1 (button 180 on the player-control menu) becomes human, so
    // the loaded turn opens on player 1's orders screen.
    const std::string script =
        std::string("press SAVED GAMES\npress ") + kTitle + "\npress START\npress #180\n" +
        zrtest::Pause(1) + "press Continue\n" + zrtest::Pause(20) + "press #19\n" +
        zrtest::Pause(20) + "press #19\n" + zrtest::Pause(20) + kCentreOnFight + "\n" +
        zrtest::Pause(20) + "shot " + shot.string() + "\n";
    const zrtest::RunResult run = zrtest::RunScripted(dir, script, "", game.folder.path());
    zrtest::KeepShots(dir, run, "battle_turn10_map.log", std::array{"battle_turn10_map.png"});
    // The script ends on the orders screen, which still waits for input.
    EXPECT_EQ(run.exitCode, 124) << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000
                                                                         : 0);
    EXPECT_NE(run.log.find("battle enters phase 3 turn 10"), std::string::npos);
    EXPECT_NE(run.log.find("Turn 10"), std::string::npos);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value())
        << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/tests/golden/battle_turn10_map.png");
}

// The failure paths of a headless run: a battle that an error ends ends the
// run with the error's exit code and its message, not with the code of a
// battle played to its end, and writes no game file; the script that
// answers the reports is never written through a link planted for it.
#include "battle/rules/battlepoints.h"
#include "battle/rules/headlessbattle.h"
#include "battle/rules/newbattlesetup.h"
#include "common/testsupport/failingallocation.h"
#include "common/testsupport/tempdir.h"
#include "data/scenario.h"
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "headlessfiles.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

TEST(HeadlessBattleError, EndsTheRunWithTheErrorsCodeAndWritesNoFile) {
    zrtest::InstallationCopy game;
    zrtest::InFolder in(game.folder.path());
    HeadlessBattle battle;
    ASSERT_EQ(ParseHeadlessBattle({"--battle", "USA,Germany", "--date", "6/44", "--map", "30x30",
                                   "--length", "2", "--seed", "7"},
                                  battle),
              "");
    battle.out = "error.sav";
    // The forces' purchase meets memory that cannot be had.
    ::testing::internal::CaptureStderr();
    const int code =
        RunHeadlessBattle(battle, GameBattleResultShow(), zrtest::AllocateBeyondAnyMemory);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kExitGameError);
    EXPECT_NE(errors.find("the game stopped on an error: out of memory\n"), std::string::npos)
        << errors;
    EXPECT_FALSE(std::filesystem::exists(game.folder.path() / "error.sav"));
}

// The script once went to a name made of the process number alone: a link
// planted there was followed and its target overwritten, and a second
// script of the run overwrote the first.
TEST(HeadlessReportScript, IsMadeAfreshUnderANameNoOtherRunForesees) {
    zrtest::TempDir dir;
    const std::filesystem::path victim = dir.Write("victim.txt", "kept");
    const std::filesystem::path foreseen = std::filesystem::temp_directory_path() /
                                           ("zr-headless-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(foreseen);
    std::filesystem::create_symlink(victim, foreseen);
    const std::filesystem::path first = WriteReportScript(1, 1);
    const std::filesystem::path second = WriteReportScript(1, 1);
    EXPECT_NE(first, foreseen);
    EXPECT_NE(first, second);
    EXPECT_EQ(zrtest::ReadText(victim), "kept");
    EXPECT_EQ(zrtest::ReadText(first), "await Continue\npress Continue\nmove 300 200\npress? #3\n");
    for (const auto& file : {foreseen, first, second})
        std::filesystem::remove(file);
}

// Player 1 buys as in any new battle; then player 2's order of battle (of
// Germany) is lost before he buys.
void LoseGermanysOrderOfBattle() {
    PlayerOnePoints();
    BuyForceByScript(0);
    std::filesystem::remove(GamePath("game data/oobs/zrob016.obf"));
    gScenario.turn = 0;
    gScenario.phase = 6;
}

// The state checker reports a side whose nation's order of battle does not
// load, naming the file, where the run once passed as sound.
TEST(HeadlessBattleCheck, ASideWithoutItsOrderOfBattleIsAFinding) {
    zrtest::InstallationCopy game;
    zrtest::InFolder in(game.folder.path());
    HeadlessBattle battle;
    ASSERT_EQ(ParseHeadlessBattle({"--battle", "USA,Germany", "--map", "20x20", "--length", "1",
                                   "--seed", "3", "--check"},
                                  battle),
              "");
    ::testing::internal::CaptureStdout();
    const int code = RunHeadlessBattle(battle, GameBattleResultShow(), LoseGermanysOrderOfBattle);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("player 2's Germany has no order of battle: Order of battle file "
                       "\"game data/oobs/zrob016.obf\""),
              std::string::npos)
        << out;
}

// The failure paths of a headless run: a battle that an error ends ends the
// run with the error's exit code and its message, not with the code of a
// battle played to its end, and writes no game file.
#include "battle/rules/headlessbattle.h"
#include "common/testsupport/failingallocation.h"
#include "headlessbattlerun.h"
#include "platform/entry.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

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
    const int code = RunHeadlessBattle(battle, zrtest::AllocateBeyondAnyMemory);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kExitGameError);
    EXPECT_NE(errors.find("the game stopped on an error: out of memory\n"), std::string::npos)
        << errors;
    EXPECT_FALSE(std::filesystem::exists(game.folder.path() / "error.sav"));
}

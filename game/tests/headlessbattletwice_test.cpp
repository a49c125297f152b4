// Two headless battles with one seed played one after the other in one
// process: what the first battle leaves in the game's globals must not
// change the second, which plays and saves exactly as the first did.
#include "battle/rules/headlessbattle.h"
#include "headlessbattlerun.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The test runs in the installation's folder, as the command does, and goes
// back to where it was.
struct InFolder {
    std::filesystem::path before = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& folder) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(before); }
};

} // namespace

TEST(HeadlessBattleTwice, TheSameSeedPlaysTheSameBattleInOneProcess) {
    zrtest::InstallationCopy game;
    InFolder in(game.folder.path());
    HeadlessBattle battle;
    ASSERT_EQ(ParseHeadlessBattle({"--battle", "USA,Germany", "--missions", "A,D", "--date", "6/44",
                                   "--map", "30x30", "--length", "3", "--seed", "7"},
                                  battle),
              "");
    battle.out = "first.sav";
    ASSERT_EQ(RunHeadlessBattle(battle), 0);
    battle.out = "second.sav";
    ASSERT_EQ(RunHeadlessBattle(battle), 0);
    const std::string first = zrtest::ReadText(game.folder.path() / "first.sav");
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == zrtest::ReadText(game.folder.path() / "second.sav"))
        << "the second battle's game file differs from the first's";
}

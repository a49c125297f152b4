// A headless battle and a headless campaign played to their ends by a
// program that links the rules and no screen: the computer's turns, the
// battle's and the campaign's course, the scoring and the saves need
// nothing that draws or waits for a player. Each plays exactly what the
// scripted runner, which links every screen, plays for the same command.
#include "battle/rules/headlessbattle.h"
#include "campaign/rules/headlesscampaign.h"
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "headlesscampaignrun.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The game file the scripted runner writes for `options` in a fresh copy
// of the installation.
// The campaign's copies preset no points, so its core force is bought with
// the campaign's own points (the starter's 10000 make battles of some 150
// units a side).
std::string RunnersFile(const std::string& options, const std::string& out,
                        bool campaignPoints = false) {
    zrtest::InstallationCopy fresh;
    if (campaignPoints) zrtest::SetPresetPoints(fresh.folder.path(), 0);
    const auto log = fresh.folder.path() / "runner.txt";
    const int exitCode = zrtest::RunBattleInto(fresh.folder.path(), options + " --out " + out, log,
                                               log, "timeout -k 10 300");
    EXPECT_EQ(exitCode, 0) << zrtest::ReadText(log);
    return zrtest::ReadText(fresh.folder.path() / out);
}

} // namespace

TEST(Screenless, ABattlePlaysToItsEndAsTheRunnerPlaysIt) {
    const std::string options = "--battle USA,Germany --missions Assault,Defend --date 6/44 "
                                "--map 30x30 --length 4 --check --seed 7";
    const std::string expected = RunnersFile(options, "runner.sav");
    ASSERT_GT(expected.size(), 1000u);

    zrtest::InstallationCopy game;
    zrtest::InFolder in(game.folder.path());
    HeadlessBattle battle;
    ASSERT_EQ(ParseHeadlessBattle(zrtest::Words(options), battle), "");
    battle.out = "runner.sav";
    ASSERT_EQ(RunHeadlessBattle(battle, GameBattleResultShow()), 0)
        << "the battle's checks found faults";
    EXPECT_TRUE(expected == zrtest::ReadText(game.folder.path() / "runner.sav"))
        << "the battle's game file differs from the one the scripted runner writes";
}

TEST(Screenless, ACampaignPlaysToItsEndAsTheRunnerPlaysIt) {
    const std::string options = "--campaign generated --dates 6/44-3/45 --map 40x40 "
                                "--nations USA,Germany,Germany,Germany --battles 2 --check";
    const std::string expected = RunnersFile(options, "runner.sav", true);
    ASSERT_GT(expected.size(), 1000u);

    zrtest::InstallationCopy game;
    zrtest::SetPresetPoints(game.folder.path(), 0);
    zrtest::InFolder in(game.folder.path());
    HeadlessCampaign campaign;
    ASSERT_EQ(ParseHeadlessCampaign(zrtest::Words(options), campaign), "");
    campaign.out = "runner.sav";
    ASSERT_EQ(RunHeadlessCampaign(campaign), 0) << "the campaign's checks found faults";
    EXPECT_TRUE(expected == zrtest::ReadText(game.folder.path() / "runner.sav"))
        << "the campaign's final game file differs from the one the scripted runner writes";
}

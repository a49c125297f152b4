// Battles played one after another in one process, as a campaign plays
// them: what an earlier battle leaves in the game's globals must not change
// a later one, which plays and saves exactly as it does when the program
// plays it first. The reference is the command itself, run in a process of
// its own; the battles before it differ from it in their nations, dates,
// seasons, map sizes, missions, water, length and checks.
#include "battle/rules/headlessbattle.h"
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/debuglog.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The battles played later: a river crossing on a map wide enough for the
// river's width to be asked, a desert battle whose game file holds the
// turns' recordings and whose every step is checked, and a scenario of the
// starter installation.
struct LaterBattle {
    const char* name;
    const char* options;
};
const LaterBattle kLaterBattles[] = {
    {"RiverCrossing", "--battle Germany,France --missions Assault,Delay --date 5/40 --map 50x40 "
                      "--length 3 --water river --seed 13"},
    {"CheckedDesert", "--battle GB,Italy --missions Advance,Advance --date 6/41 --map 30x30 "
                      "--length 3 --recordings --check --seed 11"},
    {"Scenario", "--scenario 2 --length 3 --seed 5"},
};

// What came before the later battle in the same process: a battle, or a
// switch that a battle played on screen leaves.
struct Before {
    const char* name;
    const char* battle; // the first battle's options; null: none
    void (*leftover)(); // what a battle on screen left; null: nothing
};
const Before kBefores[] = {
    // A wide river on a 60 x 60 map in winter, every step checked.
    {"WinterRiverChecked",
     "--battle Russia,Germany --missions Defend,Assault --date 1/43 --map 60x60 --length 4 "
     "--water river --check --seed 3",
     nullptr},
    {"DesertAdvance",
     "--battle GB,Germany --missions Advance,Advance --date 6/42 --map 40x40 --length 5 --seed 11",
     nullptr},
    {"BeachLanding",
     "--battle USMC,Japan --missions Assault,Defend --date 6/44 --map 40x40 --length 5 "
     "--water beach --seed 9",
     nullptr},
    {"FinnishWinterDelay",
     "--battle Finland,Russia --missions Delay,Advance --date 1/40 --map 50x40 --length 5 --seed 4",
     nullptr},
    {"ScenarioShownRecorded", "--scenario 1 --length 4 --shown --recordings --seed 3", nullptr},
    // The map view's redraw of a river crossing asked for the widest river.
    {"RiverWidthAsked", nullptr, [] { gRiverWidthPreset = 9; }},
    // The checks of an earlier battle found a loop stopped by its cap.
    {"LoopCapReached", nullptr, [] { LoopCapReached("an earlier battle's loop", 1, 1); }},
};

struct Case {
    Before before;
    LaterBattle later;
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Before& b : kBefores)
        for (const LaterBattle& l : kLaterBattles)
            cases.push_back({b, l});
    return cases;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.later.name << " after " << c.before.name;
}

class BattleAfterBattle : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(BattleAfterBattle, SavesTheSameFileAsWhenPlayedFirst) {
    const Case& c = GetParam();
    // The command in a process of its own, stopped should it hang.
    zrtest::InstallationCopy fresh;
    const auto log = fresh.folder.path() / "later.txt";
    const int exitCode = zrtest::RunBattleInto(fresh.folder.path(),
                                               std::string(c.later.options) + " --out later.sav",
                                               log, log, "timeout -k 10 300");
    ASSERT_EQ(exitCode, 0) << zrtest::ReadText(log);
    const std::string expected = zrtest::ReadText(fresh.folder.path() / "later.sav");
    ASSERT_GT(expected.size(), 1000u);

    zrtest::InstallationCopy game;
    zrtest::InFolder in(game.folder.path());
    if (c.before.battle) {
        HeadlessBattle first;
        ASSERT_EQ(ParseHeadlessBattle(zrtest::Words(c.before.battle), first), "");
        first.out = "first.sav";
        ASSERT_EQ(RunHeadlessBattle(first, GameBattleResultShow()), 0) << c.before.battle;
    }
    if (c.before.leftover) c.before.leftover();
    HeadlessBattle later;
    ASSERT_EQ(ParseHeadlessBattle(zrtest::Words(c.later.options), later), "");
    later.out = "later.sav";
    EXPECT_EQ(RunHeadlessBattle(later, GameBattleResultShow()), 0)
        << "the later battle has findings of its own";
    EXPECT_TRUE(expected == zrtest::ReadText(game.folder.path() / "later.sav"))
        << "the game file of " << c.later.name << " played after " << c.before.name
        << " differs from its file when the program plays it first";
}

INSTANTIATE_TEST_SUITE_P(Table, BattleAfterBattle, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.before.name) + "Then" +
                                    info.param.later.name;
                         });

// The same battle twice with one seed in one process.
TEST(HeadlessBattleTwice, TheSameSeedPlaysTheSameBattleInOneProcess) {
    zrtest::InstallationCopy game;
    zrtest::InFolder in(game.folder.path());
    HeadlessBattle battle;
    ASSERT_EQ(ParseHeadlessBattle({"--battle", "USA,Germany", "--missions", "A,D", "--date", "6/44",
                                   "--map", "30x30", "--length", "3", "--seed", "7"},
                                  battle),
              "");
    battle.out = "first.sav";
    ASSERT_EQ(RunHeadlessBattle(battle, GameBattleResultShow()), 0);
    battle.out = "second.sav";
    ASSERT_EQ(RunHeadlessBattle(battle, GameBattleResultShow()), 0);
    const std::string first = zrtest::ReadText(game.folder.path() / "first.sav");
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == zrtest::ReadText(game.folder.path() / "second.sav"))
        << "the second battle's game file differs from the first's";
}

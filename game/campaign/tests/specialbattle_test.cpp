// The special battle that may follow a campaign battle: its chance at each
// difficulty, its kinds and missions, the player declining an attack, and
// never two in a row.
#include "campaign/rules/specialbattle.h"

#include "combat/tests/drawscript.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "platform/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using zrtest::DrawScript;

// What the briefing was shown and what the player answers.
int gShownCode = 0;
int gAnswer = 1;
int ScriptedBriefing(int code) {
    gShownCode = code;
    return gAnswer;
}

// The roll, and the briefing of a special battle it offers shown and
// answered, as the campaign's course does.
int RollSpecialBattle() {
    const int kind = RollSpecialBattleKind();
    return kind == 0 ? 0 : TakeSpecialBattle(kind, ScriptedBriefing(kind));
}

class SpecialBattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gSpecialBattle = 0;
        gShownCode = 0;
        gAnswer = 1;
        gScenario.difficulty = 0;
        gScenario.mission[0] = gScenario.mission[1] = kMissionAssault;
    }
    void TearDown() override {
        gSpecialBattle = 0;
        gScenario.difficulty = 0;
    }
};

} // namespace

// Over 10,000 battles at each difficulty the special battles come at the
// chances the vetoes and bonuses make, half of each kind: Easiest 3.75 %,
// Easier 5 %, Easy 10 %, Normal 12 %, Hard 17 %, Harder 20 % and Hardest
// only 15 %. The tolerance is four standard deviations of the count.
TEST_F(SpecialBattleTest, TheChanceFollowsTheDifficulty) {
    struct Level {
        int difficulty;
        double percent;
    };
    const Level levels[] = {{-3, 3.75}, {-2, 5}, {-1, 10}, {0, 12}, {1, 17}, {2, 20}, {3, 15}};
    constexpr int kBattles = 10000;
    SetRandomSeed(20260416);
    for (const Level& level : levels) {
        gScenario.difficulty = int8_t(level.difficulty);
        int special = 0, strikeBack = 0;
        for (int b = 0; b < kBattles; ++b) {
            gSpecialBattle = 0; // the battle just fought was a regular one
            if (RollSpecialBattle() == 1) {
                ++special;
                if (gSpecialBattle == 1) ++strikeBack;
            }
        }
        const double p = level.percent / 100;
        const double tolerance = 4 * std::sqrt(kBattles * p * (1 - p));
        EXPECT_NEAR(special, kBattles * p, tolerance) << "difficulty " << level.difficulty;
        EXPECT_NEAR(strikeBack, special / 2.0, 4 * std::sqrt(special / 4.0))
            << "difficulty " << level.difficulty;
    }
}

// After a special battle the next roll clears the pending kind and returns
// 0 without a draw, so two never follow each other, even at Harder over a
// long campaign.
TEST_F(SpecialBattleTest, TwoSpecialBattlesNeverFollowEachOther) {
    gScenario.difficulty = 2;
    SetRandomSeed(7);
    int previous = 0, special = 0;
    for (int b = 0; b < 10000; ++b) {
        const bool pending = gSpecialBattle > 0;
        ResetRandomDrawCount();
        const int result = RollSpecialBattle();
        if (pending) {
            EXPECT_EQ(result, 0) << "battle " << b;
            EXPECT_EQ(gSpecialBattle, 0);
            EXPECT_EQ(RandomDrawCount(), 0u);
        }
        ASSERT_FALSE(previous == 1 && result == 1) << "battle " << b;
        special += result;
        previous = result;
    }
    EXPECT_GT(special, 1000) << "special battles were rolled";
}

// The rolls one by one: the veto die of each easy level, the chance with
// its bonus at its edge, the kind and the missions it sets; the player
// declining the attack of kind 2 has no special battle.
TEST_F(SpecialBattleTest, TheVetoTheChanceAndTheKind) {
    struct Case {
        const char* what;
        int difficulty;
        std::vector<zrtest::ScriptedDraw> draws;
        int answer;
        int result, kind, shown;
        uint8_t own, enemy;
    };
    constexpr uint8_t kAssault = kMissionAssault, kAdvance = kMissionAdvance,
                      kDelay = kMissionDelay;
    const Case cases[] = {
        {"Easiest vetoes on 2 of 4", -3, {{4, 1}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Easiest passes on 1", -3, {{4, 0}, {100, 14}, {100, 49}}, 1, 1, 1, 1, kDelay, kAdvance},
        {"Easier vetoes on 2 of 3", -2, {{3, 1}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Easier passes on 1", -2, {{3, 0}, {100, 14}, {100, 50}}, 1, 1, 2, 2, kAdvance, kDelay},
        {"Easy vetoes on 3 of 3", -1, {{3, 2}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Easy passes on 2", -1, {{3, 1}, {100, 0}, {100, 0}}, 1, 1, 1, 1, kDelay, kAdvance},
        {"Normal vetoes on 5 of 5", 0, {{5, 4}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Normal passes on 4, misses 15", 0, {{5, 3}, {100, 15}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Hard: 16 is in", 1, {{100, 16}, {100, 99}}, 1, 1, 2, 2, kAdvance, kDelay},
        {"Hard: 17 is out", 1, {{100, 17}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Harder: 19 is in", 2, {{100, 19}, {100, 10}}, 1, 1, 1, 1, kDelay, kAdvance},
        {"Harder: 20 is out", 2, {{100, 20}}, 1, 0, 0, 0, kAssault, kAssault},
        {"Hardest: 14 is in", 3, {{100, 14}, {100, 60}}, 1, 1, 2, 2, kAdvance, kDelay},
        {"Hardest: 15 is out", 3, {{100, 15}}, 1, 0, 0, 0, kAssault, kAssault},
        {"kind 2 declined", 3, {{100, 0}, {100, 50}}, 2, 0, 0, 2, kAssault, kAssault},
    };
    for (const Case& c : cases) {
        SetUp();
        gScenario.difficulty = int8_t(c.difficulty);
        gAnswer = c.answer;
        {
            DrawScript script(c.draws);
            EXPECT_EQ(RollSpecialBattle(), c.result) << c.what;
        }
        EXPECT_EQ(gSpecialBattle, c.kind) << c.what;
        EXPECT_EQ(gShownCode, c.shown) << c.what;
        EXPECT_EQ(gScenario.mission[0], c.own) << c.what;
        EXPECT_EQ(gScenario.mission[1], c.enemy) << c.what;
    }
}

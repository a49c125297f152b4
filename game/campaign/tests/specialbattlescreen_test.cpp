// The SPECIAL BATTLE briefing on the scripted back end in a copy of the
// starter installation: the attack offered without refit with its two
// answers, the single Continue of a strike back and of a lost
// headquarters, and a code without a briefing.
#include "campaign/screens/specialbattlescreen.h"

#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/campaigntables.h"
#include "shell/tests/shelltestsupport.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {

class SpecialBattleScreenTest : public ShellGame {
  protected:
    // The briefing has a single page: its last word stands in the box.
    void ExpectWholeText(int code) const {
        char name[16];
        std::snprintf(name, sizeof name, "spec%.2d.txt", code);
        std::string text = zrtest::ReadText(zrtest::GameDir() / "scenarios" / name);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        const std::string last = text.substr(text.find_last_of(" *\n") + 1);
        EXPECT_TRUE(Shows(last)) << name << " ends in \"" << last << "\" outside the box";
    }
    void ExpectContinueAlone(const char* heading) const {
        EXPECT_TRUE(Shows("SPECIAL BATTLE"));
        EXPECT_TRUE(Shows(heading)) << heading;
        EXPECT_TRUE(Shows("help 1 Fight the next battle"));
        EXPECT_FALSE(Shows("help 2 "));
        EXPECT_FALSE(Shows("Do not attack"));
    }
};

} // namespace

// The starter installation carries the three briefings.
TEST(SpecialBattleTexts, TheInstallationHasTheBriefings) {
    for (const char* name : {"spec01.txt", "spec02.txt", "spec99.txt"}) {
        const std::string text = zrtest::ReadText(zrtest::GameDir() / "scenarios" / name);
        EXPECT_GT(text.size(), 200u) << name;
        EXPECT_NE(text.find("**"), std::string::npos) << name << " has paragraphs";
    }
}

// Code 2 offers the attack and its refusal with their help texts; Esc does
// not answer, "Do not attack" returns 2. The page is golden.
TEST_F(SpecialBattleScreenTest, AnAttackWithoutRefitMayBeDeclined) {
    zrtest::TempDir shots;
    const auto shot = shots.path() / "special_battle.png";
    Start("move 340 432\nshot " + shot.string() + "\nkey Esc\npress Do not attack\n");
    gSpecialBattle = 2;
    EXPECT_EQ(ShowSpecialBattle(2), 2);
    EXPECT_EQ(gSpecialBattle, 2) << "the roll decides what a refusal clears";
    for (const char* text : {"SPECIAL BATTLE", "A CHANCE TO ATTACK AT ONCE",
                             "help 1 Attack now without refit", "help 2 Refit your forces"})
        EXPECT_TRUE(Shows(text)) << text;
    ExpectWholeText(2);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/special_battle.png");
}

TEST_F(SpecialBattleScreenTest, AttackReturnsOne) {
    Start("press Attack\n");
    EXPECT_EQ(ShowSpecialBattle(2), 1);
}

// The strike back and the lost headquarters offer Continue alone, which
// returns 1 (Esc does not); each shows its own text.
TEST_F(SpecialBattleScreenTest, TheStrikeBackOffersContinueAlone) {
    Start("key Esc\npress Continue\n");
    EXPECT_EQ(ShowSpecialBattle(1), 1);
    ExpectContinueAlone("THE ENEMY STRIKES BACK");
    ExpectWholeText(1);
}

TEST_F(SpecialBattleScreenTest, ALostHeadquartersOffersContinueAlone) {
    Start("key Esc\npress Continue\n");
    EXPECT_EQ(ShowSpecialBattle(99), 1);
    ExpectContinueAlone("FORCE HEADQUARTERS LOST");
    ExpectWholeText(99);
}

// Any other code shows nothing, clears a pending special battle and
// answers 1.
TEST_F(SpecialBattleScreenTest, AnotherCodeShowsNothing) {
    Start("");
    gSpecialBattle = 1;
    EXPECT_EQ(ShowSpecialBattle(3), 1);
    EXPECT_EQ(gSpecialBattle, 0);
    EXPECT_FALSE(Shows("SPECIAL BATTLE"));
}

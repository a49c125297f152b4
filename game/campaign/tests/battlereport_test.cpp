// The battle report on the scripted back end in a copy of the starter
// installation: its page with both nations, the seven loss rows and the
// scores, the buttons it offers, and when scoring and the report show
// nothing.
#include "campaign/screens/battlereport.h"

#include "battle/rules/battleend.h"
#include "campaign/rules/losscategories.h"
#include "common/pngfile.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "shell/tests/shelltestsupport.h"

#include <string>

namespace {

class BattleReportTest : public ShellGame {
  protected:
    // Germany against Russia after a battle with losses on both sides, the
    // scores as scoring left them and bonus points to add.
    static void ScoredBattle() {
        gScenario.nation[0] = 16;
        gScenario.nation[1] = 11;
        gScenario.score[0] = 950;
        gScenario.score[1] = 210;
        gScenario.artilleryPenalty[0] = 40; // credited to player 2
        gScenario.artilleryPenalty[1] = 0;
        gScenario.timedObjective = 6;
        gScenario.timedObjectivePoints[0] = 30;
        gScenario.timedObjectivePoints[1] = 12;
        gScenario.battleMenLost[0] = 37;
        gScenario.battleMenLost[1] = 112;
        gScenario.campaignMenLost[0] = 37;
        gScenario.campaignMenLost[1] = 112;
        const int lost[2][kLossCategories] = {{0, 2, 1, 3, 9, 0, 4, 0, 1, 0},
                                              {0, 7, 3, 2, 20, 1, 5, 0, 2, 1}};
        for (int side = 0; side < 2; ++side)
            for (int c = 0; c < kLossCategories; ++c) {
                gScenario.battleLosses[side][c] = lost[side][c];
                gScenario.campaignLosses[side][c] = lost[side][c] * 3;
            }
        gCompSide = 1;
        gCampNum = 0;
        gQuitBattle = 0;
        gGameAbandoned = 0;
        gCheatMode = 0;
    }
    bool Shown() const { return Log().find("BATTLE REPORT") != std::string::npos; }
};

} // namespace

// The report adds the bonus points to the standard scores (980 against
// 262), decides a marginal victory for player 1 and shows it; Player 1,
// Player 2 and View Map (the map review, left with "q") each come back to
// the report, Continue leads to the result text. The page is golden.
TEST_F(BattleReportTest, ShowsBothForcesLossesAndScores) {
    zrtest::TempDir shots;
    const auto shot = shots.path() / "battle_report.png";
    Start("shot " + shot.string() +
          "\npress Player 1\nkey Esc\npress Player 2\nkey Esc\npress View Map\n"
          "move 300 200\nmove 300 200\nmove 300 200\nkey q\n"
          "press Continue\npress #3\n");
    PollMenuInput(1);
    ScoredBattle();
    ShowBattleReport();

    EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), 980u);
    EXPECT_EQ(zrtest::ByValue(gScenario.score[1]), 262u);
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[1]), -1);
    const std::string log = Log();
    for (const char* text : {"BATTLE REPORT", "       Germany               Russia            ",
                             "    37 :    37          112 :   112", "Air Transports/Helos",
                             "Standard score:                  950                   210",
                             "Artillery Overload points:         0                    40",
                             "Timed Objective points:           30                    12",
                             "TOTAL SCORE                      980                   262",
                             "help 1 View player one's units.",
                             "help 3 Review the end of battle positions of both players",
                             "help 21 exit viewing the map"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    // Each sub-screen returns to the report, drawn again.
    std::size_t reports = 0;
    for (auto at = log.find("BATTLE REPORT"); at != std::string::npos;
         at = log.find("BATTLE REPORT", at + 1))
        ++reports;
    EXPECT_EQ(reports, 4u);
    // Back from the map, the report's top line shows no hex of the map.
    const std::string afterMap = log.substr(log.rfind("BATTLE REPORT"));
    EXPECT_EQ(afterMap.find(" Hex "), std::string::npos) << afterMap;
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    // Each row of losses stands wholly on its band: the band at the band's
    // left end runs from the tops of the row's letters (2 below its y) to
    // the tails of its g, p and y (10 below).
    for (int rowY = 120; rowY <= 180; rowY += 10) {
        auto at = [&](int y) { return image->pixels[std::size_t(y) * image->width + 63]; };
        for (int y = rowY + 2; y <= rowY + 10; ++y)
            EXPECT_EQ(+at(y), +at(rowY + 5)) << "row " << rowY << ", line " << y;
    }
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/battle_report.png");
}

// A PBEM campaign's report offers Continue alone; a nation code outside the
// name table prints an empty name in its field.
TEST_F(BattleReportTest, APbemCampaignOffersContinueAlone) {
    Start("press Continue\npress #3\n");
    PollMenuInput(1);
    ScoredBattle();
    gCampNum = 5;
    gScenario.phase = 3;
    gScenario.nation[0] = 30; // "Canada"
    gScenario.nation[1] = 99; // no nation: an empty name
    ShowBattleReport();
    const std::string log = Log();
    EXPECT_NE(log.find("       Canada" + std::string(12 + 4 + 18, ' ') + "\n"), std::string::npos);
    EXPECT_NE(log.find("help 9999 Exit this screen."), std::string::npos);
    EXPECT_EQ(log.find("help 1 "), std::string::npos);
    EXPECT_EQ(log.find("help 3 "), std::string::npos);
}

// A battle decided on objectives alone, neither side having lost a unit or
// a man: the result text of each level says nothing of losses the battle
// did not have.
TEST_F(BattleReportTest, AResultWithoutLossesIsToldWithoutLosses) {
    struct Case {
        uint32_t score1, score2;
        const char* heading;
    } cases[] = {{0, 100, "DECISIVE DEFEAT"},
                 {100, 300, "MARGINAL DEFEAT"},
                 {100, 100, "DRAW"},
                 {300, 100, "MARGINAL VICTORY"},
                 {100, 0, "DECISIVE VICTORY"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Start("press Continue\npress #3\n");
        PollMenuInput(1);
        ScoredBattle();
        gScenario.score[0] = c.score1;
        gScenario.score[1] = c.score2;
        gScenario.artilleryPenalty[0] = gScenario.timedObjective = 0;
        gScenario.battleMenLost[0] = gScenario.battleMenLost[1] = 0;
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < kLossCategories; ++k)
                gScenario.battleLosses[side][k] = 0;
        ShowBattleReport();
        const std::string log = Log();
        const std::size_t heading = log.find(c.heading);
        ASSERT_NE(heading, std::string::npos);
        const std::string text = log.substr(heading);
        for (const char* word : {"dearly", "losses", "suffered", "wrecks", "prisoners", "broken"})
            EXPECT_EQ(text.find(word), std::string::npos) << word;
        TearDown();
    }
}

// An abandoned game is neither scored nor reported; a battle left with EXIT
// GAME is scored but shows its report only with the cheat setting on.
TEST_F(BattleReportTest, AnAbandonedOrLeftBattleShowsNoReport) {
    Start("press Continue\npress #3\n");
    PollMenuInput(1);
    ScoredBattle();
    gGameAbandoned = 1;
    ScoreBattle();
    EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), 950u);
    EXPECT_FALSE(Shown());

    gGameAbandoned = 0;
    gQuitBattle = 1;
    ScoreBattle();
    EXPECT_EQ(zrtest::ByValue(gScenario.score[0]), 0u) << "scored";
    EXPECT_FALSE(Shown());

    gCheatMode = 1;
    gForcedResult = 1;
    ScoreBattle();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), 2);
}

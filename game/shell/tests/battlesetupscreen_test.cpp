// The battle set-up screen on the scripted back end: what entering it
// chooses, the player switches, the date steps and clamps, the visibility
// and timed-objective steppers, the water conditions of an assault, the
// nation buttons of their service windows, and what leaving writes.
#include "shell/screens/battlesetupscreen.h"

#include "combat/rules/combatflags.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/nations.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "shell/tests/shelltestsupport.h"

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

class BattleSetup : public ShellGame {
  protected:
    // The date and nations a new battle starts with, from the settings
    // file of the installation copy, then the screen with the script.
    void Run(const std::string& script, int month = 6, int year = 44, int nation0 = 12,
             int nation1 = 16) {
        if (started_) TearDown();
        Start(script);
        started_ = true;
        Enter(month, year, nation0, nation1);
    }
    // Enters the screen of the started game once more with the date and
    // nations written to the settings file.
    void Enter(int month, int year, int nation0, int nation1) {
        const auto ini = Data("QUILLGAME.INI");
        std::string text = zrtest::ReadText(ini);
        auto set = [&](const char* key, int value) {
            text = std::regex_replace(text, std::regex(std::string(key) + "=[^\r\n]*"),
                                      std::string(key) + "=" + std::to_string(value));
        };
        set("ZRQScenarioMonth", month);
        set("ZRQScenarioYear", year);
        set("ZRQPlayer0", nation0);
        set("ZRQPlayer1", nation1);
        std::ofstream(ini, std::ios::binary) << text;
        gInterruptFlag = 0;
        // The main menu polled before BATTLE: the script paces itself on it.
        PollMenuInput(1);
        BattleSetupScreen();
    }
    void TearDown() override {
        if (started_) ShellGame::TearDown();
        started_ = false;
    }
    bool Shows(const std::string& line) const { return Log().find(line) != std::string::npos; }
    bool started_ = false;
};

} // namespace

TEST_F(BattleSetup, EnteringGivesAMeetingEngagementWithTheComputerAsPlayer2) {
    Run("press CONTINUE\n");
    EXPECT_EQ(+gScenario.mission[0], 1);
    EXPECT_EQ(+gScenario.mission[1], 1);
    EXPECT_EQ(gSideIsComputer[0], 0);
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(gCompBuy[0], 0);
    EXPECT_EQ(gCompBuy[1], 1);
    EXPECT_EQ(gCompDeploy[0], 0);
    EXPECT_EQ(gCompDeploy[1], 1);
    EXPECT_EQ(gCustomMap, 0);
    EXPECT_EQ(gWaterCondition, 0);
    EXPECT_EQ(gCompSide, 1);
    EXPECT_EQ(gInterruptFlag, 0);
    EXPECT_TRUE(Shows("MEETING ENGAGEMENT"));
    EXPECT_TRUE(Shows("help 182 Computer Germany, press to change"));
    EXPECT_TRUE(Shows("help 172 Meeting Engagement between USA and Germany"));
    EXPECT_FALSE(Shows("button 1902 "));
}

TEST_F(BattleSetup, ThePlaySwitchesChooseTheComputerSide) {
    struct Case {
        const char* script;
        uint16_t compSide;
        uint8_t computer0, computer1;
    } cases[] = {
        {"press #182\n", 2, 0, 0},
        {"press #180\n", 3, 1, 1},
        {"press #180\npress #182\n", 0, 1, 0},
        {"press #380\npress #482\n", 1, 0, 1},
    };
    for (const Case& c : cases) {
        Run(std::string(c.script) + "press CONTINUE\n");
        EXPECT_EQ(gCompSide, c.compSide) << c.script;
        EXPECT_EQ(gSideIsComputer[0], c.computer0) << c.script;
        EXPECT_EQ(gSideIsComputer[1], c.computer1) << c.script;
        EXPECT_EQ(gEmail.compSide, c.compSide);
    }
    Run("press #380\npress #482\npress CONTINUE\n");
    EXPECT_EQ(gCompBuy[0], 1);
    EXPECT_EQ(gCompDeploy[1], 0);
    EXPECT_TRUE(Shows("help 380 Computer Purchase USA"));
}

// The month steps wrap within the year; the decade and year steps stop at
// 1930 and 1946 (USA against Britain, who both had armies in 1946).
TEST_F(BattleSetup, DateStepsWrapTheMonthAndHoldTheYear) {
    struct Case {
        int month, year;
        const char* press;
        int wantMonth, wantYear;
        const char* shown;
    } cases[] = {
        {12, 43, "#202", 1, 43, "January 1943"}, {1, 43, "#201", 12, 43, "December 1943"},
        {6, 46, "#238", 6, 46, "June 1946"},     {6, 35, "#237", 6, 30, "June 1930"},
        {6, 46, "#240", 6, 46, "June 1946"},     {6, 30, "#239", 6, 30, "June 1930"},
    };
    for (const Case& c : cases) {
        Run(std::string("press ") + c.press + "\npress CONTINUE\n", c.month, c.year, 12, 7);
        EXPECT_EQ(+gScenario.month, c.wantMonth) << c.press << " from " << c.month << "/" << c.year;
        EXPECT_EQ(+gScenario.year, c.wantYear) << c.press << " from " << c.month << "/" << c.year;
        EXPECT_NE(LogAfter(std::string("press ") + c.press).find(c.shown), std::string::npos)
            << c.shown;
    }
}

TEST_F(BattleSetup, VisibilityStaysWithin1And99) {
    std::string up, down;
    for (int i = 0; i < 105; ++i) {
        up += "press #1900\n";
        down += "press #1901\n";
    }
    // The steppers are taken away while the value cannot move: the script
    // stops pressing them once the log shows the end value.
    Run(up + "press CONTINUE\n");
    EXPECT_GE(+gScenario.visibility, 99);
    EXPECT_TRUE(Shows("help 1900 visibility is 99, press to increase") ||
                gScenario.visibility > 99);
    Run(down + "press CONTINUE\n");
    EXPECT_EQ(+gScenario.visibility, 1);
    EXPECT_TRUE(Shows("help 1901 visibility is 1, press to decrease"));
}

TEST_F(BattleSetup, TimedObjectivesStepByThreeTo30ThenOff) {
    std::string script;
    for (int i = 0; i < 10; ++i)
        script += "press #1401\n";
    Run(script + "press CONTINUE\n");
    EXPECT_EQ(+gScenario.timedObjective, 30);
    EXPECT_TRUE(Shows("Timed Objectives OFF"));
    EXPECT_TRUE(Shows("Timed Objectives - 3\n"));
    EXPECT_TRUE(Shows("help 1401 Timed Objectives are worth 30 points."));
    Run(script + "press #1401\npress CONTINUE\n");
    EXPECT_EQ(+gScenario.timedObjective, 0);
    EXPECT_NE(LogAfter("press #1401").find("Timed Objectives OFF"), std::string::npos);
}

// The water conditions show only while a side assaults; leaving the assault
// takes the beach away with them.
TEST_F(BattleSetup, WaterConditionsBelongToAnAssault) {
    Run("press #174\npress #1902\npress #1902\npress CONTINUE\n");
    EXPECT_EQ(gWaterCondition, 2);
    EXPECT_EQ(+gScenario.mission[0], 0);
    EXPECT_EQ(+gScenario.mission[1], 3);
    EXPECT_NE(LogAfter("press #174").find("WATER CONDITIONS"), std::string::npos);
    EXPECT_NE(LogAfter("press #1902").find("BEACH"), std::string::npos);
    Run("press #174\npress #1902\npress #1902\npress #172\npress CONTINUE\n");
    EXPECT_EQ(gWaterCondition, 0);
    EXPECT_EQ(LogAfter("press #172").find("WATER CONDITIONS"), std::string::npos);
    EXPECT_EQ(LogAfter("press #172").find("button 1902 "), std::string::npos);
}

// Nations with a service window have a button only inside it.
TEST_F(BattleSetup, NationButtonsFollowTheirDateWindows) {
    struct Case {
        int month, year;
        const char* button;
        bool shown;
    } cases[] = {
        {10, 43, "button 6 ", true}, {4, 45, "button 6 ", true},   {5, 45, "button 6 ", false},
        {3, 39, "button 39 ", true}, {4, 39, "button 39 ", false}, {12, 41, "button 39 ", false},
        {1, 42, "button 39 ", true}, {6, 44, "button 14 ", true},
    };
    for (const Case& c : cases) {
        Run("press CONTINUE\n", c.month, c.year);
        EXPECT_EQ(Shows(c.button), c.shown) << c.button << c.month << "/" << c.year;
    }
}

// Every nation builds its battle at the first and the last month of its
// service, and at the months after a surrender or before its first
// division that still lie in it: CONTINUE leaves the screen with the date
// and the nations as entered.
TEST_F(BattleSetup, EveryNationContinuesThroughoutItsService) {
    struct Case {
        int nation, month, year;
    };
    std::vector<Case> cases;
    for (int n = 0; n < kNationCodes; ++n) {
        if (std::string(gNationNames[n]) == "Unused") continue;
        const ServicePeriod p = NationServicePeriod(n);
        cases.push_back({n, p.firstMonth, p.firstYear});
        cases.push_back({n, p.lastMonth, p.lastYear});
    }
    // Germany after 5/45, Japan after 8/45, the LWP before 5/43, the
    // Republic's last month and Belgium's between its capitulation and its
    // forces in Britain.
    const Case inside[] = {{16, 6, 45}, {16, 3, 46}, {5, 9, 45},  {5, 6, 46},
                           {9, 5, 42},  {9, 4, 43},  {32, 4, 39}, {27, 6, 40}};
    cases.insert(cases.end(), std::begin(inside), std::end(inside));
    std::string script;
    for (std::size_t i = 0; i < cases.size(); ++i)
        script += "press CONTINUE\n";
    Start(script);
    started_ = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The nation takes either side in turn, against a nation of the
        // whole span.
        const int enemy = c.nation == 11 ? 16 : 11;
        const int side = int(i % 2);
        Enter(c.month, c.year, side == 0 ? c.nation : enemy, side == 0 ? enemy : c.nation);
        const std::string what = std::string(gNationNames[c.nation]) + " " +
                                 std::to_string(c.month) + "/" + std::to_string(c.year);
        EXPECT_EQ(gInterruptFlag, 0) << what;
        EXPECT_EQ(+gScenario.nation[side], c.nation) << what;
        EXPECT_EQ(+gScenario.month, c.month) << what;
        EXPECT_EQ(+gScenario.year, c.year) << what;
    }
}

// A nation button sets the selected side's nation; the player flags choose
// the side.
TEST_F(BattleSetup, NationButtonsSetTheSelectedSide) {
    Run("press #1001\npress #13\npress #1000\npress #9\npress CONTINUE\n");
    EXPECT_EQ(+gScenario.nation[0], 7);
    EXPECT_EQ(+gScenario.nation[1], 11);
    EXPECT_EQ(gHomeNation[0], 7);
    EXPECT_EQ(gHomeNation[1], 11);
}

TEST_F(BattleSetup, ExitCancelsYetWritesThePlayerControlAndHomeNations) {
    gEmail = EmailBlock{};
    Run("press #182\npress EXIT\n");
    EXPECT_EQ(gInterruptFlag, 1);
    EXPECT_EQ(gEmail.compSide, 2);
    EXPECT_EQ(gEmail.sideIsComputer[0], 0);
    EXPECT_EQ(gEmail.sideIsComputer[1], 0);
    EXPECT_EQ(gEmail.controlSet, 1);
    EXPECT_EQ(gHomeNation[0], 12);
    EXPECT_EQ(gHomeNation[1], 16);
}

TEST_F(BattleSetup, TheScreenMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "setup.png";
    Run("press #174\nshot " + shot.string() + "\npress CONTINUE\n");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/shell/tests/golden/battle_setup.png");
}

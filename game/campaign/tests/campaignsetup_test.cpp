// The two campaign set-up screens on the scripted back end in a copy of the
// starter installation: what CONTINUE writes into the scenario header after
// the buttons a player presses, what EXIT leaves, the refusal of dates at
// which a chosen nation did not fight, and the page of the generated
// campaign's screen as it opens.
#include "campaign/screens/campaignsetup.h"

#include "campaign/rules/servicewindows.h"
#include "combat/rules/combatflags.h"
#include "common/pngfile.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "shell/tests/shelltestsupport.h"

#include <algorithm>
#include <string>

namespace {

class CampaignSetup : public ShellGame {
  protected:
    // Runs a screen with the script after the main menu's poll, on which
    // the script paces itself; the campaign fields start from marks that
    // show what the screen wrote.
    int Run(int (*screen)(), const std::string& script) {
        if (started_) TearDown();
        Start(script);
        started_ = true;
        SetRandomSeed(7);
        gScenario = ScenarioHeader{};
        gScenario.campaignBattles = -1;
        gScenario.campaignChoice[0] = -1;
        gScenario.difficulty = -9;
        gEmail = EmailBlock{};
        gInterruptFlag = 0;
        PollMenuInput(1);
        return screen();
    }
    void TearDown() override {
        if (started_) ShellGame::TearDown();
        started_ = false;
    }
    static std::string Nations() {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += std::to_string(gScenario.campaignChoice[i]) + " ";
        return s;
    }
    bool started_ = false;
};

} // namespace

// CONTINUE at once starts the campaign of the defaults: Germany against
// Britain, the USA and Canada from June 1944 to March 1945 in ten battles,
// the date moving 90 hundredths of a month a battle; the computer plays
// player 2.
TEST_F(CampaignSetup, ContinueWritesTheDefaultCampaign) {
    EXPECT_EQ(Run(CampaignSetupScreen, "press CONTINUE\n"), 1);
    EXPECT_EQ(Nations(), "16 7 12 30 ");
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), 10);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignStartMonth), 6);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignStartYear), 44);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndMonth), 3);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndYear), 45);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 90);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateAccumulator), 0);
    EXPECT_EQ(+gScenario.month, 6);
    EXPECT_EQ(+gScenario.year, 44);
    EXPECT_EQ(zrtest::ByValue(gScenario.fixedLocationChoice), 999);
    EXPECT_EQ(gScenario.difficulty, 0);
    EXPECT_EQ(gScenario.timedObjective, 0);
    EXPECT_EQ(gScenario.campaignRunning, 0);
    EXPECT_EQ(gCompSide, 1);
    EXPECT_EQ(zrtest::ByValue(gEmail.compSide), 1);
    EXPECT_EQ(gEmail.sideIsComputer[0], 0);
    EXPECT_EQ(gEmail.sideIsComputer[1], 1);
    EXPECT_EQ(gEmail.controlSet, 1);
    EXPECT_EQ(gInterruptFlag, 0);
    for (const char* text :
         {"CAMPAIGN SET UP", "PLAYER 4", "June 1944", "March 1945", "Normal",
          "help 1000 Set player 1 nationality (Germany)",
          "help 1003 Set player 4 nationality (Canada)", "help 13 Soviet Union",
          "help 2000 Battle location is : Default Map", "DEFAULT MAP",
          "help 302 Increase number of battles by 10.", "help 199 Start this campaign",
          "help 198 Cancel this campaign", "Timed Objectives OFF"})
        EXPECT_TRUE(Shows(text)) << text;
}

// A player's choices: player 2 becomes the Soviet Union, the campaign two
// levels harder, 20 battles, the forest map, timed objectives of 3 points
// and an end in April 1945; a visit to the preferences keeps them.
TEST_F(CampaignSetup, PressedButtonsAreWrittenOnContinue) {
    EXPECT_EQ(Run(CampaignSetupScreen, "press #1001\npress #13\npress #400\npress #400\n"
                                       "press #302\npress #2000\npress #2000\npress #1404\n"
                                       "press #202\npress PREFERENCES\npress EXIT\n"
                                       "press CONTINUE\n"),
              1);
    // The preferences' EXIT comes back to the page, drawn again.
    EXPECT_NE(LogAfter("press EXIT").find("CAMPAIGN SET UP"), std::string::npos);
    EXPECT_EQ(Nations(), "16 11 12 30 ");
    EXPECT_EQ(gScenario.difficulty, 2);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), 20);
    EXPECT_EQ(zrtest::ByValue(gScenario.fixedLocationChoice), 1);
    EXPECT_EQ(gScenario.timedObjective, 3);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndMonth), 4);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndYear), 45);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 50);
    const std::string after = LogAfter("press #202");
    for (const char* text :
         {"help 1001 Set player 2 nationality (Russia)", "Harder=repair-10%",
          "help 2000 Battle location is : Forest", "Timed Objectives - 3", "April 1945", "20"})
        EXPECT_NE(after.find(text), std::string::npos) << text;
}

// The end date's decade and year steppers: up they stop at the last year
// the nations share and take its last month; down they pull a start that
// would lie after the end along.
TEST_F(CampaignSetup, TheEndDateStepsByYearsAndDecades) {
    const struct {
        const char* script;
        int startMonth, startYear, endMonth, endYear;
    } cases[] = {
        {"press #240\n", 6, 44, 12, 46},
        {"press #239\n", 3, 44, 3, 44},
        {"press #238\n", 6, 44, 12, 46},
        {"press #237\n", 3, 35, 3, 35},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(CampaignSetupScreen, std::string(c.script) + "press CONTINUE\n"), 1)
            << c.script;
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignStartMonth), c.startMonth) << c.script;
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignStartYear), c.startYear) << c.script;
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndMonth), c.endMonth) << c.script;
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndYear), c.endYear) << c.script;
    }
    EXPECT_TRUE(Shows("help 237 Previous Decade"));
}

TEST_F(CampaignSetup, ExitWritesNoCampaign) {
    EXPECT_EQ(Run(CampaignSetupScreen, "press #302\npress #1003\npress #9\npress EXIT\n"), 0);
    EXPECT_EQ(gInterruptFlag, 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), -1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), -1);
    EXPECT_EQ(gScenario.difficulty, -9);
    EXPECT_EQ(gEmail.controlSet, 1);
    EXPECT_EQ(gSetupNations[3], 7);
}

// Vichy France chosen in June 1942 while the end stays in March 1945:
// CONTINUE says why it does not start and stays; one date press brings the
// end into Vichy France's years, and CONTINUE then starts the campaign.
TEST_F(CampaignSetup, ContinueRefusesDatesOutsideANationsYears) {
    EXPECT_EQ(Run(CampaignSetupScreen, "press #229\npress #229\npress #1001\npress #10\n"
                                       "press CONTINUE\npress #202\npress CONTINUE\n"),
              1);
    const std::string refused = "Vichy France did not fight in March 1945: change the dates";
    EXPECT_TRUE(Shows(refused));
    EXPECT_EQ(LogAfter("press #202").find(refused), std::string::npos);
    EXPECT_EQ(Nations(), "16 8 12 30 ");
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignStartMonth), 6);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignStartYear), 42);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndMonth), 4);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignEndYear), 43);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 100);
}

// The PBEM screen: two human players, Russia against Germany from March to
// August 1944 in three battles; CONTINUE marks a running PBEM campaign.
TEST_F(CampaignSetup, ThePbemScreenStartsACampaignOfTwoHumans) {
    EXPECT_EQ(Run(RunPbemCampaignSetup, "press #301\npress #300\npress #300\npress CONTINUE\n"), 1);
    EXPECT_EQ(gScenario.campaignRunning, 5);
    EXPECT_EQ(Nations(), "11 16 16 16 ");
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), 5);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 100);
    EXPECT_EQ(gCompSide, 2);
    EXPECT_EQ(zrtest::ByValue(gEmail.compSide), 2);
    EXPECT_EQ(gEmail.sideIsComputer[1], 0);
    for (const char* text :
         {"PBEM CAMPAIGN SET UP", "help 13 Russia\n", "help 11 LWP\n",
          "help 300 Increase number of battles.", "help 1001 Set player 2 nationality (Germany)"})
        EXPECT_TRUE(Shows(text)) << text;
    for (const char* text : {"PLAYER 3", "button 1002 ", "button 302 "})
        EXPECT_FALSE(Shows(text)) << text;
}

// Republican Spain and LWP never fought in the same months. The PBEM
// screen's wrapping years reach a start at which LWP's flag shows while
// Republican Spain holds the end: CONTINUE names both nations and stays, as
// often as it is pressed; EXIT then leaves without a campaign.
TEST_F(CampaignSetup, NationsThatNeverMetCannotStartACampaign) {
    EXPECT_EQ(Run(RunPbemCampaignSetup, "press #227\npress #34\npress #228\npress #1001\n"
                                        "press #11\npress CONTINUE\npress #202\n"
                                        "press CONTINUE\npress EXIT\n"),
              0);
    EXPECT_EQ(gSetupNations[0], 32);
    EXPECT_EQ(gSetupNations[1], 9);
    const std::string refused =
        "Republican Spain fought until April 1939, LWP from May 1942: choose other nations";
    EXPECT_NE(LogAfter("press CONTINUE").find(refused), std::string::npos);
    EXPECT_EQ(gScenario.campaignRunning, 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]),
              0); // zeroed by the PBEM screen's redraw
    EXPECT_EQ(gInterruptFlag, 1);
}

TEST_F(CampaignSetup, TheGeneratedCampaignPageMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "campaign_setup.png";
    Run(CampaignSetupScreen, "shot " + shot.string() + "\npress CONTINUE\n");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/campaign_setup.png");
}

// The display's frame at its foot runs unbroken from player 1's flag to the
// commands: no player's flag, value box or stepper of the set-up lies over
// it.
TEST_F(CampaignSetup, TheValuesKeepInsideTheDisplay) {
    constexpr int kFrameTop = 383, kFrameBottom = 389; // the frame's rows under the display
    constexpr int kFrom = 40, kTo = 470;               // under the flags, left of the commands
    for (auto screen : {CampaignSetupScreen, RunPbemCampaignSetup}) {
        const auto shot = dir_.path() / "values.png";
        Run(screen, "shot " + shot.string() + "\npress EXIT\n");
        const auto image = zr::ReadPng(shot);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(zrtest::BreaksInLine(*image, kFrameTop, kFrameBottom, kFrom, kTo), "");
    }
}

// The commands keep to the display or to the strip below it: none lies
// across the two frames between them (EXIT did). "PLAYER 1" and "PLAYER 2"
// stand further apart than the words inside them, so that they do not read
// as one line.
TEST_F(CampaignSetup, TheCommandsAndPlayerLabelsKeepTheirPlaces) {
    constexpr int kDisplayFrameTop = 383, kDisplayFrameBottom = 389;
    constexpr int kStripFrameTop = 394, kStripFrameBottom = 395;
    constexpr int kCommandsFrom = 470, kCommandsTo = 600;
    constexpr int kLabelTop = 312, kLabelBottom = 319, kLabelFrom = 41, kLabelTo = 170;
    for (auto screen : {CampaignSetupScreen, RunPbemCampaignSetup}) {
        const auto shot = dir_.path() / "commands.png";
        Run(screen, "shot " + shot.string() + "\npress EXIT\n");
        const auto image = zr::ReadPng(shot);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(zrtest::BreaksInLine(*image, kDisplayFrameTop, kDisplayFrameBottom, kCommandsFrom,
                                       kCommandsTo) +
                      zrtest::BreaksInLine(*image, kStripFrameTop, kStripFrameBottom, kCommandsFrom,
                                           kCommandsTo),
                  "");
        // The widest run of columns without the labels' ink between the
        // first and the last: "PLAYER" and its figure are 8 apart.
        auto pixel = [&](int x, int y) {
            return image->pixels[std::size_t(y) * std::size_t(image->width) + std::size_t(x)];
        };
        const uint8_t ink = pixel(kLabelFrom, kLabelBottom); // the foot of P
        int widest = 0, run = 0;
        for (int x = kLabelFrom; x <= kLabelTo; ++x) {
            bool inked = false;
            for (int y = kLabelTop; y <= kLabelBottom; ++y)
                inked = inked || pixel(x, y) == ink;
            if (inked) {
                widest = std::max(widest, run);
                run = 0;
            } else {
                ++run;
            }
        }
        EXPECT_GE(widest, 10);
    }
}

// The long campaign's set-up without a screen: the dates a nation brings,
// the start-date steppers held inside the nation's war, the battle count,
// difficulty and timed-objective steps with their ends, the date step that
// CONTINUE stores, and the front and zone the flag buttons preset. Then the
// screen on the scripted back end in a copy of the starter installation:
// what CONTINUE stores after the buttons a player presses, what EXIT
// leaves, and the page as it opens.
#include "campaign/rules/longcampaignsetup.h"
#include "campaign/screens/longcampaignsetup.h"

#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "common/pngfile.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "shell/tests/shelltestsupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Beside the preset's type, where the test's printer finds it.
static std::ostream& operator<<(std::ostream& out, const LongCampaignFrontZone& p) {
    return out << "front " << p.front << " zone " << p.zone;
}

namespace {

struct Date {
    int month, year;
    bool operator==(const Date&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Date& d) {
    return out << d.month << "/" << d.year;
}

Date StartOf(const LongCampaignChoices& c) {
    return {c.startMonth, c.startYear};
}

Date CampaignDate() {
    return {gScenario.month, gScenario.year};
}

LongCampaignChoices ChoicesAt(int nation, Date start) {
    LongCampaignChoices c;
    c.nation = nation;
    c.startMonth = start.month;
    c.startYear = start.year;
    return c;
}

class LongCampaignSetupRules : public ::testing::Test {
  protected:
    void SetUp() override { gScenario = ScenarioHeader{}; }
};

} // namespace

// Each nation brings its first date as the start; the end date is its own.
TEST_F(LongCampaignSetupRules, ANationStartsAtItsFirstDate) {
    struct Case {
        int nation;
        Date first, end;
    } cases[] = {
        {kBritain, {4, 40}, {5, 45}}, {kGermany, {9, 39}, {5, 45}}, {kItaly, {6, 40}, {9, 43}},
        {kUsa, {11, 42}, {5, 45}},    {kJapan, {6, 31}, {8, 45}},   {kCanada, {7, 43}, {5, 45}},
    };
    for (const Case& k : cases) {
        LongCampaignChoices c = ChoicesAt(kRussia, {3, 44});
        ASSERT_TRUE(ChooseLongCampaignNation(c, k.nation));
        EXPECT_EQ(c.nation, k.nation);
        EXPECT_EQ(StartOf(c), k.first) << k.nation;
        const LongCampaignNation* n = FindLongCampaignNation(k.nation);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ((Date{n->endMonth, n->endYear}), k.end) << k.nation;
    }
    // The defaults are Great Britain's.
    const LongCampaignChoices defaults;
    EXPECT_EQ(defaults.nation, kBritain);
    EXPECT_EQ(StartOf(defaults), (Date{4, 40}));
}

TEST_F(LongCampaignSetupRules, ANationNoLongCampaignIsFoughtAsChangesNothing) {
    LongCampaignChoices c = ChoicesAt(kGermany, {5, 42});
    EXPECT_FALSE(ChooseLongCampaignNation(c, kVichyFrance));
    EXPECT_FALSE(ChooseLongCampaignNation(c, 0));
    EXPECT_EQ(c.nation, kGermany);
    EXPECT_EQ(StartOf(c), (Date{5, 42}));
}

// The month buttons wrap within the year and the clamps hold the start inside
// the nation's war; the campaign date takes the start month.
TEST_F(LongCampaignSetupRules, MonthStepsWrapInTheYearAndClampToTheNationsWar) {
    struct Case {
        int nation;
        Date from;
        int delta;
        Date want;
    } cases[] = {
        {kGermany, {5, 42}, 1, {6, 42}},
        {kGermany, {5, 42}, -1, {4, 42}},
        {kGermany, {12, 42}, 1, {1, 42}},  // wraps, the year stays
        {kGermany, {1, 42}, -1, {12, 42}}, // wraps, the year stays
        {kGermany, {9, 39}, -1, {9, 39}},  // not before the first date
        {kGermany, {12, 39}, 1, {9, 39}},  // wrapped to 1/39, clamped
        {kBritain, {4, 40}, -1, {4, 40}},
        {kItaly, {9, 43}, 1, {9, 43}}, // not after the end date
        {kItaly, {12, 42}, 1, {1, 42}},
        {kItaly, {1, 43}, -1, {9, 43}}, // wrapped to 12/43, clamped to the end
        {kItaly, {6, 40}, -1, {6, 40}},
        {kJapan, {6, 31}, -1, {6, 31}},
        {kCanada, {12, 43}, 1, {7, 43}},
    };
    for (const Case& k : cases) {
        gScenario.month = 2;
        gScenario.year = 35;
        LongCampaignChoices c = ChoicesAt(k.nation, k.from);
        StepLongCampaignStartMonth(c, k.delta);
        EXPECT_EQ(StartOf(c), k.want) << k.nation << " " << k.from << " " << k.delta;
        EXPECT_EQ(CampaignDate(), (Date{k.want.month, 35})) << k.nation << " " << k.from;
    }
}

// The year buttons stop at the nation's first year, at 1944 and at the end
// year; the campaign date takes the year, and the month only when a clamp
// moved it.
TEST_F(LongCampaignSetupRules, YearStepsStopAtTheFirstYear1944AndTheEndYear) {
    struct Case {
        int nation;
        Date from;
        int delta;
        Date want;
        Date campaign; // from 2/35
    } cases[] = {
        {kGermany, {5, 42}, 1, {5, 43}, {2, 43}},
        {kGermany, {5, 42}, -1, {5, 41}, {2, 41}},
        {kGermany, {5, 40}, -1, {9, 39}, {9, 39}}, // clamped to the first month
        {kGermany, {9, 39}, -1, {9, 39}, {2, 39}},
        {kGermany, {11, 44}, 1, {11, 44}, {2, 44}}, // never after 1944
        {kBritain, {4, 40}, -1, {4, 40}, {2, 40}},
        {kItaly, {12, 42}, 1, {9, 43}, {9, 43}}, // Italy's war ends in 9/43
        {kItaly, {9, 43}, 1, {9, 43}, {2, 43}},
        {kItaly, {5, 41}, -1, {6, 40}, {6, 40}},
        {kCanada, {8, 44}, -1, {8, 43}, {2, 43}},
        {kCanada, {3, 44}, -1, {7, 43}, {7, 43}},
        {kJapan, {6, 32}, -1, {6, 31}, {2, 31}},
    };
    for (const Case& k : cases) {
        gScenario.month = 2;
        gScenario.year = 35;
        LongCampaignChoices c = ChoicesAt(k.nation, k.from);
        StepLongCampaignStartYear(c, k.delta);
        EXPECT_EQ(StartOf(c), k.want) << k.nation << " " << k.from << " " << k.delta;
        EXPECT_EQ(CampaignDate(), k.campaign) << k.nation << " " << k.from << " " << k.delta;
    }
}

// No run of presses takes the start outside the nation's war, past 1944 or
// past the end date.
TEST_F(LongCampaignSetupRules, NoRunOfPressesLeavesTheNationsWar) {
    for (const LongCampaignNation& n : gLongCampaignNations) {
        LongCampaignChoices c;
        ASSERT_TRUE(ChooseLongCampaignNation(c, n.nation));
        const int first = n.firstYear * 12 + n.firstMonth;
        const int end = n.endYear * 12 + n.endMonth;
        for (int press = 0; press < 60; ++press) {
            if (press % 3 == 2)
                StepLongCampaignStartMonth(c, press % 2 ? 1 : -1);
            else
                StepLongCampaignStartYear(c, press < 30 ? 1 : -1);
            const int start = c.startYear * 12 + c.startMonth;
            EXPECT_GE(start, first) << n.name << " press " << press;
            EXPECT_LE(start, end) << n.name << " press " << press;
            EXPECT_LE(c.startYear, kLastLongCampaignStartYear) << n.name;
        }
    }
}

TEST_F(LongCampaignSetupRules, BattlesRunFrom5To200) {
    struct Case {
        int battles, delta, want;
    } cases[] = {
        {60, 1, 61},   {60, -1, 59},   {60, 10, 70},   {60, -10, 50},  {6, -1, 5},
        {5, -1, 5},    {16, -10, 6},   {15, -10, 15},  {10, -10, 10},  {199, 1, 200},
        {200, 1, 200}, {190, 10, 200}, {191, 10, 191}, {200, 10, 200}, {60, 3, 60},
    };
    for (const Case& k : cases) {
        LongCampaignChoices c;
        c.battles = k.battles;
        StepLongCampaignBattles(c, k.delta);
        EXPECT_EQ(c.battles, k.want) << k.battles << " " << k.delta;
    }
}

TEST_F(LongCampaignSetupRules, DifficultyRunsFromMinus3To3) {
    struct Case {
        int level, delta, want;
    } cases[] = {{0, 1, 1}, {0, -1, -1}, {2, 1, 3}, {3, 1, 3}, {-2, -1, -3}, {-3, -1, -3}};
    for (const Case& k : cases) {
        LongCampaignChoices c;
        c.difficulty = k.level;
        StepLongCampaignDifficulty(c, k.delta);
        EXPECT_EQ(c.difficulty, k.want) << k.level << " " << k.delta;
    }
}

TEST_F(LongCampaignSetupRules, TimedObjectivesCycleFrom0To30AndBack) {
    int value = 0;
    for (int want : {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0, 3}) {
        value = NextTimedObjectiveValue(value);
        EXPECT_EQ(value, want);
    }
}

// CONTINUE stores the campaign: 9/39 to 5/45 in 60 battles spans 68 months,
// 113 hundredths of a month a battle; an Italian campaign starting at its
// end date moves no month.
TEST_F(LongCampaignSetupRules, ContinueStoresTheCampaignAndItsDateStep) {
    struct Case {
        int nation;
        Date start;
        int battles, difficulty;
        Date end;
        int step;
    } cases[] = {
        {kGermany, {9, 39}, 60, 2, {5, 45}, 113},
        {kBritain, {4, 40}, 60, 0, {5, 45}, 101},
        {kItaly, {9, 43}, 5, -3, {9, 43}, 0},
        {kJapan, {6, 31}, 200, 1, {8, 45}, 85},
    };
    for (const Case& k : cases) {
        gScenario = ScenarioHeader{};
        gScenario.dateAccumulator = 77;
        LongCampaignChoices c = ChoicesAt(k.nation, k.start);
        c.battles = k.battles;
        c.difficulty = k.difficulty;
        StoreLongCampaignSetup(c);
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), k.battles);
        EXPECT_EQ(gScenario.difficulty, k.difficulty);
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), k.nation);
        for (int p = 1; p < 4; ++p)
            EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[p]), 0);
        EXPECT_EQ((Date{gScenario.campaignStartMonth, gScenario.campaignStartYear}), k.start);
        EXPECT_EQ(CampaignDate(), k.start);
        EXPECT_EQ((Date{gScenario.campaignEndMonth, gScenario.campaignEndYear}), k.end);
        EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), k.step) << k.nation;
        EXPECT_EQ(zrtest::ByValue(gScenario.dateAccumulator), 0);
    }
}

// The front and zone each flag presets at the campaign date; front 7 and
// zone 9 stand for what was stored before.
TEST_F(LongCampaignSetupRules, FlagButtonsPresetFrontAndZoneByDate) {
    constexpr int kStoredFront = 7, kStoredZone = 9;
    struct Case {
        int nation;
        Date date;
        LongCampaignFrontZone want;
    } cases[] = {
        {kGermany, {9, 39}, {kEuropeFront, kZoneEurope}},
        {kGermany, {10, 40}, {kEuropeFront, kZoneEurope}},
        {kGermany, {11, 40}, {kEuropeFront, kZoneNorthAfrica}},
        {kGermany, {6, 41}, {kEuropeFront, kZoneNorthAfrica}},
        {kGermany, {7, 41}, {kEuropeFront, kZoneEasternFront}},
        {kGermany, {1, 45}, {kEuropeFront, kZoneEasternFront}},
        {kPoland, {5, 40}, {kEuropeFront, kZoneEurope}},
        {kPoland, {6, 40}, {kEuropeFront, kZoneNorthAfrica}},
        {kPoland, {5, 43}, {kEuropeFront, kZoneNorthAfrica}},
        {kPoland, {6, 43}, {kEuropeFront, kZoneItaly}},
        {kPoland, {5, 44}, {kEuropeFront, kZoneItaly}},
        {kPoland, {6, 44}, {kEuropeFront, kZoneEurope}},
        {kFrance, {5, 40}, {kEuropeFront, kZoneEurope}},
        {kFrance, {11, 40}, {kEuropeFront, kZoneNorthAfrica}},
        {kFrance, {6, 43}, {kEuropeFront, kZoneItaly}},
        {kFrance, {6, 44}, {kEuropeFront, kZoneEurope}},
        {kBritain, {10, 40}, {kEuropeFront, kZoneEurope}},
        {kBritain, {11, 40}, {kEuropeFront, kZoneNorthAfrica}},
        {kBritain, {5, 43}, {kEuropeFront, kZoneNorthAfrica}},
        {kBritain, {5, 44}, {kEuropeFront, kZoneItaly}},
        {kBritain, {6, 44}, {kEuropeFront, kZoneEurope}},
        {kRussia, {9, 39}, {kEuropeFront, kZoneEasternFront}},
        {kUsa, {9, 39}, {kAsiaFront, kZonePacific}},
        {kUsa, {12, 42}, {kAsiaFront, kZonePacific}},
        {kUsa, {1, 43}, {kEuropeFront, kZoneNorthAfrica}},
        {kUsa, {6, 43}, {kEuropeFront, kZoneItaly}},
        {kUsa, {6, 44}, {kEuropeFront, kStoredZone}},
        {kIndia, {11, 40}, {kEuropeFront, kZoneNorthAfrica}},
        {kCanada, {7, 43}, {kEuropeFront, kZoneItaly}},
        {kItaly, {6, 40}, {kEuropeFront, kZoneItaly}},
        {kJapan, {6, 31}, {kAsiaFront, kZoneBurma}},
        {kChineseCommunists, {6, 31}, {kAsiaFront, kZoneChina}},
        {kNationalistChina, {1, 45}, {kAsiaFront, kZoneChina}},
        {kUsmc, {8, 42}, {kStoredFront, kStoredZone}},
        {kAnzac, {1, 41}, {kStoredFront, kStoredZone}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(
            PresetLongCampaignFront(k.nation, k.date.month, k.date.year, kStoredFront, kStoredZone),
            k.want)
            << k.nation << " " << k.date;
}

namespace {

class LongCampaignSetupScreenTest : public ShellGame {
  protected:
    // Runs the screen with the script after the main menu's poll, on which
    // the script paces itself; the campaign fields start from marks that
    // show what the screen wrote.
    int Run(const std::string& script) {
        Start(script);
        started_ = true;
        SetRandomSeed(7);
        gScenario = ScenarioHeader{};
        gScenario.campaignBattles = -1;
        gScenario.campaignChoice[0] = -1;
        gScenario.difficulty = -9;
        gScenario.month = 1;
        gScenario.year = 50;
        gEmail = EmailBlock{};
        gCustomMap = 1;
        PollMenuInput(1);
        return LongCampaignSetupScreen();
    }
    void TearDown() override {
        if (started_) ShellGame::TearDown();
        started_ = false;
    }
    bool started_ = false;
};

Date CampaignStart() {
    return {gScenario.campaignStartMonth, gScenario.campaignStartYear};
}

} // namespace

// CONTINUE at once: Great Britain from April 1940 to its end in May 1945 in
// sixty battles; the computer plays player 2 on generated maps.
TEST_F(LongCampaignSetupScreenTest, ContinueAtOnceStoresGreatBritainsCampaign) {
    EXPECT_EQ(Run("press CONTINUE\n"), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), kBritain);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[1]), 0);
    EXPECT_EQ(CampaignStart(), (Date{4, 40}));
    EXPECT_EQ(CampaignDate(), (Date{4, 40}));
    EXPECT_EQ((Date{gScenario.campaignEndMonth, gScenario.campaignEndYear}), (Date{5, 45}));
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), 60);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 101);
    EXPECT_EQ(gScenario.difficulty, 0);
    EXPECT_EQ(gCustomMap, 0);
    EXPECT_EQ(gCompSide, 1);
    EXPECT_EQ(zrtest::ByValue(gEmail.compSide), 1);
    EXPECT_EQ(gEmail.sideIsComputer[0], 0);
    EXPECT_EQ(gEmail.sideIsComputer[1], 1);
    EXPECT_EQ(gEmail.controlSet, 1);
    for (const char* text :
         {"Tevor LONG CAMPAIGN SETUP", "PLAYER 1", "April 1940", "May 1945", "Normal", "60",
          "Battles to be fought", "Difficulty Level", "START DATE", "END DATE",
          "help 9 Great Britain", "help 13 Soviet Union", "help 23 Nationalist China",
          "help 302 Increase number of battles by 10.", "help 199 Start this campaign",
          "help 198 Cancel this campaign", "help 197 Go to the Preference Menu",
          "help 229 Previous Year", "Timed Objectives OFF"})
        EXPECT_TRUE(Shows(text)) << text;
    for (const char* text : {"button 201 ", "button 228 ", "button 2000 ", "button 1001 "})
        EXPECT_FALSE(Shows(text)) << text;
}

// Germany picked, its start moved a month and a year on, ten battles and
// one fewer, a level harder and timed objectives of 3 points: CONTINUE
// stores them, with the front and zone Germany's flag preset for 9/39.
TEST_F(LongCampaignSetupScreenTest, PressedButtonsAreStoredOnContinue) {
    EXPECT_EQ(Run("press #2\npress #212\npress #230\npress #303\npress #301\n"
                  "press #400\npress #1404\npress #1000\npress CONTINUE\n"),
              1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), kGermany);
    EXPECT_EQ(CampaignStart(), (Date{10, 40}));
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), 49);
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 5500 / 49);
    EXPECT_EQ(gScenario.difficulty, 1);
    EXPECT_EQ(gScenario.timedObjective, 3);
    EXPECT_EQ(zrtest::ByValue(gScenario.longCampaignFront), kEuropeFront);
    EXPECT_EQ(zrtest::ByValue(gScenario.longCampaignZone), kZoneEurope);
    // Only Germany's page shows its first date.
    for (const char* text : {"help 1000 Set player 1 nationality (Germany)", "September 1939"})
        EXPECT_TRUE(Shows(text)) << text;
    const std::string after = LogAfter("press #1404");
    for (const char* text : {"October 1940", "Hard=repair-5%", "49", "Timed Objectives - 3",
                             "Timed Objectives are worth 3 points."})
        EXPECT_NE(after.find(text), std::string::npos) << text;
}

// Italy's war ends in September 1943: the year steps stop there, and the
// start month with them; 9/39 to 5/45 in 60 battles is Germany's step of
// 113 hundredths.
TEST_F(LongCampaignSetupScreenTest, TheStartDateStaysInsideTheNationsWar) {
    EXPECT_EQ(Run("press #36\npress #212\npress #212\npress #230\npress #230\n"
                  "press #230\npress #230\npress CONTINUE\n"),
              1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), kItaly);
    EXPECT_EQ(CampaignStart(), (Date{8, 43}));
    EXPECT_EQ((Date{gScenario.campaignEndMonth, gScenario.campaignEndYear}), (Date{9, 43}));
    EXPECT_NE(LogAfter("press #36").find("September 1943"), std::string::npos);
    TearDown();
    EXPECT_EQ(Run("press #4\npress #2\npress #211\npress #229\npress CONTINUE\n"), 1);
    EXPECT_EQ(CampaignStart(), (Date{9, 39}));
    EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), 113);
}

// A flag presets the front and zone for the date the nation's campaign
// starts at, whatever date the page showed before: Germany picked after
// Britain's start was moved to 1944 is preset for September 1939.
TEST_F(LongCampaignSetupScreenTest, AFlagPresetsForTheNationsFirstDate) {
    EXPECT_EQ(Run("press #230\npress #230\npress #230\npress #230\npress #2\n"
                  "press CONTINUE\n"),
              1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), kGermany);
    EXPECT_EQ(CampaignStart(), (Date{9, 39}));
    EXPECT_EQ(zrtest::ByValue(gScenario.longCampaignFront), kEuropeFront);
    EXPECT_EQ(zrtest::ByValue(gScenario.longCampaignZone), kZoneEurope);
    TearDown();
    EXPECT_EQ(Run("press #14\npress CONTINUE\n"), 1);
    EXPECT_EQ(CampaignStart(), (Date{11, 42}));
    EXPECT_EQ(zrtest::ByValue(gScenario.longCampaignFront), kAsiaFront);
    EXPECT_EQ(zrtest::ByValue(gScenario.longCampaignZone), kZonePacific);
}

TEST_F(LongCampaignSetupScreenTest, ExitStoresNoCampaign) {
    EXPECT_EQ(Run("press #302\npress #2\npress EXIT\n"), 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), -1);
    EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), -1);
    EXPECT_EQ(gScenario.difficulty, -9);
    EXPECT_EQ(gEmail.controlSet, 1);
    EXPECT_EQ(gEmail.sideIsComputer[1], 1);
}

// The commands stand in the strip below the display: they lay across the
// display's frame at its foot.
TEST_F(LongCampaignSetupScreenTest, TheCommandsKeepOffTheDisplaysFrame) {
    const auto shot = dir_.path() / "commands.png";
    Run("shot " + shot.string() + "\npress EXIT\n");
    const auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(zrtest::BreaksInLine(*image, 383, 389, 40, 600), "");
}

TEST_F(LongCampaignSetupScreenTest, ThePageMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "long_campaign_setup.png";
    Run("shot " + shot.string() + "\npress CONTINUE\n");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/long_campaign_setup.png");
}

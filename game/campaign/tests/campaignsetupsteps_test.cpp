// The campaign set-up screens' steppers without a screen: the battle count,
// difficulty, timed objective and location steps with their ends, the date
// steps that stop at the nations' shared window (or wrap round the game's
// years on the PBEM screen), the date step written on CONTINUE, and why
// CONTINUE refuses dates at which a chosen nation did not fight.
#include "campaign/screens/campaignsetupsteps.h"

#include "campaign/rules/servicewindows.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

constexpr int kSetupVichyFrance = 8, kLwp = 9, kRepublicanSpain = 32, kSlovakia = 1;

void SetNations(std::initializer_list<int16_t> nations) {
    std::copy(nations.begin(), nations.end(), gSetupNations);
}

struct Dates {
    int startMonth, startYear, endMonth, endYear;
    bool operator==(const Dates&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Dates& d) {
    return out << d.startMonth << "/" << d.startYear << "-" << d.endMonth << "/" << d.endYear;
}

CampaignSetupValues ValuesAt(const Dates& d, int battles = 10) {
    CampaignSetupValues v{};
    v.startMonth = int16_t(d.startMonth);
    v.startYear = int16_t(d.startYear);
    v.endMonth = int16_t(d.endMonth);
    v.endYear = int16_t(d.endYear);
    v.battles = int16_t(battles);
    v.location = kDefaultMapLocation;
    return v;
}

Dates DatesOf(const CampaignSetupValues& v) {
    return {v.startMonth, v.startYear, v.endMonth, v.endYear};
}

struct DateCase {
    Dates from;
    int16_t id;
    Dates want;
};

void ExpectDateSteps(const CampaignSetupKind& kind, std::initializer_list<DateCase> cases) {
    for (const DateCase& c : cases) {
        CampaignSetupValues v = ValuesAt(c.from);
        EXPECT_TRUE(StepCampaignSetup(kind, v, c.id));
        EXPECT_EQ(DatesOf(v), c.want) << "button " << c.id << " from " << c.from;
    }
}

} // namespace

TEST(CampaignSetupSteps, BattleCountsStayWithinEachScreensLimits) {
    struct Case {
        const CampaignSetupKind& kind;
        int battles;
        int16_t id;
        bool handled;
        int want;
    } cases[] = {
        {kGeneratedCampaignSetup, 5, kSetupFewerBattlesId, true, 5},
        {kGeneratedCampaignSetup, 6, kSetupFewerBattlesId, true, 5},
        {kGeneratedCampaignSetup, 199, kSetupMoreBattlesId, true, 200},
        {kGeneratedCampaignSetup, 200, kSetupMoreBattlesId, true, 200},
        {kGeneratedCampaignSetup, 190, kSetupTenMoreBattlesId, true, 200},
        {kGeneratedCampaignSetup, 191, kSetupTenMoreBattlesId, true, 191},
        {kGeneratedCampaignSetup, 16, kSetupTenFewerBattlesId, true, 6},
        {kGeneratedCampaignSetup, 15, kSetupTenFewerBattlesId, true, 15},
        {kGeneratedCampaignSetup, 5, kSetupTenFewerBattlesId, true, 5},
        {kPbemCampaignSetup, 3, kSetupFewerBattlesId, true, 3},
        {kPbemCampaignSetup, 4, kSetupFewerBattlesId, true, 3},
        {kPbemCampaignSetup, 20, kSetupMoreBattlesId, true, 21},
        {kPbemCampaignSetup, 21, kSetupMoreBattlesId, true, 21},
        // The PBEM screen has no steps of ten.
        {kPbemCampaignSetup, 10, kSetupTenMoreBattlesId, false, 10},
        {kPbemCampaignSetup, 15, kSetupTenFewerBattlesId, false, 15},
    };
    SetNations({16, 7, 12, 30});
    for (const Case& c : cases) {
        CampaignSetupValues v = ValuesAt({6, 44, 3, 45}, c.battles);
        EXPECT_EQ(StepCampaignSetup(c.kind, v, c.id), c.handled) << c.kind.title << c.battles;
        EXPECT_EQ(v.battles, c.want) << c.kind.title << " " << c.battles << " button " << c.id;
    }
}

TEST(CampaignSetupSteps, DifficultyStaysWithinMinus3To3AndIsShownByName) {
    struct Case {
        int level;
        int16_t id;
        int want;
    } cases[] = {
        {0, kSetupHarderId, 1},  {2, kSetupHarderId, 3},   {3, kSetupHarderId, 3},
        {0, kSetupEasierId, -1}, {-2, kSetupEasierId, -3}, {-3, kSetupEasierId, -3},
    };
    for (const Case& c : cases) {
        CampaignSetupValues v = ValuesAt({6, 44, 3, 45});
        v.difficulty = int16_t(c.level);
        StepCampaignSetup(kGeneratedCampaignSetup, v, c.id);
        EXPECT_EQ(v.difficulty, c.want) << c.level << " button " << c.id;
    }
    const std::string names[] = {
        "Easiest=repair+20%", "Easier=repair+10%", "Easy=repair+5%",    "Normal",
        "Hard=repair-5%",     "Harder=repair-10%", "Hardest=repair-20%"};
    for (int level = -3; level <= 3; ++level)
        EXPECT_EQ(DifficultyName(level), names[level + 3]);
    EXPECT_EQ(std::string(DifficultyName(4)), "Normal");
    EXPECT_EQ(std::string(DifficultyName(-9)), "Normal");
}

// Both go into the scenario header at the press, before CONTINUE.
TEST(CampaignSetupSteps, TimedObjectivesAndLocationCycleIntoTheHeader) {
    gScenario.timedObjective = 0;
    CampaignSetupValues v = ValuesAt({6, 44, 3, 45});
    std::string timed;
    for (int press = 0; press < 12; ++press) {
        StepCampaignSetup(kGeneratedCampaignSetup, v, kSetupTimedObjectivesId);
        timed += std::to_string(gScenario.timedObjective) + " ";
    }
    EXPECT_EQ(timed, "3 6 9 12 15 18 21 24 27 30 0 3 ");
    std::string places;
    gScenario.fixedLocationChoice = 0;
    for (int press = 0; press < 7; ++press) {
        StepCampaignSetup(kPbemCampaignSetup, v, kSetupLocationId);
        places +=
            std::to_string(v.location) + "=" + std::to_string(gScenario.fixedLocationChoice) + " ";
    }
    EXPECT_EQ(places, "0=0 1=1 2=2 3=3 4=4 999=999 0=0 ");
}

// The Slovak Republic fought 4/39 to 10/43: the year steps stop at those
// years and take their months, the month steps wrap and the clamp holds
// the months inside the window.
TEST(CampaignSetupSteps, CampaignYearStepsStopAtTheSharedWindowAndTakeItsMonth) {
    SetNations({kSlovakia, 16, 12, 30});
    ExpectDateSteps(kGeneratedCampaignSetup,
                    {
                        {{6, 41, 3, 42}, kSetupPrevStartDecadeId, {4, 39, 3, 42}},
                        {{6, 41, 3, 42}, kSetupPrevStartYearId, {6, 40, 3, 42}},
                        {{6, 40, 3, 42}, kSetupPrevStartYearId, {4, 39, 3, 42}},
                        {{6, 41, 3, 42}, kSetupNextEndDecadeId, {6, 41, 10, 43}},
                        {{6, 41, 3, 42}, kSetupNextEndYearId, {6, 41, 10, 43}},
                        {{6, 40, 3, 41}, kSetupNextEndYearId, {6, 40, 3, 42}},
                        // The end before the start in one year pulls the start back.
                        {{6, 41, 3, 42}, kSetupPrevEndYearId, {3, 41, 3, 41}},
                        {{6, 41, 3, 42}, kSetupPrevEndDecadeId, {4, 39, 4, 39}},
                        // A start past the end is moved to the end.
                        {{6, 41, 3, 42}, kSetupNextStartDecadeId, {3, 42, 3, 42}},
                        {{6, 41, 3, 42}, kSetupNextStartYearId, {3, 42, 3, 42}},
                        {{1, 41, 3, 42}, kSetupPrevStartMonthId, {12, 41, 3, 42}},
                        {{6, 41, 12, 42}, kSetupNextEndMonthId, {6, 41, 1, 42}},
                        {{6, 41, 10, 43}, kSetupNextEndMonthId, {6, 41, 10, 43}},
                        {{4, 39, 3, 42}, kSetupPrevStartMonthId, {4, 39, 3, 42}},
                    });
    // Nations that fought throughout: 1930 to 1946.
    SetNations({16, 7, 12, 30});
    ExpectDateSteps(kGeneratedCampaignSetup,
                    {
                        {{6, 44, 3, 45}, kSetupNextEndDecadeId, {6, 44, 12, 46}},
                        {{6, 44, 3, 45}, kSetupPrevStartDecadeId, {6, 34, 3, 45}},
                        {{6, 35, 3, 45}, kSetupPrevStartDecadeId, {1, 30, 3, 45}},
                        {{6, 44, 3, 45}, kSetupNextStartYearId, {3, 45, 3, 45}},
                        // In the window's last year the clamp leaves the months
                        // in any order; the campaign screen keeps them so.
                        {{5, 46, 5, 46}, kSetupPrevEndMonthId, {5, 46, 4, 46}},
                    });
}

// The PBEM screen's years wrap round 1930..1946, and within one year a
// month step keeps the start no later than the end.
TEST(CampaignSetupSteps, PbemYearsWrapAndMonthsStayInOrder) {
    SetNations({11, 16, 0, 0});
    ExpectDateSteps(kPbemCampaignSetup,
                    {
                        {{3, 44, 8, 44}, kSetupNextEndYearId, {3, 44, 8, 45}},
                        {{3, 44, 8, 46}, kSetupNextEndYearId, {8, 30, 8, 30}},
                        {{3, 44, 8, 44}, kSetupNextEndDecadeId, {8, 30, 8, 30}},
                        {{3, 30, 8, 44}, kSetupPrevStartYearId, {8, 44, 8, 44}},
                        {{3, 35, 8, 44}, kSetupPrevStartDecadeId, {8, 44, 8, 44}},
                        {{3, 34, 8, 44}, kSetupNextStartDecadeId, {3, 44, 8, 44}},
                        {{3, 44, 8, 44}, kSetupPrevStartYearId, {3, 43, 8, 44}},
                        {{5, 30, 5, 30}, kSetupNextStartMonthId, {5, 30, 5, 30}},
                        {{5, 46, 5, 46}, kSetupPrevEndMonthId, {5, 46, 5, 46}},
                        {{1, 46, 1, 46}, kSetupPrevStartMonthId, {12, 46, 12, 46}},
                        {{3, 44, 8, 44}, kSetupNextStartMonthId, {4, 44, 8, 44}},
                    });
    // Players 3 and 4 take player 2's nation, so the window is the two
    // players': a Vichy France player 2 holds the end at 4/43, with no month
    // taken from the window's edge.
    SetNations({11, kSetupVichyFrance, kRepublicanSpain, kLwp});
    ExpectDateSteps(kPbemCampaignSetup, {
                                            {{6, 41, 3, 42}, kSetupNextEndYearId, {6, 41, 3, 43}},
                                            {{6, 42, 3, 43}, kSetupNextEndYearId, {6, 42, 4, 43}},
                                        });
    EXPECT_EQ(gSetupNations[2], kSetupVichyFrance);
    EXPECT_EQ(gSetupNations[3], kSetupVichyFrance);
}

// With Vichy France among the nations and the dates 6/44 to 3/45, the first
// press clamps the end to 4/43 and leaves the start; the second brings the
// start to 4/43 too. CONTINUE refuses the dates between the two presses.
TEST(CampaignSetupSteps, VichyFranceTakesTwoPressesIntoItsWindow) {
    SetNations({16, kSetupVichyFrance, 12, 30});
    CampaignSetupValues v = ValuesAt({6, 44, 3, 45});
    char why[160] = "";
    EXPECT_FALSE(CampaignDatesRefused(ValuesAt({7, 40, 4, 43}), why, sizeof why));
    StepCampaignSetup(kGeneratedCampaignSetup, v, kSetupNextEndMonthId);
    EXPECT_EQ(DatesOf(v), (Dates{6, 44, 4, 43}));
    EXPECT_TRUE(CampaignDatesRefused(v, why, sizeof why));
    EXPECT_EQ(std::string(why), "Vichy France did not fight in June 1944: change the dates");
    StepCampaignSetup(kGeneratedCampaignSetup, v, kSetupNextEndMonthId);
    EXPECT_EQ(DatesOf(v), (Dates{4, 43, 4, 43}));
    EXPECT_FALSE(CampaignDatesRefused(v, why, sizeof why));
}

// Nations whose years never meet cannot be given dates: the clamp leaves
// dates outside one of them, and CONTINUE says which two to change.
TEST(CampaignSetupSteps, NationsWithoutSharedYearsAreRefusedWithTheirYears) {
    SetNations({kRepublicanSpain, kLwp, 12, 30});
    CampaignSetupValues v = ValuesAt({6, 44, 3, 45});
    for (int16_t id : {kSetupNextEndMonthId, kSetupPrevStartYearId, kSetupNextStartMonthId}) {
        StepCampaignSetup(kGeneratedCampaignSetup, v, id);
        char why[160] = "";
        EXPECT_TRUE(CampaignDatesRefused(v, why, sizeof why)) << DatesOf(v);
        EXPECT_EQ(std::string(why), "Republican Spain fought until April 1939, LWP from May "
                                    "1942: choose other nations");
    }
    // A nation picked while the dates lay outside its years (the flag shows
    // by the start date alone).
    SetNations({16, kSetupVichyFrance, 12, 30});
    char why[160] = "";
    EXPECT_TRUE(CampaignDatesRefused(ValuesAt({1, 42, 3, 45}), why, sizeof why));
    EXPECT_EQ(std::string(why), "Vichy France did not fight in March 1945: change the dates");
}

TEST(CampaignSetupSteps, TheDateStepIsTheSpanInHundredthsOverTheBattles) {
    struct Case {
        Dates dates;
        int battles, step;
    } cases[] = {
        {{6, 44, 3, 45}, 10, 90}, {{6, 44, 6, 44}, 10, 0},    {{6, 44, 5, 44}, 10, 0},
        {{1, 40, 1, 41}, 7, 171}, {{1, 30, 12, 46}, 5, 4060}, {{6, 44, 7, 44}, 200, 0},
    };
    for (const Case& c : cases) {
        gScenario.dateAccumulator = 55;
        SetNations({16, 7, 12, 30});
        WriteCampaignSetup(kGeneratedCampaignSetup, ValuesAt(c.dates, c.battles));
        EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), c.step) << c.dates << " " << c.battles;
        EXPECT_EQ(zrtest::ByValue(gScenario.dateAccumulator), 0);
    }
}

// Entering draws each side's computer path on the campaign screen (a draw
// above 20 of 99 sets it), and none on the PBEM screen; the PBEM screen
// leaves both players human.
TEST(CampaignSetupSteps, OpeningSetsWhoPlaysAndDrawsTheComputerPaths) {
    {
        zrtest::DrawScript draws({{99, 21}, {99, 20}});
        const CampaignSetupValues v = OpenCampaignSetup(kGeneratedCampaignSetup);
        EXPECT_EQ(DatesOf(v), (Dates{6, 44, 3, 45}));
        EXPECT_EQ(v.battles, 10);
    }
    EXPECT_EQ(gMech[0], 1);
    EXPECT_EQ(gMech[1], 0);
    EXPECT_EQ(gCompSide, 1);
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(gCompBuy[1], 1);
    EXPECT_EQ(gCompDeploy[1], 1);
    EXPECT_EQ(gSetupNations[0], 16);
    EXPECT_EQ(gSetupNations[3], 30);
    {
        zrtest::DrawScript none({});
        const CampaignSetupValues v = OpenCampaignSetup(kPbemCampaignSetup);
        EXPECT_EQ(DatesOf(v), (Dates{3, 44, 8, 44}));
        EXPECT_EQ(v.battles, 3);
    }
    EXPECT_EQ(gMech[0], 1);
    EXPECT_EQ(gCompSide, 2);
    EXPECT_EQ(gSideIsComputer[1], 0);
    EXPECT_EQ(gCompBuy[1], 0);
    EXPECT_EQ(gCompDeploy[1], 0);
    EXPECT_EQ(gSetupNations[0], 11);
}

// The PBEM screen's redraw zeroes the campaign records from the battle
// count to the end of the campaign losses, and nothing around them.
TEST(CampaignSetupSteps, APbemRedrawZeroesTheCampaignRecords) {
    auto* bytes = reinterpret_cast<uint8_t*>(&gScenario);
    std::fill(bytes, bytes + sizeof gScenario, uint8_t(0xab));
    SetNations({11, 16, 7, 12});
    RefreshSetupState(kPbemCampaignSetup, ValuesAt({3, 44, 8, 44}));
    for (std::size_t at = 200; at < 400; ++at)
        EXPECT_EQ(bytes[at], at >= 253 && at <= 358 ? 0 : 0xab) << "byte " << at;
    EXPECT_EQ(+gScenario.month, 3);
    EXPECT_EQ(+gScenario.year, 44);
    EXPECT_EQ(gSetupNations[3], 16);
    std::fill(bytes, bytes + sizeof gScenario, uint8_t(0xab));
    RefreshSetupState(kGeneratedCampaignSetup, ValuesAt({3, 44, 8, 44}));
    EXPECT_EQ(bytes[253], 0xab);
    gScenario = ScenarioHeader{};
}

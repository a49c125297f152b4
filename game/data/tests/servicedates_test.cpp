#include "data/servicedates.h"

#include "data/battleoptions.h"
#include "data/scenario.h"

#include <gtest/gtest.h>

namespace {

void SetBattle(int nation0, int nation1, int month, int year, int season = 1) {
    gScenario.nation[0] = uint8_t(nation0);
    gScenario.nation[1] = uint8_t(nation1);
    gScenario.month = uint8_t(month);
    gScenario.year = uint8_t(year);
    gScenario.season = uint8_t(season);
}

} // namespace

TEST(ServiceDates, NationsServeInsideTheirPeriodsBothEndsIncluded) {
    struct Case {
        int nation, month, year;
        bool serves;
    } cases[] = {
        {12, 1, 30, true}, {12, 12, 46, true}, {12, 12, 29, false}, {12, 1, 47, false},
        {8, 6, 40, false}, {8, 7, 40, true},   {8, 4, 43, true},    {8, 5, 43, false},
        {32, 4, 39, true}, {32, 5, 39, false}, {12, 1, 101, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNationAvailableAt(c.nation, c.month, c.year), c.serves)
            << c.nation << " " << c.month << "/" << c.year;
}

TEST(ServiceDates, TheDateMovesIntoThePeriodBothNationsShare) {
    // Slovak Republic 4/39 .. 10/43 against Vichy France 7/40 .. 4/43.
    struct Case {
        int month, year;
        bool start;
        int wantMonth, wantYear;
    } cases[] = {
        {1, 39, true, 7, 40},
        {1, 39, false, 4, 43},
        {6, 41, true, 6, 41}, // both serve: unchanged
        {12, 45, false, 4, 43},
    };
    for (const Case& c : cases) {
        SetBattle(1, 8, c.month, c.year);
        ClampDateToServiceDates(c.start);
        EXPECT_EQ(gScenario.month, c.wantMonth) << c.month << "/" << c.year << " " << c.start;
        EXPECT_EQ(gScenario.year, c.wantYear) << c.month << "/" << c.year << " " << c.start;
    }
    // Equal first years: the larger first month; equal last years: the smaller.
    SetBattle(8, 12, 1, 40); // Vichy France 7/40 .. 4/43
    ClampDateToServiceDates(true);
    EXPECT_EQ(gScenario.month, 7);
    EXPECT_EQ(gScenario.year, 40);
}

TEST(ServiceDates, TheMonthMovesInsideTheYearOnly) {
    struct Case {
        int nation0, nation1, month, year;
        bool earliest;
        int wantMonth;
    } cases[] = {
        {1, 8, 2, 40, true, 7},                             // 1940 is Vichy France's first year
        {1, 8, 2, 40, false, 12}, {1, 8, 11, 43, false, 4}, // 1943 is the last year of both
        {1, 8, 11, 43, true, 1},  {12, 16, 3, 42, true, 3}, // both serve
    };
    for (const Case& c : cases) {
        SetBattle(c.nation0, c.nation1, c.month, c.year);
        ClampMonthToServiceDates(c.earliest);
        EXPECT_EQ(gScenario.month, c.wantMonth) << c.month << "/" << c.year << " " << c.earliest;
        EXPECT_EQ(gScenario.year, c.year);
    }
}

TEST(SideAlignment, CodesComeFromTheNationsAndTheSeason) {
    struct Case {
        int nation0, nation1, season, want0, want1;
    } cases[] = {
        {0, 2, 1, 0, 1},                     // codes 0 and 1 in summer
        {0, 2, 0, 0, 3},                     // in the desert side 1 becomes 3
        {2, 0, 0, 3, 0},                     // side 0 of code 1 in the desert
        {0, 4, 1, 0, 3},                     // the same code: side 1 becomes 3
        {2, 6, 0, 1, 3},                     // the same code 1 in the desert: side 0 keeps it
        {14, 9, 2, 4, 2}, {200, 9, 1, 0, 2}, // a nation beyond the table counts as 0
    };
    for (const Case& c : cases) {
        SetBattle(c.nation0, c.nation1, 6, 42, c.season);
        SetSideAlignment();
        EXPECT_EQ(gSideAlignment[0], c.want0) << c.nation0 << " " << c.nation1 << " " << c.season;
        EXPECT_EQ(gSideAlignment[1], c.want1) << c.nation0 << " " << c.nation1 << " " << c.season;
    }
}

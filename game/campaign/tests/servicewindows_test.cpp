#include "campaign/rules/servicewindows.h"

#include "data/scenario.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

constexpr int kServiceVichyFrance = 8;

struct Window {
    int firstMonth, firstYear, lastMonth, lastYear;
};

Window CommonWindow(std::initializer_list<int16_t> nations) {
    int16_t n[4] = {};
    std::copy(nations.begin(), nations.end(), n);
    int16_t w[4] = {-1, -1, -1, -1};
    GetCommonServiceWindow(n, &w[0], &w[1], &w[2], &w[3]);
    return {w[0], w[1], w[2], w[3]};
}

} // namespace

// A nation's window includes both its ends; a nation without a window of
// its own, or a code outside every table, serves the game's whole span. The
// battle date in the scenario header is the same after each question.
TEST(NationServiceDates, AvailabilityAtTheWindowEdgesLeavesTheBattleDate) {
    struct Case {
        int nation, month, year, serves;
    } cases[] = {
        {12, 1, 30, 1},
        {12, 12, 46, 1},
        {12, 12, 29, 0},
        {12, 1, 47, 0},
        {kServiceVichyFrance, 6, 40, 0},
        {kServiceVichyFrance, 7, 40, 1},
        {kServiceVichyFrance, 4, 43, 1},
        {kServiceVichyFrance, 5, 43, 0},
        {200, 1, 30, 1},
        {-3, 12, 46, 1},
        {-3, 1, 47, 0},
        {12, 6, 42 + 256, 0},
    };
    for (const Case& c : cases) {
        gScenario.month = 3;
        gScenario.year = 41;
        EXPECT_EQ(+IsNationAvailableAt(c.nation, c.month, c.year), c.serves)
            << c.nation << " " << c.month << "/" << c.year;
        EXPECT_EQ(+gScenario.month, 3);
        EXPECT_EQ(+gScenario.year, 41);
    }
    int16_t first = 0, firstYear = 0, last = 0, lastYear = 0;
    GetNationServiceDates(999, &first, &firstYear, &last, &lastYear);
    EXPECT_EQ(+first, 1);
    EXPECT_EQ(+firstYear, 30);
    EXPECT_EQ(+last, 12);
    EXPECT_EQ(+lastYear, 46);
}

TEST(NationServiceDates, TheCommonWindowIsTheLatestStartAndTheEarliestEnd) {
    // Slovak Republic and RSI meet in 10/43 only.
    const Window slovakRsi = CommonWindow({1, 4, 12, 16});
    EXPECT_EQ(slovakRsi.firstMonth, 10);
    EXPECT_EQ(slovakRsi.firstYear, 43);
    EXPECT_EQ(slovakRsi.lastMonth, 10);
    EXPECT_EQ(slovakRsi.lastYear, 43);
    // Republican Spain and LWP never meet: the window starts after it ends.
    const Window none = CommonWindow({32, 9, 12, 16});
    EXPECT_EQ(none.firstMonth, 5);
    EXPECT_EQ(none.firstYear, 42);
    EXPECT_EQ(none.lastMonth, 4);
    EXPECT_EQ(none.lastYear, 39);
    const Window whole = CommonWindow({12, 16, 0, 200});
    EXPECT_EQ(whole.firstMonth, 1);
    EXPECT_EQ(whole.firstYear, 30);
    EXPECT_EQ(whole.lastMonth, 12);
    EXPECT_EQ(whole.lastYear, 46);
}

TEST(NationServiceDates, ARangeInsideAWindow) {
    struct Case {
        int startMonth, startYear, endMonth, endYear, inside;
    } cases[] = {
        {7, 40, 4, 43, 1}, {6, 40, 4, 43, 0}, {7, 40, 5, 43, 0},  {4, 43, 7, 40, 1},
        {1, 39, 4, 43, 0}, {7, 40, 1, 44, 0}, {12, 41, 1, 42, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            IsRangeInsideWindow(7, 40, 4, 43, c.startMonth, c.startYear, c.endMonth, c.endYear),
            c.inside)
            << c.startMonth << "/" << c.startYear << ".." << c.endMonth << "/" << c.endYear;
}

TEST(NationServiceDates, NationsInServiceCompareYearsOnly) {
    const int16_t withVichy[4] = {kServiceVichyFrance, 12, 16, 11};
    struct Case {
        int startMonth, startYear, endMonth, endYear, lastSide, acceptAll, want;
    } cases[] = {
        {1, 20, 1, 60, 0, 1, 1},   // accept-all takes anything
        {1, 41, 1, 44, 1, 0, 0},   // ends after Vichy France's last year
        {12, 41, 12, 43, 1, 0, 1}, // months after 4/43 are not compared
        {1, 39, 1, 42, 0, 0, 0},   // starts before Vichy France's first year
        {1, 40, 1, 42, 0, 0, 1},   // months before 7/40 are not compared
    };
    for (const Case& c : cases)
        EXPECT_EQ(AreNationsInService(withVichy, c.startMonth, c.startYear, c.endMonth, c.endYear,
                                      c.lastSide, c.acceptAll),
                  c.want)
            << c.startYear << ".." << c.endYear << " last side " << c.lastSide;
    EXPECT_EQ(AcceptAnyDates(withVichy, 0, 0, 0, 0, 1), 1);
}

// The clamp's steps run in their order on the values the steps before left:
// a start after the end is pulled to the end before the end comes into the
// window, so a second clamp moves the start again.
TEST(NationServiceDates, CampaignDatesAreClampedStepByStep) {
    struct Case {
        std::initializer_list<int16_t> nations;
        Window before, after;
    } cases[] = {
        {{kServiceVichyFrance, 12, 16, 11}, {6, 44, 3, 45}, {6, 44, 4, 43}},
        {{kServiceVichyFrance, 12, 16, 11}, {6, 44, 4, 43}, {4, 43, 4, 43}},
        {{kServiceVichyFrance, 12, 16, 11}, {3, 38, 5, 41}, {7, 40, 5, 41}},
        {{kServiceVichyFrance, 12, 16, 11}, {3, 40, 6, 40}, {7, 40, 7, 40}},
        {{kServiceVichyFrance, 12, 16, 11}, {11, 40, 3, 42}, {11, 40, 3, 42}},
        {{12, 16, 11, 7}, {9, 42, 2, 42}, {2, 42, 2, 42}},
        // No common window: the steps end outside both nations' windows.
        {{32, 9, 12, 16}, {1, 38, 1, 41}, {1, 41, 4, 39}},
    };
    for (const Case& c : cases) {
        std::copy(c.nations.begin(), c.nations.end(), gSetupNations);
        int16_t sm = int16_t(c.before.firstMonth), sy = int16_t(c.before.firstYear),
                em = int16_t(c.before.lastMonth), ey = int16_t(c.before.lastYear);
        ClampCampaignDates(&sm, &sy, &em, &ey);
        EXPECT_EQ(+sm, c.after.firstMonth) << c.before.firstMonth << "/" << c.before.firstYear;
        EXPECT_EQ(+sy, c.after.firstYear) << c.before.firstMonth << "/" << c.before.firstYear;
        EXPECT_EQ(+em, c.after.lastMonth) << c.before.lastMonth << "/" << c.before.lastYear;
        EXPECT_EQ(+ey, c.after.lastYear) << c.before.lastMonth << "/" << c.before.lastYear;
    }
}

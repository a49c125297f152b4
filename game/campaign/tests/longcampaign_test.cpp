// The long campaign's calendar: Poland's and Germany's September 1939 held
// for its battles, and the end once the date passes the nation's end date.
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/nationcodes.h"
#include "data/scenario.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// The dates one battle's advance gives from month/year with `fought` battles
// behind it, one month a battle, over many seeds.
std::set<std::pair<int, int>> DatesAfter(int nation, int month, int year, int fought) {
    std::set<std::pair<int, int>> dates;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        gScenario.nation[0] = uint8_t(nation);
        gScenario.month = uint8_t(month);
        gScenario.year = uint8_t(year);
        gScenario.campaignEndMonth = 5;
        gScenario.campaignEndYear = 45;
        gScenario.dateStep = 100;
        gScenario.dateAccumulator = 0;
        gScenario.battlesFought = int16_t(fought);
        SetRandomSeed(seed * 2654435761u);
        AdvanceLongCampaignDate();
        dates.insert({gScenario.month, gScenario.year});
    }
    return dates;
}

TEST(LongCampaignDate, SeptemberNineteenThirtyNineLastsForItsBattles) {
    using Dates = std::set<std::pair<int, int>>;
    const Dates held{{9, 39}}, moved{{10, 39}}, either{{9, 39}, {10, 39}};
    struct Case {
        int nation, fought;
        Dates dates;
    } cases[] = {
        // Poland's month holds while fewer than 7 + Random(4) battles are fought.
        {kPoland, 6, held},
        {kPoland, 7, either},
        {kPoland, 9, either},
        {kPoland, 10, moved},
        // Germany's while fewer than 3 + Random(2).
        {kGermany, 2, held},
        {kGermany, 3, either},
        {kGermany, 4, moved},
        // Nobody else's.
        {kRussia, 0, moved},
        {kBritain, 0, moved},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatesAfter(c.nation, 9, 39, c.fought), c.dates) << c.nation << " " << c.fought;
    // The hold is September 1939 only.
    EXPECT_EQ(DatesAfter(kPoland, 8, 39, 0), (Dates{{9, 39}}));
    EXPECT_EQ(DatesAfter(kGermany, 12, 39, 0), (Dates{{1, 40}}));
}

TEST(LongCampaignDate, TheCampaignIsOverOnceTheDatePassesTheEndDate) {
    struct Case {
        int month, year, step, endMonth, endYear;
        int toMonth, toYear;
    } cases[] = {
        {4, 45, 100, 5, 45, 5, 45},                    // onto the end month
        {5, 45, 100, 5, 45, 6, kLongCampaignOverYear}, // past it
        {11, 44, 250, 5, 45, 1, 45},                   // over the new year
        {12, 46, 100, 12, 49, 1, 47},                  // no limit at 1946
        {5, 45, 0, 5, 45, 5, 45},                      // a step of 0 never ends it
        {7, 45, 300, 8, 45, 8, kLongCampaignOverYear}, // the over year stops the steps
    };
    for (const Case& c : cases) {
        gScenario.nation[0] = kBritain;
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        gScenario.dateStep = int16_t(c.step);
        gScenario.dateAccumulator = 0;
        gScenario.campaignEndMonth = int16_t(c.endMonth);
        gScenario.campaignEndYear = int16_t(c.endYear);
        AdvanceLongCampaignDate();
        if (c.toYear == kLongCampaignOverYear) {
            EXPECT_EQ(gScenario.year, kLongCampaignOverYear) << c.month << "/" << c.year;
        } else {
            EXPECT_EQ(gScenario.month, c.toMonth) << c.month << "/" << c.year;
            EXPECT_EQ(gScenario.year, c.toYear) << c.month << "/" << c.year;
        }
    }
}

} // namespace

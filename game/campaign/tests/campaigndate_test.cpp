#include "campaign/rules/campaigndate.h"

#include "data/scenario.h"

#include <gtest/gtest.h>

namespace {

struct CalendarDateCase {
    int month, year, accumulator, step;
    int endMonth, endYear;
    int monthAfter, yearAfter, accumulatorAfter;
};

} // namespace

// Each full hundred of the accumulator is a month, December rolls into the
// next year, and passing the end date (or 1946) ends the campaign.
TEST(CampaignDate, TheStepMovesTheDateUntilTheEndDate) {
    const CalendarDateCase cases[] = {
        {6, 43, 0, 50, 12, 44, 6, 43, 50},                 // half a month: the date stays
        {6, 43, 50, 50, 12, 44, 7, 43, 0},                 // the second half makes a month
        {11, 43, 90, 250, 12, 44, 2, 44, 40},              // three months over the new year
        {12, 44, 0, 100, 12, 44, 1, kCampaignOverYear, 0}, // past the end month
        {12, 44, 0, 0, 12, 44, 12, 44, 0}, // no step: the end date itself is still on
        {11, 46, 0, 200, 12, 50, 1, kCampaignOverYear, 0}, // past 1946
        {3, 42, 0, 100, 6, 41, 4, kCampaignOverYear, 0},   // already past the end year
    };
    for (const CalendarDateCase& c : cases) {
        gScenario = ScenarioHeader{};
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        gScenario.dateAccumulator = int16_t(c.accumulator);
        gScenario.dateStep = int16_t(c.step);
        gScenario.campaignEndMonth = int16_t(c.endMonth);
        gScenario.campaignEndYear = int16_t(c.endYear);
        AdvanceCampaignDate();
        EXPECT_EQ(+gScenario.year, c.yearAfter) << c.month << "/" << c.year << " +" << c.step;
        EXPECT_EQ(+gScenario.month, c.monthAfter) << c.month << "/" << c.year << " +" << c.step;
        EXPECT_EQ(+gScenario.dateAccumulator, c.accumulatorAfter) << c.month << "/" << c.year;
    }
}

// The battle limit ends the campaign once the battles fought reach it.
TEST(CampaignDate, TheBattleLimitEndsTheCampaign) {
    const struct {
        int fought, limit, yearAfter;
    } cases[] = {{4, 5, 43}, {5, 5, kCampaignOverYear}, {6, 5, kCampaignOverYear}};
    for (const auto& c : cases) {
        gScenario = ScenarioHeader{};
        gScenario.year = 43;
        gScenario.battlesFought = int16_t(c.fought);
        gScenario.campaignBattles = int16_t(c.limit);
        EndCampaignAtBattleLimit();
        EXPECT_EQ(+gScenario.year, c.yearAfter) << c.fought << " of " << c.limit;
    }
}

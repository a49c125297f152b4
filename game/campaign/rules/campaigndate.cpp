/*
 * Turns battles into calendar time in gScenario, counting in hundredths of a month so that a step
 * need not be a whole number of months. WriteCampaignDates fixes the step and empties the
 * accumulator; after that, each call of an advance function adds the step once. The end of a
 * campaign is signalled through the year alone, by a special value.
 */
#include "campaign/rules/campaigndate.h"

#include "campaign/rules/nationcodes.h"
#include "data/scenario.h"
#include "platform/random.h"

void AdvanceCampaignDate() {
    gScenario.dateAccumulator = int16_t(gScenario.dateAccumulator + gScenario.dateStep);
    // What stays under 100 carries over: a step of 250 gives two months and leaves 50, so the next
    // call gives three.
    while (gScenario.dateAccumulator >= 100) {
        gScenario.dateAccumulator = int16_t(gScenario.dateAccumulator - 100);
        if (++gScenario.month > 12) {
            gScenario.month = 1;
            ++gScenario.year;
        }
    }
    const int year = gScenario.year, endYear = gScenario.campaignEndYear;
    // The end month itself still counts as inside the campaign; only a later month ends it.
    if (year > endYear || year > 46 ||
        (year == endYear && gScenario.month > gScenario.campaignEndMonth))
        gScenario.year = kCampaignOverYear;
}

namespace {

// Poland's and Germany's September 1939: the month holds while the nation
// has fought fewer battles than a fresh threshold.
bool SeptemberHolds() {
    if (gScenario.month != 9 || gScenario.year != 39) return false;
    const int fought = gScenario.battlesFought;
    if (gScenario.nation[0] == kPoland) return fought < 7 + Random(4);
    if (gScenario.nation[0] == kGermany) return fought < 3 + Random(2);
    return false;
}

bool PastEndDate() {
    const int year = gScenario.year, endYear = gScenario.campaignEndYear;
    return year > endYear || (year == endYear && gScenario.month > gScenario.campaignEndMonth);
}

} // namespace

void AdvanceLongCampaignDate() {
    gScenario.dateAccumulator = int16_t(gScenario.dateAccumulator + gScenario.dateStep);
    while (gScenario.dateAccumulator >= 100) {
        gScenario.dateAccumulator = int16_t(gScenario.dateAccumulator - 100);
        // A held September still uses up its hundred, so the loop ends; the short circuit skips
        // the increment.
        if (!SeptemberHolds() && ++gScenario.month > 12) {
            gScenario.month = 1;
            ++gScenario.year;
        }
        if (PastEndDate()) {
            gScenario.year = kLongCampaignOverYear;
            return;
        }
    }
}

void EndCampaignAtBattleLimit() {
    if (gScenario.battlesFought >= gScenario.campaignBattles) gScenario.year = kCampaignOverYear;
}

int CampaignDateStep(int startMonth, int startYear, int endMonth, int endYear, int battles) {
    const int span = (endYear - startYear) * 12 + endMonth - startMonth;
    if (span <= 0 || battles <= 0) return 0;
    // September 1939 to May 1945 is 68 months, which over 30 battles gives 226. Rounding down
    // keeps the steps within the span: 30 times 226 is 6780, or 67 whole months.
    return span * 100 / battles;
}

void WriteCampaignDates(int startMonth, int startYear, int endMonth, int endYear, int battles) {
    gScenario.month = uint8_t(startMonth);
    gScenario.year = uint8_t(startYear);
    gScenario.campaignBattles = int16_t(battles);
    gScenario.campaignStartMonth = int16_t(startMonth);
    gScenario.campaignStartYear = int16_t(startYear);
    gScenario.campaignEndMonth = int16_t(endMonth);
    gScenario.campaignEndYear = int16_t(endYear);
    gScenario.dateStep =
        int16_t(CampaignDateStep(startMonth, startYear, endMonth, endYear, battles));
    gScenario.dateAccumulator = 0;
}

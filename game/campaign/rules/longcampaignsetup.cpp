/*
 * Holds the nations of the long campaign and the rules by which its set-up choices change and
 * reach the scenario header. Most functions start from the nation's table row, and a nation
 * outside the table changes nothing. Steps of the start month and year go to the header at once,
 * while steps of the battle count and difficulty alter only the choices until
 * StoreLongCampaignSetup writes them.
 */
#include "campaign/rules/longcampaignsetup.h"

#include "campaign/rules/campaigndate.h"
#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "data/scenario.h"

#include <algorithm>

// The four numbers before the name are the first month and year and the last month and year of the
// nation's war: 11, 42, 5, 45 is 11/42 to 5/45.
const LongCampaignNation gLongCampaignNations[kLongCampaignNations] = {
    {kUsa, 14, 165, 86, 11, 42, 5, 45, "USA"},
    {kBritain, 9, 209, 86, 4, 40, 5, 45, "Great Britain"},
    {kGermany, 2, 253, 86, 9, 39, 5, 45, "Germany"},
    {kCanada, 32, 297, 86, 7, 43, 5, 45, "Canada"},
    {kItaly, 36, 341, 86, 6, 40, 9, 43, "Italy"},
    {kRussia, 13, 385, 86, 9, 39, 5, 45, "Soviet Union"},
    {kJapan, 7, 429, 86, 6, 31, 8, 45, "Japan"},
    {kIndia, 20, 165, 115, 11, 40, 8, 45, "India"},
    {kUsmc, 15, 209, 115, 8, 42, 8, 45, "USMC"},
    {kAnzac, 17, 253, 115, 1, 41, 8, 45, "ANZAC"},
    {kPoland, 4, 297, 115, 9, 39, 5, 45, "Poland"},
    {kFrance, 8, 341, 115, 5, 40, 5, 45, "France"},
    {kChineseCommunists, 16, 385, 115, 6, 31, 8, 45, "Chinese Communists"},
    {kNationalistChina, 23, 429, 115, 6, 31, 8, 45, "Nationalist China"},
};

// The pointer leads into the constant table, so it stays valid and is not to be freed. Null means
// the nation fights no long campaign.
const LongCampaignNation* FindLongCampaignNation(int nation) {
    for (const LongCampaignNation& n : gLongCampaignNations)
        if (n.nation == nation) return &n;
    return nullptr;
}

void StoreLongCampaignSetup(const LongCampaignChoices& c) {
    const LongCampaignNation* n = FindLongCampaignNation(c.nation);
    if (n == nullptr) return;
    gScenario.difficulty = int8_t(c.difficulty);
    gScenario.campaignChoice[0] = int16_t(c.nation);
    for (int i = 1; i < 4; ++i)
        gScenario.campaignChoice[i] = 0;
    // The end date is taken from the nation's row, as the choices hold only a start.
    WriteCampaignDates(c.startMonth, c.startYear, n->endMonth, n->endYear, c.battles);
}

namespace {

constexpr int kKeep = -1; // the stored front or zone stays

// From month1/year1 to month2/year2, both months included.
struct DateWindow {
    int month1, year1, month2, year2;
};
// Holds every campaign date, so it may only stand in a nation's last row; any row after it would
// never be reached.
constexpr DateWindow kAnyDate = {1, 0, 12, 255};

// A preset of the flag buttons: the nation's rows are tried from the top and
// the first whose window holds the campaign date applies.
struct FrontPreset {
    int nation;
    DateWindow when;
    int front, zone;
};

// Germany shows how the order works: 6/41 still falls in the second row and gives North Africa,
// while 7/41 passes both windows and reaches the last row, the Eastern Front.
constexpr FrontPreset kFrontPresets[] = {
    {kGermany, {9, 39, 10, 40}, kEuropeFront, kZoneEurope},
    {kGermany, {11, 40, 6, 41}, kEuropeFront, kZoneNorthAfrica},
    {kGermany, kAnyDate, kEuropeFront, kZoneEasternFront},
    {kPoland, {9, 39, 5, 40}, kEuropeFront, kZoneEurope},
    {kPoland, {6, 40, 5, 43}, kEuropeFront, kZoneNorthAfrica},
    {kPoland, {6, 43, 5, 44}, kEuropeFront, kZoneItaly},
    {kPoland, kAnyDate, kEuropeFront, kZoneEurope},
    {kFrance, {9, 39, 10, 40}, kEuropeFront, kZoneEurope},
    {kFrance, {11, 40, 5, 43}, kEuropeFront, kZoneNorthAfrica},
    {kFrance, {6, 43, 5, 44}, kEuropeFront, kZoneItaly},
    {kFrance, kAnyDate, kEuropeFront, kZoneEurope},
    {kBritain, {9, 39, 10, 40}, kEuropeFront, kZoneEurope},
    {kBritain, {11, 40, 5, 43}, kEuropeFront, kZoneNorthAfrica},
    {kBritain, {6, 43, 5, 44}, kEuropeFront, kZoneItaly},
    {kBritain, kAnyDate, kEuropeFront, kZoneEurope},
    {kRussia, kAnyDate, kEuropeFront, kZoneEasternFront},
    {kUsa, {1, 30, 12, 42}, kAsiaFront, kZonePacific},
    {kUsa, {1, 43, 5, 43}, kEuropeFront, kZoneNorthAfrica},
    {kUsa, {6, 43, 5, 44}, kEuropeFront, kZoneItaly},
    {kUsa, kAnyDate, kEuropeFront, kKeep},
    {kIndia, kAnyDate, kEuropeFront, kZoneNorthAfrica},
    {kCanada, kAnyDate, kEuropeFront, kZoneItaly},
    {kItaly, kAnyDate, kEuropeFront, kZoneItaly},
    {kJapan, kAnyDate, kAsiaFront, kZoneBurma},
    {kChineseCommunists, kAnyDate, kAsiaFront, kZoneChina},
    {kNationalistChina, kAnyDate, kAsiaFront, kZoneChina},
};

} // namespace

LongCampaignFrontZone PresetLongCampaignFront(int nation, int month, int year, int front,
                                              int zone) {
    // The USA in 6/44 fits none of its three dated rows and takes the last one: the front becomes
    // Europe, and the zone passed in is handed back.
    for (const FrontPreset& p : kFrontPresets)
        if (p.nation == nation &&
            IsDateInWindow(month, year, p.when.month1, p.when.year1, p.when.month2, p.when.year2))
            return {p.front == kKeep ? front : p.front, p.zone == kKeep ? zone : p.zone};
    // USMC and ANZAC keep what is stored.
    return {front, zone};
}

// A new nation puts the start back to the first month of its war, so a date chosen for the
// previous nation cannot carry over.
bool ChooseLongCampaignNation(LongCampaignChoices& c, int nation) {
    const LongCampaignNation* n = FindLongCampaignNation(nation);
    if (n == nullptr) return false;
    c.nation = nation;
    c.startMonth = n->firstMonth;
    c.startYear = n->firstYear;
    return true;
}

bool ClampLongCampaignStartMonth(LongCampaignChoices& c) {
    const LongCampaignNation* n = FindLongCampaignNation(c.nation);
    if (n == nullptr) return false;
    // Remembered to tell the caller whether the month moved. Only the first and last year of the
    // war limit it: Italy in 1940 turns month 3 into 6, while in 1941 it stays 3.
    const int month = c.startMonth;
    if (c.startYear == n->firstYear && c.startMonth < n->firstMonth) c.startMonth = n->firstMonth;
    if (c.startYear == n->endYear && c.startMonth > n->endMonth) c.startMonth = n->endMonth;
    return c.startMonth != month;
}

void StepLongCampaignStartMonth(LongCampaignChoices& c, int delta) {
    // Counts months from 0 for the wrap, and adds 11 to go back so that the remainder never turns
    // negative: January gives (0 + 11) % 12 + 1 = 12, December (11 + 1) % 12 + 1 = 1. The year
    // stays as it is.
    c.startMonth = (c.startMonth - 1 + (delta < 0 ? 11 : 1)) % 12 + 1;
    ClampLongCampaignStartMonth(c);
    gScenario.month = uint8_t(c.startMonth);
}

void StepLongCampaignStartYear(LongCampaignChoices& c, int delta) {
    const LongCampaignNation* n = FindLongCampaignNation(c.nation);
    if (n == nullptr) return;
    // Going forward stops at the earlier of the last allowed start year and the end of the war, so
    // Italy stops at 43.
    if (delta < 0)
        c.startYear = std::max<int>(c.startYear - 1, n->firstYear);
    else
        c.startYear = std::min({c.startYear + 1, kLastLongCampaignStartYear, int(n->endYear)});
    gScenario.year = uint8_t(c.startYear);
    // The new year may cut off the month: Italy going from 3/41 back to 1940 gets month 6. The
    // header's month is written only when that happens.
    if (ClampLongCampaignStartMonth(c)) gScenario.month = uint8_t(c.startMonth);
}

void StepLongCampaignBattles(LongCampaignChoices& c, int delta) {
    // Only steps of 1 and 10 count. A step that would leave the range is refused whole, not
    // shortened; one of +10 may land on the maximum, but one of -10 has to end above the minimum.
    const bool allowed = (delta == 1 && c.battles < kMostLongCampaignBattles) ||
                         (delta == -1 && c.battles > kFewestLongCampaignBattles) ||
                         (delta == 10 && c.battles <= kMostLongCampaignBattles - 10) ||
                         (delta == -10 && c.battles > kFewestLongCampaignBattles + 10);
    if (allowed) c.battles += delta;
}

void StepLongCampaignDifficulty(LongCampaignChoices& c, int delta) {
    // Only the sign of delta matters, and the level stops at -3 and 3.
    if (delta > 0 && c.difficulty < 3) ++c.difficulty;
    if (delta < 0 && c.difficulty > -3) --c.difficulty;
}

int NextTimedObjectiveValue(int value) {
    // Goes up by 3 and starts again at 0 past 30: 27 gives 30, and 30 gives 0.
    return value + 3 > 30 ? 0 : value + 3;
}

void StoreLongCampaignFrontPreset(const LongCampaignChoices& c) {
    // Reads the stored front and zone so that a preset can keep them. Calling it again with the
    // same choices changes nothing further.
    const LongCampaignFrontZone preset =
        PresetLongCampaignFront(c.nation, c.startMonth, c.startYear, gScenario.longCampaignFront,
                                gScenario.longCampaignZone);
    gScenario.longCampaignFront = int16_t(preset.front);
    gScenario.longCampaignZone = int16_t(preset.zone);
}

/*
 * Answers whether a nation fights at a given month and year, pulls a battle's date towards the
 * periods of its two nations, and sets the two sides' alignment codes. Period lookups go through
 * NationServicePeriod, which takes a short period from a small table or else the whole span. Both
 * clamps read and write the date in gScenario and leave it alone when both nations already serve.
 * SetSideAlignment derives gSideAlignment from gScenario's nations and season, so it has to run
 * again after either changes.
 */
#include "data/servicedates.h"

#include "data/battleoptions.h"
#include "data/scenario.h"

#include <algorithm>

// The index is the nation number, so entries cannot be reordered. A list that is too short still
// compiles and gives the nations at its end 0.
const uint8_t kNationAlignment[kAlignmentNations] = {
    0, 0, 1, 3, 0, 3, 1, 1, 0, 2, // 0-9
    2, 2, 1, 1, 4, 1, 0, 2, 1, 2, // 10-19
    1, 1, 2, 2, 1, 1, 2, 4, 1, 1, // 20-29
    1, 1, 2, 0, 0, 0, 1, 4, 1, 1, // 30-39
    2, 1, 0, 4, 0, 0, 0, 0, 0, 0, // 40-49
    0, 0,                         // 50-51
};

const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

namespace {

struct NationPeriod {
    int nation;
    ServicePeriod period;
};
// The nations that fought for part of the game's span only.
constexpr NationPeriod kShortPeriods[] = {
    {1, {4, 39, 10, 43}},  // Slovak Republic
    {3, {3, 32, 8, 45}},   // Manchukuo
    {4, {10, 43, 4, 45}},  // RSI
    {8, {7, 40, 4, 43}},   // Vichy France
    {9, {5, 42, 12, 46}},  // LWP
    {32, {1, 30, 4, 39}},  // Republican Spain
    {33, {7, 36, 12, 46}}, // Nationalist Spain
};
constexpr ServicePeriod kWholeSpan = {1, 30, 12, 46};

} // namespace

// No range check is made here: a number without a row, even a negative one, gets the whole span.
ServicePeriod NationServicePeriod(int nation) {
    for (const NationPeriod& p : kShortPeriods)
        if (p.nation == nation) return p.period;
    return kWholeSpan;
}

void GetNationServiceDates(int nation, int16_t* firstMonth, int16_t* firstYear, int16_t* lastMonth,
                           int16_t* lastYear) {
    const ServicePeriod p = NationServicePeriod(nation);
    if (firstMonth) *firstMonth = p.firstMonth;
    if (firstYear) *firstYear = p.firstYear;
    if (lastMonth) *lastMonth = p.lastMonth;
    if (lastYear) *lastYear = p.lastYear;
}

bool IsNationAvailableAt(int nation, int month, int year) {
    // A date that a header byte cannot hold lies outside every window.
    if (month < 0 || month > 255 || year < 0 || year > 255) return false;
    const ServicePeriod p = NationServicePeriod(nation);
    return IsDateInWindow(month, year, p.firstMonth, p.firstYear, p.lastMonth, p.lastYear);
}

namespace {

bool BothNationsServe() {
    return IsNationAvailableAt(gScenario.nation[0], gScenario.month, gScenario.year) &&
           IsNationAvailableAt(gScenario.nation[1], gScenario.month, gScenario.year);
}

} // namespace

// With nations 1 and 8 at 3/40 and `earliest`, nation 1 allows months 1 to 12 of that year and
// nation 8 starts in month 7, so the month becomes 7.
void ClampMonthToServiceDates(bool earliest) {
    if (BothNationsServe()) return;
    const int year = gScenario.year;
    int low[2], high[2];
    for (int side = 0; side < 2; ++side) {
        const ServicePeriod p = NationServicePeriod(gScenario.nation[side]);
        low[side] = 1;
        high[side] = 12;
        // Only a period's first or last year narrows the months. Any other year leaves 1..12.
        if (year == p.firstYear)
            low[side] = p.firstMonth;
        else if (year == p.lastYear)
            high[side] = p.lastMonth;
    }
    gScenario.month = uint8_t(earliest ? std::max(low[0], low[1]) : std::min(high[0], high[1]));
}

// For nations 1 (4/39 to 10/43) and 8 (7/40 to 4/43), `start` gives 7/40, as 40 is the later first
// year. The other end gives 4/43: the last years are equal, so the smaller month decides.
void ClampDateToServiceDates(bool start) {
    if (BothNationsServe()) return;
    const ServicePeriod a = NationServicePeriod(gScenario.nation[0]);
    const ServicePeriod b = NationServicePeriod(gScenario.nation[1]);
    if (start) {
        if (a.firstYear == b.firstYear) {
            gScenario.year = uint8_t(a.firstYear);
            gScenario.month = uint8_t(std::max(a.firstMonth, b.firstMonth));
        } else {
            // With different years the month must come from the same period as the year; comparing
            // months across years would mix two dates.
            const ServicePeriod& later = a.firstYear > b.firstYear ? a : b;
            gScenario.year = uint8_t(later.firstYear);
            gScenario.month = uint8_t(later.firstMonth);
        }
    } else {
        if (a.lastYear == b.lastYear) {
            gScenario.year = uint8_t(a.lastYear);
            gScenario.month = uint8_t(std::min(a.lastMonth, b.lastMonth));
        } else {
            const ServicePeriod& earlier = a.lastYear < b.lastYear ? a : b;
            gScenario.year = uint8_t(earlier.lastYear);
            gScenario.month = uint8_t(earlier.lastMonth);
        }
    }
}

uint8_t NationAlignment(int nation) {
    return nation >= 0 && nation < kAlignmentNations ? kNationAlignment[nation] : 0;
}

void SetSideAlignment() {
    gSideAlignment[0] = NationAlignment(gScenario.nation[0]);
    gSideAlignment[1] = NationAlignment(gScenario.nation[1]);
    // The tie is broken before the season is looked at, so two nations of code 1 end as 1 and 3 in
    // every season.
    if (gSideAlignment[0] == gSideAlignment[1]) gSideAlignment[1] = 3;
    if (gScenario.season == 0) {
        // In season 0 a code 1 turns into 3 unless the other side already has 3, which keeps the
        // two codes apart: 1 against 2 becomes 3 against 2.
        if (gSideAlignment[0] == 1 && gSideAlignment[1] != 3) gSideAlignment[0] = 3;
        if (gSideAlignment[1] == 1 && gSideAlignment[0] != 3) gSideAlignment[1] = 3;
    }
}

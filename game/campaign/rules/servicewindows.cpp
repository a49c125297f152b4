/*
 * Works out the span of dates four nations have in common and fits a campaign's start and end to
 * it. The clamp reads the shared gSetupNations afresh on each call, so these must be set first,
 * and it changes the caller's dates in place. The range test only reports, on a window its caller
 * passes in.
 */
#include "campaign/rules/servicewindows.h"

#include <algorithm>

int16_t gSetupNations[4] = {};

// Two passes, because a month counts only once the shared years are final: first dates of 9/39 and
// 6/41 give 6/41, the 9 being dropped with its year.
ServicePeriod CommonServiceWindow(const int16_t nations[4]) {
    ServicePeriod w = {1, 30, 12, 46};
    for (int i = 0; i < 4; ++i) {
        const ServicePeriod p = NationServicePeriod(nations[i]);
        w.firstYear = std::max(w.firstYear, p.firstYear);
        w.lastYear = std::min(w.lastYear, p.lastYear);
    }
    // The months only of the nations whose first (last) year is the window's.
    for (int i = 0; i < 4; ++i) {
        const ServicePeriod p = NationServicePeriod(nations[i]);
        if (p.firstYear == w.firstYear) w.firstMonth = std::max(w.firstMonth, p.firstMonth);
        if (p.lastYear == w.lastYear) w.lastMonth = std::min(w.lastMonth, p.lastMonth);
    }
    return w;
}

void GetCommonServiceWindow(const int16_t nations[4], int16_t* firstMonth, int16_t* firstYear,
                            int16_t* lastMonth, int16_t* lastYear) {
    const ServicePeriod w = CommonServiceWindow(nations);
    if (firstMonth) *firstMonth = w.firstMonth;
    if (firstYear) *firstYear = w.firstYear;
    if (lastMonth) *lastMonth = w.lastMonth;
    if (lastYear) *lastYear = w.lastYear;
}

int IsRangeInsideWindow(int firstMonth, int firstYear, int lastMonth, int lastYear, int startMonth,
                        int startYear, int endMonth, int endYear) {
    if (startYear < firstYear || endYear > lastYear) return 0;
    // Months matter only in the window's edge years: from 9/39, a start in 3/40 passes though 3 is
    // below 9.
    if (startYear == firstYear && startMonth < firstMonth) return 0;
    if (endYear == lastYear && endMonth > lastMonth) return 0;
    return 1;
}

int AcceptAnyDates(const int16_t*, int, int, int, int, int) {
    return 1;
}

int AreNationsInService(const int16_t nations[4], int startMonth, int startYear, int endMonth,
                        int endYear, int lastSide, int acceptAll) {
    if (acceptAll)
        return AcceptAnyDates(nations, startMonth, startYear, endMonth, endYear, lastSide);
    for (int i = 0; i < 4; ++i) {
        const ServicePeriod p = NationServicePeriod(nations[i]);
        // Both years are tested because the range may come in either order.
        const bool fails = lastSide ? endYear > p.lastYear || startYear > p.lastYear
                                    : endYear < p.firstYear || startYear < p.firstYear;
        if (fails) return 0;
    }
    return 1;
}

void ClampCampaignDates(int16_t* startMonth, int16_t* startYear, int16_t* endMonth,
                        int16_t* endYear) {
    // One null pointer leaves all four dates untouched.
    if (!startMonth || !startYear || !endMonth || !endYear) return;
    const ServicePeriod w = CommonServiceWindow(gSetupNations);
    int16_t &sm = *startMonth, &sy = *startYear, &em = *endMonth, &ey = *endYear;
    if (sy < w.firstYear) {
        sm = w.firstMonth;
        sy = w.firstYear;
    }
    if (sy == w.firstYear && sm < w.firstMonth) sm = w.firstMonth;
    if (sy > ey) {
        sm = em;
        sy = ey;
    }
    if (ey > w.lastYear) {
        em = w.lastMonth;
        ey = w.lastYear;
    }
    if (ey == w.lastYear && em > w.lastMonth) em = w.lastMonth;
    if (sy == ey) {
        if (sy == w.firstYear) {
            // The end month has had no lower limit until here: with a window from 6/41, 2/41 to
            // 3/41 becomes 6/41 to 6/41.
            sm = std::max(sm, w.firstMonth);
            em = std::max(em, w.firstMonth);
        } else if (sy == w.lastYear) {
            // Likewise the start month had no upper limit: with a window to 5/45, 8/45 to 10/45
            // becomes 5/45 twice.
            sm = std::min(sm, w.lastMonth);
            em = std::min(em, w.lastMonth);
        } else if (em < sm) {
            sm = em;
        }
    }
}

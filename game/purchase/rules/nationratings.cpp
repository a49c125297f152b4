/*
 * Turns a nation and a year into experience and morale ratings, and these into the price a side
 * pays for a unit. The year is first reduced to a band; bands up to 1949 are looked up in a table
 * by nation, and later ones come from common values with a few exceptions by code. For prices, the
 * formation's modifiers are added to the ratings before QualityAdjustedCost combines them with the
 * base cost. A preference decides whether experience comes from the nation or from the side's
 * troop quality. Nothing is cached: scenario and preferences are read on each call and must be set
 * beforehand.
 */
#include "purchase/rules/nationratings.h"

#include "data/battlestate.h"
#include "data/scenario.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/unitcost.h"

namespace {

// Bands 0-7 (the years up to 1949) of every nation with ratings of its own.
struct NationRow {
    // The search goes by this code and not by position, since the codes have gaps; a new row can
    // stand anywhere, but a code must not appear twice because the first match wins.
    int code;
    int8_t experience[8];
    int8_t morale[8];
};

// The column is the band. For code 5 in 1944 the band is 6, which gives experience 70 and morale
// 75.
constexpr NationRow kRows[] = {
    {1, {55, 60, 60, 65, 60, 60, 60, 60}, {55, 55, 55, 55, 55, 55, 55, 55}},
    {2, {65, 65, 65, 65, 65, 65, 70, 70}, {65, 65, 55, 70, 75, 75, 75, 75}},
    {3, {55, 60, 60, 60, 60, 60, 60, 60}, {60, 60, 60, 60, 60, 60, 60, 60}},
    {4, {60, 60, 60, 60, 60, 60, 60, 60}, {60, 60, 60, 60, 60, 60, 65, 60}},
    {5, {75, 75, 75, 75, 75, 70, 70, 65}, {75, 75, 75, 75, 75, 75, 75, 70}},
    {6, {60, 60, 60, 60, 60, 65, 65, 65}, {60, 60, 60, 60, 65, 70, 70, 70}},
    {7, {75, 75, 75, 65, 70, 70, 70, 70}, {70, 70, 70, 70, 75, 75, 75, 70}},
    {8, {60, 60, 60, 60, 60, 60, 60, 65}, {60, 60, 60, 60, 60, 60, 60, 60}},
    {9, {65, 65, 65, 65, 65, 65, 65, 70}, {60, 55, 55, 55, 60, 65, 65, 65}},
    {11, {55, 50, 50, 55, 60, 65, 65, 70}, {60, 55, 55, 55, 60, 65, 65, 70}},
    {12, {60, 60, 60, 60, 65, 65, 65, 70}, {60, 60, 60, 65, 75, 75, 75, 75}},
    {13, {65, 65, 65, 70, 70, 70, 75, 75}, {65, 65, 70, 75, 75, 75, 75, 75}},
    {14, {60, 60, 65, 65, 65, 65, 65, 65}, {60, 60, 60, 60, 60, 60, 60, 65}},
    {15, {75, 75, 75, 70, 70, 70, 75, 75}, {65, 65, 65, 75, 75, 75, 75, 75}},
    {16, {70, 75, 75, 75, 75, 70, 70, 65}, {70, 75, 75, 75, 75, 75, 65, 65}},
    {18, {60, 60, 65, 65, 65, 65, 70, 70}, {60, 60, 60, 60, 60, 65, 70, 70}},
    {19, {60, 60, 60, 60, 60, 60, 60, 55}, {55, 60, 60, 60, 60, 60, 60, 55}},
    {20, {60, 60, 60, 60, 60, 60, 65, 70}, {55, 60, 60, 60, 60, 60, 65, 65}},
    {21, {60, 60, 65, 65, 65, 65, 65, 65}, {60, 60, 60, 60, 60, 60, 60, 65}},
    {27, {60, 60, 60, 60, 60, 60, 60, 65}, {55, 60, 60, 60, 60, 60, 65, 60}},
    {28, {60, 60, 60, 60, 60, 60, 60, 65}, {55, 55, 55, 55, 55, 60, 60, 65}},
    {29, {60, 65, 65, 65, 65, 65, 65, 65}, {55, 60, 60, 60, 60, 60, 60, 60}},
    {30, {55, 60, 60, 60, 65, 70, 70, 70}, {60, 65, 65, 65, 65, 70, 70, 75}},
    {31, {60, 60, 60, 60, 60, 65, 65, 65}, {55, 60, 60, 60, 60, 60, 65, 65}},
    {32, {60, 60, 60, 60, 60, 60, 60, 60}, {60, 60, 60, 60, 60, 60, 60, 60}},
    {33, {60, 60, 65, 65, 60, 60, 60, 60}, {60, 65, 65, 65, 60, 60, 60, 60}},
    {34, {60, 60, 60, 60, 60, 60, 60, 60}, {60, 60, 60, 60, 60, 55, 60, 65}},
    {35, {70, 75, 75, 75, 75, 75, 70, 70}, {65, 70, 75, 75, 70, 65, 65, 65}},
    {36, {55, 55, 60, 55, 60, 65, 65, 65}, {60, 60, 55, 55, 60, 60, 65, 65}},
    {37, {65, 65, 65, 60, 60, 60, 60, 60}, {60, 60, 60, 60, 60, 60, 60, 60}},
    {38, {65, 65, 65, 65, 65, 65, 65, 60}, {60, 60, 65, 65, 65, 60, 60, 60}},
    {39, {60, 60, 60, 60, 60, 60, 60, 60}, {55, 55, 55, 60, 60, 60, 60, 60}},
    {40, {60, 60, 60, 60, 60, 60, 60, 65}, {60, 60, 60, 60, 60, 60, 60, 60}},
    {41, {70, 65, 65, 70, 70, 70, 70, 70}, {70, 70, 75, 80, 70, 75, 75, 75}},
    {42, {60, 60, 60, 60, 60, 60, 60, 65}, {60, 60, 60, 60, 60, 60, 60, 60}},
    {43, {60, 60, 60, 60, 60, 60, 60, 65}, {60, 60, 60, 60, 60, 60, 60, 60}},
};

// The years after 1949, the same for nearly every nation.
constexpr int8_t kLateExperience[5] = {65, 70, 75, 75, 75};
constexpr int8_t kLateMorale = 70;
// A code without a nation: the plain ratings of the band rule.
constexpr int8_t kPlainRating = 60;

// Returns null for a code without a row; both callers then use kPlainRating up to 1949.
const NationRow* RowOf(int nation) {
    for (const NationRow& row : kRows)
        if (row.code == nation) return &row;
    return nullptr;
}

// Keeps the table lookups in bounds for any caller: -1 becomes 0 and 13 becomes 12.
int ClampBand(int band) {
    return band < 0 ? 0 : band >= kYearBands ? kYearBands - 1 : band;
}

} // namespace

// For example 38 gives 0, 39 gives 1, 44 gives 6, 45 gives 7, 50 gives 8 and 89 gives 11. The test
// for 90 keeps larger values at 12, where the division would give 13 for 100.
int YearBand(int year) {
    if (year < 39) return 0;
    if (year <= 44) return year - 38;
    if (year <= 49) return 7;
    if (year >= 90) return 12;
    return 8 + (year - 50) / 10;
}

int BattleYearBand() {
    return YearBand(gScenario.year);
}

int NationExperience(int nation, int band) {
    band = ClampBand(band);
    const NationRow* row = RowOf(nation);
    if (band < 8) return row ? row->experience[band] : kPlainRating;
    if (nation == 1) return 0; // the Slovak Republic did not outlive the war
    if (nation == 3 && band == 8) return 60;
    // The clamp above limits the band to 8-12 here, which matches the five late entries.
    return kLateExperience[band - 8];
}

int NationMorale(int nation, int band) {
    band = ClampBand(band);
    const NationRow* row = RowOf(nation);
    if (band < 8) return row ? row->morale[band] : kPlainRating;
    if (nation == 1) return 55;
    if (nation == 8) return 60;
    return kLateMorale;
}

// With national ratings on, both values come from RatingsNation; with them off, morale starts from
// a fixed 70 and experience from the troop quality. The modifiers are added in both cases, and a
// result below 1 is raised to 1 so that no unit is free.
int UnitCostForSide(int cost, int side, int moraleMod, int experienceMod) {
    int morale, experience;
    if (gPref[kPrefCountryExp] == 1) {
        const int r = RatingsNation(side);
        const int band = BattleYearBand();
        morale = NationMorale(r, band) + moraleMod;
        experience = NationExperience(r, band) + experienceMod;
    } else {
        morale = 70 + moraleMod;
        experience = TroopQuality(side) + experienceMod;
    }
    const int price = QualityAdjustedCost(morale, experience, cost);
    return price < 1 ? 1 : price;
}

int BaseExperienceRating(int side) {
    if (gPref[kPrefCountryExp] != 1) return TroopQuality(side);
    return NationExperience(gScenario.nation[side & 1], BattleYearBand());
}

// Unlike the experience rating, this does not look at the preference: morale is national even when
// national ratings are off. The mask keeps the index at 0 or 1.
int BaseMoraleRating(int side) {
    return NationMorale(gScenario.nation[side & 1], BattleYearBand());
}

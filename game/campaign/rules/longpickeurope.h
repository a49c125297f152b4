// What the long campaign's European pickers share: the map regions they send
// battles to, by the names of the region table (two ids of one name are two
// maps of the same land), the rows their lists are kept in, and the bias of
// the campaign in the west from June 1944.
#pragma once

#include <cstddef>
#include <cstdint>

enum EuropeRegion : int {
    kRegionNorthernEurope = 0,
    kRegionNorway = 7,
    kRegionLowCountries = 14,
    kRegionBalkans = 18,
    kRegionPoland1939 = 21,
    kRegionLaon = 27,
    kRegionAmiens = 28,
    kRegionArras = 29,
    kRegionDunkirk = 30,
    kRegionRussia = 39,
    kRegionRussiaOther = 40,
    kRegionCaucasus = 41,
    kRegionCaucasusOther = 44,
    kRegionPoland = 49,
    kRegionRomania = 50,
    kRegionHungary = 52,
    kRegionHungaryOther = 55,
    kRegionSicily = 59,
    kRegionItaly = 60,
    kRegionItalyOther = 61,
    kRegionFrance = 63,
    kRegionNetherlands = 64,
    kRegionHuertgenwald = 65,
    kRegionArdennes = 66,
    kRegionCrete = 104,
    kRegionGreece = 107,
    kRegionOrtona = 118,
    kRegionDesertRiver = 140,
    kRegionTobruk = 142,
    kRegionWesternDesert = 143,
    kRegionFrenchAlps = 144,
    kRegionSidiBarrani = 146,
    kRegionPindosGorges = 147,
    kRegionArgyrocastro = 149,
    kRegionValona = 152,
    kRegionKlisura = 158,
    kRegionKeren = 159,
    kRegionBirElHarmat = 178,
    kRegionElAlamein = 188,
    kRegionBouArada = 190,
    kRegionAnzio = 221,
    kRegionCassino = 239,
    kRegionArdennesOther = 249,
};

// A period of a front and the mission bias its battles get (found with
// FindDatedRow).
struct PeriodBias {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t bias;
};

// The opponent the pick's roll finds: the first row whose bound the roll is
// below; the last row's bound is above every roll.
struct RollOpponent {
    int below;
    int nation;
};
template <size_t N> int OpponentOfRoll(const RollOpponent (&rows)[N], int r) {
    for (const RollOpponent& row : rows)
        if (r < row.below) return row.nation;
    return rows[N - 1].nation;
}

// The west from June 1944 to the end: `bias`, and in the summer of the
// landings and the breakout (6/44..8/44) bias + Random(spread).
void SetWesternFrontBias1944(int bias, int spread);

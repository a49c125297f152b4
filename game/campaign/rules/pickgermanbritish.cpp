// Germany against Britain (and India or ANZAC outside the Gothic Line): the
// Low Countries before the war, France 1940, the Western Desert, Tunisia,
// Sicily and Italy, Normandy, the Netherlands and Germany.
#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "platform/random.h"

namespace {

constexpr int kLowCountries = 14;

// The desert war, each month's battlefield, taken when its draw d>20
// passes; the months 7/41..10/41 keep the front in general.
constexpr MonthPick kDesertBattlefields[] = {
    {2, 41, 2, 41, 157},   {3, 41, 3, 41, 160},   {4, 41, 4, 41, 154},   {5, 41, 5, 41, 143},
    {6, 41, 6, 41, 162},   {11, 41, 11, 41, 172}, {12, 41, 12, 41, 174}, {1, 42, 1, 42, 175},
    {2, 42, 4, 42, 69},    {5, 42, 5, 42, 178},   {6, 42, 6, 42, 179},   {7, 42, 7, 42, 180},
    {8, 42, 8, 42, 184},   {9, 42, 9, 42, 71},    {10, 42, 10, 42, 188}, {11, 42, 11, 42, 189},
    {12, 42, 12, 42, 160},
};

// Tunisia, month by month up to 4/43.
constexpr MonthPick kTunisianBattlefields[] = {
    {1, 43, 1, 43, 190},
    {2, 43, 2, 43, 192},
    {3, 43, 3, 43, 194},
    {4, 43, 4, 43, 196},
};

// Sicily and Italy, month by month.
constexpr MonthPick kItalianBattlefields[] = {
    {7, 43, 7, 43, 201},   {8, 43, 8, 43, 204},   {9, 43, 9, 43, 207},
    {10, 43, 10, 43, 210}, {11, 43, 11, 43, 215}, {12, 43, 12, 43, 218},
    {1, 44, 1, 44, 221},   {2, 44, 4, 44, 239},   {5, 44, 5, 44, 224},
};

// The months in which the pair did not fight go on to the next month in
// which it did.
constexpr DateMove kDateMoves[] = {
    {7, 40, 1, 41, 2, 41},
    {6, 43, 6, 43, 7, 43},
};

int WesternDesert(int nationA, int nationB) {
    SetRailwayChance(0);
    int region = 33;
    if (DrawAbove(50)) region = 3;
    if (DrawAbove(50)) region = 34;
    if (DrawAbove(66)) region = 143;
    if (Involves(nationA, nationB, kAnzac) && InDates(4, 41, 7, 41)) return 142;
    if (const MonthPick* row = FindDatedRow(kDesertBattlefields); row && DrawAbove(20))
        region = row->region;
    return region;
}

int Tunisia() {
    SetAridTerrain();
    SetUrbanisation(1);
    if (const MonthPick* row = FindDatedRow(kTunisianBattlefields)) return row->region;
    if (DrawAbove(80)) {
        SetUrbanisation(4);
        SetPickedName("Near Tunis, Tunisia");
    }
    return 58;
}

int SicilyAndItaly() {
    SetRailwayChance(10);
    int region = 60;
    if (DrawAbove(50)) region = 61;
    SetMediterraneanTerrain();
    if (const MonthPick* row = FindDatedRow(kItalianBattlefields)) region = row->region;
    return region;
}

// D-Day: a landing when the battle is a beach landing or the player asked
// for a beach, else the Normandy front. The landing also asks the generator
// for the beach, so that a campaign counts it as its last landing.
int Normandy() {
    if (BeachLandingChosen()) {
        MarkLanding();
        SetPickedName("Sword Beach, Normandy");
        SetUrbanisation(4);
        NoRoadsideBanks();
        return 63;
    }
    SetRailwayChance(5);
    return 62;
}

int CaenSector() {
    SetRailwayChance(10);
    const int x = Random(100);
    if (x < 15) {
        SetUrbanisation(Random(3) + 8);
        SetPickedName("Caen");
        return 247;
    }
    if (x < 25) {
        SetUrbanisation(2);
        SetPickedName("Bourguebus Ridge");
        return 63;
    }
    if (x < 45) {
        SetUrbanisation(2);
        SetPickedName("Near Caen");
        if (DrawAbove(80)) {
            SetPickedName("Caen outskirts");
            SetUrbanisation(4);
            if (DrawAbove(80)) {
                SetUrbanisation(5);
                SetPickedName("Maltot");
            }
        }
    } else if (x < 66) {
        SetUrbanisation(2);
        SetPickedName("Odon Valley");
        if (DrawAbove(66)) {
            SetPickedName("Hill 112");
            SetUrbanisation(2);
        }
    }
    return 233;
}

int NetherlandsAndGermany() {
    if (InDates(9, 44, 12, 44)) {
        SetRailwayChance(15);
        if (InDates(10, 44, 12, 44)) SetClimate(96);
        if (DrawAbove(80)) SetUrbanisation(5);
        return 64;
    }
    if (InMonth(1, 45)) {
        SetRailwayChance(15);
        SetClimate(2);
        if (DrawAbove(80)) {
            SetUrbanisation(5);
            SetPickedName("Sint Joost");
            if (DrawAbove(80)) SetPickedName("Dremmen");
        }
        return 226;
    }
    if (InMonth(2, 45)) {
        SetRailwayChance(0);
        if (DrawAbove(80)) return 9;
        VillagesThenTown(90, 80);
        return 227;
    }
    if (InMonth(3, 45)) {
        SetRailwayChance(15);
        int region = 229;
        if (DrawAbove(80)) region = 9;
        if (DrawAbove(70)) SetUrbanisation(5);
        return region;
    }
    SetRailwayChance(15);
    if (DrawAbove(70)) return 68;
    int region = 9;
    if (DrawAbove(80)) {
        region = 57;
        if (DrawAbove(80)) SetUrbanisation(5);
    }
    return region;
}

} // namespace

int PickGermanBritishLocation(int year, int month, int nationA, int nationB) {
    ApplyDateMoves(kDateMoves, year, month);
    if (InDates(1, 30, 12, 38)) {
        SetRailwayChance(15);
        int region = kLowCountries;
        if (DrawAbove(40)) region = 63;
        VillagesThenTown(80, 80);
        return region;
    }
    if (InDates(1, 39, 6, 40)) {
        SetRailwayChance(15);
        if (InDates(4, 40, 5, 40)) VillagesThenTown(70, 80);
        if (!InMonth(6, 40)) return kLowCountries;
        VillagesThenTown(70, 80);
        return 30;
    }
    if (InDates(2, 41, 12, 42)) return WesternDesert(nationA, nationB);
    if (InDates(1, 43, 5, 43)) return Tunisia();
    if (InDates(7, 43, 5, 44)) return SicilyAndItaly();
    if (InMonth(6, 44)) return Normandy();
    if (InMonth(7, 44)) return CaenSector();
    if (InMonth(8, 44)) return 236;
    if (InDates(9, 44, 12, 46)) return NetherlandsAndGermany();
    return kLowCountries;
}

// The northern wars: Finland against Russia (the Winter War month by month
// and the Continuation War's battlefields) and a war on Swedish ground,
// whose landscape follows the side the enemy comes from.
#include "campaign/rules/easternpicktables.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/theatrepickers.h"
#include "platform/random.h"

const MonthPick kFinnishRussianMonths[13] = {
    {1, 39, 12, 39, 22},   // the Karelian Isthmus
    {1, 40, 1, 40, 23},    // Kuhmo
    {2, 40, 2, 40, 24},    // Summa
    {3, 40, 3, 40, 25},    // Vuosalmi
    {4, 40, 12, 40, 26},   // Finland
    {6, 41, 6, 41, 22},    // the Karelian Isthmus again
    {7, 41, 7, 41, 120},   // Ladoga Karelia
    {9, 41, 9, 41, 121},   // Rukajarvi
    {10, 41, 10, 41, 168}, // the Svir
    {12, 41, 12, 41, 122}, // Karhumaki
    {6, 44, 6, 44, 123},   // Tali
    {7, 44, 7, 44, 124},   // Vuosalmi
    {10, 44, 10, 44, 141}, // Rovaniemi
};

int PickFinnishRussianLocation(int, int, int, int) {
    SetRailwayChance(5);
    MarkDeepWinter();
    const MonthPick* row = FindDatedRow(kFinnishRussianMonths);
    return row != nullptr ? row->region : 26;
}

namespace {

// The fells of the west, at Hothagen or at Riksgransen on the Narvik
// railway (always in 1940, the year of Narvik).
int WesternFells(int year) {
    if (DrawAbove(60)) SetPickedName("Hothagen");
    if (year == 40 || DrawAbove(75)) SetPickedName("Riksgransen");
    return 242;
}

// Kiruna or Arvika, a town.
int SwedishTown() {
    SetPickedName("Kiruna, Sweden");
    if (DrawAbove(40)) SetPickedName("Arvika, Sweden ");
    SetUrbanisation(Random(2) + 4);
    return 17;
}

// An attack from the east: the Finnish border at Haparanda, the forests,
// the Kalix line or a town.
int FromTheEast() {
    const int x = Random(99);
    if (x < 40) {
        if (!DrawAbove(80)) return 15;
        if (DrawAbove(40)) SetPickedName("Haparanda");
        return 141;
    }
    if (x < 80) return 244;
    if (x < 95) {
        SetPickedName("North Eastern Sweden");
        return 245;
    }
    return SwedishTown();
}

// Any other enemy, or an attack that came from neither side.
int AnywhereInSweden(int year) {
    const int x = Random(99);
    if (x <= 33) return 17;
    if (x < 45) return WesternFells(year);
    if (x < 60) {
        if (DrawAbove(60)) SetPickedName("Dalsland");
        return 243;
    }
    if (x < 70) return 243;
    if (x < 85) return 244;
    if (x < 95) {
        SetPickedName("Northern Sweden");
        return 245;
    }
    return SwedishTown();
}

} // namespace

int PickSwedenLocation(int year, int, int nationA, int nationB) {
    SetRailwayChance(5);
    MarkDeepWinter();
    if (DrawAbove(80)) SetPickedName("Somewhere in Sweden");
    const auto involves = [&](int nation) { return Involves(nationA, nationB, nation); };
    int region = 17;
    if ((involves(kNorway) || involves(kGermany) || involves(kBritain) || involves(kFrance)) &&
        DrawAbove(33))
        region = WesternFells(year);
    else if ((involves(kRussia) || involves(kFinland)) && DrawAbove(33))
        region = FromTheEast();
    else
        region = AnywhereInSweden(year);
    if (region == 17 && DrawAbove(70)) SetPickedName("Somewhere in Sweden");
    return region;
}

// The Russian front from 4/44 to the end of the war and after: Odessa and
// the Crimea, Belorussia, the Baltics, Poland, Romania, Hungary, East
// Prussia, Pomerania, Austria and Berlin, then the occupied Germany.
#include "campaign/rules/eastpicksteps.h"
#include "campaign/rules/pickeasternfront.h"

namespace {

// d>nearDraw [nearName, u 4; d>80 u 5; d>cityDraw [u cityLevel, cityName]]: the outskirts of
// a town, sometimes the town itself. True when the draws reach the town.
bool NearTheTown(int nearDraw, PlaceName nearName, int cityDraw, int cityLevel,
                 PlaceName cityName) {
    if (!DrawAbove(nearDraw)) return false;
    SetPickedName(nearName);
    SetUrbanisation(4);
    if (DrawAbove(80)) SetUrbanisation(5);
    if (!DrawAbove(cityDraw)) return false;
    SetUrbanisation(cityLevel);
    SetPickedName(cityName);
    return true;
}

// The steppe the Germans fall back across in the south: 8, then 177, 45 or
// 40, named the Crimea.
int CrimeanSteppe() {
    SetUrbanisation(1);
    const int region = DrawChain(8, 50, {177, 45, 40});
    SetPickedName("Crimea");
    return region;
}

// A country the Red Army frees in 1944: two times in three the month's own
// map, else the plain (the first region, perhaps one of the others) named
// after the country, with the outskirts of its town and the town itself.
int FreedCountry(int base, int plain, std::initializer_list<int> others, PlaceName country,
                 PlaceName near, int cityLevel, PlaceName city) {
    if (!DrawAbove(66)) return base;
    SetUrbanisation(1);
    const int region = DrawChain(plain, 50, others);
    SetPickedName(country);
    NearTheTown(70, near, 90, cityLevel, city);
    return region;
}

// The Balkan months: the country's own map, else the Czech hills, its
// neighbour or the mountains, named after the country; outside a town the
// villages and the town on the Czech map.
int BalkanCountry(int base, int neighbour, PlaceName country, int nearDraw, PlaceName near) {
    if (!DrawAbove(66)) return base;
    SetUrbanisation(1);
    int region = DrawChain(51, 50, {neighbour});
    region = DrawChain(region, 70, {239});
    SetPickedName(country);
    if (DrawAbove(nearDraw)) {
        SetPickedName(near);
        SetUrbanisation(4);
        if (DrawAbove(80)) {
            region = 51;
            SetUrbanisation(5);
        }
    }
    return region;
}

// German ground: Germany's maps, villages, a town and a city.
void GermanTowns(PlaceName town, PlaceName city) {
    if (!DrawAbove(50)) return;
    SetUrbanisation(4);
    if (!DrawAbove(60)) return;
    SetUrbanisation(5);
    SetPickedName(town);
    if (city.text[0] != 0 && DrawAbove(60)) {
        SetUrbanisation(8);
        SetPickedName(city);
    }
}

} // namespace

int PickSovietAdvance(int monthKey) {
    int region = 8;
    switch (monthKey) {
    case MonthKey(4, 44):
        if (DrawBelow(67)) {
            if (DrawAbove(60)) {
                SetPickedName("Near Odessa");
                SetUrbanisation(4);
            }
            return 111;
        }
        region = CrimeanSteppe();
        if (DrawAbove(50)) SetPickedName("Southern Ukraine");
        VillagesThenTown(80, 80);
        return region;
    case MonthKey(5, 44):
        if (!DrawAbove(66)) return 112;
        region = CrimeanSteppe();
        if (NearTheTown(80, "Near Sevastopol", 80, 7, "Sevastopol")) region = 8;
        return region;
    case MonthKey(6, 44):
        return FreedCountry(113, 8, {206, 36, 40}, "Belorussia", "Near Vitebsk", 7, "Vitebsk");
    case MonthKey(7, 44):
        return FreedCountry(114, 8, {36, 40}, "The Baltics", "Near Osveya", 6, "Osveya");
    case MonthKey(8, 44):
        return FreedCountry(49, 2, {49, 40, 21}, "Poland", "Near Bialystok, Poland", 6,
                            "Bialystok, Poland");
    case MonthKey(9, 44):
        return BalkanCountry(50, 52, "Romania", 70, "Near Sibiu, Romania");
    case MonthKey(10, 44):
        SetPickedName("Latvia");
        return FreedCountry(51, 8, {36, 40}, "Kurland, Latvia", "Near Riga, Latvia", 6,
                            "Riga, Latvia");
    case MonthKey(11, 44):
    case MonthKey(12, 44):
        return BalkanCountry(52, 50, "Hungary", 60, "Near Budapest, Hungary");
    case MonthKey(1, 45):
        if (DrawBelow(67)) {
            if (DrawAbove(70)) {
                SetUrbanisation(4);
                SetPickedName("East Prussia (Villages)");
            }
            return 53;
        }
        SetUrbanisation(1);
        region = DrawChain(2, 50, {49, 40, 21});
        SetPickedName("East Prussia");
        if (DrawAbove(60)) {
            SetUrbanisation(4);
            SetPickedName("East Prussia (Villages)");
            if (DrawAbove(60)) {
                SetUrbanisation(5);
                SetPickedName("East Prussia (Town)");
            }
        }
        return region;
    case MonthKey(2, 45):
        if (!DrawAbove(66)) return 54;
        region = DrawChain(9, 50, {57});
        SetPickedName("Germany");
        GermanTowns("Germany (Town)", "");
        return region;
    case MonthKey(3, 45):
        SetUrbanisation(3);
        SetPickedName("Germany");
        if (!DrawAbove(66)) return 55;
        region = DrawChain(9, 50, {57});
        GermanTowns("Near Danzig", "Danzig");
        return region;
    case MonthKey(4, 45):
        if (!DrawAbove(66)) return 231;
        region = DrawChain(51, 50, {52});
        SetPickedName("Austria");
        GermanTowns("Austria (Town)", "Vienna");
        return region;
    case MonthKey(5, 45):
        if (!DrawAbove(80)) return 56;
        region = DrawChain(51, 50, {52});
        SetUrbanisation(4);
        SetPickedName("Germany");
        if (DrawAbove(66) && DrawAbove(50)) SetUrbanisation(5);
        return region;
    }
    // The occupied Germany.
    if (!DrawBelow(71)) return 68;
    if (DrawAbove(80)) {
        region = 57;
        if (DrawAbove(80)) SetUrbanisation(5);
        return region;
    }
    return 9;
}

// Romania against Russia month by month: Bessarabia and Odessa in 1941, the
// Crimea and Sevastopol, the Don bend before Stalingrad, the Taman and Kuban
// bridgeheads, Kerch again and the fighting in Romania in 1944.
#include "campaign/rules/pickromanianrussian.h"
#include "campaign/rules/easternpicktables.h"
#include "campaign/rules/theatrepickers.h"

// Months with a named battlefield and the places that may take its place.
// clang-format off
const NamedMonth kRomanianRussianNamedMonths[8] = {
    {6, 42, 6, 42, 225, "Nordnase Hills, Sevastopol", 4, 0,
     {{50, "Zuckerhut Hills, Sevastopol", 7, 3},
      {50, "Sakharnaya Golovka, Sevastopol", 239, 2}}},
    {8, 42, 8, 42, 183, "Taman Peninsula", 1, -1,
     {{80, "Temryuk, Taman Peninsula", -1, 5},
      {80, "Anapa, Taman Peninsula", 164, 6},
      {80, "Nasurovo Heights, Taman", 239, 2}}},
    {1, 43, 1, 43, 183, "Taman Peninsula", 1, 2,
     {{80, "Stavropolskaya, Taman", -1, 5},
      {80, "Smolenskaya, Taman", 164, 5},
      {80, "Trushenik, Taman", 239, 4}}},
    {2, 43, 2, 43, 183, "Taman Peninsula", 1, 2,
     {{80, "Krasnodar, USSR", -1, 6},
      {80, "Beregovoy, USSR", 164, 5},
      {80, "Belikov, Taman", 239, 4},
      {80, "Svistielninov Lagoons", 125, 1}}},
    {9, 43, 9, 43, 183, "Novorosiysk, Taman", 6, -1,
     {{80, "Anapa, Taman Peninsula", 164, 6},
      {80, "Blagoveshchenskaya", -1, 5},
      {75, "Lake Abrau, Taman", 125, 0}}},
    {11, 43, 11, 43, 164, "Eltigen Beachhead, Kerch", 3, 2},
    {12, 43, 12, 43, 164, "Eltigen Beachhead, Kerch", 4, 2,
     {{70, "Mithridate Hill, Kerch", 208, 1}}},
    {5, 44, 5, 44, 208, "Belbek Valley, Crimea", 1, -1,
     {{40, "Sapun Heights, Crimea", 239, 2},
      {70, "Nikolaevka, Crimea", 246, 5},
      {70, "Kherson, Crimea", 164, 6}}},
};
// clang-format on

namespace {

// Odessa: the Dnepropetrovsk map for the steppe before the city, sometimes
// the city itself.
int Odessa() {
    // Name and urbanisation are set on every path here, so the 8/41 and 9/41 cases can pick their
    // own battlefield first and let this overwrite it. The city itself changes only those two
    // values and stays on the region drawn here.
    const int region = DrawChain(167, 80, {165});
    SetPickedName("Near Odessa, Ukraine");
    SetUrbanisation(4);
    if (DrawAbove(66)) SetUrbanisation(5);
    if (DrawAbove(60)) {
        SetPickedName("Odessa City, Ukraine");
        SetUrbanisation(9);
    }
    return region;
}

// The Kerch peninsula: its own map, else the Russian steppe.
int Kerch() {
    // Gives a region and nothing else; name and urbanisation are left to the callers. The
    // peninsula's map is what a failed draw returns, and a passed one goes on to the steppe maps.
    if (!DrawAbove(66)) return 177;
    return DrawChain(45, 50, {8, 40});
}

// Kerch with a village now and then and a town more rarely.
int KerchWithTown() {
    const int region = Kerch();
    // Two separate draws, with the rarer one second so that a town replaces a village. When both
    // fail, the urbanisation stays as the caller had it.
    if (DrawAbove(80)) SetUrbanisation(1);
    if (DrawAbove(90)) SetUrbanisation(5);
    SetPickedName("Kerch Peninsula, Crimea");
    return region;
}

// Passes the given region through untouched unless its draw succeeds, and then always answers 177,
// the peninsula's map. It has to run after the Kerch name is set, or that name would cover the
// city's.
int Feodosiya(int region) {
    if (!DrawAbove(80)) return region;
    SetUrbanisation(6);
    SetPickedName("Feodosiya City, Crimea");
    return 177;
}

// The Perekop isthmus into the Crimea.
int Perekop() {
    SetUrbanisation(2);
    if (DrawAbove(80)) SetUrbanisation(4);
    SetPickedName("Perekop Region, Crimea");
    return 125;
}

int PickCrimeaAndOdessa(int key) {
    // October 1941 has no case because the caller sends it to Perekop first. The other months from
    // 6/41 to 2/42 each have one, so 50 is only the answer for a key outside them.
    int region = 50;
    switch (key) {
    case MonthKey(6, 41):
        region = DrawChain(164, 70, {225});
        SetPickedName("Bessarabia");
        if (DrawAbove(70)) {
            SetPickedName("Molnita, Bessarabia");
            SetUrbanisation(5);
        }
        return region;
    case MonthKey(7, 41):
        region = DrawChain(165, 70, {225});
        SetUrbanisation(1);
        SetPickedName("Near Balti (Beltsy)");
        if (DrawAbove(70)) {
            SetPickedName("Balti (Beltsy) city");
            SetUrbanisation(7);
        }
        return region;
    case MonthKey(8, 41):
        region = DrawChain(167, 80, {165});
        SetUrbanisation(1);
        SetPickedName("Voznezensk Bridgehead, Ukraine");
        if (DrawAbove(60)) {
            SetPickedName("Adamkova, Ukraine");
            // Both draws are made in turn and the later one wins, so Vladimirovka replaces
            // Marianovka when both pass; it alone also moves the battle to map 225. Whichever
            // village is drawn gets urbanisation 5.
            if (DrawAbove(60)) SetPickedName("Marianovka, Ukraine");
            if (DrawAbove(60)) {
                SetPickedName("Vladimirovka , Ukraine");
                region = 225;
            }
            SetUrbanisation(5);
        }
        // Odessa is drawn over the finished pick: half-way through the month's odds it discards
        // the region, and with it the village's name and urbanisation.
        return DrawAbove(50) ? Odessa() : region;
    case MonthKey(9, 41):
        region = 44;
        if (DrawAbove(60)) SetUrbanisation(0);
        SetPickedName("Nogay Steppe, Caucasus");
        if (DrawAbove(80)) {
            SetUrbanisation(5);
            SetPickedName("Ulyanovka, Caucasus");
        }
        return DrawAbove(50) ? Odessa() : region;
    case MonthKey(11, 41):
        region = KerchWithTown();
        // The mountains override whatever KerchWithTown drew, so a town's urbanisation 5 drops
        // back to 1. In this month the climate is set only on this path.
        if (DrawAbove(90)) {
            region = 239;
            SetUrbanisation(1);
            SetPickedName("Yaila Mountains, Crimea");
            SetClimate(2);
        }
        return region;
    case MonthKey(12, 41):
        region = 225;
        SetUrbanisation(1);
        SetPickedName("Denkmal Heights, Crimea");
        if (DrawAbove(66)) {
            SetPickedName("Chapel Hill, Crimea");
            SetUrbanisation(0);
        }
        if (DrawAbove(50)) {
            SetUrbanisation(4);
            SetPickedName("Alsu village, Crimea");
            if (DrawAbove(50)) SetPickedName("Karlovka village, Crimea");
        }
        // The argument runs first, so the Kerch name replaces the Sevastopol heights and villages
        // before Feodosiya may replace it in turn. Urbanisation carries over unless one of their
        // draws passes: after Alsu's 4 with no further town or village, Kerch is fought at 4.
        if (DrawAbove(70)) region = Feodosiya(KerchWithTown());
        SetClimate(2);
        return region;
    case MonthKey(1, 42):
        region = Kerch();
        SetPickedName("Kerch Peninsula, Crimea");
        if (DrawAbove(80)) SetUrbanisation(1);
        if (DrawAbove(70)) {
            SetUrbanisation(5);
            SetPickedName("Pavlovka Town, Kerch Peninsula");
            if (DrawAbove(60)) SetPickedName("Sudak Town, Kerch Peninsula");
        }
        region = Feodosiya(region);
        SetClimate(2);
        return region;
    case MonthKey(2, 42):
        region = DrawChain(177, 66, {45});
        SetPickedName("Parpach Isthmus, Crimea");
        // Starts from the region just drawn, so 125 can replace either 177 or 45 while a failed
        // draw keeps it. The isthmus name holds for all three maps.
        region = DrawChain(region, 80, {125});
        SetUrbanisation(2);
        if (DrawAbove(66)) {
            SetUrbanisation(4);
            SetPickedName("Kiet Village, Crimea");
        }
        SetClimate(2);
        return region;
    }
    return region;
}

// Kerch in the spring of 1942: the peninsula, the Tankavaara map for its
// open marsh, and towns that only the peninsula's own maps hold.
int PickKerchSpring(bool inMay) {
    SetClimate(0);
    int region = Kerch();
    SetPickedName("Kerch Peninsula, Crimea");
    if (inMay && DrawAbove(80)) SetUrbanisation(1);
    if (DrawAbove(80)) {
        region = 125;
        SetUrbanisation(0);
    }
    // The village draw falls on different sides of the marsh draw. In May it comes before, so the
    // marsh resets urbanisation to 0; in March and April it comes after, so a marsh battle can
    // still end at 1.
    if (!inMay && DrawAbove(80)) SetUrbanisation(1);
    // Drawn into a variable before the region is looked at, so the random draw is used up on the
    // marsh map as well, where its result is ignored.
    const bool town = DrawAbove(70);
    if (town && region != 125) {
        SetUrbanisation(5);
        if (inMay) {
            SetPickedName("Bikech, Kerch Peninsula");
            if (DrawAbove(50)) SetPickedName("Chenkishel, Kerch Peninsula");
            if (DrawAbove(50)) SetPickedName("Saraymin, Kerch Peninsula");
        }
    }
    // Outside May the first test fails and no draw is made. In May the city comes last, so its
    // name and urbanisation 6 replace those of a village drawn above.
    if (inMay && DrawAbove(80) && region != 125) {
        SetUrbanisation(6);
        SetPickedName("Kerch, Kerch Peninsula");
    }
    return region;
}

} // namespace

// The parameters are unnamed because the month is read through the battle date functions, not from
// the arguments. The tests below run from the particular to the general, and their order matters.
int PickRomanianRussianLocation(int, int, int, int) {
    SetRailwayChance(5);
    if (const NamedMonth* row = FindDatedRow(kRomanianRussianNamedMonths))
        return PickNamedMonth(*row);
    // Must stay ahead of the 6/41 to 2/42 test, which also covers 10/41 but leads to a switch
    // without a case for it. Climate 2 is set for the 1944 months only, not for either October.
    if (InMonth(10, 41) || InMonth(10, 43) || InDates(1, 44, 3, 44)) {
        if (BattleDateYear() == 44) SetClimate(2);
        return Perekop();
    }
    if (InDates(6, 41, 2, 42)) return PickCrimeaAndOdessa(BattleMonthKey());
    if (InDates(3, 42, 5, 42)) return PickKerchSpring(BattleDateMonth() == 5);
    // Takes what is left: the months from 7/42 that were not caught above, and also dates before
    // 6/41 or after the last Romanian battles, which come back as region 50.
    return PickDonAndKuban(BattleMonthKey());
}

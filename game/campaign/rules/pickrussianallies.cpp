// Germany's allies on the Russian front: the Hungarians month by month from
// Barbarossa to Budapest, the Spanish Blue Division on the Volkhov and
// before Leningrad, and the Slovaks, who fought the Poles in 1939 and then
// followed the German armies into the Ukraine and the Caucasus.
#include "campaign/rules/easternpicktables.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/theatrepickers.h"

// The rows join without a gap or overlap from 1/39 to 1/45, years in two digits, so a month in
// that span finds exactly one row. Keep this when splitting a row: 1/44 and 2/44 share one, as do
// 12/44 and 1/45. The array size is written out, so an added row needs it raised.
const NamedMonth kHungarianRussianMonths[41] = {
    {1, 39, 5, 41, 1},
    {6, 41, 6, 41, 164, "Russia"},
    {7, 41, 7, 41, 165, "Russia"},
    {8, 41, 8, 41, 167, "Russia"},
    {9, 41, 9, 41, 36, "Russia"},
    {10, 41, 10, 41, 169, "Russia"},
    {11, 41, 11, 41, 170, "Russia"},
    {12, 41, 12, 41, 37, "Russia"},
    {1, 42, 1, 42, 38, "Russia"},
    {2, 42, 2, 42, 176, "Russia"},
    {3, 42, 3, 42, 39, "Russia"},
    {4, 42, 4, 42, 45, "Russia"},
    {5, 42, 5, 42, 177, "Russia"},
    {6, 42, 6, 42, 40, "Russia"},
    {7, 42, 7, 42, 41, "Russia"},
    {8, 42, 8, 42, 183, "Russia"},
    {9, 42, 9, 42, 41, "Russia"},
    {10, 42, 10, 42, 41, "Southern Russia"},
    {11, 42, 11, 42, 183, "Southern Russia"},
    {12, 42, 12, 42, 187, "Southern Russia"},
    {1, 43, 1, 43, 43, "Southern Russia"},
    {2, 43, 2, 43, 193, "Southern Russia"},
    {3, 43, 3, 43, 108, "Russia"},
    {4, 43, 4, 43, 41, "Russia"},
    {5, 43, 5, 43, 198, "Russia"},
    {6, 43, 6, 43, 199, "Russia"},
    {7, 43, 7, 43, 46, "Russia"},
    {8, 43, 8, 43, 205, "Russia"},
    {9, 43, 9, 43, 206, "Russia"},
    {10, 43, 10, 43, 211, "Russia"},
    {11, 43, 11, 43, 214, "Russia"},
    {12, 43, 12, 43, 220, "Russia"},
    {1, 44, 2, 44, 222, "Russia"},
    {3, 44, 3, 44, 223, "Russia"},
    {4, 44, 5, 44, 112, "Russia"},
    {6, 44, 6, 44, 113, "Eastern Europe"},
    {7, 44, 7, 44, 114, "Eastern Europe"},
    {8, 44, 8, 44, 49, "Eastern Europe"},
    {9, 44, 9, 44, 50, "Eastern Europe"},
    {10, 44, 11, 44, 55, "", -1, 2},
    {12, 44, 1, 45, 42, "Budapest", -1, 2},
};

int PickHungarianRussianLocation(int, int, int, int) {
    SetRailwayChance(5);
    if (const NamedMonth* row = FindDatedRow(kHungarianRussianMonths)) return PickNamedMonth(*row);
    // Before the war and after Budapest: Hungary itself.
    return DrawChain(55, 50, {52});
}

namespace {

// The Volkhov front: the river line near Novgorod, its villages, the town
// and the marshes of Lake Ilmen.
int PickVolkhov(int region) {
    SetPickedName("Volkhov River Front, Novgorod");
    SetUrbanisation(3);
    // Half the outcome is settled here: on a failed draw the battle stays on the river line with
    // urbanisation 3, and neither Novgorod nor Lake Ilmen is tried.
    if (!DrawAbove(50)) return region;
    SetUrbanisation(4);
    // One draw divides villages from town. The village side keeps the river front's name and may
    // change the map to 26 or 23; the other side changes name and urbanisation but keeps the
    // region passed in.
    if (DrawBelow(67)) {
        if (DrawAbove(50)) {
            region = 26;
            if (DrawAbove(50)) {
                region = 23;
                SetUrbanisation(2);
            }
        }
    } else {
        SetUrbanisation(5);
        SetPickedName("Near Novgorod");
    }
    // The lake is tried after either side and replaces its name, map and urbanisation. A battle
    // near Novgorod at urbanisation 5 becomes one on map 125 at 0, or at 1 if the last draw
    // passes.
    if (DrawAbove(70)) {
        SetPickedName("Lake Ilmen Region");
        region = 125;
        SetUrbanisation(0);
        if (DrawAbove(70)) SetUrbanisation(1);
    }
    return region;
}

// The siege line south-east of Leningrad; in 2/43 the battle of Krasny Bor.
int PickNeva(int region) {
    SetPickedName("Neva River Front, Leningrad");
    SetUrbanisation(3);
    if (DrawAbove(60)) SetUrbanisation(4);
    // The map is drawn apart from the urbanisation and the town below, so Kolpino or Pushkin can
    // fall on the region passed in or on one from this chain.
    if (DrawAbove(60)) region = DrawChain(26, 60, {176});
    if (DrawAbove(70)) {
        SetUrbanisation(5);
        SetRailwayChance(10);
        SetPickedName("Kolpino, S/E of Leningrad");
        if (DrawAbove(50)) SetPickedName("Pushkin, S/E of Leningrad");
    }
    // From here on only 2/43 is handled. Both branches set name, urbanisation and railway chance
    // afresh, so a Kolpino or Pushkin drawn above is replaced, while the region drawn above is
    // kept.
    if (!InMonth(2, 43)) return region;
    if (DrawBelow(31)) {
        SetUrbanisation(4);
        SetRailwayChance(15);
        SetPickedName("Staraia Mgsa Village");
        if (DrawAbove(60)) SetPickedName("Podolvo Village");
        if (DrawAbove(60)) SetPickedName("Raikelevo Village");
        // Replaces the villages' values, railway chance included. Along this path the chance can
        // go from the caller's 5 to 10 at the first Kolpino, to 15 for the villages and back to 5
        // here.
        if (DrawAbove(80)) {
            SetUrbanisation(5);
            SetPickedName("Kolpino, east of Krasny Bor");
            SetRailwayChance(5);
        }
    } else {
        SetUrbanisation(5);
        SetPickedName("Krasny Bor, S/E of Leningrad");
        SetRailwayChance(99);
    }
    return region;
}

} // namespace

int PickSpanishRussianLocation(int, int, int, int) {
    SetRailwayChance(5);
    int region = DrawChain(8, 50, {38, 36, 40});
    // Tests the month without the year, so 39 is tried from August to December of each year. The
    // result is the starting region for both fronts and the answer outside their windows, where no
    // name is set.
    if (BattleDateMonth() > 7) region = DrawChain(region, 50, {39});
    if (InDates(10, 41, 8, 42)) return PickVolkhov(region);
    if (InDates(9, 42, 10, 43)) return PickNeva(region);
    return region;
}

namespace {

// The Slovak divisions behind the German advance in the south, in the
// months the Slovaks have places of their own; from 11/43 the Eastern
// front's pick stands as it is.
int PickSlovakRussianFront(int region) {
    // Replaces the Eastern front's region for this whole span. Months in it without a case below,
    // such as 4/42 or 1/43, return this draw; those with a case return a region of their own.
    // March is tested without its year, so 39 is tried in both 1942 and 1943.
    if (InDates(3, 42, 10, 43)) {
        region = DrawChain(41, 50, {44});
        if (BattleDateMonth() == 3) region = DrawChain(region, 30, {39});
    }
    switch (BattleMonthKey()) {
    case MonthKey(6, 41):
        SetPickedName("Lvov Region");
        return 21;
    case MonthKey(7, 41):
        if (DrawAbove(70)) {
            SetUrbanisation(5);
            SetPickedName("Vinnitsa (Ukraine)");
            if (DrawAbove(50)) SetPickedName("Lipovets (Ukraine)");
        }
        return 19;
    case MonthKey(8, 41):
    case MonthKey(9, 41):
        SetPickedName("Kiev Region (Ukraine)");
        // The month is tested first, so August makes no draw and stays with the Kiev Region. The
        // city changes name and urbanisation but not the map, which is 8 either way.
        if (InMonth(9, 41) && DrawAbove(80)) {
            SetPickedName("Kiev City (Ukraine)");
            SetUrbanisation(9);
        }
        return 8;
    case MonthKey(10, 41):
        SetPickedName("Dnieper Region");
        // A failed draw leaves the region's general name on map 39; a passed one goes on to a
        // town, on map 19. November below follows the same pattern with rarer odds and a larger
        // urbanisation.
        if (!DrawAbove(70)) return 39;
        SetUrbanisation(5);
        SetPickedName("Golubowka (Ukraine)");
        if (DrawAbove(50)) SetPickedName("Pereshchino (Ukraine)");
        return 19;
    case MonthKey(11, 41):
        SetPickedName("Maripol Region, USSR");
        if (!DrawAbove(80)) return 39;
        SetUrbanisation(6);
        SetPickedName("Maripol City");
        if (DrawAbove(50)) SetPickedName("Taganrog City");
        return 19;
    case MonthKey(12, 41):
    case MonthKey(1, 42):
    case MonthKey(2, 42):
        SetPickedName("Mius River Region, USSR");
        return 40;
    case MonthKey(7, 42):
        SetUrbanisation(9);
        SetPickedName("Rostov-on-Don, USSR");
        return 19;
    case MonthKey(4, 43):
        SetPickedName("Saratowskaya Region, USSR");
        return 198;
    case MonthKey(5, 43):
        // Shares April's map but sets no name, so the one left by the Eastern front's pick stands.
        return 198;
    case MonthKey(6, 43):
    case MonthKey(7, 43):
    case MonthKey(8, 43):
    case MonthKey(9, 43):
        region = DrawChain(19, 50, {41, 44});
        SetPickedName("Southern USSR");
        return region;
    case MonthKey(10, 43):
        region = DrawChain(19, 50, {41, 44});
        SetPickedName("Melitopil Region, Ukraine");
        // The town has its own map: even if the chain gave 41 or 44, a passed draw goes back to
        // 19.
        if (DrawAbove(70)) {
            region = 19;
            SetUrbanisation(5);
            SetPickedName("Melitopil, Ukraine");
        }
        return region;
    }
    return region;
}

} // namespace

int PickSlovakLocation(int year, int month, int nationA, int nationB) {
    SetRailwayChance(5);
    // Tested before Russia because the Polish campaign returns on every path and never reaches the
    // Eastern front's pick. Outside 9/39 it gives region 1 without a name.
    if (Involves(nationA, nationB, kPoland)) {
        NoRoadsideBanks();
        if (!InMonth(9, 39)) return 1;
        const int region = DrawChain(21, 50, {49});
        SetPickedName("Southern Poland");
        // Each failed draw returns with the name set just before it: Southern Poland on 21 or 49,
        // then Nowy Sacz on 225. Only when both pass is the battle at the pass, on 239.
        if (!DrawAbove(60)) return region;
        SetPickedName("Nowy Sacz, South Poland");
        if (!DrawAbove(50)) return 225;
        SetPickedName("Dukeilska Pass, South Poland");
        return 239;
    }
    if (!Involves(nationA, nationB, kRussia)) return 1;
    // This draw is the answer only for dates outside 6/41 to 5/45; inside them the next pick
    // overwrites it.
    int region = DrawChain(8, 50, {36});
    NoRoadsideBanks();
    MarkDeepWinter();
    if (!InDates(6, 41, 5, 45)) return region;
    region = PickEasternFrontLocation(year, month, nationA, nationB);
    // The Eastern front's pick keeps its place, name and urbanisation, but
    // the Slovak battles keep their own railway chance.
    SetRailwayChance(5);
    // Comes last so that a month with a Slovak place can replace the region, name and urbanisation
    // the Eastern front's pick has just set.
    return PickSlovakRussianFront(region);
}

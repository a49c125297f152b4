/*
 * Picks the region a battle is fought in for particular nation pairs, by draws and by the campaign
 * date. A picker usually starts from a default region and lets later draws replace it, so the last
 * one that passes wins and reordering them changes the odds. The region is returned, while the
 * railway chance, urbanisation, terrain and name are left behind as shared settings. A step that
 * replaces the region may therefore have to reset the name and urbanisation too.
 */
#include "campaign/rules/pairlocations.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/theatrepickers.h"
#include "data/battleoptions.h"
#include "platform/random.h"

namespace {

// A mountain city, sometimes a plains or forest city.
int RandomCity() {
    // Region 133 stays only when both draws fail; when both pass, 132 wins.
    int region = 133;
    if (DrawAbove(60)) region = 131;
    if (DrawAbove(50)) region = 132;
    return region;
}

// d>villages [u 4, villages; d>town [u 5, town; d>city [u = 7 + Random(range),
// city]]]. True when the villages' draw passed.
bool DrawSettlement(int villages, int town, int city, int cityRange, SettlementNames names) {
    if (!DrawAbove(villages)) return false;
    GrowSettlement(names, town, city, cityRange);
    return true;
}

// Northern Europe's open country with its villages and towns.
int OpenCountry(int region) {
    VillagesThenTown(70, 60);
    return region;
}

} // namespace

// Of eleven rolls, 1 is a city, 2 to 5 region 0, 6 region 128, 7 and 8 region 127, and 9 to 11
// region 126. Only the two open country results draw for villages.
int PickGreenLandscape() {
    const int r = RollDie(11);
    SetRailwayChance(15);
    if (r == 1) return RandomCity();
    if (r <= 5) return OpenCountry(0);
    if (r == 6) return 128;
    if (r <= 8) return 127;
    return OpenCountry(126);
}

int PickBlueLandscape() {
    const int r = RollDie(12);
    SetRailwayChance(10);
    if (r == 1) return RandomCity();
    if (r <= 5) return OpenCountry(0);
    if (r == 6) {
        VillagesThenTown(80, 60);
        return 127;
    }
    if (r <= 8) {
        if (DrawAbove(80)) SetUrbanisation(4);
        return 128;
    }
    int region = 64;
    if (DrawAbove(50)) region = 126;
    SetPickedName("Middle Europe");
    VillagesThenTown(80, 60);
    return region;
}

int PickGothicLine() {
    SetRailwayChance(10);
    int region = RollDie(2) == 1 ? 60 : 61;
    SetMediterraneanTerrain();
    // In these three months the 60 or 61 drawn above is dropped for 239, or for 221 one time in
    // three.
    if (InDates(8, 44, 10, 44)) {
        region = 239;
        if (RollDie(3) == 1) region = 221;
        SetPickedName("Gothic Line");
    }
    return region;
}

int PickGermanFinnishLocation() {
    WinterOutside(5, 7);
    MarkDeepWinter();
    return InMonth(10, 44) ? 125 : 15;
}

int PickItalianCivilWarLocation() {
    int region = 61;
    if (DrawAbove(50)) region = 60;
    SetMediterraneanTerrain();
    VillagesThenTown(60, 70);
    return region;
}

int PickManchukuoLocation(int a, int b) {
    int region = 20;
    SetRailwayChance(5);
    if (DrawAbove(50)) region = 232;
    MarkDeepWinter();
    const bool china = Involves(a, b, kChineseCommunists) || Involves(a, b, kNationalistChina);
    // Chinese involvement forces this branch, but the draw stands first and is made either way.
    if (DrawAbove(50) || china) {
        SetPickedName("Manchukuo");
        if (region == 20 && DrawAbove(25)) region = 41;
        if (DrawAbove(66)) region = 246;
        // Urbanisation starts at 1 and rises to 4, then 5, only through the nested draws, which
        // keeps it in step with the name.
        SetUrbanisation(1);
        if (DrawAbove(80)) {
            SetUrbanisation(4);
            SetPickedName("Manchukuo - Villages");
            if (DrawAbove(80)) {
                SetUrbanisation(5);
                SetPickedName("Manchukuo - Town");
            }
        }
        // The steppe of Mongolia keeps no Manchurian name.
        if (region == 20) {
            ClearPickedName();
            if (gUrbanisation == 4) SetPickedName("Mongolia - Villages");
            if (gUrbanisation == 5) SetPickedName("Mongolia - Town");
        }
        // The hills replace whatever was drawn above, so urbanisation goes back to 1 in case a
        // village or town had been set.
        if (Involves(a, b, kChineseCommunists) && DrawAbove(80)) {
            region = 239;
            SetUrbanisation(1);
            SetPickedName("Manchukuo (Hills)");
        }
    }
    // This comes last because the border fighting of 5/39 to 8/39 overrides region, name and
    // urbanisation alike.
    if (Involves(a, b, kRussia) && InDates(5, 39, 8, 39)) {
        region = 41;
        if (DrawAbove(66)) region = 246;
        SetPickedName("Nomohan/Khalkin Gol Area");
        SetUrbanisation(1);
    }
    return region;
}

int PickItalianGreekLocation() {
    static constexpr MonthPick kGreekFront[] = {
        {11, 40, 11, 40, 147},
        {12, 40, 12, 40, 149},
        {1, 41, 1, 41, 152},
        {3, 41, 3, 41, 158},
    };
    SetRailwayChance(5);
    // February 1941 has no row, so it gets 107 like the months outside the table.
    const MonthPick* row = FindDatedRow(kGreekFront);
    return row ? row->region : 107;
}

int PickRussianItalianLocation() {
    // Outside these dates the pick ends before the railway chance or winter is touched.
    if (!InDates(6, 40, 12, 46)) return 0;
    SetRailwayChance(5);
    MarkDeepWinter();
    if (InMonth(12, 42)) return 186;
    if (InDates(1, 44, 12, 46)) return 1;
    return 8;
}

int PickItalianFrenchLocation(int year, int month, int a, int b) {
    if (InDates(1, 30, 7, 40)) {
        SetRailwayChance(5);
        return 144;
    }
    if (InDates(8, 40, 1, 43)) {
        // Half the rolls give 130; 33 and 34 share the other half.
        if (RollDie(4) > 2) return RollDie(2) == 1 ? 33 : 34;
        return 130;
    }
    return PickItalianAmericanLocation(year, month, a, b);
}

int PickRussianPolishLocation() {
    int region = 49;
    SetRailwayChance(5);
    if (DrawAbove(50)) region = 21;
    if (DrawAbove(80)) {
        region = 127;
        SetPickedName("Poland (Forest)");
    }
    return region;
}

int PickGermanLwpLocation(int year, int month, int a, int b) {
    SetRailwayChance(5);
    // From 6/43 the eastern front picker decides alone; year and month are only handed on to it.
    if (InDates(6, 43, 12, 46)) return PickEasternFrontLocation(year, month, a, b);
    int region = PickRussianPolishLocation();
    // The town changes urbanisation and name but not the region, so a forest pick of 127 stays 127
    // under the town's name.
    if (DrawAbove(80)) {
        SetUrbanisation(5);
        SetPickedName("Poland (Town)");
    }
    return region;
}

int PickSpanishCivilWarLocation() {
    SetRailwayChance(5);
    // The hills return at once, so they are never combined with a settlement.
    if (DrawAbove(80)) {
        SetPickedName("Spain (Hills)");
        return 128;
    }
    DrawSettlement(60, 80, 80, 4, {"Spain (Villages)", "Spain (Town)", "Spain (City)"});
    return 16;
}

int PickYugoslavLocation() {
    int region = 18;
    SetRailwayChance(5);
    // The three draws are independent and the later region wins: if the first and third pass, the
    // result is 230. A city is possible only there.
    if (DrawBelow(20)) {
        region = 147;
        SetPickedName("The Balkans");
    }
    if (DrawBelow(20)) {
        region = 239;
        SetPickedName("The Balkans");
    }
    if (DrawBelow(20)) {
        region = 230;
        SetPickedName("The Balkans");
        if (DrawBelow(10)) {
            SetUrbanisation(Random(3) + 5);
            SetPickedName("The Balkans (City)");
        }
    }
    return region;
}

int PickCzechLocation(int a, int b) {
    // The Red Army's road through Ukraine, Poland and Hungary to Prague,
    // which the Czechoslovak corps fought along.
    static constexpr MonthPick kCorpsRoad[] = {
        {11, 43, 11, 43, 214}, {12, 43, 12, 43, 220}, {1, 44, 2, 44, 222},  {3, 44, 3, 44, 223},
        {4, 44, 4, 44, 111},   {5, 44, 5, 44, 112},   {6, 44, 6, 44, 113},  {7, 44, 7, 44, 114},
        {8, 44, 8, 44, 49},    {9, 44, 9, 44, 50},    {10, 44, 10, 44, 51}, {11, 44, 12, 44, 52},
        {1, 45, 1, 45, 53},    {2, 45, 2, 45, 54},    {3, 45, 3, 45, 55},   {4, 45, 4, 45, 231},
        {5, 45, 5, 45, 56},
    };
    int region = 51;
    SetRailwayChance(5);
    // The table runs without a gap from 11/43 to 5/45, so 2/44 gives 222. Other dates, or a battle
    // without Germany, keep 51.
    if (Involves(a, b, kGermany))
        if (const MonthPick* row = FindDatedRow(kCorpsRoad)) region = row->region;
    WinterOutside(3, 10);
    return region;
}

int PickChineseLocation(int a, int b) {
    int region = 106;
    SetRailwayChance(5);
    if (DrawAbove(80)) region = 13;
    const bool settled =
        DrawSettlement(60, 70, 70, 3, {"China (Villages)", "China (Town)", "China (City)"});
    // Hills are tried only when no settlement was drawn, so village urbanisation is not
    // overwritten here.
    if (!settled && DrawAbove(60)) {
        SetUrbanisation(0);
        if (DrawAbove(50)) SetUrbanisation(1);
        region = 239;
        SetPickedName("China (Hills)");
    }
    if (!(a == kNationalistChina && b == kNationalistChina && InDates(1, 30, 12, 30)))
        return region;
    // The Central Plains War of the warlords against Nanking.
    SetPickedName("Central Plains War");
    // The 1930 war starts afresh: region and urbanisation are set again so that nothing drawn
    // above carries over.
    region = 13;
    if (DrawAbove(30)) region = 35;
    if (DrawAbove(30)) region = 19;
    SetUrbanisation(2);
    DrawSettlement(40, 70, 70, 3,
                   {"Central Plains War - Villages", "Central Plains War - Town",
                    "Central Plains War - City"});
    // This last draw overrides the settlement too, with urbanisation 4, or 1 for the second name.
    if (DrawAbove(90)) {
        region = 239;
        SetUrbanisation(4);
        SetPickedName("Shandong Peninusla");
        if (DrawAbove(50)) {
            SetPickedName("Taihang Mountains");
            SetUrbanisation(1);
        }
    }
    return region;
}

int PickGreekLocation() {
    static constexpr int kGreekMountains[] = {147, 149, 152, 158};
    SetRailwayChance(5);
    if (!DrawAbove(40)) return 107;
    SetPickedName("Greece");
    // RollDie counts from 1, hence the shift to indexes 0 to 3.
    return kGreekMountains[RollDie(4) - 1];
}

int PickRomanianLocation() {
    int region = 18;
    SetRailwayChance(5);
    SetPickedName("Romania");
    if (DrawBelow(33)) {
        region = 41;
        if (DrawBelow(33)) region = 239;
    }
    return region;
}

int PickGermanRegionsLate(int a, int b, int result) {
    // Outside the window the caller's result passes through; inside it, the result is ignored and
    // the cascade starts from region 9.
    if (!InDates(6, 45, 12, 46) || !Involves(a, b, kRussia)) return result;
    // Each region of the cascade replaces the one before when its draw
    // passes.
    struct Step {
        int below, region;
    };
    static constexpr Step kCascade[] = {
        {20, 53},  {20, 54}, {10, 56},  {20, 227}, {20, 228}, {20, 229}, {20, 230},
        {20, 231}, {20, 51}, {20, 231}, {30, 57},  {20, 1},   {30, 0},
    };
    WinterOutside(3, 10);
    SetRailwayChance(10);
    MarkDeepWinter();
    int region = 9;
    // Every step is drawn, so late entries are favoured: if 53 and 57 pass and nothing after them
    // does, 57 stands. Region 231 is listed twice and so can come back after 51.
    for (const Step& step : kCascade)
        if (DrawBelow(step.below)) region = step.region;
    // The city overrides the whole cascade and puts the region back to 9, the one its name belongs
    // to.
    if (DrawBelow(10)) {
        region = 9;
        SetUrbanisation(8);
        SetPickedName("Germany (City)");
    }
    return region;
}

// Germany against Russia (and against the Polish People's Army from 6/43):
// the Russian front month by month from Barbarossa to Berlin, each month's
// battlefield or, one time in three, a generic Russian landscape named after
// the place; afterwards the occupied Germany.
#include "campaign/rules/pickeasternfront.h"
#include "campaign/rules/easternpicktables.h"
#include "campaign/rules/theatrepickers.h"

namespace {

using S = FrontShape;

} // namespace

// The windows don't overlap, so the row order doesn't affect which one FindDatedRow returns. A
// month from 6/41 to 12/43 without a row here needs a case in PickDefensiveYears, or it falls to
// that function's region 8. The bound is written out and has to grow with any added row.
const FrontMonth kEasternFrontMonths[14] = {
    {6, 41, 6, 41, S::kBattlefieldOrSteppe, 164, "Near Minsk, USSR"},
    {7, 41, 7, 41, S::kBattlefieldOrSteppe, 165, "Near Smolensk, USSR"},
    {8, 41, 8, 41, S::kBattlefieldOrSteppe, 167, "Near Kiev, USSR"},
    {10, 41, 10, 41, S::kBattlefieldOrSteppe, 169, "Near Vyazma,USSR"},
    {11, 41, 11, 41, S::kBattlefieldOrSteppe, 170, "Near Tula,USSR"},
    {1, 42, 1, 42, S::kBattlefieldOrSteppe, 38, "Near Rzhev,USSR", 36, 0, 2},
    {2, 42, 2, 42, S::kBattlefieldOrSteppe, 176, "Near Leningrad,USSR", 36, 0, 2},
    {7, 42, 7, 42, S::kBattlefieldOrSteppe, 182, "Near Rostov,USSR"},
    {8, 43, 8, 43, S::kSteppeWithVillages, 205, "Near Kharkov,USSR", 36, 90},
    {9, 43, 9, 43, S::kSteppeWithVillages, 206, "Near Bryansk,USSR", 36, 70},
    {11, 43, 11, 43, S::kUkraineWithVillages, 214, "Near Kiev,Ukraine"},
    {12, 43, 12, 43, S::kUkraineWithVillages, 220, "Near Zhitomir,Ukraine"},
    {1, 44, 2, 44, S::kUkraineWithVillages, 222, "Ukraine"},
    {3, 44, 3, 44, S::kUkraineWithVillages, 223, "Near Tarnopol,Ukraine"},
};

namespace {

// Starts from the row's battlefield and lets the shape replace it. The draw against 66 passes on
// 67..98, 32 values of 99; when it fails no name is set, so the battlefield keeps its region's
// own.
int PickFrontMonth(const FrontMonth& row) {
    // A negative climate leaves gClimateCode as it was, while 0 would be written.
    if (row.climate >= 0) SetClimate(row.climate);
    int region = row.battlefield;
    switch (row.shape) {
    case S::kBattlefieldOrSteppe:
        if (DrawAbove(66)) {
            SetPickedName(row.name);
            region = DrawChain(row.landscape, 50, {8, 40});
        }
        // This draw stands outside the landscape branch, so the battlefield itself can get a town
        // too, on 8 values of 99. The two village shapes add settlements only to the landscape.
        if (DrawAbove(90)) SetUrbanisation(5);
        break;
    case S::kSteppeWithVillages:
        if (DrawAbove(66)) {
            region = DrawChain(8, 50, {40, 36});
            SetPickedName(row.name);
            VillagesThenTown(row.villageDraw, 70);
        }
        break;
    case S::kUkraineWithVillages:
        if (DrawAbove(66)) {
            region = DrawChain(8, 50, {205, 40, 36});
            SetPickedName(row.name);
            VillagesThenTown(60, 80);
        }
        break;
    }
    return region;
}

// The Crimea, as 5/42 and 6/42 fight over it.
int PickCrimea(int base) {
    int region = base;
    if (DrawAbove(66)) {
        SetPickedName("Crimea Region,USSR");
        region = DrawChain(45, 50, {8, 40});
    }
    if (DrawAbove(80)) SetUrbanisation(1);
    // Made whatever the draw before it gave, and overwrites it: level 1 survives only when the
    // first draw passes and this one fails.
    if (DrawAbove(90)) SetUrbanisation(5);
    return region;
}

// The months of 1941 to 1943 that follow none of the recurring shapes.
int PickDefensiveYears(int key) {
    int region = 8;
    switch (key) {
    case MonthKey(9, 41):
        SetPickedName("Near Kiev, USSR");
        region = DrawChain(36, 50, {8});
        if (DrawAbove(90)) SetUrbanisation(5);
        return region;
    case MonthKey(12, 41):
        region = 37;
        if (DrawAbove(50)) {
            region = 40;
            SetPickedName("Moscow Region,USSR");
        }
        // Placed after the branch so that region 37 and the Moscow landscape both get winter.
        SetClimate(2);
        if (DrawAbove(90)) SetUrbanisation(5);
        return region;
    case MonthKey(3, 42):
        SetPickedName("Near Novgorod,USSR");
        // The name is already set here, so region 39 carries it as well; 81 values of 99 end the
        // pick at this point.
        if (DrawBelow(81)) return 39;
        region = DrawChain(36, 50, {8, 40});
        if (DrawAbove(90)) SetUrbanisation(4);
        return region;
    case MonthKey(4, 42):
        region = DrawChain(45, 80, {40});
        if (DrawAbove(80)) SetUrbanisation(1);
        return region;
    case MonthKey(5, 42):
        return PickCrimea(177);
    case MonthKey(6, 42):
        return PickCrimea(40);
    case MonthKey(8, 42):
        region = 183;
        if (DrawAbove(66)) {
            SetPickedName("Southern USSR");
            region = DrawChain(36, 50, {8, 40});
            // Starts from the region the first chain produced, so the two calls have to stay in
            // this order.
            region = DrawChain(region, 20, {44});
        }
        if (DrawAbove(90)) SetUrbanisation(5);
        return region;
    case MonthKey(9, 42):
    case MonthKey(10, 42):
        return 42;
    case MonthKey(11, 42):
        return DrawChain(248, 60, {44, 42});
    case MonthKey(12, 42):
        return DrawChain(187, 60, {44, 42});
    case MonthKey(1, 43):
        return DrawChain(43, 60, {44});
    case MonthKey(2, 43):
        region = 193;
        if (DrawAbove(66)) {
            region = DrawChain(36, 50, {8, 40});
            SetPickedName("Near Belgorod,USSR");
            // Replaces the Belgorod name on 38 values of 99; the region already drawn stays.
            if (DrawAbove(60)) SetPickedName("Near Zaporozhye,USSR");
        }
        if (DrawAbove(90)) SetUrbanisation(5);
        return region;
    case MonthKey(3, 43):
        // Returns before the name and level are set, unlike 3/42, so region 108 keeps its own.
        if (DrawBelow(67)) return 108;
        SetPickedName("Near Kharkov,USSR");
        SetUrbanisation(4);
        if (DrawAbove(70)) SetUrbanisation(5);
        return 40;
    case MonthKey(4, 43):
        region = 44;
        if (DrawAbove(50)) {
            region = 248;
            SetPickedName("Novorossiysk,USSR");
            SetUrbanisation(1);
        }
        // Drawn even when Novorossiysk was chosen, and it replaces region and name alike, so this
        // place wins when both draws pass. Out of 100 picks about 38 give region 221, 30 give 248
        // and 32 stay at 44.
        if (DrawAbove(60)) {
            region = 221;
            SetPickedName("Caucusas,USSR");
            SetUrbanisation(1);
        }
        return region;
    case MonthKey(5, 43):
        region = 198;
        if (DrawAbove(66)) {
            region = DrawChain(40, 66, {248});
            SetPickedName("Near Krasnodar,USSR");
            SetUrbanisation(4);
            if (DrawAbove(80)) SetUrbanisation(5);
        }
        return region;
    case MonthKey(6, 43):
        region = 199;
        if (DrawAbove(66)) {
            region = DrawChain(8, 50, {40});
            SetPickedName("Near Lisichansk,Ukraine");
        }
        // Applies to region 199 as well as to the landscape, since it doesn't depend on the draw
        // above.
        if (DrawAbove(90)) {
            SetUrbanisation(4);
            if (DrawAbove(70)) SetUrbanisation(5);
        }
        return region;
    case MonthKey(7, 43):
        region = 46;
        if (DrawAbove(66)) {
            SetPickedName("Kursk,USSR");
            region = DrawChain(8, 50, {40});
            // Nested in the landscape branch, so Prokhorovka needs both draws: 32 of 99 and then
            // 38 of 99, about 12 in 100.
            if (DrawAbove(60)) {
                SetPickedName("Prokhorovka");
                SetUrbanisation(4);
                if (DrawAbove(50)) SetUrbanisation(5);
            }
        }
        return region;
    case MonthKey(10, 43):
        region = 211;
        if (DrawAbove(66)) {
            region = DrawChain(8, 50, {39});
            SetPickedName("Dnepr Oblast,USSR");
            VillagesThenTown(70, 80);
        }
        return region;
    }
    return region;
}

} // namespace

// Ignores its arguments and works from the battle date alone. The railway chance and deep winter
// are set ahead of the first return, so they also hold for dates that get the plain region 8.
int PickEasternFrontLocation(int, int, int, int) {
    SetRailwayChance(10);
    MarkDeepWinter();
    if (!InDates(6, 41, 12, 46)) return 8;
    // The table has to be searched before the split by year: without it the rows of 1941 to 1943
    // would find no case in PickDefensiveYears, and 1/44 to 3/44 would go to PickSovietAdvance.
    if (const FrontMonth* row = FindDatedRow(kEasternFrontMonths)) return PickFrontMonth(*row);
    if (InDates(6, 41, 12, 43)) return PickDefensiveYears(BattleMonthKey());
    return PickSovietAdvance(BattleMonthKey());
}

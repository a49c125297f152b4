// The long campaign of Germany: Poland, Norway and the West in 1939-40, the
// desert, the Balkans with Greece, Crete and the partisan war, the Eastern
// Front, Italy from Sicily to the Gothic Line, and the West from Normandy to
// the Ardennes.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickeurope.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "data/scenario.h"
#include "platform/random.h"

namespace {

// The Allied armies in Italy, by the pick's roll.
constexpr RollOpponent kAlliesInItaly[] = {
    {5, kPoland}, {15, kIndia}, {25, kCanada}, {60, kUsa}, {101, kBritain},
};

// The Allied armies in the West from June 1944, by the pick's roll (the
// French first, from August to December 1944, below 5).
constexpr RollOpponent kAlliesInTheWest[] = {
    {10, kPoland},
    {25, kCanada},
    {65, kBritain},
    {101, kUsa},
};

// The mission bias of the Eastern Front, period by period.
constexpr PeriodBias kEasternFrontBias[] = {
    {1, 41, 10, 41, 15},  // the advance of 1941
    {11, 41, 1, 42, 5},   // before Moscow and the winter counter-offensive
    {2, 42, 10, 42, 15},  // the summer offensive of 1942
    {11, 42, 2, 43, -5},  // Stalingrad
    {3, 43, 6, 43, 10},   // Kharkov retaken
    {7, 43, 7, 43, 20},   // Kursk
    {8, 43, 10, 43, 5},   // the retreat to the Dnieper
    {11, 43, 12, 44, 0},  // the long retreat
    {1, 45, 12, 45, -10}, // the last defence
};

int ArdennesMap() {
    return DrawAbove(70) ? kRegionArdennesOther : kRegionArdennes;
}

void Italy(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kBritain;
    SetMissionBias(-5);
    SetMediterraneanTerrain();
    if (InWindow(7, 43, 9, 43))
        pick.region = kRegionSicily;
    else if (InWindow(6, 44, 12, 45))
        pick.region = RollDie(2) == 1 ? kRegionItaly : kRegionItalyOther;
    if (InWindow(8, 44, 10, 44)) {
        pick.region = RollDie(3) == 1 ? kRegionAnzio : kRegionCassino;
        SetMissionBias(-30);
        SetPickedName("Gothic Line");
    }
    pick.opponent = OpponentOfRoll(kAlliesInItaly, pick.r);
    // The Canadians' Christmas battle for Ortona.
    if (pick.opponent == kCanada && InMonth(12, 43))
        pick.region = RollDie(3) < 2 ? kRegionItalyOther : kRegionOrtona;
}

// The desert: Tobruk in the spring of 1941, then the British and the
// Commonwealth, and the Americans in Tunisia.
void NorthAfrica(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    if (InMonth(4, 41)) pick.region = kRegionTobruk;
    if (InMonth(5, 41)) pick.region = RollDie(99) > 50 ? kRegionWesternDesert : kRegionTobruk;
    if (InMonth(6, 41)) pick.region = kRegionTobruk;
    if (pick.r < 33 && InWindow(1, 43, 6, 43)) {
        pick.opponent = kUsa;
        SetMissionBias(15);
    } else if (pick.r < 25 && InWindow(1, 41, 10, 41)) {
        pick.opponent = kAnzac;
        SetMissionBias(20);
    } else {
        pick.opponent = kBritain;
        SetMissionBias(15);
        if (InWindow(5, 42, 11, 42)) SetMissionBias(5);
    }
}

// Spring 1941: Greece, the British and ANZAC expeditionary force, Crete.
void Greece1941(LongPick& pick) {
    SetAirOverride(0, 2 + RollDie(4));
    if (pick.r < 40) {
        pick.region = kRegionGreece;
        pick.opponent = kGreece;
        return;
    }
    if (pick.r < 70) {
        pick.region = kRegionGreece;
        pick.opponent = RollDie(3) == 1 ? kAnzac : kBritain;
        if (InMonth(4, 41)) {
            if (DrawAbove(66)) pick.region = kRegionKlisura;
            SetPickedName("Amyntaeon Plain, Greece");
        }
        if (InMonth(5, 41)) pick.region = kRegionCrete;
        return;
    }
    SetMissionBias(30);
    if (InMonth(5, 41) && DrawAbove(50)) {
        pick.region = kRegionGreece;
        pick.opponent = kGreece;
    }
}

// The Balkans: Greece in 1941, then the partisan war in Yugoslavia, with the
// Russians, the Bulgarians and the Romanians from the autumn of 1944.
void Balkans(LongPick& pick) {
    pick.region = kRegionBalkans;
    pick.opponent = kYugoslavia;
    SetMissionBias(20);
    SetMediterraneanTerrain();
    if (InWindow(3, 41, 5, 41)) {
        Greece1941(pick);
        return;
    }
    if (pick.r < 30 && InWindow(1, 45, 3, 45)) {
        pick.opponent = kRussia;
        SetMissionBias(5);
        if (RollDie(3) == 1)
            pick.region = kRegionHungary;
        else if (RollDie(3) == 1)
            pick.region = kRegionHungaryOther;
    } else if (pick.r < 35 && InWindow(9, 44, 3, 45)) {
        pick.opponent = kBulgaria;
        SetMissionBias(15);
        pick.region = kRegionBalkans;
    } else if (pick.r < 40 && InWindow(1, 45, 3, 45)) {
        pick.opponent = kRomania;
        SetMissionBias(15);
        if (RollDie(3) < 3) pick.region = kRegionRomania;
    }
}

void EasternFront(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kRussia;
    if (const PeriodBias* period = FindDatedRow(kEasternFrontBias)) SetMissionBias(period->bias);
}

// A crossing of May 1940: the place, the Luftwaffe's control of the air
// (`air` against none), the map, a settlement of `settlement` or one more,
// and an assault over a wide river.
void CrossingUnderFire(LongPick& pick, PlaceName name, int air, int region, int settlement) {
    SetPickedName(name);
    SetAirOverrides(air, 0);
    pick.region = region;
    SetUrbanisation(settlement + Random(2));
    SetMissionBias(200);
    RequestRiverCrossing();
}

// May and June 1940: the crossings of the Meuse and the Albert Canal, the
// Belgians, the Dutch, the British from Arras to Dunkirk, and the French.
void West1940(LongPick& pick, int battles) {
    SetAirOverrides(6 + RollDie(4), -1);
    const bool may = InMonth(5, 40);
    if (battles > 0 && battles < 7 && may && DrawAbove(90)) {
        pick.opponent = kFrance;
        CrossingUnderFire(pick, "R Meuse @ Dinant", 18, kRegionDunkirk, 2);
        return;
    }
    if (battles > 0 && battles < 8 && may && DrawAbove(80)) {
        pick.opponent = kFrance;
        CrossingUnderFire(pick, "R Meuse @ Sedan", 18, kRegionDunkirk, 3);
        return;
    }
    if (pick.r < 10 && may) {
        pick.opponent = kBelgium;
        SetAirOverride(1, 0);
        SetMissionBias(25);
        pick.region = kRegionLowCountries;
        if (RollDie(3) == 1) pick.region = ArdennesMap();
        if (battles < 6 && DrawAbove(80))
            CrossingUnderFire(pick, "Albert Canal", 12, kRegionLowCountries, 3);
        return;
    }
    if (pick.r < 20 && may) {
        pick.opponent = kNetherlands;
        SetAirOverride(1, 0);
        SetMissionBias(30);
        pick.region = kRegionNetherlands;
        return;
    }
    if (pick.r < 50) {
        pick.opponent = kBritain;
        SetMissionBias(15);
        if (may)
            pick.region = RollDie(3) == 1 ? kRegionLowCountries : kRegionArras;
        else
            pick.region = RollDie(3) < 3 ? kRegionDunkirk : kRegionFrance;
        return;
    }
    pick.opponent = kFrance;
    SetMissionBias(20);
    if (RollDie(3) > 1) SetAirOverride(1, 0);
    if (may) {
        if (RollDie(4) == 1) {
            pick.region = kRegionLowCountries;
            return;
        }
        if (RollDie(4) == 1) {
            pick.region = ArdennesMap();
            return;
        }
    }
    pick.region = may ? kRegionLaon : kRegionAmiens;
    if (RollDie(3) == 3) pick.region = kRegionFrance;
}

void West1944(LongPick& pick) {
    SetMissionBias(-5);
    pick.region = kPickerChoosesRegion;
    if (pick.r < 5 && InWindow(8, 44, 12, 44)) {
        pick.opponent = kFrance;
        return;
    }
    pick.opponent = OpponentOfRoll(kAlliesInTheWest, pick.r);
    if (pick.opponent == kUsa && InMonth(12, 44)) ArdennesOffensive(pick, 20, 3, 30);
}

// Poland, the winter's wait for the spring of 1940, Norway, the West; the
// Western Front again from June 1944.
void Europe(LongPick& pick, int battles) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kBritain;
    if (InMonth(9, 39)) {
        pick.opponent = kPoland;
        SetMissionBias(15);
        pick.region = RollDie(3) < 3 ? kRegionPoland1939 : kRegionPoland;
        return;
    }
    if (InWindow(10, 39, 3, 40)) MoveBattleDate(DrawAbove(20) ? 5 : 4, 40);
    if (InMonth(4, 40)) {
        SetAirOverrides(6 + RollDie(4), -1);
        pick.opponent = kNorway;
        pick.region = kRegionNorway;
        SetMissionBias(30);
        return;
    }
    if (InWindow(5, 40, 6, 40))
        West1940(pick, battles);
    else if (InWindow(6, 44, 5, 45))
        West1944(pick);
}

} // namespace

void PickGermanyCampaignBattle(int16_t, int16_t zone) {
    LongPick pick = StartLongPick(kBritain, kRegionNorthernEurope);
    switch (zone) {
    case kZoneItaly:
        Italy(pick);
        break;
    case kZoneNorthAfrica:
        NorthAfrica(pick);
        break;
    case kZoneBalkans:
        Balkans(pick);
        break;
    case kZoneEasternFront:
        EasternFront(pick);
        break;
    default:
        Europe(pick, gScenario.battlesFought);
        break;
    }
    FinishLongPick(pick);
}

// The long campaign of Italy: the Alps in June 1940, the desert, Greece and
// Yugoslavia, the Eastern Front and the defence of Sicily and the south,
// until the armistice turns the Germans into the enemy.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickeurope.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

// The Allied armies that landed in Sicily and the south, by the pick's roll.
constexpr RollOpponent kInvaders1943[] = {
    {10, kPoland}, {20, kIndia}, {30, kCanada}, {60, kUsa}, {101, kBritain},
};

void Italy(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kBritain;
    SetMissionBias(-25);
    SetMediterraneanTerrain();
    if (!InWindow(7, 43, 9, 43)) return;
    pick.opponent = OpponentOfRoll(kInvaders1943, pick.r);
    // After the armistice the Germans disarm the Italian army.
    if (InMonth(9, 43) && DrawAbove(60)) {
        pick.opponent = kGermany;
        SetMissionBias(-25);
    }
}

// Greece from October 1940, its mountains and the Albanian border; the
// winter of the Greek counter-offensive; Yugoslavia in April 1941.
void Balkans(LongPick& pick) {
    pick.region = kRegionGreece;
    pick.opponent = kGreece;
    SetMissionBias(50);
    SetMediterraneanTerrain();
    if (DrawAbove(50)) pick.region = kRegionPindosGorges;
    if (DrawAbove(50)) pick.region = kRegionArgyrocastro;
    if (DrawAbove(70)) pick.region = kRegionValona;
    if (InWindow(12, 40, 3, 41) && DrawAbove(40)) {
        pick.region = kRegionBalkans;
        SetMissionBias(30);
    }
    if (InMonth(4, 41)) {
        pick.region = kRegionBalkans;
        pick.opponent = kYugoslavia;
        SetMissionBias(70);
    }
}

// The desert, against the Americans as well in Tunisia.
void NorthAfrica(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kBritain;
    SetMissionBias(-5);
    if (pick.r < 33 && InWindow(1, 43, 6, 43)) {
        pick.opponent = kUsa;
        SetMissionBias(-15);
        return;
    }
    if (InMonth(12, 42)) SetMissionBias(-15);
}

} // namespace

void PickItalyCampaignBattle(int16_t, int16_t zone) {
    LongPick pick = StartLongPick(kBritain, kRegionNorthernEurope);
    switch (zone) {
    case kZoneEurope: // the Alps, June 1940
        pick.region = kRegionFrenchAlps;
        pick.opponent = kFrance;
        SetMissionBias(30);
        break;
    case kZoneEasternFront:
        pick.region = kPickerChoosesRegion;
        pick.opponent = kRussia;
        SetMissionBias(-15);
        break;
    case kZoneItaly:
        Italy(pick);
        break;
    case kZoneBalkans:
        Balkans(pick);
        break;
    case kZoneNorthAfrica:
        NorthAfrica(pick);
        break;
    default:
        break;
    }
    FinishLongPick(pick);
}

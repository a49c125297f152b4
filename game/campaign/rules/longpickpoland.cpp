// The long campaign of Poland: September 1939 battle by battle, the Highland
// Brigade at Narvik, the Carpathian Brigade in the desert, the corps in
// Italy and the armoured division in the west from Normandy on.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickeurope.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "data/scenario.h"
#include "platform/random.h"

namespace {

// The third battle: the mountains of the south, the cavalry charge at
// Krojanty, or Cracow.
void ThirdBattle(LongPick& pick) {
    const int die = RollDie(3);
    if (die == 1) {
        SetPickedName("Krosno");
        SetMissionBias(-15);
        pick.region = kRegionFrenchAlps;
    } else if (die == 2) {
        SetPickedName("Krojanty");
        SetMissionBias(-5);
        pick.region = kRegionHuertgenwald;
    } else {
        SetPickedName("Cracow");
        SetMissionBias(-30);
        SetUrbanisation(6 + Random(2));
        if (DrawAbove(40)) SetPickedName("Kock");
    }
}

// From the tenth battle: the Red Army from the east (Lvov once the campaign
// is old enough), or the siege of Warsaw, Lublin and Modlin.
void LastBattles(LongPick& pick, int battles) {
    if (RollDie(2) == 1) {
        pick.opponent = kRussia;
        SetMissionBias(-15);
        if (RollDie(2) == 1) {
            SetPickedName("Milanow");
            pick.region = kRegionLaon;
        } else {
            SetPickedName("Jablon");
        }
        if (battles > 10) {
            SetMissionBias(-30);
            SetPickedName("Lvov");
            SetUrbanisation(5 + Random(2));
        }
        return;
    }
    SetMissionBias(-30);
    SetPickedName("Warszawa Area");
    SetUrbanisation(2 + Random(2));
    if (RollDie(3) == 1) {
        if (RollDie(2) == 1) {
            SetPickedName("Lublin");
            SetUrbanisation(5 + Random(2));
            return;
        }
        SetPickedName("Modlin");
        if (RollDie(6) == 1) {
            SetMissionBias(-60);
            SetUrbanisation(3 + Random(2));
            RequestRiverCrossing();
        } else {
            SetUrbanisation(5 + Random(2));
        }
    } else if (RollDie(2) == 1 || battles > 10) {
        SetPickedName("Warszawa");
        SetUrbanisation(6 + Random(2));
    }
}

// September 1939, by the battles fought so far.
void September1939(LongPick& pick, int battles) {
    SetMissionBias(-10);
    pick.region = RollDie(2) == 1 ? kRegionPoland1939 : kRegionPoland;
    SetPickedName(RollDie(2) == 1 ? PlaceName("Poznan") : PlaceName("Lodz"));
    if (battles == 2) {
        ThirdBattle(pick);
    } else if (battles == 4 || battles == 5) {
        SetMissionBias(-15);
        if (battles == 5) {
            SetMissionBias(-50);
            SetPickedName("Czestochowa");
        }
    } else if (battles == 6) {
        SetMissionBias(15);
        SetPickedName("Poznan");
        SetAirOverrides(4, 0);
    } else if (battles == 7 || battles == 8) {
        SetMissionBias(-30);
        SetPickedName("Warsaw Area");
        if (RollDie(2) == 1) {
            SetMissionBias(15);
            SetPickedName(RollDie(2) == 1 ? PlaceName("Bzura") : PlaceName("Lowicz"));
        }
    } else if (battles >= 9) {
        LastBattles(pick, battles);
    }
}

// Poland 1939, Norway 1940 (the winter after Poland's fall moves on to
// April 1940) and north-west Europe from June 1944.
void HomeAndWesternFront(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kGermany;
    if (InMonth(9, 39)) September1939(pick, gScenario.battlesFought);
    if (InWindow(10, 39, 3, 40)) MoveBattleDate(4, 40);
    if (InWindow(4, 40, 5, 40)) {
        pick.region = kRegionNorway;
        SetMissionBias(0);
        return;
    }
    SetWesternFrontBias1944(10, 20);
}

// North Africa: nothing before April 1941, then Tobruk against the Germans,
// the Italians otherwise.
void NorthAfrica(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kItaly;
    SetMissionBias(15);
    if (InWindow(9, 39, 3, 41)) MoveBattleDate(4, 41);
    if (pick.r < 85 && InWindow(4, 41, 6, 41)) {
        pick.opponent = kGermany;
        SetMissionBias(-10);
        pick.region = kRegionTobruk;
        return;
    }
    if (pick.r < 65) {
        pick.opponent = kGermany;
        SetMissionBias(0);
    }
}

} // namespace

void PickPolandCampaignBattle(int16_t, int16_t zone) {
    LongPick pick = StartLongPick(kGermany, kRegionNorthernEurope);
    if (zone == kZoneItaly)
        ApplyItalianFrontRules(ItalianFront::kPoland, pick);
    else if (zone == kZoneNorthAfrica)
        NorthAfrica(pick);
    else
        HomeAndWesternFront(pick);
    FinishLongPick(pick);
}

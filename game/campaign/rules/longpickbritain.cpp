// The long campaign's picker of Great Britain and Canada: Norway and France
// in 1940, the Western Desert from O'Connor's advance to Tunisia, Greece
// and Crete, Burma, Italy, and North-West Europe from the Normandy landing.
#include "campaign/rules/longpickburma.h"
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

constexpr int kNorway = 7, kLowCountries = 14, kBalkans = 18, kFrance = 63, kEurope = 103,
              kCrete = 104, kGreece = 107, kTobruk = 142, kKlisura = 158, kHalfayaPass = 162,
              kGalala = 174, kRuweisatRidge = 180, kAlamHalfaRidge = 184;

// Spring 1941 when the roll is low: Rommel's first offensive through
// Cyrenaica.
void RommelsFirstOffensive(LongPick& pick) {
    pick.opponent = kGermany;
    SetMissionBias(-5);
    if (RollDie(3) == 1) SetPickedName("Cyrenaica");
    if (InMonth(3, 41) && RollDie(2) == 1) {
        SetPickedName("El Agheila");
        if (RollDie(7) == 1) pick.region = kGalala;
        SetMissionBias(-10);
    }
    if (InMonth(4, 41) && RollDie(3) == 1) {
        SetMissionBias(-20);
        if (RollDie(7) == 1) pick.region = kGalala;
        SetPickedName("Mechili");
        if (RollDie(2) == 1) {
            SetPickedName("Derna");
            SetUrbanisation(3 + Random(2));
        }
    }
}

// April to October 1941: the siege of Tobruk, Brevity and Battleaxe.
void TobrukAndBattleaxe(LongPick& pick) {
    if (pick.r < 75) pick.opponent = kGermany;
    SetMissionBias(-5);
    if (InWindow(4, 41, 6, 41)) {
        pick.region = kTobruk;
        SetMissionBias(-15);
    }
    if (InMonth(6, 41) && RollDie(3) == 1) {
        SetMissionBias(10);
        pick.region = kHalfayaPass;
        if (RollDie(2) == 1) {
            SetPickedName("Hafid Ridge");
            pick.region = kRuweisatRidge;
        }
    }
}

// May 1942: the Gazala line, by the picker's roll.
void GazalaLine(LongPick& pick) {
    SetMissionBias(-10);
    if (pick.r >= 40 && pick.r <= 79) {
        SetPickedName("Gazala Line");
        if (RollDie(7) == 1) pick.region = kGalala;
        SetMissionBias(-25);
    } else if (pick.r >= 80 && pick.r <= 89) {
        if (RollDie(4) == 1) pick.region = kGalala;
        SetPickedName("The Cauldron");
        SetMissionBias(15);
    } else if (pick.r >= 90) {
        SetPickedName("Bir Hacheim");
        SetMissionBias(-5);
    }
}

// June 1942: the fall of Tobruk and the retreat to Egypt.
void FallOfTobruk(LongPick& pick) {
    SetMissionBias(-10);
    if (pick.r >= 40 && pick.r <= 79) {
        SetPickedName("El Adem");
        SetMissionBias(-25);
    } else if (pick.r >= 80 && pick.r <= 89) {
        pick.region = kTobruk;
        SetMissionBias(-25);
    } else if (pick.r >= 90) {
        SetPickedName("Mersa Matruh");
        SetMissionBias(-20);
    }
}

// July and August 1942: the line at El Alamein held; one battle in six is a
// British counter-attack, as on the ridges in July.
void FirstAlamein() {
    SetMissionBias(-10);
    if (RollDie(6) == 1) SetMissionBias(15);
}

// November 1941 to the end of 1943: Crusader, Gazala, Alamein and the
// pursuit to Tunisia.
void CrusaderToTunisia(LongPick& pick) {
    if (pick.r < 80) pick.opponent = kGermany;
    SetMissionBias(-5);
    if (InMonth(11, 41)) SetMissionBias(10);
    if (InWindow(12, 41, 1, 42)) SetPickedName("Agedabia");
    if (InWindow(2, 42, 4, 42)) {
        SetMissionBias(-10);
        if (RollDie(3) == 1) {
            SetPickedName("Gazala");
            if (RollDie(7) == 1) pick.region = kGalala;
        }
    }
    if (InMonth(5, 42)) GazalaLine(pick);
    if (InMonth(6, 42)) FallOfTobruk(pick);
    if (InWindow(7, 42, 8, 42)) FirstAlamein();
    if (InMonth(9, 42) && RollDie(4) == 1) {
        SetMissionBias(10);
        if (RollDie(8) == 1) pick.region = kGalala;
        SetPickedName("Alam Halfa");
        if (RollDie(3) == 1) pick.region = kAlamHalfaRidge;
    }
    if (InMonth(10, 42)) SetMissionBias(35);
    if (InWindow(11, 42, 1, 43)) SetMissionBias(10);
}

// North Africa: the Italians unless a rule brings the Germans; the first
// rule that applies is the battle.
void NorthAfrica(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kItaly;
    SetMissionBias(15);
    if (pick.r < 33 && InWindow(3, 41, 4, 41))
        RommelsFirstOffensive(pick);
    else if (InWindow(4, 41, 10, 41))
        TobrukAndBattleaxe(pick);
    else if (InWindow(11, 41, 12, 43))
        CrusaderToTunisia(pick);
}

// Greece and Crete in the spring of 1941.
void Balkans(LongPick& pick) {
    pick.region = kBalkans;
    pick.opponent = kGermany;
    SetMissionBias(-10);
    SetMediterraneanTerrain();
    if (InWindow(3, 41, 4, 41)) {
        pick.region = kGreece;
        if (InMonth(4, 41)) {
            if (DrawAbove(66)) pick.region = kKlisura;
            SetPickedName("Amyntaeon Plain, Greece");
        }
    } else if (InMonth(5, 41)) {
        pick.region = kCrete;
    }
}

// Norway and France in 1940, and North-West Europe from the Normandy
// landing, which needs the landing craft of more than six battles since the
// last landing.
void NorthWestEurope(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kGermany;
    if (InMonth(4, 40)) {
        pick.region = kNorway;
        SetMissionBias(-5);
        return;
    }
    if (InWindow(5, 40, 6, 40)) {
        SetMissionBias(-5);
        // The Low Countries are May's alone; a June battle goes straight to
        // the France and Europe draws.
        if (InMonth(5, 40) && RollDie(4) == 1)
            pick.region = kLowCountries;
        else if (RollDie(4) == 1)
            pick.region = kFrance;
        else if (RollDie(3) == 1)
            pick.region = kEurope;
    }
    if (InWindow(6, 44, 12, 45)) {
        SetMissionBias(5);
        if (InWindow(6, 44, 8, 44)) SetMissionBias(10 + Random(15));
        if (InMonth(6, 44) && BattlesSinceLastLanding() > 6) {
            SetMissionBias(200);
            RequestLanding();
        }
    }
}

} // namespace

void PickBritainCampaignBattle(int16_t front, int16_t zone) {
    LongPick pick = StartLongPick(kGermany, 0);
    if (front == kAsiaFront) ApplyBurmaRules(BurmaWar::kBritain, pick);
    if (front == kEuropeFront) {
        // No battles in June 1943 between Tunisia and Sicily.
        if (InMonth(6, 43)) MoveBattleDate(7, 43);
        if (zone == kZoneItaly)
            ApplyItalianFrontRules(ItalianFront::kBritain, pick);
        else if (zone == kZoneNorthAfrica)
            NorthAfrica(pick);
        else if (zone == kZoneBalkans)
            Balkans(pick);
        else
            NorthWestEurope(pick);
    }
    FinishLongPick(pick);
}

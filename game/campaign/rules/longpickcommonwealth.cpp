// The long campaign's pickers of India and ANZAC. Their divisions in Europe
// went where the date sent them: the Western Desert until the summer of
// 1943, Italy from Sicily to the end of the war in Europe; so the date, not
// the zone chosen on CHOOSE FRONT, decides their zone there.
#include "campaign/rules/longpickburma.h"
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

constexpr int kBorneo = 73, kFirstNewGuinea = 77, kNewBritain = 93, kKokoda = 250;

// Italy from July 1943 to May 1945, the Western Desert at any other date.
bool InItaly() {
    return InWindow(7, 43, 5, 45);
}

// The desert's first rules: the Italians, or the Vichy French of Syria in
// June and July 1941. True when Syria is the battle.
bool DesertOrSyria(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kItaly;
    SetMissionBias(15);
    if (!InWindow(6, 41, 7, 41)) return false;
    pick.opponent = kVichyFrance;
    SetMissionBias(15);
    return true;
}

void FaceTheAfrikaKorps(LongPick& pick) {
    pick.opponent = kGermany;
    SetMissionBias(-5);
}

// One of the three New Guinea regions.
int NewGuinea() {
    return kFirstNewGuinea + Random(3);
}

// A landing when the landing craft have been gathered.
bool LandingReady() {
    return BattlesSinceLastLanding() > 1;
}

// The Kokoda Track and Port Moresby in 1942, Buna and Wau.
void NewGuinea1942(LongPick& pick) {
    if (InWindow(6, 42, 8, 42)) {
        pick.region = NewGuinea();
        if (InMonth(7, 42)) {
            pick.region = kKokoda;
            SetMissionBias(-20);
            SetUrbanisation(3 + Random(2));
            SetPickedName("Kokoda");
        }
    }
    if (InMonth(9, 42)) {
        SetMissionBias(-20);
        SetUrbanisation(4 + Random(2));
        SetPickedName("Port Moresby");
    }
    if (InMonth(10, 42)) {
        SetMissionBias(5);
        pick.region = kKokoda;
        SetPickedName("Kokoda Trail");
    }
    if (InMonth(11, 42)) {
        pick.region = kKokoda;
        SetPickedName("Kokoda Trail");
        if (RollDie(3) == 1) {
            SetMissionBias(15);
            SetUrbanisation(3 + Random(2));
            SetPickedName("Kokoda");
        }
    }
    if (InWindow(12, 42, 1, 43)) {
        SetMissionBias(10);
        pick.region = NewGuinea();
        SetPickedName("Buna");
    }
    if (InMonth(1, 43)) {
        SetMissionBias(10);
        pick.region = NewGuinea();
        SetPickedName("Wau");
    }
}

// The landings: the Green Islands in 1944, Borneo in 1945.
void Landings(LongPick& pick) {
    if (InMonth(2, 44) && LandingReady() && RollDie(3) == 1) {
        pick.region = kNewBritain;
        SetMissionBias(200);
        RequestLanding();
        SetPickedName("Bougainville - Green Islands");
    }
    if (InWindow(6, 45, 7, 45)) pick.region = kBorneo;
    if (InMonth(6, 45) && LandingReady() && RollDie(3) == 1) {
        pick.region = kBorneo;
        SetMissionBias(200);
        RequestLanding();
        SetPickedName("Borneo - Brunei Bay");
    }
    if (InWindow(7, 45, 9, 45)) {
        pick.region = kBorneo;
        SetPickedName("Balikpapan");
        if (InMonth(7, 45) && LandingReady()) {
            SetMissionBias(200);
            RequestLanding();
        }
    }
}

// The South West Pacific against Japan.
void SouthWestPacific(LongPick& pick) {
    pick.opponent = kJapan;
    pick.region = kPickerChoosesRegion;
    SetMissionBias(WarAgainstJapanBias());
    NewGuinea1942(pick);
    Landings(pick);
}

} // namespace

void PickIndiaCampaignBattle(int16_t front, int16_t) {
    LongPick pick = StartLongPick(kJapan, 0);
    ClearLanding();
    if (front == kAsiaFront) ApplyBurmaRules(BurmaWar::kIndia, pick);
    if (front == kEuropeFront) {
        if (InItaly())
            ApplyItalianFrontRules(ItalianFront::kIndia, pick);
        else if (!DesertOrSyria(pick) && pick.r < 85 && InWindow(1, 41, 10, 41))
            FaceTheAfrikaKorps(pick);
    }
    FinishLongPick(pick);
}

void PickAnzacCampaignBattle(int16_t front, int16_t) {
    LongPick pick = StartLongPick(kJapan, 0);
    ClearLanding();
    if (front == kAsiaFront) SouthWestPacific(pick);
    if (front == kEuropeFront) {
        if (InItaly()) {
            ApplyItalianFrontRules(ItalianFront::kAnzac, pick);
        } else if (!DesertOrSyria(pick)) {
            const bool germans = (pick.r < 33 && InWindow(1, 41, 4, 41)) ||
                                 (pick.r < 65 && InWindow(1, 41, 10, 41)) ||
                                 (pick.r < 85 && InWindow(11, 41, 5, 42));
            if (germans) FaceTheAfrikaKorps(pick);
        }
    }
    FinishLongPick(pick);
}

// The war in Burma: Malaya and Singapore, the retreat to India in 1942, the
// Arakan in 1943, Imphal and Kohima in 1944, and Meiktila, Mandalay and
// Rangoon in 1945.
#include "campaign/rules/longpickburma.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

constexpr int kMalaya = 74, kBurmaRiver = 76, kFirstBurma = 80;

// One of the four Burma regions.
int BurmaRegion() {
    return kFirstBurma + Random(4);
}

struct YearBias {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t bias;
};

// The bias of the war against Japan by date; any other date: 10.
constexpr YearBias kWarAgainstJapanBias[] = {
    {12, 41, 3, 43, -15},
    {4, 43, 12, 43, -5},
    {1, 44, 12, 44, 0},
};
constexpr int kLaterWarBias = 10;

// 1941-42: Malaya, Singapore, Rangoon and the retreat up the Irrawaddy,
// then the first Arakan offensive.
void Retreat1942(LongPick& pick) {
    if (InWindow(12, 41, 2, 42)) {
        pick.region = kMalaya;
        if (InMonth(2, 42) && pick.r < 70) {
            SetMissionBias(-30);
            SetUrbanisation(7 + Random(2));
            SetPickedName("Singapore");
        }
    }
    if (InMonth(3, 42) && pick.r < 60) {
        SetMissionBias(-25);
        SetUrbanisation(5 + Random(2));
        SetPickedName("Rangoon");
    }
    if (InMonth(4, 42) && pick.r < 60) {
        SetMissionBias(-20);
        SetUrbanisation(3 + Random(2));
        if (Random(3) == 1)
            SetPickedName("Yenangyaung");
        else
            SetPickedName("Prome");
    }
    if (InMonth(12, 42) && pick.r < 70) {
        SetMissionBias(30);
        SetUrbanisation(3 + Random(2));
        SetPickedName("Rathedaung");
    }
    if (InWindow(4, 43, 5, 43)) {
        SetMissionBias(5);
        pick.region = BurmaRegion();
        SetPickedName("Arakan");
    }
}

// 1944: the Japanese offensive on Imphal and Kohima and the pursuit to the
// Chindwin.
void ImphalAndKohima(LongPick& pick) {
    if (InMonth(3, 44)) {
        SetMissionBias(-10);
        pick.region = BurmaRegion();
        SetPickedName("Imphal");
        if (RollDie(3) == 1) SetPickedName("Kohima");
        if (RollDie(3) == 1) SetPickedName("Witok");
        if (RollDie(3) == 1) {
            pick.region = kBurmaRiver;
            SetPickedName("Chindwin");
        }
    }
    if (InWindow(4, 44, 5, 44)) {
        SetMissionBias(5);
        pick.region = BurmaRegion();
        SetPickedName("Imphal/Kohima area");
        if (RollDie(3) == 1) {
            SetUrbanisation(3 + Random(3));
            SetPickedName("Kohima");
            if (RollDie(3) == 1) SetPickedName("Imphal");
        }
    }
    if (InMonth(6, 44)) {
        SetMissionBias(25);
        pick.region = BurmaRegion();
        SetUrbanisation(3 + Random(3));
        SetPickedName("Kohima");
    }
    if (InMonth(7, 44) && pick.r < 80) {
        SetMissionBias(10);
        if (RollDie(3) == 1) SetUrbanisation(1 + Random(2));
        SetPickedName("Ukhrul");
    }
}

// 1945: the Arakan landings, Meiktila and Mandalay, the Sittang and the
// landing at Rangoon. India's division fought the Arakan, the Sittang and
// Rangoon.
void Advance1945(BurmaWar war, LongPick& pick) {
    const bool india = war == BurmaWar::kIndia;
    if (india && InMonth(2, 45) && BattlesSinceLastLanding() > 1 && RollDie(3) == 1) {
        pick.region = BurmaRegion();
        SetMissionBias(200);
        RequestLanding();
        SetPickedName("Kangaw");
    }
    if (InMonth(3, 45) && pick.r < 80) {
        SetMissionBias(20);
        pick.region = BurmaRegion();
        if (RollDie(3) == 1) {
            SetUrbanisation(3 + Random(3));
            SetPickedName("Meiktila");
        } else {
            SetUrbanisation(5 + Random(3));
            SetPickedName("Mandalay");
        }
    }
    if (india && InMonth(4, 45)) {
        SetMissionBias(20);
        SetPickedName("Sittang");
        if (Random(3) > 1) {
            SetUrbanisation(3 + Random(2));
            SetPickedName("Yenangyaung");
            if (Random(2) == 1) SetPickedName("Yedashe");
        }
    }
    if (india && InMonth(5, 45)) {
        pick.region = BurmaRegion();
        SetMissionBias(200);
        SetPickedName("Rangoon");
        if (BattlesSinceLastLanding() > 5) RequestLanding();
    }
}

} // namespace

int WarAgainstJapanBias() {
    const YearBias* row = FindDatedRow(kWarAgainstJapanBias);
    return row ? row->bias : kLaterWarBias;
}

void ApplyBurmaRules(BurmaWar war, LongPick& pick) {
    pick.opponent = kJapan;
    SetMissionBias(WarAgainstJapanBias());
    pick.region = kPickerChoosesRegion;
    Retreat1942(pick);
    ImphalAndKohima(pick);
    Advance1945(war, pick);
}

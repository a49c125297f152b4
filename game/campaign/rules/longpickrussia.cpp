// The long campaign of the Soviet Union: eastern Poland in September 1939,
// the Winter War and the Continuation War with Finland, and the Great
// Patriotic War against Germany and its allies.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickeurope.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

// The mission bias of the Great Patriotic War where it is not 0: the
// retreat of 1941, the winter counter-offensive, and the offensives of the
// second half of 1944 and of 1945.
constexpr PeriodBias kGreatPatrioticWarBias[] = {
    {1, 41, 10, 41, -10},
    {11, 41, 2, 42, 10},
    {6, 44, 12, 44, 5},
    {1, 45, 12, 45, 10},
};

// Germany's allies on a face of RollDie(9), and the map of their sector
// that the battle gets when RollDie(5) is below 5 (kNoMap: none of its own).
constexpr int kNoMap = -1;
struct AlliedFace {
    int nation;
    int region;
};

// The winter of Stalingrad: the Italian, Romanian and Hungarian armies on
// the Don and the Spanish Blue Division.
constexpr AlliedFace kAlliesWinter1942[9] = {
    {kItaly, kRegionCaucasusOther},
    {kItaly, kRegionCaucasusOther},
    {kRomania, kNoMap},
    {kRomania, kNoMap},
    {kRomania, kNoMap},
    {kRomania, kNoMap},
    {kHungary, kRegionCaucasus},
    {kNationalistSpain, kRegionCaucasus},
    {kHungary, kRegionCaucasus},
};

// The autumn of 1943: the Hungarians and Romanians, and the Blue Division's
// last months.
constexpr AlliedFace kAlliesAutumn1943[9] = {
    {kHungary, kRegionRussia},
    {kHungary, kRegionRussia},
    {kRomania, kNoMap},
    {kRomania, kNoMap},
    {kRomania, kNoMap},
    {kRomania, kNoMap},
    {kHungary, kRegionRussia},
    {kNationalistSpain, kRegionRussiaOther},
    {kHungary, kRegionRussiaOther},
};

void FaceGermanysAlly(const AlliedFace (&faces)[9], LongPick& pick) {
    const AlliedFace& face = faces[RollDie(9) - 1];
    pick.opponent = face.nation;
    if (face.region != kNoMap && RollDie(5) < 5) pick.region = face.region;
}

// Zone 1: eastern Poland, then Finland.
void PolandAndFinland(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    if (InMonth(9, 39)) {
        pick.opponent = kPoland;
        SetMissionBias(25);
    } else {
        pick.opponent = kFinland;
        SetMissionBias(10);
    }
    if (InWindow(12, 39, 3, 40)) return;
    if (InWindow(6, 40, 9, 44)) {
        pick.opponent = kFinland;
        SetMissionBias(0);
        if (InWindow(6, 44, 9, 44)) SetMissionBias(10);
    }
}

void GreatPatrioticWar(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kGermany;
    SetMissionBias(0);
    if (const PeriodBias* period = FindDatedRow(kGreatPatrioticWarBias))
        SetMissionBias(period->bias);
    if (InWindow(11, 42, 6, 43) && pick.r < 40) {
        SetMissionBias(20);
        FaceGermanysAlly(kAlliesWinter1942, pick);
    } else if (InWindow(8, 43, 10, 43) && pick.r < 25) {
        SetMissionBias(15);
        FaceGermanysAlly(kAlliesAutumn1943, pick);
    }
}

// The Far East: Japan and Manchukuo. CHOOSE FRONT gives the Soviet Union no
// Asian front, since its war with Japan lies outside the campaign's dates.
void Manchuria(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = DrawAbove(70) ? kManchukuo : kJapan;
    SetMissionBias(30);
}

} // namespace

void PickRussiaCampaignBattle(int16_t front, int16_t zone) {
    LongPick pick = StartLongPick(kGermany, kRegionNorthernEurope);
    if (front == kAsiaFront) {
        if (zone == kZoneMongolia) Manchuria(pick);
    } else if (zone == kZoneEurope) {
        PolandAndFinland(pick);
    } else {
        GreatPatrioticWar(pick);
    }
    FinishLongPick(pick);
}

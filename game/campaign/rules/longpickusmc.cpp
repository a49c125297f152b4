// The long campaign's picker of the Marines: the island war from
// Guadalcanal to Okinawa, month by month. Every battle is fought in the
// Pacific against Japan, whatever CHOOSE FRONT gave; a month with a landing
// makes the battle one when enough battles were fought since the last.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickislands.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

constexpr int kTarawa = 92, kNewBritain = 93, kKwajalein = 95, kSaipan = 96, kGuam = 97,
              kPeleliu = 98, kAdmiralties = 99, kIwoJima = 100, kOkinawa = 101;
constexpr int kPhilippines = 11, kBataan = 115, kLuzon = 116;

// November and December 1942: now and then a battle on the islands beyond
// Guadalcanal.
void BeyondGuadalcanal(LongPick& pick, bool) {
    if (RollDie(4) == 1) pick.region = RollDie(2) == 1 ? kSolomons2 : kSolomons;
}

// January 1943: the Gifu strongpoint on Mount Austen, or the islands beyond.
void Gifu(LongPick& pick, bool) {
    if (RollDie(3) > 1) SetPickedName("Gifu");
    if (RollDie(4) == 1) {
        SetMissionBias(10);
        pick.region = RollDie(2) == 1 ? kSolomons2 : kSolomons;
    }
}

void NewGeorgia(LongPick&, bool) {
    NewGeorgiaNames(2, 2);
}

// The Gilberts: Betio on Tarawa, Makin with Butaritari, and Abemama.
void GilbertsLanding(LongPick&, bool landed) {
    if (!landed) return;
    if (RollDie(3) == 1) SetPickedName("Betio");
    if (RollDie(4) == 1) SetPickedName("Makin");
    if (RollDie(2) == 1) SetPickedName("Butaritari");
    if (RollDie(5) == 1) SetPickedName("Abimama");
}

void CapeGloucesterNow(LongPick&, bool) {
    if (RollDie(4) == 1) SetPickedName("Cape Gloucester");
}

void CapeGloucesterStill(LongPick&, bool) {
    if (RollDie(4) > 1) SetPickedName("Cape Gloucester");
}

void MarshallsLanding(LongPick&, bool landed) {
    if (!landed) return;
    SetPickedName("Kwajalein");
    if (RollDie(2) == 1) SetPickedName("Eniwetok");
    if (RollDie(5) == 1) SetPickedName("Parry, Marshalls");
}

// Manus in the Admiralties: an assault on the island's town, from the
// ships already ashore (no beach).
void Manus(LongPick&, bool) {
    if (BattlesSinceLastLanding() > 2 && RollDie(2) == 1) {
        SetMissionBias(200);
        SetUrbanisation(3 + Random(2));
        SetPickedName("Manus, Admiralty Islands");
    }
}

void TinianLanding(LongPick&, bool landed) {
    if (landed) SetPickedName("Tinian");
}

void Angaur(LongPick&, bool) {
    if (InMonth(10, 44)) SetPickedName("Angaur, Palau Is");
}

void Luzon(LongPick& pick, bool) {
    if (InMonth(1, 45)) pick.region = RollDie(2) == 1 ? kBataan : kLuzon;
}

// March 1945 on Iwo Jima: a campaign fresh from a landing attacks, the
// others meet the island's last defenders.
void IwoJimaMarch(LongPick&, bool) {
    if (BattlesSinceLastLanding() > 2) SetMissionBias(-15);
}

constexpr IslandDraw kFixed = IslandDraw::kFixed, kOrDie3 = IslandDraw::kOrDie3,
                     kOrDie2 = IslandDraw::kOrDie2, kPlusRandom2 = IslandDraw::kPlusRandom2;
constexpr int16_t kKept = kBiasKept;

// The island months. Columns: the months; the island, drawn with the other
// region; the bias (the bias stays 10 where a row sets none) and the other
// bias when RollDie(2) = 1; the name; the landing when more battles than
// this were fought since the last; the month's own draws.
constexpr IslandMonth kMarineMonths[] = {
    {8, 42, 10, 42, kGuadalcanal, kOrDie3, kGuadalcanal2, -5, kKept, "", kNoLanding, nullptr},
    {11, 42, 12, 42, kGuadalcanal, kOrDie3, kGuadalcanal2, 15, kKept, "", kNoLanding,
     BeyondGuadalcanal},
    {1, 43, 1, 43, kGuadalcanal, kOrDie3, kGuadalcanal2, 20, kKept, "", kNoLanding, Gifu},
    {2, 43, 2, 43, kSolomons, kOrDie2, kSolomons2, kKept, kKept, "", 1, RussellIslandsLanding},
    {3, 43, 3, 43, kSolomons, kOrDie2, kSolomons2, kKept, kKept, "", kNoLanding, nullptr},
    {4, 43, 5, 43, kAleutians, kFixed, 0, kKept, kKept, "", kNoLanding, AttuNames},
    {6, 43, 10, 43, kSolomons, kOrDie2, kSolomons2, kKept, kKept, "", kNoLanding, NewGeorgia},
    {11, 43, 11, 43, kTarawa, kFixed, 0, 20, -10, "", 0, GilbertsLanding},
    {12, 43, 12, 43, kNewBritain, kPlusRandom2, 0, kKept, kKept, "", kNoLanding, CapeGloucesterNow},
    {1, 44, 1, 44, kNewBritain, kPlusRandom2, 0, -10, kKept, "", kNoLanding, CapeGloucesterStill},
    {2, 44, 2, 44, kKwajalein, kFixed, 0, kKept, kKept, "", 2, MarshallsLanding},
    {3, 44, 3, 44, kAdmiralties, kFixed, 0, kKept, kKept, "Admiralty Islands", kNoLanding, Manus},
    {4, 44, 4, 44, kAdmiralties, kFixed, 0, 0, kKept, "Admiralty Islands", kNoLanding, nullptr},
    {5, 44, 5, 44, kAdmiralties, kFixed, 0, 0, -20, "Biak", kNoLanding, nullptr},
    {6, 44, 6, 44, kSaipan, kFixed, 0, 30, kKept, "", 2, nullptr},
    {7, 44, 7, 44, kGuam, kFixed, 0, 30, kKept, "", 2, nullptr},
    {8, 44, 8, 44, kGuam, kFixed, 0, 30, kKept, "", 3, TinianLanding},
    {9, 44, 10, 44, kPeleliu, kFixed, 0, 15, kKept, "", kNoLanding, Angaur},
    {11, 44, 1, 45, kPhilippines, kFixed, 0, kKept, kKept, "", kNoLanding, Luzon},
    {2, 45, 2, 45, kIwoJima, kFixed, 0, 15, kKept, "", 2, nullptr},
    {3, 45, 3, 45, kIwoJima, kFixed, 0, 15, kKept, "", kNoLanding, IwoJimaMarch},
    {4, 45, 4, 45, kOkinawa, kFixed, 0, 15, kKept, "", 3, nullptr},
    {5, 45, 9, 45, kOkinawa, kFixed, 0, 15, kKept, "", kNoLanding, nullptr},
};

} // namespace

void PickUsmcCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    ClearLanding();
    SetMissionBias(10);
    if (const IslandMonth* row = FindDatedRow(kMarineMonths)) ApplyIslandMonth(*row, pick);
    FinishLongPick(pick);
}

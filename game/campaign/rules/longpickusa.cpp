// The long campaign's picker of the USA: the Army's war in the Pacific
// from Guadalcanal to the central Solomons, Torch and Tunisia, Italy, and
// north-west Europe from Normandy to the Ardennes.
//
// A USA campaign starts in 11/42 at the earliest and its European zone is
// offered from 6/44 only, so the picker holds no months before those: no
// Aleutians or Buna in 1942, no battle in Europe in 1/44.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickislands.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

constexpr IslandDraw kFixed = IslandDraw::kFixed, kOrDie3 = IslandDraw::kOrDie3,
                     kOrDie2 = IslandDraw::kOrDie2;
constexpr int16_t kKept = kBiasKept;

// Guadalcanal: the Army's first divisions came in November 1942.
void GuadalcanalNovember(LongPick&, bool) {
    if (InMonth(11, 42)) SetMissionBias(15);
}

void NewGeorgia(LongPick&, bool) {
    NewGeorgiaNames(3, 4);
}

// The Army's Pacific months in the columns of IslandMonth (the bias stays
// where no row sets one).
constexpr IslandMonth kUsaPacific[] = {
    {8, 42, 11, 42, kGuadalcanal, kOrDie3, kGuadalcanal2, 5, kKept, "", kNoLanding,
     GuadalcanalNovember},
    {2, 43, 2, 43, kSolomons, kOrDie2, kSolomons2, kKept, kKept, "", 4, RussellIslandsLanding},
    {3, 43, 3, 43, kSolomons, kOrDie2, kSolomons2, kKept, kKept, "", kNoLanding, nullptr},
    {4, 43, 5, 43, kAleutians, kFixed, 0, kKept, kKept, "", kNoLanding, AttuNames},
    {6, 43, 10, 43, kSolomons, kOrDie2, kSolomons2, kKept, kKept, "", kNoLanding, NewGeorgia},
};

void Pacific(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kJapan;
    if (const IslandMonth* row = FindDatedRow(kUsaPacific)) ApplyIslandMonth(*row, pick);
}

// Torch and Tunisia: the Germans, the Italians now and then, and in the
// first month the Vichy French, whom the landings attack.
void NorthAfrica(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kGermany;
    SetMissionBias(-5);
    if (pick.r < 8) {
        pick.opponent = kItaly;
        SetMissionBias(15);
    }
    if (InMonth(11, 42)) {
        pick.opponent = kVichyFrance;
        SetMissionBias(75);
    }
}

// North-west Europe: Normandy, with the landing itself for a campaign
// whose last landing lies more than six battles back, the breakout, and
// the Ardennes.
void Europe(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kGermany;
    SetMissionBias(5 + Random(10));
    if (InWindow(6, 44, 8, 44)) {
        SetMissionBias(12 + Random(15));
        if (InMonth(6, 44) && BattlesSinceLastLanding() > 6) {
            SetMissionBias(200);
            RequestLanding();
        }
    }
    // December 1944: the German offensive in the Ardennes.
    if (InMonth(12, 44)) ArdennesOffensive(pick, -15, 4, -30);
}

} // namespace

void PickUsaCampaignBattle(int16_t front, int16_t zone) {
    LongPick pick = StartLongPick(kGermany, 0);
    if (front == kAsiaFront)
        Pacific(pick);
    else if (zone == kZoneItaly)
        ApplyItalianFrontRules(ItalianFront::kUsa, pick);
    else if (zone == kZoneNorthAfrica)
        NorthAfrica(pick);
    else
        Europe(pick);
    FinishLongPick(pick);
}

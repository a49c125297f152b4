/*
 * Carries a battle pick from the percentile roll to the scenario header. The dispatcher clears
 * several options, then calls the picker listed for side 0's nation, which starts a LongPick, runs
 * its rules and finishes it. Opponent and region wait in the LongPick until that finish, while the
 * other outputs go straight into shared globals, so the last rule to set one wins.
 */
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"

LongPick StartLongPick(int opponent, int region, bool clearPlace) {
    LongPick pick{opponent, region, 0};
    pick.r = RollDie(100);
    if (clearPlace) {
        gUrbanisation = -1;
        ClearPickedName();
    }
    return pick;
}

void FinishLongPick(const LongPick& pick) {
    gScenario.nation[1] = uint8_t(pick.opponent);
    gOwnNation[1] = gHomeNation[1] = gScenario.nation[1];
    // Needs more than eight bits, since kPickerChoosesRegion is 999.
    gScenario.location = uint16_t(pick.region);
    SetSideAlignment();
}

void SetMissionBias(int bias) {
    gMissionBias = int16_t(bias);
}

void SetAirOverrides(int side0, int side1) {
    gAirControlOverride[0] = int16_t(side0);
    gAirControlOverride[1] = int16_t(side1);
}

void SetAirOverride(int side, int value) {
    gAirControlOverride[side] = int16_t(value);
}

void RequestRiverCrossing() {
    gWideRiverRequest = 1;
}

void RequestLanding() {
    gBeachRequest = 1;
}

// Has to run before a rule calls RequestLanding, or it would wipe that request.
void ClearLanding() {
    gBeach = 0;
    gBeachRequest = 0;
}

bool InWindow(int month1, int year1, int month2, int year2) {
    return InDates(month1, year1, month2, year2);
}

// With 7 battles fought and 5 in the second count this gives 2, enough for a rule that wants more
// than 1.
int BattlesSinceLastLanding() {
    return gScenario.battlesFought - gScenario.mapBattlesFought;
}

namespace {

using Picker = void (*)(int16_t front, int16_t zone);

struct NationPicker {
    int nation;
    Picker pick;
};

// Great Britain and Canada share one picker.
constexpr NationPicker kPickers[] = {
    {kPoland, PickPolandCampaignBattle},
    {kJapan, PickJapanCampaignBattle},
    {kFrance, PickFranceCampaignBattle},
    {kBritain, PickBritainCampaignBattle},
    {kCanada, PickBritainCampaignBattle},
    {kRussia, PickRussiaCampaignBattle},
    {kUsa, PickUsaCampaignBattle},
    {kUsmc, PickUsmcCampaignBattle},
    {kChineseCommunists, PickChineseCommunistsCampaignBattle},
    {kAnzac, PickAnzacCampaignBattle},
    {kGermany, PickGermanyCampaignBattle},
    {kIndia, PickIndiaCampaignBattle},
    {kNationalistChina, PickNationalistChinaCampaignBattle},
    {kItaly, PickItalyCampaignBattle},
};

} // namespace

// The mission bias is not reset here, so the previous battle's stays when no rule sets one.
void PickBattleForFront(int front, int zone) {
    gBeachRequest = 0;
    gUrbanisation = -1;
    gBeach = 0;
    gWideRiver = 0;
    gRiverAlongEdge = 0;
    ClearPickedName();
    for (const NationPicker& p : kPickers)
        if (p.nation == gScenario.nation[0]) p.pick(int16_t(front), int16_t(zone));
    // Must follow the loop, because FinishLongPick writes the location copied here.
    gScenario.fixedLocationChoice = int16_t(gScenario.location);
}

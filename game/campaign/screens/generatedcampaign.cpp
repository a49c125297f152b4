#include "campaign/screens/generatedcampaign.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/sideremoval.h"
#include "battle/screens/battleopening.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/screens/campaignafterbattle.h"
#include "campaign/screens/campaignsteps.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "platform/mapview/minimap.h"
#include "platform/random.h"
#include "platform/toolkit/buttonmenu.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "shell/core/servicedates.h"

#include <cstring>

namespace {

// The air support each side chose for single battles, kept aside while the
// campaign's first purchase is made.
struct AirControlKept {
    uint8_t kept[2];
    AirControlKept() {
        std::memcpy(kept, gAirControl, sizeof kept);
        gAirControl[0] = gAirControl[1] = 0;
    }
    ~AirControlKept() { std::memcpy(gAirControl, kept, sizeof kept); }
};

// No force, no campaign kind and no counts of an earlier campaign, and
// nothing that an earlier battle or campaign played in this run left for
// the first battle's set-up (a picker's mission bias among them).
void ClearCampaignState() {
    ResetNewBattleLeftovers();
    ResetCampaignCarryOver();
    for (int side = 0; side < 2; ++side)
        RemoveSideFormations(side);
    for (int side = 0; side < 2; ++side)
        RemoveSideUnits(side);
    gCompSide = 1;
    gCampNum = kGeneratedCampaign;
    gCamp = 1;
    gQuitBattle = 0;
    gSpent = 0;
    gMineBuy = 0;
    gMoney = 0;
    gScenario.battlesFought = 0;
    gScenario.mapBattlesFought = 0;
}

// The choices of the set-up screen taken over: the two players' nations,
// the campaign's losses and tallies zeroed, no special battle, place or
// water yet.
void TakeOverChoices() {
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = uint8_t(gScenario.campaignChoice[side]);
        gOwnNation[side] = gHomeNation[side] = gScenario.nation[side];
        gScenario.campaignMenLost[side] = 0;
        for (int32_t& lost : gScenario.campaignLosses[side])
            lost = 0;
        // The tallies of an earlier campaign played in this run would
        // otherwise go on into this one's summaries.
        gScenario.decisiveDefeats[side] = gScenario.marginalDefeats[side] = 0;
        gScenario.draws[side] = 0;
        gScenario.marginalVictories[side] = gScenario.decisiveVictories[side] = 0;
    }
    gSpecialBattle = 0;
    gUrbanisation = -1;
    gWideRiver = 0;
    gBeach = 0;
    std::memset(gPickedLocationName, 0, sizeof gPickedLocationName);
}

// The first battle's opponent, missions and circumstances.
void DecideFirstBattle() {
    gScenario.nation[1] = uint8_t(gScenario.campaignChoice[RollDie(3)]);
    gOwnNation[1] = gHomeNation[1] = gScenario.nation[1];
    SetSideAlignment();
    RollCampaignMissions();
    gSpecialBattle = 0;
    SetBattleConditions();
}

// The points of the core force: the campaign's start year, or the points
// preset in the preferences.
void SetFirstPurchasePoints() {
    gAllowed = FirstPurchasePoints(gScenario.campaignStartYear);
    LoadPreferences();
    if (gPref[kPrefPoint0] != 0) gAllowed = uint16_t(gPref[kPrefPoint0]);
}

// The set-up of a new campaign up to its first battle (phase 0). False
// when the player left the set-up screen or the first purchase: no campaign
// has started.
bool SetUpCampaign() {
    ClearCampaignState();
    const AirControlKept air;
    if (!gCampaignSteps.setUp()) return false;
    TakeOverChoices();
    DecideFirstBattle();
    SetFirstPurchasePoints();
    gBuyingCoreForce = 1;
    const bool bought = gCampaignSteps.corePurchase();
    gBuyingCoreForce = 0;
    if (!bought) return false;
    gScenario.campaignRunning = 1;
    gScenario.phase = kCampaignNewBattle;
    return true;
}

// One pass of the loop: a battle from its stored phase to the summary after
// it. False when the player left (back to the main menu).
bool RunCampaignBattle() {
    MarkMiniMapDirty();
    // Points preset in the preferences go to the first purchase only.
    gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 0;
    if (gScenario.phase == kCampaignNewBattle) {
        ResetBattleLeftovers();
        if (!PrepareCampaignBattle()) return false;
    }
    if (gScenario.phase != kCampaignBattleScored && !FightCampaignBattle()) return false;
    if (!ScoreCampaignBattle()) return true;
    CloseCampaignBattle();
    gCampaignSteps.summary(0);
    return true;
}

} // namespace

void RunGeneratedCampaign() {
    ClearActiveMenus();
    ResetBattleLeftovers();
    gEditorMode = 0;
    if (gScenario.campaignRunning == 0 && !SetUpCampaign()) return;
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
    do {
        if (!RunCampaignBattle()) return;
    } while (gScenario.year < kCampaignOverYear);
    gCampaignSteps.summary(1);
}

void StartGeneratedCampaign() {
    gScenario.campaignRunning = 0;
    gScenario.phase = kCampaignNewBattle;
    gCamp = 1;
    gCampNum = kGeneratedCampaign;
    ClearUserCampaign();
    gUsrCampNum = 0;
    LoadPreferences();
    RunGeneratedCampaign();
}

#include "campaign/rules/campaignstart.h"

#include "battle/rules/battleleftovers.h"
#include "battle/rules/sideremoval.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>

void BeginNewCampaign(int campaignKind) {
    gScenario.campaignRunning = 0;
    gScenario.phase = kCampaignNewBattle;
    gCamp = 1;
    gCampNum = uint8_t(campaignKind);
    ClearUserCampaign();
    gUsrCampNum = 0;
    LoadPreferences();
}

void ClearCampaignState(int campaignKind) {
    ResetNewBattleLeftovers();
    ResetCampaignCarryOver();
    for (int side = 0; side < 2; ++side)
        RemoveSideFormations(side);
    for (int side = 0; side < 2; ++side)
        RemoveSideUnits(side);
    gCompSide = 1;
    gCampNum = uint8_t(campaignKind);
    gCamp = 1;
    gQuitBattle = 0;
    gSpent = 0;
    gMineBuy = 0;
    gMoney = 0;
    gScenario.battlesFought = 0;
    gScenario.mapBattlesFought = 0;
    // Until the first battle's set-up decides them, the map edges are those
    // it gives when no nation decides: player 1's stays, player 2 takes the
    // other. A fresh game's header holds 0 for both, which breaks the
    // header's own rule in every game file written before the first battle
    // (a plainly wrong result otherwise); the set-up reads only player 1's.
    gScenario.mapEdge[1] = gScenario.mapEdge[0] == 1 ? 0 : 1;
}

void TakeOverCampaignChoices() {
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = uint8_t(gScenario.campaignChoice[side]);
        gOwnNation[side] = gHomeNation[side] = gScenario.nation[side];
        gScenario.campaignMenLost[side] = 0;
        std::memset(gScenario.campaignLosses[side], 0, sizeof gScenario.campaignLosses[side]);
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

void SetFirstPurchasePoints(uint16_t points) {
    gAllowed = points;
    LoadPreferences();
    if (gPref[kPrefPoint0] != 0) gAllowed = uint16_t(gPref[kPrefPoint0]);
}

void HumanAgainstComputer() {
    gCompSide = 1;
    gSideIsComputer[0] = 0;
    gSideIsComputer[1] = 1;
    gEmail.compSide = 1;
    gEmail.sideIsComputer[0] = 0;
    gEmail.sideIsComputer[1] = 1;
    gEmail.controlSet = 1;
}

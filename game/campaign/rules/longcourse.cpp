/*
 * Starts a fresh long campaign by resetting the shared campaign globals, and applies or drops what
 * a battle pick leaves in them, where an air control override of -1 means none.
 */
#include "campaign/rules/longcourse.h"

#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"

void BeginNewLongCampaign() {
    gCamp = 1;
    gCampNum = kLongCampaign;
    ClearUserCampaign();
    gUsrCampNum = 0;
    gMissionBias = 0;
    HumanAgainstComputer();
    gScenario.campaignRunning = 0;
    gScenario.phase = kCampaignNewBattle;
}

bool LandingOrCrossing() {
    return gBeach == 1 || gWideRiver == 1 || gBeachRequest == 1 || gWideRiverRequest == 1;
}

void ApplyPickAirOverrides() {
    // Overrides of 2 and -1 give side 0 a 2 and side 1 a 0; with both at -1, gAirControl stays as
    // it was.
    if (gAirControlOverride[0] >= 0 || gAirControlOverride[1] >= 0) {
        for (int side = 0; side < 2; ++side)
            gAirControl[side] =
                uint8_t(gAirControlOverride[side] >= 0 ? gAirControlOverride[side] : 0);
    }
    gAirControlOverride[0] = gAirControlOverride[1] = -1;
}

void ForgetLongCampaignCarryOver() {
    ResetCampaignCarryOver();
    gBeachRequest = 0;
    gWideRiverRequest = 0;
}

#include "campaign/screens/generatedcampaign.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/turnhousekeeping.h"
#include "battle/screens/rebuildmenu.h"
#include "campaign/rules/campaigndate.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "orders/rules/coreforce.h"
#include "platform/random.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"
#include "shell/screens/shellscreens.h"

namespace {

// After the battle's scoring (a game saved on the save screen that follows
// it): the units leave the battle, the core force learns from it (the
// screen laid out afresh and the battle's menu closed first, the background
// drawn after) and is refitted, and the date moves on.
void CloseScoredBattle() {
    gScenario.phase = kCampaignNewBattle;
    TurnHousekeeping();
    ResetUnitsAfterBattle();
    ComputeScreenLayout(1);
    CloseButtonMenu(&gMenu);
    UpdateCoreForceAfterBattle();
    DrawBackground(0);
    RebuildCoreUnits();
    ++gScenario.battlesFought;
    AdvanceCampaignDate();
    EndCampaignAtBattleLimit();
}

// The start of a new battle up to the rebuild menu: a fresh length, the
// opponent and the circumstances, then the player spends his points. The
// first battle and a pending special battle have no rebuild.
void PrepareNewBattle() {
    gPref[kPrefPoint0] = gPref[kPrefPoint1] = 0;
    gScenario.gameLength = uint8_t(Random(8) + Random(8) + 20);
    gUrbanisation = -1;
    gScenario.turn = 0;
    if (gSpecialBattle != 0 || gScenario.battlesFought <= 0) return;
    gScenario.nation[1] = uint8_t(gScenario.campaignChoice[RollDie(3)]);
    SetBattleConditions();
    RebuildCoreUnits();
    RebuildMenu(0);
}

} // namespace

void RunGeneratedCampaign() {
    gCompSide = 1;
    if (gScenario.phase == kCampaignBattleScored) CloseScoredBattle();
    if (gScenario.year >= kCampaignOverYear) {
        ShowNotAvailable("The campaign summary");
        return;
    }
    if (gScenario.phase != kCampaignNewBattle) {
        ShowNotAvailable("Playing a campaign battle");
        return;
    }
    PrepareNewBattle();
    ShowNotAvailable("The next campaign battle");
}

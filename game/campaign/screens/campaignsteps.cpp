/*
 * Fills the table through which a campaign's driver reaches its screens. Entries whose signature
 * already fits go in directly; the small wrappers supply fixed arguments, such as side 0 for
 * player 1, or turn a screen's result into the one the table expects. Replacing an entry of
 * gCampaignSteps changes that step without touching the driver.
 */
#include "campaign/screens/campaignsteps.h"

#include "battle/screens/campaignpurchase.h"
#include "battle/screens/rebuildmenu.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/specialbattle.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaignsetup.h"
#include "campaign/screens/campaignstart.h"
#include "campaign/screens/campaignsummary.h"
#include "campaign/screens/choosefront.h"
#include "campaign/screens/longcampaignsetup.h"
#include "campaign/screens/specialbattlescreen.h"
#include "campaign/screens/usercampaign.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/screens/purchasescreen.h"

namespace {

constexpr int kLostHeadquartersText = 99;
constexpr uint8_t kTurnLeft = 99;

bool BuyCoreForceOnScreen() {
    // The headquarters is bought before the purchase screen opens; a 0 from that screen then
    // counts as leaving.
    BuyHeadquartersFormation(0);
    return PurchaseScreen(0) != 0;
}

bool BuyBeforeBattleOnScreen() {
    return CampaignBattlePurchase(false);
}

// A failed password counts as leaving the battle.
void DeployOnMenu() {
    if (!DeployMenu(0)) gScenario.turn = kTurnLeft;
}

void RebuildOnMenu() {
    RebuildMenu(0);
}

void ShowLostHeadquarters() {
    ShowSpecialBattle(kLostHeadquartersText);
}

void OfferSave() {
    SaveGameScreen(0);
}

int RollSpecialBattleOnScreen() {
    // The news screen is handed over as a callback, so the rule that rolls needs no screen code of
    // its own.
    return RollSpecialBattle(ShowSpecialBattle);
}

bool BuySupportOnScreen() {
    // True asks for player 1's support purchase alone, false above for the purchases of both
    // sides.
    return CampaignBattlePurchase(true);
}

} // namespace

CampaignSteps ScreenCampaignSteps() {
    // The entries are matched by position, so their order must follow the fields of CampaignSteps.
    // Several share a signature, such as the first three, and swapping those would still compile.
    return CampaignSteps{CampaignSetupScreen,
                         LongCampaignSetupScreen,
                         ChooseFrontScreen,
                         BuyCoreForceOnScreen,
                         BuyBeforeBattleOnScreen,
                         DeployOnMenu,
                         RebuildOnMenu,
                         ScoreBattle,
                         IsForceHeadquartersLost,
                         ShowLostHeadquarters,
                         OfferSave,
                         RollSpecialBattleOnScreen,
                         ShowCampaignSummary,
                         ShowBattleReport,
                         HumanAgainstComputer,
                         ShowCampaignBriefing,
                         BuySupportOnScreen,
                         StartTurnMenu};
}

CampaignSteps gCampaignSteps = ScreenCampaignSteps();

/*
 * Runs the purchase before a campaign battle in a fixed order: clear, list player 1's units, open
 * the support purchase with the value the clearing returned, buy, then finish.
 */
#include "battle/screens/campaignpurchase.h"

#include "campaign/rules/campaignbattlepurchase.h"
#include "data/unitslots.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/screens/unitlistpanel.h"

bool CampaignBattlePurchase(bool playerOneOnly, bool playerOneByScript) {
    const int32_t core = ClearForCampaignBattlePurchase();
    UnitListPanel(true, FirstUnitOfSide(0), false, false, -1);
    OpenCampaignSupportPurchase(core);
    // The script path cannot be cancelled, so the result stays true there.
    bool bought = true;
    if (playerOneByScript)
        AiPurchase(0);
    else
        bought = PurchaseScreen(0) != 0;
    return FinishCampaignBattlePurchase(bought, playerOneOnly);
}

#include "battle/screens/campaignpurchase.h"

#include "battle/rules/campaignpoints.h"
#include "battle/rules/sideremoval.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/unitslots.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/screens/unitlistpanel.h"

#include <algorithm>

namespace {

constexpr int kPbemCampaign = 5;
constexpr int16_t kCampaignSupportPurchase = 2;

uint16_t AsPoints(int32_t points) {
    return uint16_t(std::clamp<int32_t>(points, 0, 65535));
}

} // namespace

bool CampaignBattlePurchase(bool playerOneOnly, bool playerOneByScript) {
    if (gCampNum != kPbemCampaign) {
        RemoveSideFormations(1);
        RemoveSideUnits(1);
    }
    const int32_t core = SideCoreCost(0);
    UnitListPanel(true, FirstUnitOfSide(0), false, false, -1);
    gSpent = 0;
    gCamp = kCampaignSupportPurchase;
    gAllowed = AsPoints(PlayerOneCampaignPoints(core));
    gMineBuy = 0;
    bool bought = true;
    if (playerOneByScript)
        AiPurchase(0);
    else
        bought = PurchaseScreen(0) != 0;
    gMineBuy2[0] = int16_t(gMineBuy);
    if (!bought || playerOneOnly) return bought;
    gAllowed = AsPoints(PlayerTwoCampaignPoints(SideCostTotal(0)));
    gSpent = 0;
    gMineBuy = 0;
    if (gCampNum != kPbemCampaign) AiPurchase(1);
    return true;
}

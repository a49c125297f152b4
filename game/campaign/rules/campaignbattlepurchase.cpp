/*
 * Runs the two players' purchases one after the other through the same globals, gAllowed, gSpent
 * and gMineBuy, so player 1's must be finished before they are set again for player 2.
 */
#include "campaign/rules/campaignbattlepurchase.h"

#include "battle/rules/campaignpoints.h"
#include "battle/rules/sideremoval.h"
#include "campaign/rules/pbemcampaignrules.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/artillerylimit.h"

#include <algorithm>

namespace {

constexpr int16_t kCampaignSupportPurchase = 2;

uint16_t AsPoints(int32_t points) {
    // Clamped before the cast, which alone would wrap: 70000 would become 4464, and -1 would
    // become 65535.
    return uint16_t(std::clamp<int32_t>(points, 0, 65535));
}

} // namespace

int32_t ClearForCampaignBattlePurchase() {
    if (gCampNum != kPbemCampaignKind) {
        RemoveSideFormations(1);
        RemoveSideUnits(1);
    }
    return SideCoreCost(0);
}

void OpenCampaignSupportPurchase(int32_t coreCost) {
    gSpent = 0;
    gCamp = kCampaignSupportPurchase;
    gAllowed = AsPoints(PlayerOneCampaignPoints(coreCost));
    gMineBuy = 0;
}

bool FinishCampaignBattlePurchase(bool bought, bool playerOneOnly) {
    // Must come before gMineBuy is zeroed below; the campaign course later copies what gMineBuy
    // then holds into gMineBuy2[1].
    gMineBuy2[0] = int16_t(gMineBuy);
    if (!bought || playerOneOnly) return bought;
    gAllowed = AsPoints(PlayerTwoCampaignPoints(SideCostTotal(0)));
    gSpent = 0;
    gMineBuy = 0;
    // In a PBEM campaign player 2's points stay in gAllowed, unspent here.
    if (gCampNum != kPbemCampaignKind) AiPurchase(1);
    return true;
}

bool CampaignBattlePurchaseByScript(bool playerOneOnly) {
    OpenCampaignSupportPurchase(ClearForCampaignBattlePurchase());
    AiPurchase(0);
    return FinishCampaignBattlePurchase(true, playerOneOnly);
}

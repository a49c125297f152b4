#include "campaign/screens/pbemcampaign.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleopening.h"
#include "battle/screens/battledriver.h"
#include "battle/screens/campaignpurchase.h"
#include "battle/screens/rebuildmenu.h"
#include "battle/screens/security.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaignsetup.h"
#include "campaign/screens/pbemcampaignscreens.h"
#include "campaign/screens/pbemrecoveryscreen.h"
#include "data/screens/saveloadscreens.h"
#include "platform/mapview/minimap.h"
#include "platform/toolkit/buttonmenu.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"

namespace {

// Either player's core force is bought with the core force's limits: the
// kinds a core force may not carry from battle to battle are withheld from
// player 2's list as from player 1's, so neither side starts the campaign
// with what the other could not buy.
bool BuyCoreForceOnScreen(int side) {
    gBuyingCoreForce = 1;
    BuyHeadquartersFormation(side);
    const bool bought = PurchaseScreen(side) != 0;
    gBuyingCoreForce = 0;
    return bought;
}

} // namespace

bool AnswerPbemStepOnScreen(const PbemStep& step) {
    const int side = step.value;
    switch (step.need) {
    case PbemNeed::Nothing:
        return false;
    case PbemNeed::SetUp:
        return RunPbemCampaignSetup() != 0;
    case PbemNeed::CorePurchase:
        return BuyCoreForceOnScreen(side);
    case PbemNeed::FirstBattlePurchase:
        return CampaignBattlePurchase(true);
    case PbemNeed::SecondBattlePurchase:
        return ComputePbemBattlePoints() != 0;
    case PbemNeed::SecurityMenu:
        return SecurityMenu(side);
    case PbemNeed::ChooseSlot:
        SaveGameScreen(1);
        return true;
    case PbemNeed::PasswordGate:
        return PassPbemPasswordGate(side);
    case PbemNeed::Deploy:
        return DeployMenu(side);
    case PbemNeed::Turn:
        return StartTurnMenu(side);
    case PbemNeed::Orders:
        AiOrdersPhase(side);
        return true;
    case PbemNeed::Message:
        ShowPbemCampaignMessage(step.value);
        return true;
    case PbemNeed::Summary:
        ShowPbemCampaignSummary(step.value);
        return true;
    case PbemNeed::ScoreBattle:
        ScoreBattle();
        return true;
    case PbemNeed::BattleReport:
        ShowBattleReport();
        return true;
    case PbemNeed::Recovery:
        RunBetweenBattleRecovery(side);
        return true;
    case PbemNeed::Rebuild:
        RebuildMenu(side);
        return true;
    case PbemNeed::SaveHere:
        return SaveAtPhase(side, true);
    }
    return false;
}

void RunPbemCampaignSession(PbemAnswerer answer) {
    if (!answer) answer = AnswerPbemStepOnScreen;
    ClearActiveMenus();
    MarkMiniMapDirty();
    SeedViewFromBattle();
    PbemCampaignCourse course;
    for (PbemStep step = course.Start(); step.need != PbemNeed::Nothing;)
        step = course.Answer(answer(step));
}

void StartPbemCampaign(PbemAnswerer answer) {
    ReadyNewPbemCampaign();
    RunPbemCampaignSession(answer);
}

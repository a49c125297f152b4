// The generated, long and user campaigns as the main menu starts or resumes
// them: their course (in the rules) says at each stop what it needs, and the
// screens answer it.
#include "battle/screens/campaignpurchase.h"
#include "battle/screens/rebuildmenu.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaignsetup.h"
#include "campaign/screens/campaignsummary.h"
#include "campaign/screens/choosefront.h"
#include "campaign/screens/generatedcampaign.h"
#include "campaign/screens/longcampaign.h"
#include "campaign/screens/longcampaignsetup.h"
#include "campaign/screens/specialbattlescreen.h"
#include "campaign/screens/usercampaign.h"
#include "data/screens/saveloadscreens.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/mapview/minimap.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>

namespace {

// The text number given to ShowSpecialBattle for a lost headquarters. Special battles go through
// the same call with their number from the step's value, so the announcement shares their screen.
constexpr int kLostHeadquartersText = 99;
constexpr int kUnitPane = 5;

// The first purchase of a generated or long campaign lists the core units
// only; a user campaign's OPEN core the whole list.
bool BuyCoreForceOnScreen(bool wholeList) {
    // The flag covers both the headquarters formation and the purchase screen, so it goes up
    // before the first and comes down after the second. With the whole list it is left as it was.
    if (!wholeList) gBuyingCoreForce = 1;
    BuyHeadquartersFormation(0);
    const bool bought = PurchaseScreen(0) != 0;
    if (!wholeList) gBuyingCoreForce = 0;
    return bought;
}

// The text holds 95 characters and the fixed words take 23, so a path of up to 72 characters shows
// whole. A longer one is cut, and the "[enter]!" prompt is the first to go.
void ShowCampaignUnreadable(const std::string& path) {
    char text[96];
    std::snprintf(text, sizeof text, "Error loading %s [enter]!", path.c_str());
    ShowMessagePane(190, 41, 450, 55, text, true);
}

// The course lives on this function's stack, so the call returns only when the campaign has ended
// or been left. The slot matters to user campaigns; the other kinds pass the default 0.
void PlayOnScreen(int campaignKind, CampaignEntry entry, int slot = 0) {
    CampaignCourse course(campaignKind, entry, slot);
    PlayCampaignCourse(course, AnswerCampaignStepOnScreen);
}

} // namespace

// The number returned goes back to the course as its answer. Screens that put a choice to the
// player pass on their own result; steps that only show or do something answer 1. There is no
// default case, so a need without a case ends at the last return with 0, the same answer as
// Nothing.
int AnswerCampaignStepOnScreen(const CampaignStep& step) {
    switch (step.need) {
    case CampaignNeed::Nothing:
        return 0;
    case CampaignNeed::SetUp:
        return CampaignSetupScreen();
    case CampaignNeed::SetUpLong:
        return LongCampaignSetupScreen();
    case CampaignNeed::ChooseFront:
        return ChooseFrontScreen();
    case CampaignNeed::CorePurchase:
        return BuyCoreForceOnScreen(step.value != 0);
    case CampaignNeed::BattlePurchase:
        return CampaignBattlePurchase(false);
    case CampaignNeed::DeployPlayerOne:
        return DeployMenu(0);
    case CampaignNeed::Rebuild:
        RebuildMenu(0);
        return 1;
    case CampaignNeed::ScoreBattle:
        ScoreBattle();
        return 1;
    case CampaignNeed::ShowHeadquartersLost:
        ShowSpecialBattle(kLostHeadquartersText);
        return 1;
    case CampaignNeed::SaveAfterBattle:
        // The course gets 1 whatever the player does on the save screen, so leaving it without
        // saving does not stop the campaign.
        SaveGameScreen(0);
        return 1;
    case CampaignNeed::SpecialBattle:
        return ShowSpecialBattle(step.value);
    case CampaignNeed::Summary:
        ShowCampaignSummary(step.value);
        return 1;
    case CampaignNeed::FinalReport:
        // Decides and shows a battle that was scored before, where the ScoreBattle need above
        // scores it first.
        ShowBattleReport();
        return 1;
    case CampaignNeed::TakeSides:
        HumanAgainstComputer();
        return 1;
    case CampaignNeed::Briefing:
        return ShowCampaignBriefing(step.briefing.slot, step.briefing.node, step.briefing.kind,
                                    step.briefing.caption, step.briefing.withExit ? 1 : 0);
    case CampaignNeed::SupportPurchase:
        return CampaignBattlePurchase(true);
    case CampaignNeed::TurnMenu:
        return StartTurnMenu(step.value);
    case CampaignNeed::CampaignUnreadable:
        ShowCampaignUnreadable(step.path);
        return 1;
    case CampaignNeed::EnterCampaign:
        ClearActiveMenus();
        return 1;
    case CampaignNeed::StartBattle:
        MarkMiniMapDirty();
        return 1;
    case CampaignNeed::CloseBattleMenu:
        CloseButtonMenu(&gMenu);
        return 1;
    case CampaignNeed::LayOutBeforeRefit:
        // Keeps the order of RefitCoreForceAfterBattle: layout and menu are settled before the
        // units change, and the background waits for DrawAfterRefit.
        ComputeScreenLayout(1);
        CloseButtonMenu(&gMenu);
        return 1;
    case CampaignNeed::DrawAfterRefit:
        DrawBackground(0);
        return 1;
    case CampaignNeed::BlankUnitPane:
        FillPaneRecorded(kUnitPane, 0);
        return 1;
    }
    return 0;
}

void RunGeneratedCampaign() {
    PlayOnScreen(kGeneratedCampaign, CampaignEntry::Resume);
}

void StartGeneratedCampaign() {
    PlayOnScreen(kGeneratedCampaign, CampaignEntry::New);
}

void StartLongCampaign() {
    // Clicks are dropped on both sides of the campaign: here so that one left from the calling
    // menu does not press a button on the first screen, and at the end so that the last one does
    // not reach the menu returned to.
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    RequireButtonSheet("batbut.shp");
    PlayOnScreen(kLongCampaign, CampaignEntry::New);
    ClearMouseClicks();
    ClearActiveMenus();
}

void RunLongCampaign() {
    PlayOnScreen(kLongCampaign, CampaignEntry::Resume);
}

void StartUserCampaign(int slot) {
    PlayOnScreen(kUserCampaign, CampaignEntry::New, slot);
}

void RunUserCampaign(int slot) {
    PlayOnScreen(kUserCampaign, CampaignEntry::Resume, slot);
}

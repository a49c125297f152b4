/*
 * Connects the campaign's course to the screens: the overrides hand its questions to a screen or a
 * rule and pass the answer back, converted where the course expects another form. The object holds
 * no data; what fits no argument or return value goes through globals such as gBuyingCoreForce.
 * The last few methods ask nothing: they keep menu, layout and minimap in order around the steps
 * of the course.
 */
#include "campaign/screens/screencampaignanswers.h"

#include "battle/screens/campaignpurchase.h"
#include "battle/screens/rebuildmenu.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/specialbattle.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaignsetup.h"
#include "campaign/screens/campaignsummary.h"
#include "campaign/screens/choosefront.h"
#include "campaign/screens/longcampaignsetup.h"
#include "campaign/screens/specialbattlescreen.h"
#include "campaign/screens/usercampaign.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "platform/mapview/minimap.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>

namespace {

// Must be a code ShowSpecialBattle knows: for another it shows nothing and clears gSpecialBattle.
constexpr int kLostHeadquartersText = 99;
constexpr int kUnitPane = 5;

// The headquarters formation comes before the purchase screen opens; a zero result from that
// screen becomes false.
bool BuyCoreForceOnScreen() {
    BuyHeadquartersFormation(0);
    return PurchaseScreen(0) != 0;
}

} // namespace

int ScreenCampaignAnswers::setUp() {
    return CampaignSetupScreen();
}

int ScreenCampaignAnswers::setUpLong() {
    return LongCampaignSetupScreen();
}

int ScreenCampaignAnswers::chooseFront() {
    return ChooseFrontScreen();
}

// The first purchase of a generated or long campaign lists the core units
// only.
bool ScreenCampaignAnswers::corePurchase(bool wholeList) {
    if (wholeList) return BuyCoreForceOnScreen();
    // The flag is raised around this one purchase and lowered whatever its result, so it does not
    // carry into later ones.
    gBuyingCoreForce = 1;
    const bool bought = BuyCoreForceOnScreen();
    gBuyingCoreForce = 0;
    return bought;
}

bool ScreenCampaignAnswers::battlePurchase() {
    return CampaignBattlePurchase(false);
}

// A failed password counts as leaving the battle.
void ScreenCampaignAnswers::deployPlayerOne() {
    // This method returns nothing, so LeaveCampaignBattle has to tell the course that the player
    // left.
    if (!DeployMenu(0)) LeaveCampaignBattle();
}

void ScreenCampaignAnswers::rebuild() {
    RebuildMenu(0);
}

void ScreenCampaignAnswers::scoreBattle() {
    ScoreBattle();
}

int ScreenCampaignAnswers::headquartersLost(int side) {
    return IsForceHeadquartersLost(side);
}

void ScreenCampaignAnswers::showHeadquartersLost() {
    ShowSpecialBattle(kLostHeadquartersText);
}

void ScreenCampaignAnswers::saveAfterBattle() {
    SaveGameScreen(0);
}

int ScreenCampaignAnswers::rollSpecialBattle() {
    // The screen is passed as a callback, so the rules can put a battle to the player without
    // knowing the screens.
    return RollSpecialBattle(ShowSpecialBattle);
}

void ScreenCampaignAnswers::summary(int final) {
    ShowCampaignSummary(final);
}

void ScreenCampaignAnswers::finalReport() {
    ShowBattleReport();
}

void ScreenCampaignAnswers::takeSides() {
    HumanAgainstComputer();
}

int ScreenCampaignAnswers::briefing(int slot, int node, int kind, const char* caption,
                                    int withExit) {
    return ShowCampaignBriefing(slot, node, kind, caption, withExit);
}

bool ScreenCampaignAnswers::supportPurchase() {
    // The same call as battlePurchase; only the argument tells the two apart.
    return CampaignBattlePurchase(true);
}

bool ScreenCampaignAnswers::turnMenu(int side) {
    return StartTurnMenu(side);
}

void ScreenCampaignAnswers::campaignUnreadable(const char* path) {
    char text[96];
    // A message over 95 characters is cut, so a long path loses its end but cannot overrun the
    // buffer.
    std::snprintf(text, sizeof text, "Error loading %s [enter]!", path);
    ShowMessagePane(190, 41, 450, 55, text, true);
}

void ScreenCampaignAnswers::enterCampaign() {
    ClearActiveMenus();
}

void ScreenCampaignAnswers::startBattle() {
    MarkMiniMapDirty();
}

void ScreenCampaignAnswers::closeBattleMenu() {
    CloseButtonMenu(&gMenu);
}

void ScreenCampaignAnswers::layOutBeforeRefit() {
    // First half of a pair around the refit; drawAfterRefit is the second.
    ComputeScreenLayout(1);
    CloseButtonMenu(&gMenu);
}

void ScreenCampaignAnswers::drawAfterRefit() {
    DrawBackground(0);
}

void ScreenCampaignAnswers::blankUnitPane() {
    FillPaneRecorded(kUnitPane, 0);
}

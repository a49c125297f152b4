// The campaign's course answered on the screens: the set-up screens, the
// purchase screen, the deployment and start-of-turn menus, the rebuild
// menu, the battle report, the save screen, CHOOSE FRONT, the briefings and
// the summaries.
#pragma once

#include "campaign/rules/campaignanswers.h"

class ScreenCampaignAnswers : public CampaignAnswers {
  public:
    int setUp() override;
    int setUpLong() override;
    int chooseFront() override;
    bool corePurchase(bool wholeList) override;
    bool battlePurchase() override;
    void deployPlayerOne() override;
    void rebuild() override;
    void scoreBattle() override;
    int headquartersLost(int side) override;
    void showHeadquartersLost() override;
    void saveAfterBattle() override;
    int rollSpecialBattle() override;
    void summary(int final) override;
    void finalReport() override;
    void takeSides() override;
    int briefing(int slot, int node, int kind, const char* caption, int withExit) override;
    bool supportPurchase() override;
    bool turnMenu(int side) override;
    void campaignUnreadable(const char* path) override;

    void enterCampaign() override;
    void startBattle() override;
    void closeBattleMenu() override;
    void layOutBeforeRefit() override;
    void drawAfterRefit() override;
    void blankUnitPane() override;
};

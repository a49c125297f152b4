// The scripted runner's headless campaign: a generated, long or user
// campaign played by the computer on both sides from its set-up (a user
// campaign: its first node) to the final summary, with no input, inside the
// installation in the current folder.
#pragma once

#include "campaign/rules/campaignanswers.h"
#include "campaign/rules/headlesscampaign.h"

// Runs the campaign the command line asks for ("--campaign generated ...",
// "--campaign user --slot N ..."),
// printing a line per battle and the final tallies on standard output; the
// exit code: 0 done, 1 the state checker found faults or the final file
// could not be written, 2 bad input (nothing written), 6 an error ended the
// game (its message on standard error).
int RunHeadlessCampaign(int argc, char** argv);

// The headless campaign's answers, made by rule: the set-up's choices from
// the command line, the purchases by the nations' scripts, the rebuild by
// its rule, CHOOSE FRONT's first zone, every special battle taken, no save
// screen, and a line printed for each battle and the final tallies. Tests
// derive from it to watch the course or force a special battle or a lost
// headquarters.
class HeadlessCampaignAnswers : public CampaignAnswers {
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

    // Nobody watches: nothing is laid out or drawn.
    void enterCampaign() override {}
    void startBattle() override {}
    void closeBattleMenu() override {}
    void layOutBeforeRefit() override {}
    void drawAfterRefit() override {}
    void blankUnitPane() override {}
};

// The same run for a campaign already read from a command line, answered
// by `answers` (the plain headless answers when null).
int RunHeadlessCampaign(const HeadlessCampaign& campaign,
                        HeadlessCampaignAnswers* answers = nullptr);

// The battle driver: the single battle's course (battle/rules/battlecourse.h)
// answered on screen, where the players buy, deploy, set their passwords,
// start their turns on the menus and save the game for each other.
#pragma once

#include "battle/rules/battlecourse.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/pbemcheckpoint.h"

// The course's questions answered by the screens.
class ScreenBattleAnswers : public BattleCourseAnswers {
  public:
    void CloseMenus() override;
    bool ChooseNewBattle() override;
    void LoadChosenMap() override;
    bool BuyForce(int side, bool byHand) override;
    bool DeployOnMenu(int side) override;
    bool StartTurnOnMenu(int side) override;
    bool SetPassword(int side) override;
    void SaveForOtherPlayer(int pbem) override;
    void TellFileToSend(int slot) override;
    void ScoreAndReport() override;
    void ShowReport() override;
};

// Runs the single battle on screen from the stored phase until it ends,
// the game is saved for the other player, or a player leaves
// (RunBattleCourse).
void BattleDriver();

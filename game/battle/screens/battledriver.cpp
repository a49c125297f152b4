#include "battle/screens/battledriver.h"

#include "battle/screens/newbattle.h"
#include "battle/screens/security.h"
#include "battle/screens/turnmenus.h"
#include "campaign/screens/battlereport.h"
#include "combat/rules/combatflags.h"
#include "data/screens/saveloadscreens.h"
#include "platform/toolkit/buttonmenu.h"
#include "shell/screens/battlesetupscreen.h"

void ScreenBattleAnswers::CloseMenus() {
    ClearActiveMenus();
}

bool ScreenBattleAnswers::ChooseNewBattle() {
    BattleSetupScreen();
    return gInterruptFlag != 1;
}

void ScreenBattleAnswers::LoadChosenMap() {
    LoadMapScreen();
}

bool ScreenBattleAnswers::BuyForce(int side, bool byHand) {
    return BuySideForce(side, byHand);
}

bool ScreenBattleAnswers::DeployOnMenu(int side) {
    return DeployMenu(side);
}

bool ScreenBattleAnswers::StartTurnOnMenu(int side) {
    return StartTurnMenu(side);
}

bool ScreenBattleAnswers::SetPassword(int side) {
    return SecurityMenu(side);
}

void ScreenBattleAnswers::SaveForOtherPlayer(int pbem) {
    SaveGameScreen(pbem);
}

void ScreenBattleAnswers::TellFileToSend(int slot) {
    TellPbemFileToSend(slot);
}

void ScreenBattleAnswers::ScoreAndReport() {
    ScoreBattle();
}

void ScreenBattleAnswers::ShowReport() {
    ShowBattleReport();
}

void BattleDriver() {
    ScreenBattleAnswers answers;
    RunBattleCourse(answers);
}

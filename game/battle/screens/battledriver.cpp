/*
 * Carries out the steps of a battle on the game's screens. BattleDriver passes each step to
 * AnswerBattleStepOnScreen and hands the yes or no back to the course, which returns the next
 * step, so the order of play is decided in BattleCourse and not here.
 */
#include "battle/screens/battledriver.h"

#include "battle/screens/newbattle.h"
#include "battle/screens/security.h"
#include "battle/screens/turnmenus.h"
#include "campaign/screens/battlereport.h"
#include "combat/rules/combatflags.h"
#include "data/screens/saveloadscreens.h"
#include "platform/toolkit/buttonmenu.h"
#include "shell/screens/battlesetupscreen.h"

bool AnswerBattleStepOnScreen(const BattleStep& step) {
    const int side = step.value;
    switch (step.need) {
    case BattleNeed::Nothing:
        return false;
    case BattleNeed::CloseMenus:
        ClearActiveMenus();
        return true;
    case BattleNeed::ChooseNewBattle:
        BattleSetupScreen();
        // Only an interrupt flag of 1 counts as a no here; the steps that ask nothing answer true
        // once their call returns.
        return gInterruptFlag != 1;
    case BattleNeed::LoadChosenMap:
        LoadMapScreen();
        return true;
    case BattleNeed::BuyForce:
        return BuySideForce(side, step.byHand);
    case BattleNeed::DeployOnMenu:
        return DeployMenu(side);
    case BattleNeed::StartTurnOnMenu:
        return StartTurnMenu(side);
    case BattleNeed::SetPassword:
        return SecurityMenu(side);
    case BattleNeed::SaveForOtherPlayer:
        SaveGameScreen(step.value);
        return true;
    case BattleNeed::TellFileToSend:
        TellPbemFileToSend(step.value);
        return true;
    case BattleNeed::ScoreAndReport:
        ScoreBattle();
        return true;
    case BattleNeed::ShowReport:
        ShowBattleReport();
        return true;
    }
    // Reached only by a value outside the listed needs. Without a default label a compiler can
    // warn when a new need has no case.
    return false;
}

void BattleDriver() {
    BattleCourse course;
    for (BattleStep step = course.Start(); step.need != BattleNeed::Nothing;)
        step = course.Answer(AnswerBattleStepOnScreen(step));
}

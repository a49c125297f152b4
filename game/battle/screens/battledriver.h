// The battle driver: the single battle's course (battle/rules/battlecourse.h)
// answered on screen, where the players buy, deploy, set their passwords,
// start their turns on the menus and save the game for each other.
#pragma once

#include "battle/rules/battlecourse.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/pbemcheckpoint.h"

// Answers one need of the course as the game plays it, on the screens; a
// yes or no where the need asks one.
bool AnswerBattleStepOnScreen(const BattleStep& step);

// Runs the single battle on screen from the stored phase until it ends,
// the game is saved for the other player, or a player leaves.
void BattleDriver();

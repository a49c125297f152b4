// The reinforcement data of a unit, asked in the message pane: the turn it
// arrives and its chance of arrival each turn.
#pragma once

// What the two answers store: turn 0 clears the data; the turn is held to
// 50 and the chance to 10..100 (a smaller chance keeps 100).
struct ReinforcementAnswer {
    int turn = 0;
    int chance = 0;
};
ReinforcementAnswer ReinforcementFromAnswers(int turnAnswer, int chanceAnswer);

// Asks for the turn and the chance and stores them with the unit's present
// hex as its entry hex; a cancelled prompt changes nothing.
void EditReinforcementData(int unit);

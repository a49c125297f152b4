// The reinforcement data of a unit, asked in the message pane: the turn it
// arrives and its chance of arrival each turn.
#pragma once

#include "battle/rules/reinforcements.h"

// Asks for the turn and the chance and stores them (StoreReinforcementData)
// with the unit's present hex as its entry hex; a cancelled prompt changes
// nothing.
void EditReinforcementData(int unit);

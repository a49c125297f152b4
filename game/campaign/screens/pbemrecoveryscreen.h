// The between-battle recovery of one side of a PBEM campaign on the screen:
// the screen laid out afresh for the popups over the map, the battle's menu
// closed, the background drawn again afterwards.
#pragma once

void RunBetweenBattleRecovery(int side);

// A new single battle from the main menu's BATTLE, up to player 1's
// purchase, answered on screen: the set-up screen, the stored map's list
// and the purchase screen (battle/rules/newbattlesetup.h holds the rest).
#pragma once

#include "battle/rules/newbattlesetup.h"

// Builds the new battle through player 1's purchase. False when EXIT on the
// set-up screen cancelled it (gInterruptFlag 1) or player 1 left the
// purchase screen without buying (the turn is then 100).
bool NewBattle();
// One side's purchase: the headquarters and the purchase screen when
// `byHand`, else the nation's script, with the bought force shown. Keeps
// the mine and obstacle packs bought as the side's. False when the player
// left the purchase screen without buying.
bool BuySideForce(int side, bool byHand);

// A side's purchase for a battle, answered on screen: the purchase screen,
// or the force the nation's script bought shown (the battle's course in
// battle/rules/battlecourse.h and newbattlesetup.h holds the rest of a new
// battle).
#pragma once

#include "battle/rules/newbattlesetup.h"

// One side's purchase: the headquarters and the purchase screen when
// `byHand`, else the nation's script, with the bought force shown. Keeps
// the mine and obstacle packs bought as the side's. False when the player
// left the purchase screen without buying.
bool BuySideForce(int side, bool byHand);

// A new single battle from the main menu's BATTLE, up to its deployment:
// the set-up screen, the sides' map edges, the battle's conditions and
// length, the map (saved or generated) with its objectives, and each
// side's points and purchase.
#pragma once

#include <cstdint>

// Runs the new battle's set-up and purchases; EXIT on the set-up screen or
// on a purchase screen returns at once. The deployment stands in as a pane
// over the map that names what each side bought.
void NewBattle();
// Player 1's purchase points: a random amount by the year, replaced by the
// BATTLE POINTS preference when set, and capped when player 1 defends
// (26000) or delays (32500). Rereads the preferences.
uint16_t PlayerOnePoints();
// Player 2's purchase points from what player 1 spent: the same in a
// meeting of two advances, else player 2's mission's share of it; the
// PREF_POINT1 preference replaces them when set. Clears gSpent.
uint16_t PlayerTwoPoints();

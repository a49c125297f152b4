// A new single battle from the main menu's BATTLE, up to player 1's
// purchase: the set-up screen, the sides' map edges, the battle's
// conditions and length, the map (saved or generated) with its objectives,
// and player 1's purchase points.
#pragma once

#include <cstdint>

// Runs the new battle's set-up; EXIT on the set-up screen returns at once.
// The purchase stands in as a pane over the map that names player 1's
// points.
void NewBattle();
// Player 1's purchase points: a random amount by the year, replaced by the
// BATTLE POINTS preference when set, and capped when player 1 defends
// (26000) or delays (32500). Rereads the preferences.
uint16_t PlayerOnePoints();

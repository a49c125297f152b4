// Craft a step puts on the water or on land instead of moving: a
// Barge-Carrier launches its barge, a unit with a raft launches and boards
// it, an assault boat lands and a landing barge unloads.
#pragma once

// The step of `unit` (movement kind `kind`) towards (nx, ny) launches or
// lands a craft: true when it did (the move ends there), false when the
// step goes on as a move.
bool LaunchOrLandCraft(int unit, int kind, int nx, int ny);

// The victory objectives as the scenario designer sets them: each a hex, a
// worth in points and an owner in the scenario header, with its flag on the
// map.
#pragma once

#include <cstdint>

// The hex every objective stands on after "clear all".
constexpr uint8_t kClearedObjectiveHex = 2;

// Objective `slot` on the hex, its flag with it.
void MoveObjective(int slot, int x, int y);
// Every objective on the cleared hex, every flag parked on the map's corner
// hex (0, 0); worth and owner stay.
void ClearAllObjectives();
// Every objective off the map with no worth and nobody's, its flag parked
// on the corner hex (0, 0): a new map the designer fills has none.
void DropAllObjectives();
// The objective's worth 5 more while at most 240, 5 less while at least 10;
// beyond those it stays.
void RaiseObjectiveWorth(int slot);
void LowerObjectiveWorth(int slot);
void SetAllObjectiveWorths(uint8_t worth);
// Player 1, player 2, neutral and round again.
void PassObjectiveToNextOwner(int slot);
// 0 player 1, 1 player 2, 2 neutral.
void SetAllObjectiveOwners(uint8_t owner);

// What the campaign game fuzz target and its seed writer share: the
// battle both start from (the game-file tests' battle with units, both
// orders of battle in a temporary installation) on a map of 30 x 30 hexes,
// made a campaign game in the middle of its first turn.
#pragma once

#include "common/testsupport/tempdir.h"

#include <cstdint>

// The campaign kinds a seed is saved as: generated, user and long.
constexpr uint8_t kFuzzCampaignKinds[] = {1, 3, 4};

// The battle, a game of campaign kind `kind` at `phase` (3 player 1's part
// of turn 1, 4 player 2's) with three objectives placed, one of each owner.
void MakeFuzzCampaignGame(const zrtest::TempDir& dir, uint8_t kind, uint8_t phase);

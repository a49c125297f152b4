// The purchase points of a campaign battle: player 1's support points by
// his core force, the campaign's record, the missions and the difficulty;
// player 2's by what player 1 then fields.
#pragma once

#include <cstdint>

// The least player 1 gets by the campaign's difficulty.
int32_t CampaignMinimumPoints();
// The cost of the side's core units.
int32_t SideCoreCost(int side);
// Player 1's points for a core force of cost `coreCost`.
int32_t PlayerOneCampaignPoints(int32_t coreCost);
// Player 2's points when player 1 fields a force of cost `forceCost`.
int32_t PlayerTwoCampaignPoints(int32_t forceCost);

// The steps of a campaign battle that the campaign kinds share: the
// missions of the next battle, the fate of the force headquarters, the map
// cleared for the next battle and the points of the core force's first
// purchase.
#pragma once

#include <cstdint>

// Sets the missions of both players for the next battle (gScenario.mission)
// from a roll, the location picker's requests and the size of player 1's
// force; clears gSpecialBattle.
void RollCampaignMissions();
// 1 when the side's force headquarters (its first unit) is lost, else 0. A
// side with no unit has lost it.
int IsForceHeadquartersLost(int side);
// Clears the map for the next battle.
void ClearCampaignMap();
// Player 1's points for the core force of a campaign starting in
// `startYear` (two digits): a draw of Random(250) with 50 a year from 1937
// on, kept within 0..65000.
uint16_t FirstPurchasePoints(int startYear);

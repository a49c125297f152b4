// Stand-ins for the campaign's rebuild between battles until it is built:
// the core force is carried over as it is, and the rebuild menu spends no
// points.
#pragma once

// The rebuild screen of the side; returns at once.
void RebuildMenu(int side);
// Readies the core units for the next battle; leaves them as they are.
void ResetUnitsAfterBattle();
// Takes the side's departed core units off; takes none.
void RemoveDepartedUnits(int side);
// Refits the surviving core units; refits none.
void RebuildCoreUnits();
// Puts user-campaign units back at their stored hexes; moves none.
void RestoreCampaignUnitPositions(int hidden);

// A user campaign's battle made of its campaign battle file and player 1's
// core force: the merge that rebuilds the unit, leader, formation and
// object tables, and the enemy's way-points carried over from the file.
#pragma once

#include <cstdint>

constexpr int kMergeFormations = 400;

// Player 2's formation of the battle file that each formation came from
// after a merge.
extern int16_t gSourceFormation[kMergeFormations];
// 1 while the driver merges a battle's force the second time (no
// auxiliary units are added then).
extern uint8_t gCoreMergeAgain;

// Loads node `node`'s battle file of campaign slot `slot` and rebuilds the
// tables from player 1's force (with `first` 1: the file's own side-0
// units without auxiliary status) and the file's player 2. 1 when merged;
// 0 when there is no memory, the file cannot be read or a table would
// overflow: every table is then as it was. The caller stops the palette
// cycling and the animations first (they belong to the screens).
int MergeCampaignCoreForce(int slot, int node, int first);
void ClearSourceFormations();
// Every formation of player 2 in use takes the way-points its source
// formation had; every other one none (-1).
void CarryEnemyWayPoints();

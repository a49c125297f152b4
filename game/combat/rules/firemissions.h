// Fire missions: how long a mission takes to arrive, how many rounds a firer
// fires when its mission is due, and the bombardment phase of a side, which
// reads each unit's planned missions turn by turn and fires those that are
// due.
#pragma once

#include <cstdint>

// A unit's mission plan in the battle work block: a pending flag, then one
// entry of 20 bytes for each of the first 48 turns.
constexpr int kMissionPlanBase = 25002;
constexpr int kMissionPlanSize = 961;
constexpr int kMissionPlanTurns = 48;
constexpr int kMissionPlanEntrySize = 20;
// Kinds of a plan entry.
enum MissionKind { kMissionNone = 0, kMissionBombard = 1, kMissionSmoke = 2, kMissionCluster = 3 };

// The plan record of a unit slot (0..999), nullptr for any other number.
uint8_t* MissionPlanOf(int unit);

// Sixths of a turn until a mission fired by `firer` for `spotter` lands;
// `refire` 1 for a firer given again the hex it already has. 0 when either
// is not a unit in use.
int ArtilleryResponseDelay(int firer, int spotter, int refire);
// Rounds the unit fires each time its mission is due. A light aircraft
// without a rate of fire gets 9, kept in its record.
int BombardmentRounds(int unit);
// Fires the side's planned and called missions that are due.
void RunBombardmentPhase(int side);

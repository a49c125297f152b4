// The computer side's goal hex, deep in the enemy's half or on an objective
// it does not hold, and the distance to the nearest mine or obstacle on a
// unit's way to its objective.
#pragma once

#include <cstdint>

// The goal hex of each side; unset (-1) at program start, when a battle
// starts and when a game is loaded. A goal hex counts as unset while its x
// or its y is below 1.
extern int16_t gGoalX[2];
extern int16_t gGoalY[2];

// Unsets both sides' goal hexes, so that none carries over to another map.
void ResetGoalHexes();
// The worth of a hex as a goal, from its terrain flags alone: open fields
// and roads are good, woods, water, bridges, buildings and rough ground bad.
int HexGoalValue(int x, int y);
// Chooses and stores the side's goal hex: the best open hex away from enemy
// units and their anti-aircraft guns around an objective the side wants, or
// around a point deep in the enemy's half of the map.
void AiChooseGoalHex(int side);
// The rounded straight-line distance from the unit to the nearest mine or
// obstacle that lies nearer to the unit's objective than the unit does,
// halved for one the enemy can see; 999 when there is none.
int ObstacleDistanceAhead(int unit);

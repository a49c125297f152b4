// The hexes of the computer's deployment: where a unit may stand, how much
// cover a hex gives it, the small moves that improve a placement, and the
// force headquarters' place near its own edge.
#pragma once

#include <cstdint>

// Clamps without assuming lo <= hi: a too small map yields lo.
int ClampDeploy(int value, int lo, int hi);
// The side's own map edge (0 or 1) and the column step towards it (-1, +1).
int DeployEdge(int side);
int DeployStep(int side);

// Moves a unit to (x, y) (-1, -1: off the map) and keeps the occupancy
// counts of BuildOccupancyMap in step.
void PutDeployedUnit(int unit, int x, int y);

// True when the class is an armoured carrier (category 2).
uint8_t IsArmouredCarrierClass(int unitClass);

// True when the unit may be set down on the hex: never off the map, never
// on a mine, wire or teeth for a ground unit; foot units keep out of
// streams and water; vehicles also keep out of buildings and impassable
// hexes, and only an assaulting swimmer may stand in the water.
bool CanStandAt(int x, int y, int unit);
// The cover the hex offers the unit (negative codes for units that cannot
// be scored: -333 off the map, -332 airborne, -331 carried, -330 held off
// the map, -222 water); other units on the hex lower it by 10 each.
int HexCoverScore(int unit, int x, int y);
// Moves the unit to the neighbour of best cover when that beats its own hex
// and the unit may stand there.
void MoveToBetterNeighbour(int unit);
// Infantry on open water wades to the first neighbour it may stand on;
// elsewhere it looks for better cover next door.
void PlaceInfantryOnTerrain40(int unit);
// A unit on the top or bottom four rows steps inwards (and now and then a
// column towards the own edge, d = -1 or +1) to a hex it may stand on.
void NudgeTowardsEdge(int unit, int d);
// The columns of the edge band the force headquarters stands in.
int HqBandFirst(int edge);
int HqBandLast(int edge);
// Places the side's force headquarters near its own edge and pulls the
// side's stray units back behind its line.
void AiPlaceForceHq(int side, int d);

// The directions from which a computer aircraft's mission comes in over its
// mission hex and by which it leaves: over the fewest own units and the most
// enemies along the approach and the bombing run.
#pragma once

// Sets the air entry and exit directions (0-5) of a flying unit (mobility
// type 7) from its mission hex; any other unit keeps its record as it is.
void AiSetAirDirections(int unit);
// Of the directions allowed by the side's map edge (edge 0: 2, 3, 4; edge 1:
// 0, 1, 5), the one whose approach hexes (1-3 steps out) and bombing run
// (1 to BombLoad + 1 steps the other way) hold the most enemy units less own
// units; the lowest on equal sums, -1 when no sum is above 0.
int AiBestAirApproach(int unit);
// The bombs an aircraft carries: twice the HE of a cluster-bomb slot (weapon
// class 14), the HE of a slot whose weapon reaches less than 2 hexes.
int BombLoad(int unit);

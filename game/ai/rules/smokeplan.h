// The computer side's smoke plans: a screen between a unit of an attacking
// side and the most threatening enemy it sees far off, fired by one of the
// side's smoke units.
#pragma once

// For a unit of an attacking side: the enemy it sees more than 9 hexes away
// that threatens it most (its cost and what its first weapon does against
// the unit's kind) is screened by smoke three quarters of the way from the
// unit, when that threat scores above 7.
void AiScreenThreatWithSmoke(int unit);
// Makes (x, y) the unit's own mission hex and gives a smoke mission there,
// observed by the unit, to the first of the side's smoke units that may fire
// on it (each considered on a die roll).
void AiAssignSmokeMission(int unit, int x, int y);

// Minefields, barbed wire, dragon's teeth and demolition charges during
// play: what they do to a unit, and the engineers' work at the end of a turn.
#pragma once

// The strength of the dragon's teeth standing in hex (x, y), 0 when none stand there.
int DragonTeethStrengthAt(int x, int y);
// The unit meets the mines of hex (x, y): detection or a mine going off.
void MinefieldEffects(int x, int y, int unit);
// Live enemy charges in the unit's own hex may go off; 1 when one did.
// x and y are not used.
int CheckDemolitions(int x, int y, int unit);
// The units of a side lift mines, dragon's teeth and wire in the hex they
// work: their own, or for engineers without the obstacle there the hex in front.
void EngineersClearMines(int side);
void EngineersClearDragonTeeth(int side);
void EngineersClearWire(int side);

// The chance in 100 that the unit sets off an enemy charge in its hex:
// more for a fast mover, half for a charge it can see, little for engineers.
int DemolitionChance(int unit, int charge);
// The work an engineer puts into a minefield this turn before the draws.
int MineClearingWork(int unit);

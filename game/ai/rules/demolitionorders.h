// The computer sets off its demolition charges when enemies stand next to them.
#pragma once

// Every demolition unit in contact by radio may fire when enemies are near;
// only from turn 1 and for a side the computer plays.
void AiDetonateDemolitions(int side);
// The chance 0..90 that the demolition unit is set off: more for more enemy
// men within a hex, 90 for an engineer.
int DemolitionChance(int unit);

// A fighter-bomber's or ground-attack aircraft's strike: it comes in over a
// map edge towards its mission hex, picks and re-picks targets on the way,
// attacks through the fire command and flies out again, or goes down.
#pragma once

// Entry and exit direction indices (0..7) of a human side's aircraft as hex
// directions.
int AirDirectionOfIndex(int index);
// Flies one strike of the aircraft. gAirAttackUnderway is 1 from the dive
// to the end of the strike; the message delay, animation and fast artillery
// preferences and gBombardmentActive are as they were when it ends, however
// it ends (left the map, stand-off attack, crash).
void RunAirAttack(int unit);

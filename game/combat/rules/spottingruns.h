// Aircraft off the map and the light aircraft's spotting flights: at the
// start of a battle transports, gliders and light aircraft leave the map
// with what they carry; a spotter on a mission flies in, circles its
// observation area twice while it spots, and flies out.
#pragma once

// Takes every airborne transport, glider and light aircraft off the map
// with the chain of units it carries; every unit becomes hidden and the
// visibility matrix is cleared. Runs before a battle's first turn.
void TakeAircraftOffMap();
// Marks the chain of units the aircraft carries (at most 13) as off the map.
void TakePassengersOffMap(int unit);
// Flies every due spotting mission of the side's light aircraft.
void RunSpottingRuns(int side);
// One spotting flight: the entry walk, the approach, two circles of the
// observation point (radius 4, 8 or 12 by speed, then 3 more), the exit; a
// stricken spotter goes down and crashes 12 steps later unless it leaves
// the map first.
void FlySpottingRun(int unit);

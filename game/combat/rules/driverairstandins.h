// Stand-ins for the flights the battle driver starts until the air missions
// are built: both do nothing.
#pragma once

// Takes every transport, glider and light aircraft off the map before the
// first turn.
void TakeAircraftOffMap();
// Flies the side's due spotting missions.
void RunSpottingRuns(int side);

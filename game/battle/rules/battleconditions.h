// The circumstances of a new battle: its visibility, and (stood in until
// the battle conditions are built) its region, season and air support.
#pragma once

// Draws the visibility in hexes (1..103) into the scenario header.
void RollVisibility();

// Stand-in: the region of the battle by the water condition ("Plains",
// "Plains River" for a river, "Dieppe" for a beach), winter from December
// to February, and the river and beach flags; the visibility is rolled.
void SetBattleConditions();
// Stand-in: no air support for either side.
void SetAirSupport();

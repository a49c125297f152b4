// Foxholes on the map: a hex keeps its foxhole mark only while a unit's
// dug-in marker stands on it.
#pragma once

// Clears the foxhole flag of every hex on which no dug-in marker of a side
// stands; the vehicle-pit flag is left alone.
void ClearStaleFoxholeFlags();

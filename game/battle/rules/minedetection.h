// What a unit finds around it at the end of a turn: enemy mines and
// obstacles, and enemy demolition charges.
#pragma once

// Mine and demolition detection by one unit. An engineer searches 3 hexes
// around at 75 per cent, any other Ready unit that passes its rolls 1 hex at
// 25; standing still helps, moving far hurts. Found mines are marked known on
// their hex and shown to both sides; a found charge is shown.
void DetectMines(int unit);

// Calls for fire: where a unit shows itself at a hex, the computer, when it
// plays the other side, may order its idle artillery onto that hex.
#pragma once

// A unit of `side` showed itself at (x, y). When the computer plays the
// other side, the turn is 1 or later, `chance` (per cent) is above 0 and the
// hex lies inside the map's outer ring, a Random (100) <= chance lets the
// other side's idle off-map artillery, and its mortars and howitzers that
// reach the hex, take a bombardment mission there, each with the chance,
// which drops by 10 per mission and is held to 20 after the fourth.
void AiCallArtillery(int x, int y, int chance, int side);

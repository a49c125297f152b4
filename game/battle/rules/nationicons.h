// The pictures that mark a nation: the frame of its flag on the nation
// buttons (set 1), the map sprite of its units' ID tags (set 2) and the
// frame of its insignia, whose map sprite 9500 + frame is its objective flag
// (set 3). Some nations change their marks with the battle's date.
#pragma once

#include <cstdint>

// The frame or sprite of the nation's mark in the icon set 1..3 at the
// battle's date; a code without marks of its own gives 228 (set 1) and 43
// (set 3); any other set gives 65535.
uint16_t NationIconIndex(int nation, int set);

// The nation whose insignia stands for a side (0 or 1) on its panels and
// its objective flags: the side's own, or the substitute code 51 for side 1
// when both sides field one nation, so that the two sides differ.
int InsigniaNation(int side);

// Services of the computer opponent that the combat rules call. Each stands
// here in its smallest working form until the computer opponent is built.
#pragma once

#include <cstdint>

// 1 only around a call of DrawShotCircle: at any other time it draws nothing.
extern uint8_t gDrawBlastCircle;

// A circle of `radius` hexes around the centre of hex (x, y) on the map view
// in palette colour `colour`; radius 0 marks the hex with a small ring.
void DrawShotCircle(int x, int y, int radius, int colour);

// The shot circle: the ring the blast rules draw around a hex while the
// blast circle display is on.
#pragma once

#include <cstdint>

// 1 only around a call of DrawShotCircle: at any other time it draws nothing.
extern uint8_t gDrawBlastCircle;

// A ring around hex (x, y) in palette colour `colour`, shown by the battle
// view: its radius `radius` hex widths plus half a hex width, so radius 0
// rings the hex itself; a negative radius counts as 0.
void DrawShotCircle(int x, int y, int radius, int colour);

// City-grid sections: paved streets on every tenth column and row, stone
// bridges where a street crosses water, and buildings between the streets.
#pragma once

// Lays the section of hexes cx - half .. cx + half by cy - half .. cy + half
// (only its inner map hexes are touched).
void PlaceCityGrid(int cx, int cy, int half);
// True when no inner hex of the square x +- (r + 1), y +- (r + 1) is below
// height 0.
bool IsAreaDry(int x, int y, int r);

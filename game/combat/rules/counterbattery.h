// Counter-battery fire: at the end of a side's turn its ready off-map
// batteries look for an enemy off-map battery that fired this turn, may
// locate it, and fire a volley at it.
#pragma once

#include <cstdint>

constexpr int kRatingNations = 100;
constexpr int kRatingBands = 8;

// The counter-battery skill of each nation (row) by year band (column), 0..6.
extern const int16_t (&gCounterBatteryRating)[kRatingNations][kRatingBands];

// The year band of a two-digit year: 0 before 39, 1 for 39-40, 2 for 41,
// 3 for 42-43, 4 for 44-69, 5 for the 70s, 6 for the 80s, 7 from 90.
int CounterBatteryBand(int year);
// The skill of a nation in a year; 0 for a nation outside the table.
int CounterBatteryRating(int nation, int year);
// Every ready off-map battery of the side whose turn has just ended fires
// at most one counter-battery volley.
void CounterBatteryFire(int side);

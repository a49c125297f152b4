// The circumstances of a new battle: its region (and with it the season,
// the theatre, a river crossing or a beach landing and the location name),
// its visibility and each side's air support.
#pragma once

#include <cstdint>

constexpr int kAirSupportNations = 100;
constexpr int kAirSupportBands = 13;
constexpr int kDefaultRegionNations = 51;

// The exclusive upper bound of a side's number of air strikes by nation code
// and year band (before 39, each year 39..44, 45..49, then each decade).
extern const uint16_t gAirSupportTable[kAirSupportNations][kAirSupportBands];
// The region a nation's battles start the region search from, nations 0..50.
extern const int16_t gNationDefaultRegion[kDefaultRegionNations];

// The year band of a two-digit year: 0 before 39 ... 12 for 90 and later.
int AirSupportYearBand(int year);
// The default region of a nation; 0 for a code outside the table.
int NationDefaultRegion(int nation);
// The chance of winter in per cent in the month for a region of the terrain
// code (3 and above: a chance by month; below 3 the code itself).
int WinterChance(int terrainCode, int month);

// Picks the region, the season, the theatre, the location name and the river
// and beach flags of a new battle from the nations and the date; outside the
// scenario editor it rolls the visibility and shows player 1 the battle's
// particulars through the battle view.
void SetBattleConditions();
// The region id the battle location picker chooses, or a negative value.
int PickBattleRegion(int year, int month, int nation1, int nation2);
// Draws the visibility in hexes (1..103) into the scenario header.
void RollVisibility();
// Gives each side its air strikes for the battle in gAirControl.
void SetAirSupport();

// The forces of the benchmarks of a battle in contact: 500 units a side of
// the starter orders of battle (Germany as side 0, the Soviet Union as side
// 1), in formations of ten led by their headquarters, standing a few hexes
// apart across the middle of a map at least 92 columns wide.
#pragma once

#include <cstdint>

constexpr int kContactUnitsPerSide = 500;
constexpr int kContactGermany = 16, kContactSoviet = 11;

// Allocates both sides' formations and units on the current map, `perSide`
// units a side (a multiple of ten), built from their orders of battle and
// placed on open ground, hidden: side 0 in
// columns 66-77, side 1 in 80-91, then prepared for battle as a prepared
// battle's set-up at turn 0 prepares them (PrepareBattleUnits). The places
// come from `seed` alone; the scenario's turn is left at 0.
void PlaceContactForces(uint32_t seed, int perSide = kContactUnitsPerSide);

// The battle in contact of the orders-phase benchmark and its test, built
// anew on the scripted back end: a generated 160 x 200 map, Germany
// attacking and the Soviet Union defending in July 1944, `perSide` units a
// side placed from `seed` (which also seeds the draws of the map), turn 5,
// both sides played by the computer and side 0 acting, every unit Ready and
// having looked out once, the occupancy built for side 0.
void BuildContactBattle(uint32_t seed, int perSide = kContactUnitsPerSide);

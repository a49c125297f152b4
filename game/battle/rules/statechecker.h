// The battle state's invariants, checked after any phase of a battle: where
// the units stand, the links between units, formations and leaders, the
// occupancy map, the objectives' owners, the fire-mission and priority
// target hexes, the formations' way-points and the units' facings.
#pragma once

#include <string>
#include <vector>

// Which side gOccupancy was last built for (BuildOccupancyMap), or none.
enum class OccupancyCheck {
    Skip,       // the map is stale or was never built: it is not compared
    BuiltFor0,  // built for side 0
    BuiltFor1,  // built for side 1
    BuiltForAny // built for either side, or for a side the computer does not play
};

// Every broken invariant of the battle state as one readable line naming
// the unit, formation, objective or hex; empty when the state is sound.
// - every unit in use stands on the map's inner hexes (1..gMaxX-2 x
//   1..gMaxY-2) or is off the map by rule: awaiting placement (the phases
//   of the purchases and of the placement), carried, held off the board
//   (off-board classes, reinforcements), departed (units that left the map)
//   or absent (abandoned, destroyed or without men); a carried unit is off
//   the map;
// - a unit's carrier carries it and its passenger rides it;
// - formation, leader and headquarters links lie inside their tables or are -1;
// - gOccupancy holds the units standing in each hex, as BuildOccupancyMap
//   counts them (see OccupancyCheck);
// - the objectives' owners are 0, 1 or 2 (neither side);
// - fire-mission hexes of units with a hex order and the planner's priority
//   targets lie on the map;
// - way-points are set on the map or (-1, -1);
// - the hull and turret facings of units in use lie in 0..359.
// The range checks among them (data/stateranges.h) are those a game file's
// load makes on what it reads.
std::vector<std::string> CheckBattleState(OccupancyCheck occupancy = OccupancyCheck::Skip);

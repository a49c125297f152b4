// The range checks of the battle state: objectives' owners, where units
// stand, the hexes of fire missions and priority targets, way-points and
// bearings. The state checker makes them on the live tables at any step of
// a battle; a game file's load makes them on the tables the file brings,
// before they replace the live ones, and refuses the file for the first
// field outside its range.
#pragma once

#include "data/aitables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <string>
#include <vector>

// The lines of broken ranges or rules, each built from a printf format.
class StateBreaches {
  public:
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool Empty() const { return lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> Take() { return std::move(lines_); }

  private:
    std::vector<std::string> lines_;
};

// The tables the checks read; a null table is not checked. The map's size
// bounds the hexes.
struct StateTables {
    const ScenarioHeader* header = nullptr;
    const UnitRecord* units = nullptr;                                   // kMaxUnits records
    const ObjectLocation* places = nullptr;                              // their object locations
    const WayPoint (*wayPoints)[kWayPoints] = nullptr;                   // kMaxFormations rows
    const PriorityTarget (*priority)[kPriorityTargetsPerSide] = nullptr; // both sides
    int maxX = 0, maxY = 0;
    // A scenario's load clears every way-point with a coordinate of 0 or
    // below: those are no fault of its file.
    bool unsetWayPointsClear = false;
};
// The live battle state's tables.
StateTables LiveStateTables();

// "unit 12 (side 0, Rifle Squad)": a unit as the lines name it.
std::string StateUnitName(const UnitRecord& u, int unit);

// Each check adds a line per field outside its range:
// - the objectives' owners are 0, 1 or 2 (neither side);
void CheckObjectiveOwners(const StateTables& t, StateBreaches& out);
// - a unit in use that stands on the map stands on its inner hexes;
void CheckUnitsOnInnerHexes(const StateTables& t, StateBreaches& out);
// - fire-mission hexes of units with a hex order and the priority targets
//   in use lie on the map's inner hexes;
void CheckMissionHexes(const StateTables& t, StateBreaches& out);
// - way-points are set on the inner hexes or cleared (-1, -1), one line a
//   formation;
void CheckWayPoints(const StateTables& t, StateBreaches& out);
// - the hull and turret bearings of units in use lie in 0..359.
void CheckFacings(const StateTables& t, StateBreaches& out);

// Every range check above, in that order.
void CheckStateRanges(const StateTables& t, StateBreaches& out);

// The load's check of a scenario's header: both nations, the date, both
// missions, the game length, visibility, location, season, wind, both map
// edges and both deployment lines (map columns, 0 the default) lie in their
// ranges, one line a field naming it ("player 2's mission 4 outside 0..3").
void CheckHeaderFields(const ScenarioHeader& h, StateBreaches& out);

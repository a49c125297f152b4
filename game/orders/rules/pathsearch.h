// The cheapest path of a unit from its hex to a target hex over the
// movement prices, and the ordered open list the search keeps.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

constexpr int kPathLength = 260;
constexpr int kPathSearchRemovals = 32000;
constexpr int kPathBudget = 32000;

struct PathEntry {
    int16_t x, y;
};
// The last path found: entry 0 is the target, entry n-1 the first hex to
// enter; the start is not stored. Scratch, never saved.
extern PathEntry gPath[kPathLength];
// Per hex [x * 200 + y] of the last path found: the most budget left on
// arriving, and the direction of the step that arrived there. Other hexes
// keep what earlier searches left or hold scratch.
extern int16_t gPathCost[kMapHexes];
extern uint8_t gPathDir[kMapHexes];

struct PathNode {
    int16_t x, y;
    int16_t value;      // budget left on arrival
    uint16_t direction; // low byte: the direction of the step into the hex
};

// Inserts a node into a list of `count` nodes in ascending value, after
// every node of smaller value and before every node of equal or greater
// value; returns count + 1. The list must have room for one more.
int InsertOpenNode(int x, int y, int direction, int count, int value, PathNode* list);

// The number of steps from (x0, y0) to (x1, y1) for the unit, filling gPath;
// 0 when start and target are one hex, -1 when there is no path. The search
// finds the path of the search that takes the node with the most budget left
// first (the earliest of equals), directed at the target. It never gives up
// for its own size: an open list of 798 nodes or a limit of 32000 removals
// would refuse a long order across a large map that has a path, so the list
// holds every node a search can make and only a target out of reach within
// the budget is -1. A unit outside 0..gUnitCount-1 has no path.
int FindPath(int unit, int budget, int x0, int y0, int x1, int y1);

// What a search adds to the movement price of a hex it plans through: the
// computer's own searches charge road and paved-road hexes more, to keep its
// units off the roads. A neighbouring target is never searched for, so it
// pays the plain price.
struct PathRule {
    int roadSurcharge = 0;
    // The caller counted the units of every hex for gActiveSide
    // (BuildOccupancyMap) and moved none since: the search does not count
    // them again.
    bool occupancyBuilt = false;
    // The caller found no demolition charge on the map (AnyDemolitionCharge)
    // and nothing has been placed since: the search does not look again.
    bool noDemolitionCharge = false;
};
// FindPath under a rule; FindPath itself is the search with no surcharge.
int FindPathByRule(int unit, int budget, int x0, int y0, int x1, int y1, const PathRule& rule);

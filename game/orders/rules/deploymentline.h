// Where a side may put its units before the first turn: the deployment line
// by mission, map edge and map width, and the tests a placement click must
// pass on the deployment screen.
#pragma once

#include <cstdint>

// The placement limits of one side, computed when the screen redraws.
struct DeploymentLimits {
    int side = 0;
    int edge = 0;      // 0: the side deploys on the low-x part, 1 on the high-x part
    int halfWidth = 0; // also the line of Demolition units
    int offset = 0;    // how far an attacker stays behind the middle
    int line = 50;
    bool beachAttacker = false; // an assaulting or advancing side of a beach landing
    bool editor = false;        // the scenario editor lifts every limit
};

// Assault or Advance: the side keeps 40 % of the half width behind the middle.
int DeploymentOffset(int side);
// Half width -/+ the offset by map edge; a user campaign's stored line wins
// when it is not 0.
int DeploymentLineOf(int side, int offset);
DeploymentLimits DeploymentLimitsOf(int side);

// The columns of the side's ground on the map, from its map edge's first
// column on the map to the line (which is marked on the map) included.
struct DeploymentColumns {
    int first, last;
};
DeploymentColumns DeploymentAreaColumns(const DeploymentLimits& limits);

// True when column x lies behind the line (the editor: always).
bool IsBehindDeploymentLine(const DeploymentLimits& limits, int x);
// True when a Demolition unit may go to column x: the side's half of the map.
bool IsOnDemolitionHalf(const DeploymentLimits& limits, int x);

// True when a click puts the unit on water it cannot enter: open water
// without a bridge, a side that does not land from the sea, a land unit that
// cannot swim, and a hex inside the map border.
bool IsWaterRefused(const DeploymentLimits& limits, int unit, int x, int y);

// Why a placement click does not put the current unit on the hex.
enum class PlacementRefusal {
    kNone,
    kFixedAuxiliary, // message 3
    kRidesCarrier,
    kBuilding,
    kOutsideLine,
    kNotOnBoard, // off-board, abandoned or destroyed
};
// The tests of a placement after the water test; `unit` must be a unit slot.
PlacementRefusal CheckPlacement(const DeploymentLimits& limits, int unit, int x, int y);

// The game length and visibility prompts: -1 for an answer that changes
// nothing (cancelled or negative), else the value to store.
int GameLengthFromAnswer(int answer);
int VisibilityFromAnswer(int answer);
// The highest map region id the map view offers.
constexpr int kHighestRegionId = 249;

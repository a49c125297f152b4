// The player's move order: a unit, or its whole formation, sent to a hex.
#pragma once

#include <cstdint>

// Why a move order ended.
enum class MoveStop : uint8_t {
    kMovesSpent,  // the unit has no moves left this turn: nothing done
    kNoPath,      // no path leads to a goal further than next door: nothing done
    kFormation,   // the whole formation was sent to its places
    kArrived,     // the unit stands on the goal
    kBlocked,     // a step took the unit nowhere
    kInterrupted, // fire or an ambush stopped the unit
    kBoarded,     // the unit boarded a carrier, which now takes the orders
    kUnitGone,    // the unit's slot is no longer in use
    kStepLimit,   // the most steps of one order were taken
};

// What a move order did, for the screen to show.
struct MoveReport {
    MoveStop stop = MoveStop::kMovesSpent;
    int steps = 0;  // the steps that moved the unit
    int16_t x = -1; // the hex the unit stands in afterwards
    int16_t y = -1;
    int16_t carrier = -1; // kBoarded: the carrier
    bool lost = false;    // the unit was abandoned, destroyed or is gone
    bool leftMap = false; // the fleeing unit left the map at an edge column
    // The unit itself walked (it may still have been lost on the way).
    bool Walked() const;
};

// True when the unit has moves left for a move order this turn.
bool HasMovesForOrder(int unit);

// Sends `unit` of `side` to (goalX, goalY), or with `wholeFormation` every
// able member of its formation to its place around the hex. A single unit
// has its undo record saved, walks the path found for it (a missed node is
// tried again with a sidestep) and stops on arriving, on a step that takes
// it nowhere, on an enemy's reaction, on boarding a carrier (whose undo
// record is saved and reach lit, as it takes the orders) or on being lost;
// still on its feet, it plays the boarding sound when it boarded, and leaves
// the map when it is fleeing on an edge column.
MoveReport MoveUnitOrder(int unit, int side, int goalX, int goalY, bool wholeFormation);

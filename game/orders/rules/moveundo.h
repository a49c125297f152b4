// The undo of the last move and the reversing of vehicles.
#pragma once

#include <cstdint>

// The unit whose last move may be undone, -1 none. Every irreversible event
// of a move (mine, wire, demolition, collapse, bog, dust, capture, launch)
// sets it to -1.
extern int16_t gUndoUnit;

// Records the unit's hex, moves, status and facings before a move.
void SaveUndoMove(int unit);
// Puts the unit of gUndoUnit back as it was recorded.
void UndoLastMove();
// Backs a vehicle one hex away from its hull facing; show prints the
// messages.
void ReverseVehicle(int unit, int side, int show);

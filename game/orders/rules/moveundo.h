// The undo of the last move and the reversing of vehicles.
#pragma once

#include <cstdint>

// Records the unit's hex, moves, status and facings before a move.
void SaveUndoMove(int unit);
// Puts the unit of gUndoMoveUnit back as it was recorded.
void UndoLastMove();
// Backs a vehicle one hex away from its hull facing; show prints the
// messages.
void ReverseVehicle(int unit, int side, int show);

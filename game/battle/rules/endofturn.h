// The processing at the end of a side's turn.
#pragma once

// Runs the end of the turn of the side that has just moved.
void EndOfTurn(int side);

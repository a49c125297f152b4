// The per-turn counters of a side's units: set back before the side moves,
// and the shots a unit may carry into its next turn.
#pragma once

// The unit counters of the side about to move: moves, marks and mission
// delays set back; units that stood still dig in where the hex has a
// position; aircraft back from a mission are Ready again.
void ResetUnitTurnCounters(int side);
// The shots the side's units carry into the turn: at most the slot's
// available shots, halved; none while the unit flies an air mission. The
// fire marks are cleared, and every leader may rally again.
void ResetFireCounters(int side);
// At the end of the side's turn the shots a unit keeps are at most half its
// available shots (not for a unit on an air mission).
void HalveSavedShots(int side);

// What the computer's movement orders share: the message shown while the
// computer plays both sides, and a unit's drive towards a hex.
#pragma once

#include "data/unitrecord.h"

// While the computer plays both sides: centres the map on hex (hexX, hexY),
// clears the message pane, prints the text at (textX, textY), refreshes the
// display and waits the message delay. Nothing otherwise.
void ShowComputerMoveMessage(int hexX, int hexY, int textX, int textY, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Steps the unit towards (x, y) for as long as each step moves it and it
// has not arrived, with sidesteps and spotting; `force` moves a unit that
// already holds.
void DriveUnitTowards(int x, int y, int unit, int force);
// Objective i's hex; false when i names no objective (99 and above: none).
bool ObjectiveHex(int i, int* x, int* y);

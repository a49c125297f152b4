// The message pane of movement: one printed line in a text colour, and
// whether the computer plays the side on the screen (it then sees no
// messages of its own moves).
#pragma once

constexpr int kMoveMessageInk = 14;

// Prints into the message pane at (x, y) in text colour `ink`.
void ShowMoveMessage(int x, int y, int ink, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The computer plays the side whose turn it is (or both sides).
bool IsComputerActive();
// A unit slot below gUnitCount.
bool IsBattleUnit(int unit);

// What the sub-screens of the orders phase share: their icon buttons given
// as tables and one zoom step of the map.
#pragma once

#include <cstdint>

// An icon button of the current sheet: five state frames from `frame`, a
// hotkey and its help text.
struct IconButton {
    int16_t id, x, y, frame;
    char key;
    const char* help;
};
void AddIconButtons(const IconButton* buttons, int count);
template <int N> void AddIconButtons(const IconButton (&buttons)[N]) {
    AddIconButtons(buttons, N);
}

// One zoom level in (step 1) or out (-1) within the levels there are, then
// the map centred on the cursor hex for the side.
void ZoomMapBy(int step, int side, int present);

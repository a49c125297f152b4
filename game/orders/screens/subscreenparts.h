// What the sub-screens of the orders phase share: their icon buttons given
// as tables, one zoom step of the map, and the loop of a full-page screen.
#pragma once

#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/statusline.h"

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

// Waits the pass's 5 ms while serving the queue; false once the program
// is closing.
bool ServeScreenPass();

// The loop of a full-page screen over a state with `redraw` and `done`:
// each pass acts on the menu's choice and draws the page again at once when
// asked, so the next press finds the new buttons; on leaving, the menu is
// closed and the clicks forgotten.
template <typename State, typename Draw, typename Act>
void RunPageLoop(State& s, Draw draw, Act act) {
    ClearMouseClicks();
    while (!s.done) {
        if (s.redraw) draw(s);
        if (!ServeScreenPass()) break;
        act(s, PollMenuInput(1));
        if (s.done) break;
        if (s.redraw) {
            draw(s);
            PollMenuInput(0);
        }
        UpdateStatusLine(0, 0);
        PresentBackBuffer();
    }
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}

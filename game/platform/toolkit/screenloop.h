// The loop every screen runs. Each pass serves the message queue and waits
// 5 ms, lets the screen redraw what the last pass flagged, takes the menu's
// choice, acts on it, draws the status line and shows the frame. A screen
// whose loop has a shape of its own says why beside it.
#pragma once

#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/statusline.h"

#include <cstdint>

// Serves the message queue and waits the pass's 5 ms; false once the program
// is closing.
bool ServeScreenPass();

// The end of a pass on most screens: the hovered button's help on the
// status line, then the frame.
void ShowScreenPass();

// A screen's loop. Each pass serves the queue, calls `prepare` (the place to
// redraw what the last pass flagged, before the menu is polled), polls the
// menu and hands the choice to `pass`, which acts on it, draws and shows the
// frame, and returns false to leave the screen at once. Returns false when
// the loop ended because the program is closing.
template <typename Prepare, typename Pass> bool RunScreenLoop(Prepare prepare, Pass pass) {
    while (ServeScreenPass()) {
        prepare();
        if (!pass(PollMenuInput(1))) return true;
    }
    return false;
}

// The same loop with nothing to do between the serve and the poll.
template <typename Pass> bool RunScreenLoop(Pass pass) {
    return RunScreenLoop([] {}, pass);
}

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
        ShowScreenPass();
    }
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}

// The controls the campaign set-up screens draw alike on the menu page:
// steppers with their help texts, headings over their controls, values in
// the boxes of the button sheet and the dates in words.
#pragma once

#include "platform/toolkit/screenloop.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// A stepper with its help text.
struct SetupStepper {
    int16_t id, x, y;
    bool up;
    const char* help;
};
void AddSetupSteppers(std::initializer_list<SetupStepper> steppers);

// The last row of the page's display; below it lies the steel.
constexpr int16_t kSetupDisplayBottom = 386;

// A heading over its control, which begins at row `controlTop`: in the
// headings' ink on the display, in black on the steel below it.
void CampaignSetupHeading(int16_t x, int16_t y, const char* text, int16_t controlTop);

// A value centred in a box frame of the button sheet at (x, y); in the
// narrower small notice font when the value font's letters would reach the
// box's frame (the longer names of the difficulty levels).
void DrawSetupValueBox(int frame, int16_t x, int16_t y, const char* text);

// "June 1944", or "March 2001" for a year above 99.
void FormatSetupDate(char* out, std::size_t size, int month, int year);

// Opens a set-up page: the centred windows, and no menu, click or button
// help left from the screen before.
void OpenSetupPage();
// Closes it: the page's menu closed, the clicks and menus forgotten, who
// plays copied into the PBEM block and the background drawn again.
void CloseSetupPage();

// The loop of a set-up page over a state with `redraw` and `result` (-1
// while the page stays): the page is drawn before the first pass, so the
// input that follows finds its buttons, and again at once after a press that
// asks for it; `prepare` runs before each poll. The loop ends when `act`
// sets a result, or with result 0 when the window closes (then false); the
// page is closed on leaving.
template <typename State, typename Prepare, typename Draw, typename Act>
bool RunSetupPageLoop(State& s, Prepare prepare, Draw draw, Act act) {
    draw(s);
    const bool windowOpen = RunScreenLoop(prepare, [&](int16_t id) {
        act(s, id);
        if (s.result >= 0) return false;
        if (s.redraw) draw(s);
        ShowScreenPass();
        return true;
    });
    if (!windowOpen) s.result = 0;
    CloseSetupPage();
    return windowOpen;
}

// The 36 nation flag buttons that the battle set-up screen and the allies
// screen share: each button's id, nation code, place and help text, and the
// months in which the nation exists.
#pragma once

#include <cstdint>

struct ButtonMenu;

// A window of months in which a nation's button is shown.
struct DateWindow {
    int month1, year1, month2, year2;
};

struct NationButton {
    int16_t id, nation, x, y;
    const char* help;
    DateWindow windows[2]; // month1 0: no window
};

constexpr int kNationButtonCount = 36;
extern const NationButton kNationButtons[kNationButtonCount];

// True when the nation exists at the battle date (a button without a
// window always shows).
bool IsNationButtonShown(const NationButton& b);
// Adds the flag button of every nation shown at the battle date to the
// menu, each with its nation's name as help; the flags come from `sheet`.
void AddNationButtons(ButtonMenu* menu, void* sheet);

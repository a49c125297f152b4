// The status line at the foot of every screen and the buttons' mouse-over
// help: each screen registers a help text per button id, and while the
// pointer rests on a button its text stands in the status pane (pane 4).
// Also the temporary panes 10..29 that screens borrow for pop-ups.
#pragma once

#include <cstdint>

constexpr int kButtonHelpEntries = 999;
constexpr int kButtonHelpText = 100; // at most 99 characters kept

#pragma pack(push, 1)
struct ButtonHelpRecord {
    int16_t id; // 0: a free entry
    char text[kButtonHelpText];
};
#pragma pack(pop)
static_assert(sizeof(ButtonHelpRecord) == 102);

extern ButtonHelpRecord gButtonHelp[kButtonHelpEntries];
extern int16_t gButtonHelpCount; // one past the highest entry in use

extern int16_t gLastPointerX; // pointer position of the last update, -1 after a clear
extern int16_t gLastPointerY;
extern int16_t gShownHelpId; // -1 none, 0 after a clear
extern int16_t gShownUnit;   // -1 none
extern uint8_t gPointerOverMap;
// The status pane's rectangle, right and bottom exclusive.
extern int16_t gStatusPaneRect[4];

constexpr int kFirstTempPane = 10;
constexpr int kLastTempPane = 29;

void ClearButtonHelp();
// Stores the formatted help text for a button id, replacing the id's text
// in place; returns the new help count.
int16_t SetButtonHelp(int16_t id, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The help text of an id, null when it has none.
const char* FindButtonHelp(int16_t id);
void SetStatusPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// The per-pass update: the hovered button's help text on a background of
// `colour`. Returns the text background that was in force (restored).
int16_t UpdateStatusLine(int16_t colour, uint8_t onMap);

// The lowest free temporary pane over the rectangle, -1 when all are taken.
int OpenTempPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
void CloseTempPane(int index);

// What the shell's screens share: the fonts by file, the framed message
// panes that wait for the player, and the notice for screens that a later
// version brings.
#pragma once

#include "platform/gfx.h"

#include <cstdint>

// The fonts loaded at start by their files.
enum GameFontFile : int {
    kFontFile1 = 0, // font1.dat
    kFontFile2 = 1, // font2.dat
    kFontValueFile = 2,
    kFontZr6 = 3, // zrfont6.dat
    kFontZr1 = 4, // zrfont1.dat
    kFontZr7 = 5, // zrfont7.dat
    kFontZr8 = 6, // zrfont8.dat
    kFontZr9 = 7, // zrfont9.dat
};
// The font of that file; the value font when it is not loaded.
GfxFont GameFont(int file);

// The plain-text ink (entry 9 of the first colour table).
void SetTextInk(uint8_t colour);

// The status line of the centred 640 x 480 page: (66, 4)-(572, 20) of it.
void SetPageStatusPane();

// A message in a temporary pane over the page rectangle (x0, y0)-(x1, y1):
// the pane is filled with colour 15 and framed in colour 14, the text is
// printed in black (centred with `centred`), and the player's key or click
// closes it; with `waitMs` above 0 it closes by itself after that time. A
// text wider than the pane is broken into lines (BreakTextLines), each
// placed as a single line would be, and the pane grows down to hold them,
// moved up when it would leave the screen.
// Returns the key typed, 0 for a click or when the time ran out.
int16_t ShowMessagePane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text,
                        bool centred, int32_t waitMs = 0);
// The same message standing for `ms` milliseconds whatever the player does:
// no key ends it (keys typed meanwhile wait in order for what follows) and a
// click made on it is its own.
void ShowMessagePaneFor(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text,
                        bool centred, int32_t ms);

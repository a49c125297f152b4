// The paged text viewer: a plain text file shown one page at a time in a
// rectangle, word-wrapped in the current font and the plain-text ink.
// "*" breaks the line, every byte below "!" separates words (runs show as
// one space, none at the start of a line), "_" is a space inside a word and
// a "." after a "." shows as a space.
#pragma once

#include <cstdint>

constexpr int32_t kTextEnded = 999999;
constexpr int kTextLineSize = 3000;

// One line of the text `data` (which ends at byte `end`) from byte `offset`
// in a box `boxWidth` pixels wide in the current font: the characters shown
// into `line`, terminated, and where the next line begins (past `offset`
// while the text goes on).
int32_t NextTextLine(const unsigned char* data, int32_t end, int32_t offset, int32_t boxWidth,
                     char (&line)[kTextLineSize]);

// Draws the page that begins at byte `start` into (x0, y0)-(x1, y1) using
// pane 6; returns where the next page begins, 999999 when the text ended on
// this page, -1 when the file cannot be read (missing or empty).
int32_t ShowTextFile(const char* path, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int refresh,
                     int32_t start);

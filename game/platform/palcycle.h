// Palette cycling: water, fire and other animated colours move by rotating
// nine ranges of palette entries one step a second while a map screen has
// cycling switched on.
#pragma once

#include "common/paletteentry.h"

#include <cstdint>
#include <cstdio>

// The unrotated palette, from the palette picture.
extern zr::PaletteEntry gPaletteTable[256];
// Sets every palette entry of the library from the palette table.
void LoadPalette();

struct ColourCycleRange {
    int16_t first, last, length, phase;
};
extern ColourCycleRange gColourCycleRanges[9];

// Reads "game data\cycle.dat": line k that yields four numbers replaces row k.
void LoadColourCycleTable();
// The same rows from a file open at its start.
void ReadColourCycleRows(std::FILE* file);
// Puts the built-in rows back (start of a run, and tests).
void ResetColourCycleTable();
// The shade table of the map's shadows from the palette table: colour c
// becomes the colour nearest to three fifths of it (the lowest number on a
// tie), chosen among the colours that cycle with a range as long as c's own
// (none for a colour that does not cycle), so that shaded water still moves
// and shaded ground never flickers.
void BuildShadeTable(uint8_t table[256]);
bool StartPaletteCycleTimer();
void StopPaletteCycleTimer();
// Returns the previous state of the cycling flag.
bool StartPaletteCycling();
// Switches cycling off and restores the unrotated palette.
void StopPaletteCycling();
bool IsPaletteCycling();
// One step of every range (the timer's procedure).
void CyclePaletteStep();

// Kept answers of sight lines: whether a line is open both ways, remembered
// by its two hexes, its two heights and the kind of sight (asked from either
// end), as the least budget that sees along it. The answer holds while the hexes it may cross
// keep their heights, obstacles, densities and smoke.
//
// Every rule writes a hex's record through MutableHex or MutableHexAt (or
// calls MarkWholeGroundWritten after writing many hexes): at the next
// question the columns of hexes marked since are compared with a copy of
// what the traces read of them, and an answer is traced again when a hex
// that differs lies near its line (or too many differ to look through). A
// change of the map's size forgets every answer. A
// write left unmarked would let an answer stand; with ZR_CHECK_SIGHT_LINES=1
// in the environment (or SetSightLinesChecked) every kept answer is traced
// again and a difference stops the program.
#pragma once

// HasLineOfSight(x0, y0, x1, y1, h0, h1, budget, thermal) >= 0, from the kept
// answer of the line when it still holds.
bool SightLineOpen(int x0, int y0, int x1, int y1, int h0, int h1, int budget, bool thermal);

// Whether every kept answer is traced again and a difference stops the
// program.
bool SightLinesChecked();
void SetSightLinesChecked(bool on);

// Hex map geometry: odd rows sit half a hex towards +x; directions 0..5 run
// E, SE, SW, W, NW, NE with y growing downwards.
#pragma once

#include <cstdint>

struct HexDeltaSet {
    int16_t absDx, absDy, dx, dy; // in doubled coordinates
};

void HexToDoubled(int x, int y, int* X, int* Y);
// The hex count steps away in a direction (no bounds test); returns the new x.
int StepHex(int direction, int count, int* x, int* y);
void HexDeltas(int x1, int y1, int x2, int y2, HexDeltaSet* out);
int HexDistance(int x1, int y1, int x2, int y2);
// True off the playable map: the outer ring of columns and rows and beyond.
bool IsOffMap(int x, int y);
// The distance between two units; a passenger is measured from its carrier,
// two units both off the map are 100 apart.
int UnitDistance(int a, int b);

// Hex map geometry: odd rows sit half a hex towards +x; directions 0..5 run
// E, SE, SW, W, NW, NE with y growing downwards.
#pragma once

#include <cstdint>

struct HexDeltaSet {
    int16_t absDx, absDy, dx, dy; // in doubled coordinates
};

// Doubled coordinates: X = 2x + (y mod 2), Y = 2y, so that a step east is
// (+2, 0) and a step south-east (+1, +2).
// These few are written here, in line, for the walks that measure every
// pair of units.
inline void HexToDoubled(int x, int y, int* X, int* Y) {
    *X = 2 * x + (y & 1);
    *Y = 2 * y;
}
inline void DoubledToHex(int X, int Y, int* x, int* y) {
    *y = Y / 2;
    *x = (X - (*y & 1)) / 2;
}
// The hex count steps away in a direction (no bounds test); returns the new x.
int StepHex(int direction, int count, int* x, int* y);
inline void HexDeltas(int x1, int y1, int x2, int y2, HexDeltaSet* out) {
    int X1, Y1, X2, Y2;
    HexToDoubled(x1, y1, &X1, &Y1);
    HexToDoubled(x2, y2, &X2, &Y2);
    out->dx = static_cast<int16_t>(X2 - X1);
    out->dy = static_cast<int16_t>(Y2 - Y1);
    out->absDx = static_cast<int16_t>(X2 > X1 ? X2 - X1 : X1 - X2);
    out->absDy = static_cast<int16_t>(Y2 > Y1 ? Y2 - Y1 : Y1 - Y2);
}
inline int HexDistance(int x1, int y1, int x2, int y2) {
    HexDeltaSet d;
    HexDeltas(x1, y1, x2, y2, &d);
    const int r = d.absDy / 2;
    if (2 * d.absDx < d.absDy) return r;
    return r + (d.absDx - r) / 2;
}
// True off the playable map: the outer ring of columns and rows and beyond.
bool IsOffMap(int x, int y);
// The rounded length of (a - c, b - d).
int EuclidDistance(int a, int b, int c, int d);
// The first direction that leads from hex 1 towards hex 2; `flags` (six
// entries, 1 set) receives every direction that does, when given.
int HexDirectionSet(uint8_t* flags, int x1, int y1, int x2, int y2);
// The direction 0..5 to step from hex 0 towards hex 1: the first direction
// whose neighbour is hex 1, else east or west, turned to the diagonal on
// hex 1's side when the rows differ by more than 0.67 of the columns.
int DirectionToHex(int x0, int y0, int x1, int y1);
int WrapDirection(int d);                      // one period each way into 0..5
int WrapValue(int a, int n);                   // one period each way into 0..n-1
int WrapDifference(int start, int end, int n); // signed difference on a circle
int WrapBearing(int a);                        // modulo 360 into 0..359
// Whole degrees 0..359, 0 east, growing clockwise on the screen; the six directions
// lie at 0, 63, 117, 180, 243 and 297 because a row step and a column step
// count as equally long.
int BearingBetweenHexes(int x1, int y1, int x2, int y2);
// 0..180 between two bearings, each taken modulo 360 (the facings of games
// saved by earlier versions may hold up to 376).
int AngleDifference(int a, int b);
int DirectionBearing(int direction);
// The distance between two units; a passenger is measured from its carrier,
// two units both off the map are 100 apart.
int UnitDistance(int a, int b);
// UnitDistance between the two hexes its units are measured from.
inline int MeasuredHexDistance(int ax, int ay, int bx, int by) {
    if (ax == -1 && ay == -1 && bx == -1 && by == -1) return 100;
    return HexDistance(ax, ay, bx, by);
}
// The hex UnitDistance measures a unit slot from: its carrier's while it is
// loaded, else its own.
void UnitMeasuringHex(int unit, int* x, int* y);

// Armour `thickness` met at `angle` degrees: thickness / cos(angle), rounded.
int SlopedArmourThickness(int thickness, int angle);

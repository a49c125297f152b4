/*
 * Measures distances and steps on a hex map stored as offset rows. Distances pass through doubled
 * coordinates, where a hex is two units wide and odd rows shift by one, so no fractions arise.
 * Unit distances resolve each unit to a hex first, then use the same path.
 */
#include "hexgeometry.h"

#include "maprecords.h"
#include "unitrecord.h"

#include <cstdlib>

void HexToDoubled(int x, int y, int* X, int* Y) {
    *X = 2 * x + (y & 1);
    *Y = 2 * y;
}

int StepHex(int direction, int count, int* x, int* y) {
    for (int i = 0; i < count; ++i) {
        // Taken from the row being left, so before y changes; two SE steps from (0,0) give (0,1),
        // then (1,2).
        const int c = *x + (*y & 1);
        switch (direction) {
        case 0:
            *x += 1;
            break;
        case 1:
            *x = c;
            *y += 1;
            break;
        case 2:
            *x = c - 1;
            *y += 1;
            break;
        case 3:
            *x -= 1;
            break;
        case 4:
            *x = c - 1;
            *y -= 1;
            break;
        case 5:
            *x = c;
            *y -= 1;
            break;
        default:
            return *x;
        }
    }
    return *x;
}

void HexDeltas(int x1, int y1, int x2, int y2, HexDeltaSet* out) {
    int X1, Y1, X2, Y2;
    HexToDoubled(x1, y1, &X1, &Y1);
    HexToDoubled(x2, y2, &X2, &Y2);
    out->dx = static_cast<int16_t>(X2 - X1);
    out->dy = static_cast<int16_t>(Y2 - Y1);
    out->absDx = static_cast<int16_t>(std::abs(X2 - X1));
    out->absDy = static_cast<int16_t>(std::abs(Y2 - Y1));
}

int HexDistance(int x1, int y1, int x2, int y2) {
    HexDeltaSet d;
    HexDeltas(x1, y1, x2, y2, &d);
    const int r = d.absDy / 2;
    if (2 * d.absDx < d.absDy) return r;
    // Each diagonal step covers one row and one doubled column; the rest is sideways, two per hex.
    // (0,0) to (3,1): absDx 7, r 1, so 1 + 6/2 = 4.
    return r + (d.absDx - r) / 2;
}

bool IsOffMap(int x, int y) {
    // A negative coordinate wraps to a large value, -1 to 65535, and so fails the upper bound
    // test.
    const auto ux = static_cast<uint16_t>(x), uy = static_cast<uint16_t>(y);
    return !(ux < gMaxX - 1 && uy < gMaxY - 1 && ux != 0 && uy != 0);
}

int UnitDistance(int a, int b) {
    // An invalid slot yields 0, the same as two units sharing a hex.
    if (!IsUnitSlot(a) || !IsUnitSlot(b)) return 0;
    auto hexOf = [](int u, int* x, int* y) {
        int carrier = gUnit[u].carrier;
        const ObjectLocation& loc = LocationOf(IsUnitSlot(carrier) ? carrier : u);
        *x = loc.x;
        *y = loc.y;
    };
    int ax, ay, bx, by;
    hexOf(a, &ax, &ay);
    hexOf(b, &bx, &by);
    if (ax == -1 && ay == -1 && bx == -1 && by == -1) return 100;
    return HexDistance(ax, ay, bx, by);
}

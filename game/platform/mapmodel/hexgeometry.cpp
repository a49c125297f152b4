#include "platform/mapmodel/hexgeometry.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"

#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

int StepHex(int direction, int count, int* x, int* y) {
    for (int i = 0; i < count; ++i) {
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

bool IsOffMap(int x, int y) {
    const auto ux = static_cast<uint16_t>(x), uy = static_cast<uint16_t>(y);
    return !(ux < gMaxX - 1 && uy < gMaxY - 1 && ux != 0 && uy != 0);
}

void UnitMeasuringHex(int unit, int* x, int* y) {
    const int carrier = gUnit[unit].carrier;
    const ObjectLocation& loc = LocationOf(IsUnitSlot(carrier) ? carrier : unit);
    *x = loc.x;
    *y = loc.y;
}

int UnitDistance(int a, int b) {
    if (!IsUnitSlot(a) || !IsUnitSlot(b)) return 0;
    int ax, ay, bx, by;
    UnitMeasuringHex(a, &ax, &ay);
    UnitMeasuringHex(b, &bx, &by);
    return MeasuredHexDistance(ax, ay, bx, by);
}

int EuclidDistance(int a, int b, int c, int d) {
    const int64_t e = std::abs(a - c), f = std::abs(b - d);
    const int64_t h = e * e + f * f;
    if (h == 0) return 0;
    // Integer square root between the longer side and twice it, rounded to
    // the nearest whole number.
    int64_t low = std::max(e, f), high = 2 * low;
    while (low < high - 1) {
        const int64_t m = (low + high) / 2;
        if (m * m == h) {
            low = high = m;
        } else if (h < m * m) {
            high = m;
        } else {
            low = m;
        }
    }
    if (low == high) return int(low);
    return int(low + low * low < h ? high : low);
}

int HexDirectionSet(uint8_t* flags, int x1, int y1, int x2, int y2) {
    HexDeltaSet d;
    HexDeltas(x1, y1, x2, y2, &d);
    uint8_t set[6] = {0, 0, 0, 0, 0, 0};
    static constexpr int kDiagonal[4] = {1, 2, 5, 4}; // SE, SW, NE, NW
    const int quadrant = (d.dx < 0 ? 1 : 0) + (d.dy < 0 ? 2 : 0);
    const int diagonal = kDiagonal[quadrant];
    if (2 * d.absDx < 3 * d.absDy) {
        set[diagonal] = 1;
    } else {
        set[d.dx >= 0 ? 0 : 3] = 1;
        if (2 * d.absDx == 3 * d.absDy) set[diagonal] = 1;
    }
    int first = 0;
    while (first < 5 && !set[first])
        ++first;
    if (flags)
        for (int i = 0; i < 6; ++i)
            flags[i] = set[i];
    return first;
}

int WrapDirection(int d) {
    return WrapValue(d, 6);
}

int WrapValue(int a, int n) {
    if (a < 0) return a + n;
    if (a >= n) return a - n;
    return a;
}

int WrapDifference(int start, int end, int n) {
    const int d = end - start;
    if (d < -n / 2) return n + d;
    if (d > n / 2) return d - n;
    return d;
}

int WrapBearing(int a) {
    // Whole turns of any number come off, not only one: a facing plus
    // several quarter turns still names a bearing 0..359.
    a %= 360;
    return a < 0 ? a + 360 : a;
}

namespace {

// The bearing of a step of dx doubled columns and dy doubled rows, by the
// angle's cosine.
int BearingOfStep(int dx, int dy) {
    const double h = std::hypot(double(dx), double(dy));
    if (h == 0) return 0;
    double e = std::acos(dx / h) * 180.0 / 3.14159;
    if (!std::isfinite(e)) return 0;
    if (dy < 0) e = 360 - e;
    // A hex far off and one row above due east lies less than half a degree
    // short of a full turn, which rounds to 360: bearing 0.
    return WrapBearing(int(e + 0.5));
}

// Every step between two hexes of the largest map, worked out once: the
// spotting and the nearest-enemy walks ask for bearings by the million. A
// doubled row is always even, so the table holds every other one.
constexpr int kStepReachX = 2 * kMapMaxX;
constexpr int kStepReachY = kMapMaxY;
constexpr int kStepColumns = 2 * kStepReachX + 1;
constexpr int kStepRows = 2 * kStepReachY + 1;

const std::vector<uint16_t>& StepBearings() {
    static const std::vector<uint16_t> table = [] {
        std::vector<uint16_t> t(std::size_t(kStepColumns) * kStepRows);
        for (int row = 0; row < kStepRows; ++row)
            for (int column = 0; column < kStepColumns; ++column)
                t[std::size_t(row) * kStepColumns + std::size_t(column)] =
                    uint16_t(BearingOfStep(column - kStepReachX, 2 * (row - kStepReachY)));
        return t;
    }();
    return table;
}

} // namespace

int BearingBetweenHexes(int x1, int y1, int x2, int y2) {
    int X1, Y1, X2, Y2;
    HexToDoubled(x1, y1, &X1, &Y1);
    HexToDoubled(x2, y2, &X2, &Y2);
    const int dx = X2 - X1, dy = Y2 - Y1;
    if (std::abs(dx) > kStepReachX || std::abs(dy) > 2 * kStepReachY || (dy & 1) != 0)
        return BearingOfStep(dx, dy);
    return StepBearings()[std::size_t(dy / 2 + kStepReachY) * kStepColumns +
                          std::size_t(dx + kStepReachX)];
}

int AngleDifference(int a, int b) {
    const int d = std::abs(WrapBearing(a) - WrapBearing(b));
    return d <= 180 ? d : std::abs(d - 360);
}

int DirectionBearing(int direction) {
    static constexpr int kBearing[6] = {0, 63, 117, 180, 243, 297};
    return direction >= 0 && direction < 6 ? kBearing[direction] : 0;
}

int SlopedArmourThickness(int thickness, int angle) {
    const float a = float(std::abs(angle)) * 3.14159f / 180.0f;
    const float t = float(thickness);
    const float s = t * float(std::tan(double(a)));
    return int(float(std::sqrt(double(t * t + s * s))) + 0.5f);
}

int DirectionToHex(int x0, int y0, int x1, int y1) {
    for (int d = 0; d < 6; ++d) {
        int x = x0, y = y0;
        StepHex(d, 1, &x, &y);
        if (x == x1 && y == y1) return d;
    }
    const bool steep = std::abs(x0 - x1) * 0.67 < std::abs(y0 - y1);
    if (x0 < x1) return steep ? (y1 > y0 ? 1 : 5) : 0;
    return steep ? (y1 > y0 ? 2 : 4) : 3;
}

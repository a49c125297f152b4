#include "platform/mapmodel/lineofsight.h"

#include "data/maprecords.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

LineTracer gLineTracer;
LinePoint gLinePoints[kLinePoints];

void SetLineAxis(int from, int to, int axis) {
    LineTracer& t = gLineTracer;
    t.error[axis] = 0;
    t.position[axis] = static_cast<int16_t>(from);
    if (to < from) {
        t.sign[axis] = -1;
        t.delta[axis] = static_cast<uint16_t>(from - to);
    } else {
        t.sign[axis] = 1;
        t.delta[axis] = static_cast<uint16_t>(to - from);
    }
}

void ResetLineAxis(int axis) {
    gLineTracer.error[axis] = axis == 2 ? gLineTracer.steps / 2 : 0;
}

int StepLineAxis(int axis) {
    LineTracer& t = gLineTracer;
    uint32_t error = t.error[axis] + uint32_t(t.delta[axis]);
    if (t.steps > 0)
        while (error >= t.steps) {
            t.position[axis] = static_cast<int16_t>(t.position[axis] + t.sign[axis]);
            error -= t.steps;
        }
    t.error[axis] = static_cast<uint16_t>(error);
    return t.error[axis];
}

void SetupLineTrace(int x0, int y0, int h0, int x1, int y1, int h1) {
    LineTracer& t = gLineTracer;
    t.lastX = static_cast<uint16_t>(x0);
    t.lastY = static_cast<uint16_t>(y0);
    int X0, Y0, X1, Y1;
    HexToDoubled(x0, y0, &X0, &Y0);
    HexToDoubled(x1, y1, &X1, &Y1);
    // Both ends move off the hex centres towards each other's side, so the
    // line does not run exactly along hex corners.
    static constexpr int kStartX[6] = {1, 1, 0, 0, 0, 1}, kStartY[6] = {0, 1, 1, 1, 0, 0};
    static constexpr int kEndX[6] = {0, 0, 1, 1, 1, 0}, kEndY[6] = {1, 0, 0, 0, 1, 1};
    const int e = HexDirectionSet(nullptr, x0, y0, x1, y1);
    X0 += kStartX[e];
    Y0 += kStartY[e];
    X1 += kEndX[e];
    Y1 += kEndY[e];
    SetLineAxis(X0, X1, 0);
    SetLineAxis(Y0, Y1, 1);
    SetLineAxis(h0, h1, 2);
    t.steps = std::max(t.delta[0], t.delta[1]);
    for (int axis = 0; axis < 3; ++axis)
        ResetLineAxis(axis);
}

namespace {

// One axis of the stepper held in registers for a trace; it moves exactly
// as StepLineAxis moves the shared one. Each step adds the delta to the
// error and moves once for every whole `steps` in it: the whole steps of
// the delta (`whole`) are taken at once, and the remainder (`part`) moves
// at most once more, as the error stays below `steps`.
struct AxisRun {
    int32_t sign, whole;
    uint32_t part, error;
    int32_t position;

    AxisRun(int axis, uint32_t steps)
        : sign(gLineTracer.sign[axis]),
          whole(int32_t(gLineTracer.delta[axis] / steps) * gLineTracer.sign[axis]),
          part(gLineTracer.delta[axis] % steps), error(gLineTracer.error[axis]),
          position(gLineTracer.position[axis]) {}
    void Step(uint32_t steps) {
        position += whole;
        error += part;
        if (error >= steps) {
            position += sign;
            error -= steps;
        }
    }
    void Keep(int axis) const {
        gLineTracer.error[axis] = static_cast<uint16_t>(error);
        gLineTracer.position[axis] = static_cast<int16_t>(position);
    }
};

} // namespace

SightSpend SpendSightLine(int x0, int y0, int h0, int x1, int y1, int h1, int limit, bool thermal) {
    SightSpend spent{0, kNoHexCharged, true};
    if (x0 < 1 || y0 < 1 || x1 < 1 || y1 < 1) return spent;
    if (x0 > gMaxX - 1 || x1 > gMaxX - 1 || y0 > gMaxY - 1 || y1 > gMaxY - 1) return spent;
    spent.blocked = false;
    SetupLineTrace(x0, y0, h0, x1, y1, h1);
    // The trace runs on local copies of the stepper and leaves the shared
    // one as stepping it in place would.
    LineTracer& t = gLineTracer;
    const uint32_t steps = t.steps;
    if (steps == 0) return spent;
    AxisRun ax(0, steps), ay(1, steps), ah(2, steps);
    int lastX = t.lastX, lastY = t.lastY;
    int cost = 0, most = kNoHexCharged;
    auto keep = [&](bool blocked) {
        ax.Keep(0);
        ay.Keep(1);
        ah.Keep(2);
        t.lastX = static_cast<uint16_t>(lastX);
        t.lastY = static_cast<uint16_t>(lastY);
        return SightSpend{cost, most, blocked};
    };
    // Both ends lie inside the map, so the doubled coordinates between them
    // stay positive and halve by a shift. The line keeps to the rows between
    // its ends and at most a column beyond either: when that box lies inside
    // the tables, its hexes are read without asking.
    const bool boxInside = std::max(x0, x1) + 1 < std::min<int>(gMaxX, kMapMaxX) &&
                           std::max(y0, y1) < std::min<int>(gMaxY, kMapMaxY);
    for (uint32_t i = 0; i < steps; ++i) {
        ax.Step(steps);
        ay.Step(steps);
        ah.Step(steps);
        const int y = int(uint32_t(ay.position) >> 1);
        const int x = int(uint32_t(ax.position - (y & 1)) >> 1);
        if (x == lastX && y == lastY) continue;
        if (x == x1 && y == y1) return keep(false);
        lastX = x;
        lastY = y;
        const int h = ah.position;
        const HexRecord& hex = boxInside ? gBlock[HexIndex(x, y)] : HexAt(x, y);
        if (h < hex.height) return keep(true); // the ground blocks
        if (!thermal) {
            cost += hex.smoke;
        } else {
            // Thermal sights see through ordinary smoke; the thick smoke of
            // value 101 still costs them.
            cost += hex.smoke == 101 ? 15 : hex.smoke / 15;
        }
        if (hex.height + hex.obstacleHeight > h) cost += hex.density;
        most = std::max(most, cost);
        if (cost > limit) return keep(false);
    }
    return keep(false);
}

int TraceSightLine(int x0, int y0, int h0, int x1, int y1, int h1, int budget, bool thermal) {
    const SightSpend spent = SpendSightLine(x0, y0, h0, x1, y1, h1, budget, thermal);
    return spent.blocked ? -1 : budget - spent.cost;
}

int HasLineOfSight(int x0, int y0, int x1, int y1, int h0, int h1, int budget, bool thermal) {
    const int there = TraceSightLine(x0, y0, h0, x1, y1, h1, budget, thermal);
    if (there < 0) return there;
    return TraceSightLine(x1, y1, h1, x0, y0, h0, budget, thermal);
}

int TraceLinePoints(int a, int b, int c, int d, int skip) {
    if (a == c && b == d) return 0;
    LineTracer& t = gLineTracer;
    SetLineAxis(a, c, 0);
    SetLineAxis(b, d, 1);
    SetLineAxis(0, 0, 2);
    t.steps = std::max(t.delta[0], t.delta[1]);
    for (int axis = 0; axis < 3; ++axis)
        ResetLineAxis(axis);
    for (int i = 0; i < t.steps && i < skip + kLinePoints; ++i) {
        StepLineAxis(0);
        StepLineAxis(1);
        StepLineAxis(2);
        if (i >= skip) gLinePoints[i - skip] = {t.position[0], t.position[1]};
    }
    return t.steps;
}

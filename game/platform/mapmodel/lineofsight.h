// Line of sight: a straight line traced hex by hex between two hexes, with a
// height that runs evenly from the observer's eye to the target, spending a
// visibility budget on smoke and on woods, buildings and the like that stand
// above the line. The same three-axis stepper gives animation paths.
#pragma once

#include <cstdint>

// The stepper's state: per axis (0 doubled X, 1 doubled Y, 2 height) a
// sign, a delta, an error accumulator and a position.
struct LineTracer {
    int16_t sign[3];
    uint16_t delta[3];
    uint16_t error[3];
    int16_t position[3];
    uint16_t steps; // the larger of the X and Y deltas
    uint16_t lastX, lastY;
};
extern LineTracer gLineTracer;

constexpr int kLinePoints = 640;
struct LinePoint {
    int16_t x, y;
};
extern LinePoint gLinePoints[kLinePoints];

// What is left of the budget (0 or more: the target is seen) or a negative
// value. Both directions must see; the result is the reverse trace's.
int HasLineOfSight(int x0, int y0, int x1, int y1, int h0, int h1, int budget, bool thermal);
// One direction of the trace; the end hexes themselves are never charged.
int TraceSightLine(int x0, int y0, int h0, int x1, int y1, int h1, int budget, bool thermal);

// What one direction of the trace spends on smoke and obstacles: the cost
// charged up to where it stopped, the highest cost it had reached on leaving
// any hex (kNoHexCharged when it charged none), and whether the ground or
// the map's edge stopped it. It stops at the target, at ground above the
// line, or at the first hex that takes the cost past `limit`: with a budget
// of `limit` the trace sees exactly when it is not blocked and the cost
// stays within the budget at every hex.
constexpr int kNoHexCharged = -2147483647 - 1;
struct SightSpend {
    int cost;
    int most;
    bool blocked;
};
SightSpend SpendSightLine(int x0, int y0, int h0, int x1, int y1, int h1, int limit, bool thermal);

void SetupLineTrace(int x0, int y0, int h0, int x1, int y1, int h1);
void SetLineAxis(int from, int to, int axis);
void ResetLineAxis(int axis);
int StepLineAxis(int axis);

// The steps of the line from (a, b) to (c, d) (0 when both are equal); its
// points after the first `skip` ones go to gLinePoints, at most 640.
int TraceLinePoints(int a, int b, int c, int d, int skip);

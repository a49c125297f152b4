#include "data/rules/objectiveplacement.h"

#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t kNoObjectiveFlags =
    kHexWater | kHexImpassable | kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint8_t kNoPosition = 222;
constexpr uint8_t kNobody = 2;
constexpr int kDefend = 3;

// v truncated towards zero; products such as 0.33 W are taken in double.
int T(double v) {
    return static_cast<int>(v);
}

int Hold(int v, int low, int high) {
    return std::max(low, std::min(high, v));
}

void SetObjective(int i, int x, int y) {
    gScenario.objectiveX[i] = static_cast<uint8_t>(x);
    gScenario.objectiveY[i] = static_cast<uint8_t>(y);
}

// Every priority hex of both sides: unused, not shown, the hex (222, 222).
void ClearPriorityHexes() {
    for (auto& side : gPri)
        for (PriorityTarget& entry : side)
            entry = PriorityTarget{0, 0, kNoPosition, kNoPosition};
}

// The attacking side: player 2 when its mission is assault or advance.
int AttackingSide() {
    return gScenario.mission[1] == 0 || gScenario.mission[1] == 1 ? 1 : 0;
}

// The defender owns every objective of an attack; a defended one is worth
// more than a delayed one, and a value already that high stays.
void SetAttackValues(int defender, int bonus) {
    for (int i = 0; i < kObjectiveCount; ++i) {
        gScenario.objectiveOwner[i] = static_cast<uint8_t>(defender);
        uint8_t& value = gScenario.objectiveValue[i];
        if (gScenario.mission[defender] == kDefend) {
            if (value < 150) {
                value = static_cast<uint8_t>(bonus + 150);
                if (RollDie(4) == 1) value = static_cast<uint8_t>(bonus + 200);
            }
        } else if (value < 100) {
            value = static_cast<uint8_t>(bonus + 100);
            if (RollDie(5) == 1) value = static_cast<uint8_t>(bonus + 150);
        }
    }
}

// A satellite's distance from its centre: 1, or 2..6 with the spread flag.
int SatelliteDistance(bool spread) {
    if (!spread) return 1;
    int r = 1;
    if (Random(99) > 60) r = 2;
    if (Random(99) > 60) r = 3;
    if (Random(99) > 90) r = 4;
    if (Random(99) > 90) r = 5;
    return r + 1;
}

// How an unusable satellite walks along its row to a usable hex.
enum class Walk { Left, RightTo98, LeftFromBelow97 };

int WalkToUsable(int x, int y, Walk walk) {
    const int w = gMaxX;
    switch (walk) {
    case Walk::Left:
        while (!IsObjectiveHex(x, y) && x > 1)
            --x;
        break;
    case Walk::RightTo98:
        while (!IsObjectiveHex(x, y) && x < 98 && x < w - 2)
            ++x;
        break;
    case Walk::LeftFromBelow97:
        for (int steps = 97 - x; steps > 0 && x > 1 && !IsObjectiveHex(x, y); --steps)
            --x;
        break;
    }
    return x;
}

// Objectives first + 1 .. first + 6 around the centre, objective `first`.
void PlaceSatellites(int first, bool spread, Walk walk) {
    const int w = gMaxX, h = gMaxY;
    for (int j = 0; j < 6; ++j) {
        int x = gScenario.objectiveX[first], y = gScenario.objectiveY[first];
        StepHex(j, SatelliteDistance(spread), &x, &y);
        x = Hold(x, 1, w - 2);
        y = Hold(y, 1, h - 2);
        if (!IsObjectiveHex(x, y)) x = WalkToUsable(x, y, walk);
        SetObjective(first + 1 + j, x, y);
    }
}

// A cluster centre of an attack: up to 999 tries of the column and row
// draws; the last try stands.
template <typename Column, typename Row> void PlaceAttackCentre(int i, Column column, Row row) {
    const int w = gMaxX, h = gMaxY;
    int x = 0, y = 0;
    for (int tries = 0; tries < 999; ++tries) {
        x = Hold(column(), 4, w - 4);
        y = Hold(row(), 4, h - 4);
        if (IsObjectiveHex(x, y)) break;
    }
    SetObjective(i, x, y);
}

void PlaceAttackClusters(int attacker, int defender, int bonus) {
    const int w = gMaxX, h = gMaxY;
    const bool fromRight = gScenario.mapEdge[attacker] == 1;
    const bool computerAttacksAlone = gCompSide == attacker;
    int column;
    if (fromRight) {
        column = T(0.33 * w);
        if (!computerAttacksAlone) column = T(column - (Random(T(0.05 * w)) + 0.1 * w));
    } else {
        column = T(0.66 * w);
        if (!computerAttacksAlone) column = T(Random(T(0.05 * w)) + 0.1 * w + column);
    }
    SetAttackValues(defender, bonus);
    const bool spread = Random(99) > 66;
    const Walk walk = fromRight ? Walk::Left : Walk::RightTo98;
    auto across = [&](double part) {
        return [=] { return column + Random(T(part * w)) - Random(T(part * w)); };
    };
    PlaceAttackCentre(0, across(0.14), [=] { return h / 2 + Random(20) - Random(20); });
    PlaceSatellites(0, spread, walk);
    PlaceAttackCentre(7, across(0.12), [=] {
        const int y = Random(T(0.25 * h)) + Random(T(0.25 * h)) + 2;
        return y < 0.333 * h ? T(0.333 * h) : y;
    });
    PlaceSatellites(7, spread, walk);
    PlaceAttackCentre(14, across(0.12), [=] {
        const int y = h - Random(T(0.2 * h)) - Random(T(0.2 * h)) - 2;
        return y > 0.666 * h ? T(0.666 * h) : y;
    });
    PlaceSatellites(14, spread, walk);
}

// The meeting engagement's spread layout: the centre, each side's near and
// far objectives, and lesser ones on either half.
void PlaceMeetingSpread(int bonus) {
    const int w = gMaxX, h = gMaxY;
    const uint8_t left = gScenario.mapEdge[0], right = gScenario.mapEdge[1];
    auto near = [&](double at, double part) {
        return T(at * w + Random(T(part * w)) - Random(T(part * w)));
    };
    for (int i = 0; i < kObjectiveCount; ++i) {
        int x = 0, y = 0;
        for (int tries = 0; tries < 1000; ++tries) {
            if (i == 0)
                x = T(0.5 * w + Random(2) - Random(2));
            else if (i <= 2)
                x = near(0.2, 0.11);
            else if (i == 3)
                x = near(0.06, 0.05);
            else if (i <= 5)
                x = near(0.8, 0.11);
            else if (i == 6)
                x = near(0.94, 0.05);
            else if (i <= 14)
                x = T(Random(T(0.2 * w)) + 0.55 * w);
            else
                x = T(0.45 * w - Random(T(0.2 * w)));
            if (i == 0)
                y = T(0.5 * h + Random(6) - Random(6));
            else
                y = Random(T(0.7 * h)) + T(0.15 * h) + 1;
            y = Hold(y, T(0.15 * h), T(0.85 * h));
            x = Hold(x, 2, w - 2);
            y = Hold(y, 2, h - 2);
            if (IsObjectiveHex(x, y)) break;
        }
        SetObjective(i, x, y);
        // The value's roll comes once, after the tries, for the hex that stands.
        int value = bonus + 75, owner = kNobody;
        if (i == 0) {
            value = bonus + 200;
        } else if (i <= 3) {
            value = i == 3 ? bonus + 210 : bonus + 175;
            owner = left;
        } else if (i <= 6) {
            value = i == 6 ? bonus + 210 : bonus + 175;
            owner = right;
        } else {
            if (RollDie(6) == 1) value = bonus + 100;
            if (i <= 14 && x > 0.6666 * w) owner = right;
            if (i >= 15 && x < 0.3333 * w) owner = left;
        }
        gScenario.objectiveValue[i] = static_cast<uint8_t>(value);
        gScenario.objectiveOwner[i] = static_cast<uint8_t>(owner);
    }
}

// The meeting engagement's three clusters about the centre line, shifted
// away from the computer's edge; with the computer on both sides (or on
// neither) nothing shifts.
void PlaceMeetingClusters() {
    const int w = gMaxX, h = gMaxY;
    int shift = 0;
    if (gCompSide == 0 || gCompSide == 1) {
        shift = T(0.07 * w);
        if (gScenario.mapEdge[gCompSide] == 0) shift = -shift;
        if (Random(999) > 666) shift = 0;
    }
    // The three centres share one count of tries; a centre whose turn comes
    // after the count is spent still gets its one try, so it has a position.
    int tries = 0;
    auto centre = [&](int i, auto column, auto row) {
        int x = 0, y = 0;
        do {
            ++tries;
            x = column();
            y = Hold(row(), 5, h - 5);
            x = Hold(x, 1, w - 2);
            y = Hold(y, 1, h - 2);
        } while (!IsObjectiveHex(x, y) && tries < 999);
        SetObjective(i, x, y);
    };
    const int mid = T(0.5 * w + shift);
    auto around = [&](double part) {
        return [=] { return mid + Random(T(part * w)) - Random(T(part * w)); };
    };
    centre(0, around(0.1), [=] { return h / 2 + Random(6) - Random(6); });
    const bool spread = Random(99) > 66;
    PlaceSatellites(0, spread, Walk::Left);
    centre(7, around(0.15), [=] { return T(0.25 * h) + Random(10) - Random(10); });
    PlaceSatellites(7, spread, Walk::LeftFromBelow97);
    centre(
        14,
        [=] {
            // A roll of 0 puts the centre right of the middle, 1 left of it.
            const int x = Random(2) == 0 ? T(0.5 * w + Random(5)) : T(0.5 * w - Random(5));
            return x + shift + Random(T(0.1 * w)) - Random(T(0.1 * w));
        },
        [=] { return T(0.75 * h) + Random(12) - Random(12); });
    PlaceSatellites(14, spread, Walk::LeftFromBelow97);
}

// The usable inner hex nearest to (x, y), the first in column order among
// equals; (x, y) itself when the inner map has none.
void NearestObjectiveHex(int* x, int* y) {
    int best = -1, bx = *x, by = *y;
    for (int cx = 1; cx < gMaxX - 1; ++cx)
        for (int cy = 1; cy < gMaxY - 1; ++cy) {
            if (!IsObjectiveHex(cx, cy)) continue;
            const int d = HexDistance(*x, *y, cx, cy);
            if (best < 0 || d < best) best = d, bx = cx, by = cy;
        }
    *x = bx;
    *y = by;
}

// The draws of a layout can all fail where water covers the part of the map
// they aim at (the sea of a beach map, a wide river): an objective left on
// such a hex moves to the nearest hex where it may stand.
void MoveObjectivesOntoUsableHexes() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        int x = gScenario.objectiveX[i], y = gScenario.objectiveY[i];
        if (x == kNoPosition || IsObjectiveHex(x, y)) continue;
        NearestObjectiveHex(&x, &y);
        SetObjective(i, x, y);
    }
}

} // namespace

int ObjectiveHeightBonus(int height) {
    static constexpr uint8_t kBonus[19] = {0,  3,  5,  8,  10, 13, 15, 18, 20, 23,
                                           25, 28, 30, 33, 35, 38, 40, 43, 45};
    if (height < 20 || height > 200 || height % 10 != 0) return 0;
    return kBonus[(height - 20) / 10];
}

bool IsObjectiveHex(int x, int y) {
    return (HexAt(x, y).flags & kNoObjectiveFlags) == 0;
}

void PlaceObjectives() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        SetObjective(i, kNoPosition, kNoPosition);
        gScenario.objectiveOwner[i] = kNobody;
    }
    ClearPriorityHexes();
    if (gScenario.mission[0] == 1 && gScenario.mission[1] == 1) {
        PlaceMeetingObjectives();
        return;
    }
    if (RollDie(100) < gShotgunPercent) {
        ScatterObjectives();
        return;
    }
    const int attacker = AttackingSide();
    PlaceAttackClusters(attacker, 1 - attacker, ObjectiveHeightBonus(gMaxY));
    MoveObjectivesOntoUsableHexes();
}

void ScatterObjectives() {
    const int w = gMaxX, h = gMaxY;
    const int attacker = AttackingSide(), defender = 1 - attacker;
    const bool fromRight = gScenario.mapEdge[attacker] == 1;
    ClearPriorityHexes();
    const int bonus = ObjectiveHeightBonus(h);
    const bool defends = gScenario.mission[defender] == kDefend;
    const int column = fromRight ? T((defends ? 0.28 : 0.33) * w) : T((defends ? 0.72 : 0.66) * w);
    const int middle = T(0.5 * w);
    SetAttackValues(defender, bonus);
    for (int i = 0; i < kObjectiveCount; ++i) {
        int x = 0, y = 0;
        for (int tries = 0; tries < 334; ++tries) {
            x = Hold(column - Random(T(0.15 * w)) + Random(T(0.15 * w)), 2, w - 2);
            // The middle column belongs to neither side: off towards the
            // defender's edge.
            if (x == middle) x += fromRight ? -(1 + Random(2)) : 1 + Random(2);
            y = Random(T(0.75 * h)) + h / 8;
            if (y < 5)
                y = 5 + Random(2);
            else if (y > h - 5)
                y = h - 5 - Random(2);
            if (IsObjectiveHex(x, y)) break;
        }
        SetObjective(i, x, y);
    }
    MoveObjectivesOntoUsableHexes();
}

void PlaceMeetingObjectives() {
    const int w = gMaxX, h = gMaxY;
    ClearPriorityHexes();
    const int bonus = ObjectiveHeightBonus(h);
    for (int i = 0; i < kObjectiveCount; ++i)
        gScenario.objectiveValue[i] = static_cast<uint8_t>(bonus + 45);
    if (RollDie(100) > gShotgunPercent)
        PlaceMeetingClusters();
    else
        PlaceMeetingSpread(bonus);
    for (int i = 0; i < kObjectiveCount; ++i)
        SetObjective(i, Hold(gScenario.objectiveX[i], 1, w - 2),
                     Hold(gScenario.objectiveY[i], 1, h - 2));
    MoveObjectivesOntoUsableHexes();
}

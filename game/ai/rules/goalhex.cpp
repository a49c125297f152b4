#include "ai/rules/goalhex.h"

#include "ai/rules/aitargets.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>
#include <cstdlib>

int16_t gGoalX[2] = {-1, -1};
int16_t gGoalY[2] = {-1, -1};

namespace {

struct FlagWorth {
    uint32_t flag;
    int worth;
};

constexpr FlagWorth kGoalWorth[] = {
    {kHexFields, 50},         {kHexTrees, -100},         {kHexStream, -50},
    {kHexStoneBuilding, -10}, {kHexWoodenBuilding, -10}, {kHexSecondaryRoad, 100},
    {kHexPavedRoad, 100},     {kHexWoodenBridge, -100},  {kHexStoneBridge, -100},
    {kHexSwamp, -50},         {kHexRough, -50},
};
// Open water and nothing else.
constexpr int kOpenWaterWorth = -200;
// A goal hex is chosen among hexes worth at least this much.
constexpr int kLeastGoalWorth = 50;
// How many objectives are drawn before the search gives up.
constexpr int kObjectiveDraws = 120;

// The objective the side wants as its goal's centre, drawn at random among
// those it does not hold; false when it wants none or the draws give up.
bool DrawWantedObjective(int side, int* x, int* y) {
    bool wanted = false;
    for (int o = 0; o < kObjectiveCount; ++o)
        if (gScenario.objectiveOwner[o] != side && gScenario.objectiveX[o] > 0 &&
            gScenario.objectiveY[o] > 0)
            wanted = true;
    if (gScenario.mission[0] == gScenario.mission[1] && RollDie(3) == 1) wanted = false;
    if (RollDie(3) == 1) wanted = false;
    if (!wanted) return false;
    for (int draw = 1; draw <= kObjectiveDraws; ++draw) {
        const int o = Random(kObjectiveCount);
        bool found = false;
        if (gScenario.objectiveOwner[o] != side) {
            *x = gScenario.objectiveX[o];
            *y = gScenario.objectiveY[o];
            found = *x > 0 && *y > 0;
            if (!found) *x = *y = -1;
        }
        // The last draw gives up even when it found one.
        if (draw == kObjectiveDraws) return false;
        if (found) return true;
    }
    return false;
}

// A point deep in the enemy's half of the map, or on the landing beach's
// first objective, around the middle rows.
void DefaultGoalCentre(int side, int* x, int* y) {
    *x = TruncatedProduct(gMaxX, gScenario.mapEdge[side] == 0 ? 0.85 : 0.15);
    if (gBeach == 1 && gScenario.mission[side] != kMissionAssault) {
        for (int o = 0; o < kObjectiveCount; ++o) {
            if (gScenario.objectiveX[o] > 0 && gScenario.objectiveY[o] > 0) {
                *x = gScenario.objectiveX[o];
                break;
            }
        }
    }
    const int up = Random(8);
    *y = gMaxY / 2 + up - Random(8);
}

int HeldWithin(int v, int low, int high) {
    if (v > high) v = high;
    if (v < low) v = low;
    return v;
}

// The hex's worth with its neighbours', lowered for every enemy unit within
// 20 hexes by its nearness and its cost, and more for anti-aircraft guns.
// Kept in 32 bits: many costly enemies close by must not wrap a bad hex
// round to a good one.
int32_t CandidateScore(int side, int cx, int cy) {
    int32_t s = HexGoalValue(cx, cy);
    for (int dir = 0; dir < 6; ++dir) {
        int nx = cx, ny = cy;
        StepHex(dir, 1, &nx, &ny);
        s += HexGoalValue(nx, ny);
    }
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.offMapNow || u.side == side) continue;
        const int d = HexDistance(cx, cy, gLoc[unit].x, gLoc[unit].y);
        if (d >= 20) continue;
        s += d - 20 - u.cost;
        if (IsAntiAircraftClass(u.unitClass)) s -= 100;
    }
    return s;
}

} // namespace

void ResetGoalHexes() {
    for (int side = 0; side < 2; ++side)
        gGoalX[side] = gGoalY[side] = -1;
}

int HexGoalValue(int x, int y) {
    const uint32_t flags = HexAt(x, y).flags;
    if (flags == kHexWater) return kOpenWaterWorth;
    int worth = 0;
    for (const FlagWorth& f : kGoalWorth)
        if (flags & f.flag) worth += f.worth;
    return worth;
}

void AiChooseGoalHex(int side) {
    if (side != 0 && side != 1) return;
    int32_t best = -29999;
    int bestX = gMaxX / 2, bestY = gMaxY / 2;
    int x = -1, y = -1;
    if (!DrawWantedObjective(side, &x, &y)) DefaultGoalCentre(side, &x, &y);
    x = HeldWithin(x, 7, gMaxX - 7);
    y = HeldWithin(y, 7, gMaxY - 7);

    // The 12 x 12 square around the centre, column by column; the first of
    // equal best hexes stays.
    for (int cx = x - 6; cx <= x + 5; ++cx) {
        for (int cy = y - 6; cy <= y + 5; ++cy) {
            if (cx <= 3 || cx >= gMaxX - 3 || cy <= 3 || cy >= gMaxY - 3) continue;
            if (HexGoalValue(cx, cy) < kLeastGoalWorth) continue;
            const int32_t s = CandidateScore(side, cx, cy);
            if (s > best) {
                best = s;
                bestX = cx;
                bestY = cy;
            }
        }
    }
    gGoalX[side] = int16_t(bestX);
    gGoalY[side] = int16_t(bestY);
}

int ObstacleDistanceAhead(int unit) {
    if (!IsUnitSlot(unit)) return 999;
    const int ux = gLoc[unit].x, uy = gLoc[unit].y;
    const int o = AiPickObjective(unit);
    int tx = 0, ty = 0;
    if (o < 99) {
        tx = gScenario.objectiveX[o];
        ty = gScenario.objectiveY[o];
    }
    const int f = EuclidDistance(ux, uy, tx, ty);
    int nearest = 999;
    for (int k = kMineObjectBase; k < kDecorationBase; ++k) {
        const ObjectLocation& obj = gLoc[k];
        // The bounds of the largest map, whatever the present map's size.
        if (obj.x < 1 || obj.x >= kMapMaxX || obj.y < 1 || obj.y >= kMapMaxY) continue;
        // One the enemy can see is taken as twice as near. Its distance is no
        // less than the larger of its column and row differences, so one
        // that cannot come nearer than the nearest yet is passed unmeasured
        // (the answer is a least value: the order of the objects is free).
        const int apart = std::max(std::abs(obj.x - ux), std::abs(obj.y - uy));
        if ((obj.hidden == 0 ? apart / 2 : apart) >= nearest) continue;
        int l = EuclidDistance(obj.x, obj.y, ux, uy);
        if (obj.hidden == 0) l /= 2;
        if (l < nearest && EuclidDistance(obj.x, obj.y, tx, ty) < f) nearest = l;
    }
    return nearest;
}

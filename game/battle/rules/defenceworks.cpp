#include "battle/rules/defenceworks.h"

#include "battle/rules/deploymenthexes.h"
#include "battle/rules/landingcraft.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/obstaclebuild.h"
#include "platform/random.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kClassDemolition = 228;
constexpr int kRandomTries = 1000;
constexpr uint32_t kHexUnlisted = 0x2000000;
constexpr uint32_t kChargeWays = kHexWoodenBridge | kHexStoneBridge | kHexSecondaryRoad |
                                 kHexPavedRoad | kHexRailway | kHexTramline;
constexpr uint32_t kBadChargeGround = kHexStream | kHexWater | kHexSwamp | kHexMud |
                                      kHexImpassable | kHexSnowdrifts | kHexUnlisted | kHexRough;

bool HasObstacle(int x, int y) {
    const int i = HexIndex(x, y);
    return gMine[i] == 1 || gWire[i] == 1 || gDragon[i] == 1;
}

bool OtherChargeAt(int unit, int x, int y) {
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int other = 0; other < count; ++other)
        if (other != unit && gUnit[other].inUse != 0 &&
            gUnit[other].unitClass == kClassDemolition && gLoc[other].x == x && gLoc[other].y == y)
            return true;
    return false;
}

// Lays one obstacle of the field on the hex: a new one where the hex may be
// built on, 10 more strength where the field already lies.
bool LayFieldHex(int side, int x, int y, bool teeth) {
    const int i = HexIndex(x, y);
    const bool existing = teeth ? gDragon[i] == 1 : gMine[i] == 1;
    if (!existing && !IsBuildableHex(int16_t(x), int16_t(y))) return false;
    return teeth ? AddDragonTeeth(side, x, y) : AddMinefield(side, x, y);
}

// The field's first column for the side's edge and field size.
int FieldColumn(int edge, int field) {
    const int W = gMaxX;
    int x;
    if (edge == 1) {
        const double from = field > 20 && Random(100) > 50 ? 0.54 : 0.52;
        x = int(from * W) + Random(int(0.08 * W)) + 1;
    } else {
        const double from = field > 20 && Random(100) > 50 ? 0.46 : 0.48;
        x = int(from * W) - Random(int(0.08 * W)) - 1;
    }
    return ClampDeploy(x, 3, W - 3);
}

} // namespace

void AiBuildDefences() {
    const int side = gActiveSide & 1;
    if (gScenario.mission[side] != kMissionDefend || gEditorMode == 1 || gMineBuy2[side] < 1)
        return;
    const int W = gMaxX, H = gMaxY;
    const int edge = DeployEdge(side), d = DeployStep(side);
    const int opening = Random(99);
    if (gMineBuy2[side] > 59 && Random(99) > 50) {
        int f, e;
        if (gMineBuy2[side] < 100 || Random(99) < 51) {
            f = Random(2) == 0 ? 4 : 6;
            e = f == 4 ? 12 : 25;
        } else {
            f = 8;
            e = Random(2) == 0 ? 40 : 50;
        }
        const int p = Random(f), q = Random(f);
        PlaceWireLines(side, p + e - q, edge);
    }
    const int points = gMineBuy2[side];
    if (points < 20) return;
    const int size = points >= 60 ? 60 : points >= 40 ? 40 : 20;
    int field = size;
    int reserve = 5 * (Random(3) + 1);
    // With the mines preference on, a third of the field is held back to
    // thicken its first hexes instead of widening it.
    if (gPref[kPrefMines] != 0) {
        reserve += size / 3;
        field -= size / 3;
    }
    const bool teeth = gBeach == 1 || (opening > 80 && points > 119);
    int x = FieldColumn(edge, size);

    std::vector<std::pair<int, int>> laid;
    int y = Random(std::max(1, H - 2)) + 1;
    while (int(laid.size()) < field && gMineBuy2[side] > 0) {
        int run = 12 - Random(3);
        if (size == 60) run += 10 - Random(3);
        for (int step = 0; step < H && run > 0 && int(laid.size()) < field; ++step, ++y) {
            // Row H - 1 is the map's outer ring, where nothing is laid.
            if (y > H - 2) {
                y = 1;
                x += d;
            }
            if (x < 2 || x >= W - 2) return;
            if (!LayFieldHex(side, x, y, teeth)) continue;
            laid.push_back({x, y});
            --run;
        }
        // The next run starts one column nearer the side's own edge.
        x += d;
        if (x < 2 || x >= W - 2) break;
        y = Random(std::max(1, H - 2)) + 1;
    }
    // The reserve thickens the field from its first hexes on.
    for (int k = 0; k < reserve && k < int(laid.size()) && gMineBuy2[side] > 0; ++k)
        LayFieldHex(side, laid[k].first, laid[k].second, teeth);
}

bool TryPlaceDemolition(int unit, int x, int y) {
    const HexRecord& hex = HexAt(x, y);
    const bool ford = (hex.flags & kHexStream) && hex.height == -1;
    // Like every unit set down at deployment, a charge never shares a hex
    // with mines, wire or dragon's teeth.
    if ((!(hex.flags & kChargeWays) && !ford) || HasObstacle(x, y)) return false;
    if (OtherChargeAt(unit, x, y)) return false;
    if (x % 2 == 0 && Random(99) >= 6) return false;
    if (Random(99) <= 60) return false;
    PutDeployedUnit(unit, x, y);
    return true;
}

void PlaceDemolitionAtRandom(int unit, int side) {
    const int W = gMaxX, H = gMaxY;
    const int d = DeployStep(side);
    const bool holding = gScenario.mission[side & 1] >= kMissionDelay;
    for (int tries = 0; tries < kRandomTries; ++tries) {
        int x, y;
        if (holding && Random(100) > 90) {
            const int k = Random(kObjectiveCount);
            x = gScenario.objectiveX[k];
            y = gScenario.objectiveY[k];
        } else {
            x = W / 2 + d * Random(int(0.15 * W));
            y = Random(H - 6) + 3;
        }
        if (!IsInnerHex(x, y) || HasObstacle(x, y)) continue;
        const uint32_t flags = HexAt(x, y).flags;
        if (OtherChargeAt(unit, x, y) && Random(99) > 30) continue;
        if (flags & kBadChargeGround) continue;
        if ((flags & kHexTrees) && Random(99) > 10) continue;
        if ((flags & (kHexStoneBuilding | kHexWoodenBuilding)) && Random(99) > 40) continue;
        PutDeployedUnit(unit, x, y);
        return;
    }
    PutDeployedUnit(unit, -1, -1);
}

void PlaceDemolitionCharges(int side) {
    const int W = gMaxX, H = gMaxY;
    const int edge = DeployEdge(side);
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse == 0 || u.side != side || u.unitClass != kClassDemolition) continue;
        bool placed = false;
        // Every third charge searches its half column by column from the
        // middle, each column down its rows.
        if (unit % 3 == 0) {
            const int from = W / 2, to = edge == 1 ? int(0.75 * W) : W / 4;
            const int step = edge == 1 ? 1 : -1;
            for (int x = from; !placed && (edge == 1 ? x <= to : x >= to); x += step)
                for (int y = 1; y <= H - 3 && !placed; ++y)
                    placed = TryPlaceDemolition(unit, x, y);
        }
        if (!placed) PlaceDemolitionAtRandom(unit, side);
    }
}

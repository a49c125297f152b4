#include "mapgen/rules/hills.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

bool IsInner(int x, int y) {
    return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
}

bool IsInTables(int x, int y) {
    return x >= 0 && y >= 0 && x < gMaxX && y < gMaxY;
}

// The rough terrain of the terrace and slope passes, chosen once a pass.
int SlopeRoughType() {
    switch (BattleSeason()) {
    case kSeasonSummer:
        return Random(99) < 50 ? 5 : 366;
    case kSeasonWinter:
        return 22;
    default:
        if (IsRegionListA(BattleRegion())) return 434;
        return Random(99) < 50 ? 32 : 366;
    }
}

struct Hill {
    int radius, length, direction, top;
    int x, y;
};

// The widest disc a hill paints.
constexpr int kWidestDisc = 50;

// The hex distances from a disc's centre to the hexes of the square around
// it, by the parity of the centre's row (the distance depends only on that
// and on the offsets), measured once: the discs of the hills ask for them
// millions of times a map.
struct DiscDistances {
    static constexpr int kSide = 2 * kWidestDisc + 1;
    uint8_t at[2][kSide][kSide];

    DiscDistances() {
        constexpr int kCentre = kWidestDisc + 10; // every hex of the square at 0 or more
        for (int parity = 0; parity < 2; ++parity)
            for (int dm = -kWidestDisc; dm <= kWidestDisc; ++dm)
                for (int dn = -kWidestDisc; dn <= kWidestDisc; ++dn)
                    at[parity][dm + kWidestDisc][dn + kWidestDisc] = uint8_t(HexDistance(
                        kCentre, kCentre + parity, kCentre + dm, kCentre + parity + dn));
    }
};

// One disc of a hill: levels fall off from the top with the distance from
// the centre; the first three hills also give objective positions.
void PaintDisc(const Hill& hill, int cx, int cy, int density, int baseSize, int attempt,
               int* objective) {
    static const DiscDistances kDistances;
    const int r = hill.radius;
    // The disc's square on the inner hexes.
    const int m0 = std::max(cx - r, 1), m1 = std::min(cx + r, gMaxX - 2);
    const int n0 = std::max(cy - r, 1), n1 = std::min(cy + r, gMaxY - 2);
    for (int m = m0; m <= m1; ++m) {
        const uint8_t* column =
            r <= kWidestDisc ? kDistances.at[cy & 1][m - cx + kWidestDisc] : nullptr;
        for (int n = n0; n <= n1; ++n) {
            const int distance = column ? column[n - cy + kWidestDisc] : HexDistance(cx, cy, m, n);
            if (distance > r) continue;
            const int level = hill.top - (distance + Random(2)) / baseSize - 1;
            HexRecord& h = MutableHex(m, n);
            if (level < 0 || h.height >= (level + 1) * 10 || (h.flags & (kHexStream | kHexWater)))
                continue;
            BuildHillHex(level, m, n, density);
            h.height = int16_t((level + 1) * 10);
            if (attempt < 3 && level > 0 && *objective < kObjectiveCount &&
                *objective < 7 * (attempt + 1)) {
                gScenario.objectiveX[*objective] = uint8_t(m);
                gScenario.objectiveY[*objective] = uint8_t(n);
                gScenario.objectiveOwner[*objective] = gScenario.objectiveOwner[0];
                ++*objective;
            }
        }
    }
}

} // namespace

void GenerateHills(int a, int b, int c) {
    // A base size of 0 counts as 1: the disc levels divide by it.
    if (c < 1) c = 1;
    const int attempts = a * (RollDie(3) + RollDie(3)) * 3;
    const int ox = gScenario.objectiveX[0], oy = gScenario.objectiveY[0];
    int objective = 0;
    for (int j = 0; j < attempts; ++j) {
        Hill hill{};
        hill.radius = RollDie(b * c - 1) + 1;
        hill.radius = std::max(hill.radius, c);
        if (hill.radius / c > b) hill.radius = b * c;
        hill.radius = std::min(hill.radius, 30);
        if (j > 5) hill.radius = std::min(hill.radius, 12);
        hill.length = RollDie(3) * (a / 2 + 1);
        hill.direction = Random(6);
        hill.top = hill.radius / c;
        if (hill.top > b || hill.top > 15) hill.top = b;
        if (j == 1) hill.top = std::max(b - Random(3), 1);

        bool found = false;
        for (int tries = 1; j < attempts; ++tries) {
            hill.x = Random(gMaxX);
            hill.y = j == 1 ? gMaxY - (RollDie(5) + Random(gMaxY / 3) + 3) : Random(gMaxY);
            // The second hill's row lies up to a third of the map's height and
            // seven rows above the bottom edge: on a very low map it can fall
            // above row 0, where there is no hex to test.
            if (IsInTables(hill.x, hill.y) && IsHexWithinHeight(hill.x, hill.y, hill.top)) {
                found = true;
                break;
            }
            if (tries % 11 == 0) ++j;
        }
        if (j == 0) {
            hill.length = Random(4) + 6;
            hill.direction = RollDie(2);
            hill.radius = std::min(b * c, 50);
            hill.top = b;
            hill.y = oy - 5;
            hill.x = hill.direction == 2 ? ox + 3 : ox - 3;
        } else if (j == 1 || j == 2) {
            hill.length = Random(3) + 5;
            hill.direction = RollDie(2);
            hill.radius = std::min(b * c, 45);
            hill.top = b;
            hill.y =
                j == 1 ? std::max(oy + Random(12) - 25, 12) : std::min(oy + 25 - Random(12), 60);
            hill.x = ox >= 50 ? ox + 5 - Random(20) : ox + Random(20) - 5;
        } else if (!found) {
            break;
        }
        int endX = hill.x, endY = hill.y;
        StepHex(hill.direction, hill.length, &endX, &endY);
        int x = hill.x, y = hill.y;
        while ((x != endX || y != endY) && IsInTables(x, y)) {
            PaintDisc(hill, x, y, a, c, j, &objective);
            StepHex(hill.direction, 1, &x, &y);
        }
    }
}

void RaiseLowRidges(int a) {
    if (gMaxY >= 140 && a > 2) ++a;
    const int ground = gBaseGroundType + 1;
    for (int walk = 0; walk < a; ++walk) {
        int x = 4 + Random(gMaxX - 8), y = 4 + Random(gMaxY - 8);
        const int base = Random(6);
        int direction = base;
        for (int step = 0; step < 5 * a && IsInner(x, y); ++step) {
            HexRecord& h = MutableHex(x, y);
            const int id = gTerId[x * kMapMaxY + y];
            if (h.height == 0 && id != 10 && id != 30 && id != 333) {
                h.height = 10;
                h.obstacleHeight = 0;
                h.density = 0;
                SetHexType(x, y, ground);
            }
            if (Random(99) < 33) direction = WrapDirection(base + Random(3) - 1);
            StepHex(direction, 1, &x, &y);
        }
    }
}

namespace {

struct TerraceRing {
    int reach; // half-width of the square around the top
    int limit; // Random(2) + distance must stay below it
    int lowest, highest;
    int newHeight;
    int step;  // level row above the base ground and the rough type
    int extra; // added to the density in the rough chance
};

// A hex of a terrace ring: cleared, raised, and rough by chance.
void TerraceHex(int m, int n, const TerraceRing& ring, int density, int roughType) {
    const int i = m * kMapMaxY + n;
    HexRecord& h = gBlock[i];
    h.flags = 0;
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = -1;
    h.obstacleHeight = 0;
    h.density = 0;
    h.height = int16_t(ring.newHeight);
    SetHexType(m, n, gBaseGroundType + ring.step);
    if (Random(50) < (density + ring.extra) * gRoughLevel / 100) {
        SetHexType(m, n, roughType + ring.step);
        h.flags |= kHexRough;
    }
}

} // namespace

void BuildHillTerraces(int a) {
    const int roughType = SlopeRoughType();
    const TerraceRing rings[3] = {
        {a, a + 1, 0, 9, 11, 1, 0},
        {a - 4, a - 2, 10, 11, 21, 2, 2},
        {a - 6, a - 4, 20, 21, 30, 3, 4},
    };
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            if (MutableHex(x, y).height != 20) continue;
            for (const TerraceRing& ring : rings)
                for (int m = x - ring.reach; m <= x + ring.reach; ++m)
                    for (int n = y - ring.reach; n <= y + ring.reach; ++n) {
                        if (!IsInner(m, n)) continue;
                        if (Random(2) + HexDistance(m, n, x, y) >= ring.limit) continue;
                        const int height = MutableHex(m, n).height;
                        if (height < ring.lowest || height > ring.highest) continue;
                        TerraceHex(m, n, ring, a, roughType);
                    }
        }
    // The odd heights only kept raised hexes from counting as new tops.
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            HexRecord& h = MutableHex(x, y);
            if (h.height > 0) h.height = int16_t(h.height & ~1);
        }
}

namespace {
void LaySlopeRough(int x, int y, int roughType) {
    BuildRoughHex(x, y, roughType);
    HexRecord& h = MutableHex(x, y);
    h.obstacleHeight = int16_t(h.obstacleHeight + RollDie(2));
    h.density = int16_t(Random(4) + 17);
    h.flags |= kHexRough;
}
} // namespace

void MarkSteepSlopes() {
    const int roughType = SlopeRoughType();
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            if (MutableHex(x, y).height <= 0) continue;
            bool cliff = false;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (IsOffMap(nx, ny)) continue;
                if (MutableHex(nx, ny).height < 1 ||
                    std::abs(MutableHex(nx, ny).height - MutableHex(x, y).height) <= 10)
                    continue;
                LaySlopeRough(nx, ny, roughType);
                const int rise = std::abs(MutableHex(nx, ny).height - MutableHex(x, y).height);
                if (rise > 15 && MutableHex(nx, ny).height >= 4) cliff = true;
            }
            if (!cliff) continue;
            // Every fifth row keeps a way through the cliffs.
            if (y % 5 != 0 && Random(100) <= 90 && y >= 3 && y <= gMaxY - 3)
                BuildImpassableHex(x, y);
            else
                LaySlopeRough(x, y, roughType);
        }
}

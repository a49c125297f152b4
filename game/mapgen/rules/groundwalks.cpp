#include "mapgen/rules/groundwalks.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/waterfinish.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kPlainWalks = 20;

// A random walk: it starts inside the map, four hexes from its edges, and
// wanders within 60 degrees of its base direction.
struct Walk {
    int x, y, base;
    Walk() {
        x = 4 + Random(gMaxX - 8);
        y = 4 + Random(gMaxY - 8);
        base = Random(6);
    }
    bool Inside() const { return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2; }
    int Step() {
        const int direction = WrapDirection(base + Random(3) - 1);
        StepHex(direction, 1, &x, &y);
        return direction;
    }
};

// Twenty walks of at most `steps` steps; `build` runs on the hex a walk
// stands on before its step, or on the hex it steps onto.
enum class BuildOn { kBeforeStep, kAfterStep };
void PlainWalks(int steps, BuildOn when, void (*build)(int, int)) {
    for (int w = 0; w < kPlainWalks; ++w) {
        Walk walk;
        for (int s = 0; s < steps && walk.Inside(); ++s) {
            if (when == BuildOn::kBeforeStep) build(walk.x, walk.y);
            walk.Step();
            if (when == BuildOn::kAfterStep) build(walk.x, walk.y);
        }
    }
}

} // namespace

void GenerateHighGrass(int level) {
    PlainWalks(level, BuildOn::kBeforeStep, BuildHighGrassHex);
}

void GenerateGroundCover(int level) {
    PlainWalks(level, BuildOn::kBeforeStep, BuildGroundPatchHex);
}

void GenerateLakes(int level) {
    // Each lake hex finishes the map's water; the batch keeps that to the
    // hexes the finish can change.
    WaterFinishBatch batch;
    PlainWalks(level, BuildOn::kAfterStep, BuildWaterHex);
}

void GenerateMarsh(int level) {
    PlainWalks(level, BuildOn::kAfterStep, BuildSwampHex);
}

void GenerateRoughGround(int a) {
    int roughType = 22;
    switch (BattleSeason()) {
    case kSeasonSummer:
        roughType = Random(99) < 50 ? 5 : 366;
        break;
    case kSeasonWinter:
        break;
    default:
        roughType = IsRegionListA(BattleRegion()) ? 434 : Random(99) < 85 ? 32 : 366;
    }
    // Open country without settlements gets twice the rough.
    if (gUrbanLevel == 0) a *= 2;
    for (int w = 0; w < a; ++w) {
        Walk walk;
        for (int s = 0; s < 4 * a && walk.Inside(); ++s) {
            if (Random(100) < gRoughLevel) {
                HexRecord& h = MutableHex(walk.x, walk.y);
                if (h.height >= 0 && h.height <= 5) {
                    h.height = 2;
                    h.obstacleHeight = 2;
                    h.density = int16_t(Random(3) + 18);
                    h.flags |= kHexRough;
                    SetHexType(walk.x, walk.y, roughType);
                } else if (h.height >= 6) {
                    BuildRoughHex(walk.x, walk.y, roughType);
                    h.obstacleHeight = 2;
                    h.density = int16_t(Random(3) + 18);
                    h.flags |= kHexRough;
                }
            }
            walk.Step();
        }
    }
}

namespace {
// Mud (earth in the desert) on a hex, moved back onto the map's edge
// columns or rows when it lies outside the inner map. Both coordinates are
// moved: a hex off a corner moved in x alone would still lie off the map,
// past the last column of the tables on the largest map.
void MudAt(int x, int y) {
    if (x < 1 || x > gMaxX - 2) x = x < 1 ? 1 : gMaxX - 1;
    if (y < 1 || y > gMaxY - 2) y = y < 1 ? 1 : gMaxY - 1;
    BuildMudOrEarthHex(x, y);
}
} // namespace

void GenerateMud(int a) {
    if (a == 0) return;
    a /= 2;
    if (gMaxY > 100) a += (gMaxY - 100) / 20;
    for (int w = 0; w < kPlainWalks; ++w) {
        Walk walk;
        for (int s = 0; s < a && walk.Inside(); ++s) {
            MudAt(walk.x, walk.y);
            walk.Step();
            MudAt(walk.x, walk.y);
            const int jump = Random(6);
            StepHex(jump, 1, &walk.x, &walk.y);
            MudAt(walk.x, walk.y);
            // Five neighbours of the jump hex, the direction turning further
            // each time.
            int direction = jump;
            for (int k = 0; k < 5; ++k) {
                direction += k + 1;
                if (direction > 5) direction = 0;
                int nx = walk.x, ny = walk.y;
                StepHex(direction, 1, &nx, &ny);
                MudAt(nx, ny);
            }
        }
    }
}

void DryOutWater() {
    if (gRiverRough <= 100 || gWideRiver == 1 || gBeach == 1) return;
    if (RollDie(100) > gRiverRough - 100) return;
    int roughType = 22;
    switch (BattleSeason()) {
    case kSeasonSummer:
        roughType = 5;
        break;
    case kSeasonWinter:
        break;
    default:
        roughType = IsRegionListA(BattleRegion()) ? 434 : Random(99) < 50 ? 5 : 366;
    }
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            const int i = x * kMapMaxY + y;
            HexRecord& h = gBlock[i];
            const uint32_t bridge = h.flags & (kHexWoodenBridge | kHexStoneBridge);
            if (h.flags & kHexWater) {
                SetHexType(x, y, 333);
                gRiver[i] = -1;
                h.height = int16_t(-1 - Random(2));
                h.obstacleHeight = 2;
                h.flags = kHexSwamp | bridge;
            } else if (h.flags & kHexStream) {
                BuildRoughHex(x, y, roughType);
                gRiver[i] = -1;
                h.height = -2;
                h.obstacleHeight = 2;
                h.flags = kHexRough | bridge;
            }
        }
}

/*
 * Chooses where hedgerows go and lays them as flagged hexes with joined tiles in the river layer.
 * A pass first refills the shared grid gHedgeCandidate from the hedgerows already on the map, then
 * marks neighbours of road or field hexes, prunes the marks, and links adjacent ones through
 * BuildHedgerow. After that every flagged hex is remade and fitted to its neighbours, so the grid
 * only matters within a pass while flags and river tiles carry the result. TakeLoneHedgerows works
 * on that result alone and never reads the grid.
 */
#include "mapgen/rules/hedgerows.h"

#include <cstring>

#include "data/tilelayers.h"
#include "mapgen/rules/hedgeline.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/linetiles.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

uint8_t gHedgeCandidate[kMapHexes];

namespace {

constexpr uint32_t kPavedGround = 0x1000000;
// Hexes a hedgerow is never laid on.
constexpr uint32_t kNoHedgeFlags = kHexStoneBuilding | kHexWoodenBuilding | kHexSecondaryRoad |
                                   kHexPavedRoad | kPavedGround | kHexRailway | kHexTramline;

// True when the hedgerow piece of (x, y) has an arm in direction d.
bool HedgerowArmAt(int x, int y, int d) {
    const int tile = gRiver[HexIndex(x, y)];
    for (const LineRow& row : kLineRows) {
        // Only the first table row with this tile is consulted; a tile that matches no row has no
        // arm in any direction.
        if (TileOfSet50(row.icon) != tile) continue;
        for (int k = 0; k < row.armCount; ++k)
            if (row.arms[k] == d) return true;
        return false;
    }
    return false;
}

bool IsCandidate(int x, int y) {
    return IsOnMapArea(x, y) && gHedgeCandidate[HexIndex(x, y)] == 1;
}

// Overwrites the whole grid, so no mark of an earlier pass survives, and counts standing hedgerows
// as candidates so that new lines can link up with them.
void StartCandidates() {
    for (int i = 0; i < kMapHexes; ++i)
        gHedgeCandidate[i] = (gBlock[i].flags & kHexHedgerow) ? 1 : 0;
}

// Marks the neighbours of every source hex that may carry a hedgerow; true
// when one was found.
bool MarkCandidates(uint32_t sourceFlags, uint32_t neighbourMustLack) {
    bool found = false;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            if (!(HexAt(x, y).flags & sourceFlags)) continue;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (IsOffMap(nx, ny)) continue;
                const int n = HexIndex(nx, ny);
                // The tests apply to the neighbour, not to the source: low ground, a forbidden
                // flag or a city grid mark each rule it out.
                if (gBlock[n].height < 0 || (gBlock[n].flags & neighbourMustLack) ||
                    gCityGridMark[n])
                    continue;
                gHedgeCandidate[n] = 1;
                found = true;
            }
        }
    return found;
}

// Links every candidate to its first candidate neighbour.
void LinkCandidates() {
    // The result of each BuildHedgerow call is handed to the next one as its last argument, across
    // the whole scan.
    int value = kNoJoin;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            if (!IsCandidate(x, y)) continue;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (!IsCandidate(nx, ny)) continue;
                value = BuildHedgerow(x, y, nx, ny, value);
                int16_t out = kNoJoin;
                // Both ends are fitted again once the link is laid, since each tile depends on
                // what now stands beside it.
                gRiver[HexIndex(nx, ny)] = int16_t(JoinHedgerowTile(nx, ny, &out));
                gRiver[HexIndex(x, y)] = int16_t(JoinHedgerowTile(x, y, &out));
                // One link per hex is enough here; further links come when the neighbours have
                // their own turn.
                break;
            }
        }
}

// Tries direction 5 alone, for pairs of candidates that LinkCandidates may have passed over
// because it stops at a hex's first neighbour.
void LinkNorthEastCandidates() {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            int nx = x, ny = y;
            StepHex(5, 1, &nx, &ny);
            if (IsCandidate(x, y) && IsCandidate(nx, ny)) BuildHedgerow(x, y, nx, ny, kNoJoin);
        }
}

bool SecondaryRoadBeside(int x, int y) {
    for (int d = 0; d < 6; ++d) {
        int nx = x, ny = y;
        StepHex(d, 1, &nx, &ny);
        if (HexAt(nx, ny).flags & kHexSecondaryRoad) return true;
    }
    return false;
}

void JoinHedgerowHex(int x, int y) {
    int16_t out = kNoJoin;
    const int tile = JoinHedgerowTile(x, y, &out);
    // A negative result means no tile, and the river entry then stays as it was.
    if (tile >= 0) gRiver[HexIndex(x, y)] = int16_t(tile);
}

} // namespace

void PruneHedgerowCandidates() {
    constexpr uint32_t kBlocking =
        kHexStoneBuilding | kHexWoodenBuilding | kPavedGround | kHexWater;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const int i = HexIndex(x, y);
            const HexRecord& h = gBlock[i];
            // An unblocked hex puts only its own mark at risk, by a random draw whose threshold is
            // 3 on or beside a road of the tested kinds and 1 elsewhere. A blocked, city grid or
            // low hex instead clears the marks of its neighbours.
            if (!(h.flags & kBlocking) && !gCityGridMark[i] && h.height >= 0) {
                if (!gHedgeCandidate[i]) continue;
                const int chance = (h.flags & kHexPavedRoad) || SecondaryRoadBeside(x, y) ? 3 : 1;
                if (Random(99) < chance) gHedgeCandidate[i] = 0;
                continue;
            }
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (!IsOffMap(nx, ny)) gHedgeCandidate[HexIndex(nx, ny)] = 0;
            }
        }
}

void MakeHedgerowHex(int x, int y) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (h.height < 0) return;
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
    h.smoke = 0;
    // The flags are replaced, not added to, so road and field flags go together with the overlays
    // cleared above.
    h.flags = kHexHedgerow;
    // The obstacle height includes the ground: a hex of height 20 gets 23 plus the roll.
    h.obstacleHeight = int16_t(h.height + RollDie(2) + 3);
    h.density = 20;
}

void JoinAllHedgerows() {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            if (!(HexAt(x, y).flags & kHexHedgerow)) continue;
            // Remaking clears the old river tile and must come before the join, which would
            // otherwise have its new tile wiped. The neighbours are then joined again because this
            // hex's tile has changed.
            MakeHedgerowHex(x, y);
            JoinHedgerowHex(x, y);
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (IsOnMapArea(nx, ny) && (HexAt(nx, ny).flags & kHexHedgerow))
                    JoinHedgerowHex(nx, ny);
            }
        }
}

void AddHedgerowsAlongRoads(int pavedRoads, int secondaryRoads) {
    StartCandidates();
    const uint32_t sources =
        (pavedRoads ? kHexPavedRoad : 0u) | (secondaryRoads ? kHexSecondaryRoad : 0u);
    // With neither road kind enabled nothing is marked or linked, yet the standing hedgerows are
    // still remade and joined.
    const bool found = sources != 0 && MarkCandidates(sources, kNoHedgeFlags);
    PruneHedgerowCandidates();
    if (found) LinkCandidates();
    JoinAllHedgerows();
    if (found) LinkNorthEastCandidates();
}

void AddHedgerowsAroundFields() {
    StartCandidates();
    // Field hexes are themselves barred as neighbours, so the hedge runs round the outside of a
    // field and not through it.
    const bool found = MarkCandidates(kHexFields, kNoHedgeFlags | kHexFields);
    PruneHedgerowCandidates();
    if (found) LinkCandidates();
    JoinAllHedgerows();
}

void AddFieldHedgerows() {
    AddHedgerowsAroundFields();
}

int TakeLoneHedgerows() {
    int taken = 0;
    // The outermost columns and rows are not scanned, so a hedge there is never taken.
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            const int i = HexIndex(x, y);
            HexRecord& h = gBlock[i];
            if (!(h.flags & kHexHedgerow) || gRiver[i] < 0) continue;
            bool joined = false;
            for (int d = 0; d < 6 && !joined; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                // The neighbour is asked for an arm pointing back: seen in direction 1, it needs
                // an arm in direction 4. The hex's own arms do not count.
                joined = IsOnMapArea(nx, ny) && (HexAt(nx, ny).flags & kHexHedgerow) &&
                         HedgerowArmAt(nx, ny, (d + 3) % 6);
            }
            if (joined) continue;
            // Taken at once, so hexes later in the scan no longer count this one as a neighbour;
            // earlier ones are not looked at again.
            gRiver[i] = -1;
            h.flags &= ~uint32_t(kHexHedgerow);
            h.obstacleHeight = 0;
            h.density = 0;
            ++taken;
        }
    return taken;
}

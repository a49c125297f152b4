/*
 * Settles the final look of water: FinishHex turns water hexes and deep hollows into open water or
 * ice, then ShapeNeighbours lays shore and stream banks around them. Without a batch
 * FinishWaterHexes walks the whole map; with one it walks the bits in the shared gBatch, which the
 * outermost WaterFinishBatch fills and later changes extend. A changed hex must therefore be
 * noted, or the batch pass can miss it. Building heights are drawn at random, so the visiting
 * order affects the result.
 */
#include "mapgen/rules/waterfinish.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

constexpr int kWater = 40;
constexpr int kIce = 431;
constexpr int kWinterBank = 433;
constexpr int kBank = 56;

bool IsJungle() {
    return gJungleMap || BattleTheatre() == kJungleTheatre;
}
bool IsWinterOutsideJungle() {
    return BattleSeason() == kSeasonWinter && !IsJungle();
}
bool IsDeepWinter() {
    return IsWinterOutsideJungle() && (BattleMonth() == 1 || BattleMonth() == 2);
}
// Winter months whose stream banks are snow.
bool IsSnowBankMonth() {
    const int m = BattleMonth();
    return IsWinterOutsideJungle() && (m == 12 || m == 1 || m == 2);
}

int ShoreType() {
    if (IsDeepWinter()) return kIce;
    const int region = BattleRegion();
    if (BattleSeason() == kSeasonDesert) {
        if (region == 155 || region == 161) return 350;
        if (IsRegionListA(region)) return 434;
        if (IsRegionListB(region)) return 366;
    }
    if (region == 100 && gJungleMap) return 285;
    if (region == 84) return 366;
    return 466;
}

bool IsFrozenWater() {
    if (!IsDeepWinter()) return false;
    return !gWideRiver || IsWinterBattle();
}

// Must accept each hex that FinishHex could alter on its own visit: a condition added there and
// not here would be skipped in a batch but applied by the whole-map pass.
bool CanChangeInFinish(int i) {
    const HexRecord& h = gBlock[i];
    return (h.flags & (kHexStream | kHexWater | kHexStoneBuilding | kHexWoodenBuilding)) ||
           gTerId[i] == kWater || gTerId[i] == kIce || h.height < 0;
}

// The hexes an open batch visits, one bit per table index.
struct Batch {
    int depth = 0;
    bool noBuildings = false;
    std::vector<uint64_t> bits = std::vector<uint64_t>(kMapHexes / 64 + 1, 0);
    void Note(int i) { bits[size_t(i) >> 6] |= uint64_t(1) << (i & 63); }
};
Batch gBatch;

void NoteIndex(int i) {
    if (gBatch.depth > 0) gBatch.Note(i);
}

// The depth of -1 is above the -2 limit in FinishHex, so a shore hex is not turned into open water
// when its own turn comes.
void SetShore(int x, int y, int shore) {
    MutableHex(x, y).height = -1;
    SetHexType(x, y, shore);
    NoteIndex(HexIndex(x, y));
}

struct FinishLooks {
    int shore;
    bool frozen;
    bool snowBank;
};

// A building or a part of one: its hex stays dry ground beside the water.
bool HoldsBuilding(int i) {
    int row = 0, kind = 0;
    return (gBlock[i].flags & (kHexStoneBuilding | kHexWoodenBuilding)) || gPaved[i] == -2 ||
           BuildingFootprintOf(gPaved[i], &row, &kind);
}

// Ground beside water becomes shore. A stream hex there becomes a bank instead, and the ring
// around that bank is made shore too, so the change can reach two hexes from the water. Buildings
// are passed over in both rings.
void ShapeNeighbours(int x, int y, const FinishLooks& looks) {
    for (int d = 0; d < 6; ++d) {
        int nx = x, ny = y;
        StepHex(d, 1, &nx, &ny);
        if (!IsOnMapArea(nx, ny)) continue;
        const int n = HexIndex(nx, ny);
        if (HoldsBuilding(n)) continue;
        HexRecord& nh = gBlock[n];
        if (gRiver[n] < 0) {
            if (nh.height >= 0) SetShore(nx, ny, looks.shore);
        } else {
            // The tile is worked out before gRiver is cleared, since RiverBankTile returns -1 for
            // a hex without a stream. Once cleared, the hex counts as plain low ground on later
            // visits.
            gTerrain[n] = int16_t(RiverBankTile(gRiver[n]));
            gRiver[n] = -1;
            gTerId[n] = int16_t(looks.snowBank && !gBeach ? kWinterBank : kBank);
            nh.height = -1;
            NoteIndex(n);
            for (int e = 0; e < 6; ++e) {
                int mx = nx, my = ny;
                StepHex(e, 1, &mx, &my);
                if (!IsOnMapArea(mx, my)) continue;
                const int m = HexIndex(mx, my);
                // Open water, ice and the banks already laid stay as they
                // are; so does a building beyond the bank, on dry ground.
                const int id = gTerId[m];
                if (gBlock[m].height < 0 && (id == kWater || id == kWinterBank || id == kIce))
                    continue;
                if (HoldsBuilding(m)) continue;
                SetShore(mx, my, looks.shore);
            }
        }
        if (!looks.frozen) nh.flags |= kHexWater;
    }
}

void FinishHex(int x, int y, const FinishLooks& looks) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if ((h.flags & kHexStream) && h.height >= 0) {
        h.height = -1;
        h.obstacleHeight = 0;
        h.density = 0;
    }
    if ((h.flags & (kHexStream | kHexWater)) || gTerId[i] == kIce || h.height < 0)
        h.flags &= ~uint32_t(kHexSlope);
    // Heights come out as 14 to 18 here and 19 to 23 for stone; a hex with both flags draws twice
    // and keeps the stone height.
    if (h.flags & kHexWoodenBuilding) {
        h.obstacleHeight = int16_t(Random(5) + 14);
        if (h.density < 100) h.density = 100;
    }
    if (h.flags & kHexStoneBuilding) {
        h.obstacleHeight = int16_t(Random(5) + 19);
        if (h.density < 100) h.density = 100;
    }
    // Shore at -1 and ice at -2 stop here, which keeps a repeated pass from reshaping them. A hex
    // of another type at -3 goes on and is treated as water.
    if (gTerId[i] != kWater && h.height >= -2) return;
    if (gTerId[i] == kWater && h.height < -3) h.height = -3;
    // Open water lies below the ground around it, and no building stands in it.
    if (h.height >= 0) h.height = -1;
    if (HoldsBuilding(i)) gPaved[i] = -1;
    h.density = 0;
    h.obstacleHeight = 0;
    // Saved because the open-water branch overwrites the flags. After it a wooden bridge returns
    // with a road tile and a stone one with a paved tile; where rails cross, whatever bridge there
    // was returns and kHexRailway is set, for tramlines too.
    const uint32_t bridge = h.flags & (kHexWoodenBridge | kHexStoneBridge);
    const bool rails = (h.flags & (kHexRailway | kHexTramline)) != 0;
    if (looks.frozen) {
        if (h.height >= -2 || (gWideRiver && h.height == -3)) {
            SetHexType(x, y, kIce);
            h.flags &= ~uint32_t(kHexWater);
            h.height = -2;
        }
    } else {
        SetHexType(x, y, kWater);
        h.flags = kHexWater;
    }
    if ((bridge & kHexWoodenBridge) && gRoad[i] >= 0) h.flags |= kHexWoodenBridge;
    if ((bridge & kHexStoneBridge) && gPaved[i] >= 0) h.flags |= kHexStoneBridge;
    if (rails) h.flags |= bridge | kHexRailway;
    ShapeNeighbours(x, y, looks);
}

FinishLooks LooksOfBattle() {
    return {ShoreType(), IsFrozenWater(), IsSnowBankMonth()};
}

} // namespace

// A nested batch just raises the depth and shares the outer one's bits. The outermost clears what
// the last batch left and scans the map once; hexes changed later must be noted.
WaterFinishBatch::WaterFinishBatch() {
    if (gBatch.depth++ > 0) return;
    std::fill(gBatch.bits.begin(), gBatch.bits.end(), 0);
    gBatch.noBuildings = true;
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            const int i = HexIndex(x, y);
            if (CanChangeInFinish(i)) gBatch.Note(i);
            int row = 0, kind = 0;
            if ((gBlock[i].flags & (kHexStoneBuilding | kHexWoodenBuilding)) ||
                BuildingFootprintOf(gPaved[i], &row, &kind))
                gBatch.noBuildings = false;
        }
}

WaterFinishBatch::~WaterFinishBatch() {
    --gBatch.depth;
}

bool WaterBatchKeepsFootprints() {
    return gBatch.depth > 0 && gBatch.noBuildings;
}

void NoteWaterFinishHex(int x, int y) {
    if (IsHexInTables(x, y)) NoteIndex(HexIndex(x, y));
}

void FinishWaterHexes() {
    const FinishLooks looks = LooksOfBattle();
    if (gBatch.depth == 0) {
        for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
            for (int y = 0; y < gMaxY && y < kMapMaxY; ++y)
                FinishHex(x, y, looks);
        return;
    }
    // Table indices run column by column, as the whole-map pass does; a word
    // is read again after each hex so hexes noted further on are visited in
    // this same pass.
    for (size_t w = 0; w < gBatch.bits.size(); ++w) {
        // Bits stay set for the batch's next pass; this mask stops a second visit in the current
        // one.
        uint64_t done = 0;
        for (;;) {
            const uint64_t left = gBatch.bits[w] & ~done;
            if (!left) break;
            const int bit = std::countr_zero(left);
            done |= uint64_t(1) << bit;
            const int i = int(w * 64) + bit;
            const int x = i / kMapMaxY, y = i % kMapMaxY;
            if (x < gMaxX && y < gMaxY) FinishHex(x, y, looks);
        }
    }
}

// Unlike FinishHex, this gives buildings fixed heights of 15 and 20 without a draw, and turns no
// hex into open water.
void FinishStreamAndBuildingHexes() {
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            HexRecord& h = MutableHex(x, y);
            if ((h.flags & kHexStream) && h.height >= 0) {
                h.height = -1;
                h.obstacleHeight = 0;
                h.density = 0;
            }
            if ((h.flags & (kHexStream | kHexWater)) || gTerId[HexIndex(x, y)] == kIce)
                h.flags &= ~uint32_t(kHexSlope);
            if (h.flags & kHexWoodenBuilding) h.obstacleHeight = 15;
            if (h.flags & kHexStoneBuilding) h.obstacleHeight = 20;
            if ((h.flags & (kHexWoodenBuilding | kHexStoneBuilding)) && h.density < 100)
                h.density = 100;
        }
    for (int x = 1; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 1; y < gMaxY && y < kMapMaxY; ++y) {
            HexRecord& h = MutableHex(x, y);
            // The first loop has already put streams at or above ground level to -1, so this can
            // only raise deeper ones, such as -3 to -1. The order of the tests spends a draw on
            // each stream hex without a stone bridge.
            if ((h.flags & kHexStream) && !(h.flags & kHexStoneBridge) && Random(100) < 10)
                h.height = -1;
        }
}

int RiverBankTile(int streamTile) {
    if (streamTile < 0) return -1;
    // The bank keeps the piece of the stream, whichever of the two stream
    // sets drew it: a December stream still runs in the summer set while its
    // banks are already snow, and moving it by the difference of the frozen
    // sets would land on another set's edge overlay.
    const bool snow = IsSnowBankMonth() && !gBeach && !gWideRiver;
    // Keeps the position within a set of 250: stream tile 1260 is piece 10, and with a bank set
    // numbered 7 the result is 1760.
    return TerrainTypeOf(snow ? kWinterBank : kBank).tileSet * 250 + streamTile % 250;
}

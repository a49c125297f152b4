/*
 * Plants woods and orchards as ragged discs. A wood's ground is first changed to woodland where
 * the climate has such a family, then given a tree overlay; an orchard is written straight into
 * gField and the hex record. Both test each hex on its own, so a patch has gaps where hexes are
 * already taken.
 */
#include "mapgen/rules/woods.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/covertypes.h"
#include "mapgen/rules/fields.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

constexpr int kFrozenWater = 431;
constexpr int kTemperateWoodland = 518;
constexpr int kJungleWoodland = 534;
constexpr int kMaxCentreDraws = 1000;
constexpr uint32_t kNoWoodFlags = kHexWater | kHexStream | kHexSwamp | kHexFields;
constexpr uint32_t kNoOrchardFlags = kHexStream | kHexWater | kHexSwamp | kHexStoneBuilding |
                                     kHexWoodenBuilding | kHexSecondaryRoad | kHexPavedRoad |
                                     kHexWoodenBridge | kHexStoneBridge | kHexFields | kHexTrees;

bool IsInner(int x, int y) {
    return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
}

// With t = 3 and dice of 1 and 3 the count is 2 * 3 * 4 = 24, or 48 when gUrbanLevel is 0; desert
// gives 3.
int WoodsCount(int t) {
    if (BattleSeason() == kSeasonDesert) return t;
    int count = 2 * t * (RollDie(3) + RollDie(3));
    if (gUrbanLevel == 0) count *= 2;
    return count;
}

// A sector centre without trees, from at most 1000 draws.
void DrawWoodCentre(int* x, int* y) {
    for (int draws = 1;; ++draws) {
        *x = Random(gMaxX) / 10 * 10 + 5;
        *y = Random(gMaxY) / 10 * 10 + 5;
        if (!(HexAt(*x, *y).flags & kHexTrees) || draws >= kMaxCentreDraws) return;
    }
}

void LayWood(int cx, int cy, int type) {
    const int u = RollDie(4) + 4;
    for (int x = cx - u; x <= cx + u; ++x)
        for (int y = cy - u; y <= cy + u; ++y) {
            // The random term frays the rim: a hex at distance u passes on a draw of 0 alone,
            // while one at u - 2 or nearer passes on every draw.
            if (!IsInner(x, y) || HexDistance(x, y, cx, cy) + Random(3) > u) continue;
            const int i = HexIndex(x, y);
            if (!IsFreeHex(x, y) || (gBlock[i].flags & kNoWoodFlags) || gTerId[i] == kFrozenWater)
                continue;
            // Draws of 0 to 2 leave a gap: 3 in 6 for u = 5 but 3 in 9 for u = 8, so larger woods
            // are denser.
            if (Random(u + 1) <= 2) continue;
            // Must come before the overlay, because it can set the hex's flags to 0 and would wipe
            // those laid earlier.
            SetWoodlandGround(x, y);
            LayTreeOverlay(x, y, type, 25);
        }
}

// A site for an orchard of size d; the last draw when the orchards run out
// during the search.
bool DrawOrchardSite(int d, int* left, int* x, int* y) {
    for (int failed = 0;;) {
        *x = Random(gMaxX);
        *y = Random(gMaxY);
        if (IsFieldSiteClear(*x, *y, d + 2)) return true;
        // Each hundred failed draws costs one orchard; with left at 3, the search gives up after
        // 300.
        if (++failed % 100 == 0 && --*left <= 0) return false;
    }
}

void LayOrchard(int cx, int cy, int h, int tile) {
    for (int x = cx - h; x <= cx + h; ++x)
        for (int y = cy - h; y <= cy + h; ++y) {
            if (!IsInner(x, y) || HexAt(x, y).height < 0) continue;
            if (HexDistance(x, y, cx, cy) + Random(2) > h) continue;
            const int i = HexIndex(x, y);
            HexRecord& hex = gBlock[i];
            if ((hex.flags & kNoOrchardFlags) || gTerId[i] == kFrozenWater || gRoad[i] != -1 ||
                gPaved[i] != -1)
                continue;
            gField[i] = int16_t(tile);
            hex.obstacleHeight = 6;
            hex.density = int16_t(Random(5) + 26);
            hex.flags |= kHexTrees;
        }
}

} // namespace

void SetWoodlandGround(int x, int y) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (h.height < 0 || gRiver[i] != -1 || (h.flags & (kHexSecondaryRoad | kHexPavedRoad))) return;
    // Height 47 gives level 4, the family's type plus 4, and a new height of 41. The cap of 15
    // keeps temperate types at 518 to 533, below the jungle ones that start at 534.
    const int level = h.height / 10 > 15 ? 15 : h.height / 10;
    const int theatre = BattleTheatre();
    const int season = BattleSeason();
    int family = -1;
    if (gArid == 0 && theatre <= 2 &&
        (season == kSeasonSummer || (season == kSeasonWinter && BattleMonth() >= 3)))
        family = kTemperateWoodland;
    else if (gArid == 0 && theatre == kJungleTheatre && season == kSeasonSummer)
        family = kJungleWoodland;
    if (family < 0) return;
    SetHexType(x, y, family + level);
    h.flags = 0;
    h.height = int16_t(level * 10 + 1);
}

void GenerateWoods(int treeLevel) {
    const int type = WoodsTreeType();
    const int count = WoodsCount(treeLevel);
    for (int wood = 0; wood < count; ++wood) {
        int x = 0, y = 0;
        DrawWoodCentre(&x, &y);
        LayWood(x, y, type);
    }
}

void GenerateOrchards(int orchardLevel) {
    if (orchardLevel < 1) return;
    const int tile = TerrainTypeOf(OrchardType()).tileSet * 250;
    int left = RollDie(orchardLevel) + 2;
    while (left > 0) {
        const int d = RollDie(2);
        int x = 0, y = 0;
        const bool more = DrawOrchardSite(d, &left, &x, &y);
        // The patch may reach past the d + 2 that the site search tested, so LayOrchard checks
        // each hex again.
        LayOrchard(x, y, Random(d + 3) + d + 2, tile);
        if (!more) break;
        --left;
    }
}

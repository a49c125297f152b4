/*
 * Walks the map's hexes and reshapes the ground at fields and roads by the generator's dice. Field
 * and roadside banks share one pattern: each matching hex inside the outer ring offers its six
 * neighbours, and the open ones roll for rough ground and trees, with the season's look read once
 * per pass. Embankments instead change the road hexes themselves. The passes write straight into
 * the shared hex records and tile layers, so the order of calls and of random draws shapes the
 * map.
 */
#include "mapgen/rules/banks.h"

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/covertypes.h"
#include "mapgen/rules/hedgerows.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kNoRoadsideBanks = 255;
constexpr uint32_t kWet = kHexWater | kHexStream | kHexSwamp;
// Tree overlays of the banks are a little denser than those of the woods.
constexpr int kBankTreeDensity = 28;

bool IsFieldType(int type) {
    return IsOneOf(type, {9, 26, 31, 55, 301, 317, 415});
}

// A neighbour free of line and road tiles, dry of water, stream and swamp,
// and inside the border.
bool IsOpenNeighbour(int x, int y) {
    // Tested before the index is taken, so no layer is read for a hex outside the map.
    if (IsOffMap(x, y)) return false;
    const int i = HexIndex(x, y);
    return gRoad[i] == -1 && gPaved[i] == -1 && gRiver[i] == -1 && !(gBlock[i].flags & kWet);
}

// Level-1 base ground with nothing on it.
void RaiseToLevelOne(int x, int y) {
    SetHexType(x, y, gBaseGroundType + 1);
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    h.flags = 0;
    h.smoke = 0;
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
    h.obstacleHeight = 0;
    // Height 10 lies just outside the low ground BankNeighbour raises (below 10) and the 0 to 9
    // that RaiseRoadEmbankments takes.
    h.height = 10;
}

void BankNeighbour(int x, int y, int kind, const BankLook& look) {
    constexpr int kRoughChance[4] = {100, 30, 10, 0};
    constexpr int kTreeChance[4] = {80, 60, 66, 50};
    HexRecord& h = MutableHex(x, y);
    if (kind != 3 && h.height < 10 && Random(20) < 18) RaiseToLevelOne(x, y);
    // Kind 2 passes 96 of 99, then 30 of 100, so about 29 in 100 neighbours turn rough; kind 1
    // fails only the first roll.
    if (kind <= 3 && Random(99) < 96 && Random(100) < kRoughChance[kind - 1]) {
        BuildRoughHex(x, y, look.rough);
        h.obstacleHeight = int16_t(h.obstacleHeight + RollDie(2) + 1);
        h.density = 20;
        h.flags |= kHexRough;
    }
    // The roll comes before the kind test, so kind 4 uses up a draw though it never gets trees;
    // swapping the two would change every later roll of the same seed.
    if (Random(99) < kTreeChance[kind - 1] && kind <= 3)
        LayTreeOverlay(x, y, look.trees, kBankTreeDensity);
}

void BankBesideRoad(int x, int y, const BankLook& look) {
    HexRecord& h = MutableHex(x, y);
    if (Random(99) < 96 && gRoadCode != 2) {
        BuildRoughHex(x, y, look.rough);
        h.obstacleHeight = int16_t(h.obstacleHeight + RollDie(2) + 1);
        h.density = int16_t(Random(4) + 17);
        h.flags |= kHexRough;
    }
    // Road code 0 gives 20; any other code draws between 15 and 75.
    const int chance = gRoadCode == 0 ? 20 : Random(99) > 50 ? 15 : 75;
    // With a code other than 0, 48 of 99 rolls give 15 and 51 give 75, about 46 on average.
    if (Random(99) < chance) LayTreeOverlay(x, y, look.trees, kBankTreeDensity);
}

} // namespace

void AddFieldBanks(int kind) {
    if (kind < 1 || kind > 4) return; // only the four bank kinds have chances
    const BankLook look = BankLookOfSeason();
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            if (!IsFieldType(gTerId[HexIndex(x, y)])) continue;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                // Fields get no bank between them. An open hex touching several field hexes can
                // come up once for each, with fresh rolls every time.
                if (!IsOpenNeighbour(nx, ny) || IsFieldType(gTerId[HexIndex(nx, ny)])) continue;
                BankNeighbour(nx, ny, kind, look);
            }
        }
}

void AddRoadsideBanks() {
    if (gSettlementOption == kNoRoadsideBanks) return;
    const BankLook look = BankLookOfSeason();
    if (gRoadCode == 1) {
        // Five rolls in 30, one in six, take the first form.
        if (Random(30) < 5)
            AddHedgerowsAlongRoads(0, 1);
        else
            AddHedgerowsAlongRoads(1, 1);
        return;
    }
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            const uint32_t flags = HexAt(x, y).flags;
            if (!(flags & (kHexPavedRoad | kHexSecondaryRoad))) continue;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (!IsOpenNeighbour(nx, ny)) continue;
                // A hex with empty tile layers can still carry the paved flag; it is passed over
                // beside a secondary road, but not beside a paved one.
                if ((HexAt(nx, ny).flags & kHexPavedRoad) && (flags & kHexSecondaryRoad)) continue;
                BankBesideRoad(nx, ny, look);
            }
        }
}

void RaiseRoadEmbankments(int pavedOnly) {
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            const int i = HexIndex(x, y);
            HexRecord& h = gBlock[i];
            // Any paved-layer entry but -1 counts, the -2 of a building's
            // hex too, unless the hex holds a building.
            const bool road =
                (h.flags & (kHexPavedRoad | kHexSecondaryRoad)) || gRoad[i] != -1 ||
                (gPaved[i] != -1 && !(h.flags & (kHexStoneBuilding | kHexWoodenBuilding)));
            if (!road || (pavedOnly == 1 && !(h.flags & kHexPavedRoad))) continue;
            // Height 5 is itself within this range, so a second call would take the same hexes
            // again.
            if (h.height < 0 || h.height > 9) continue;
            SetHexType(x, y, gBaseGroundType + 1);
            h.obstacleHeight = int16_t(h.obstacleHeight + 5);
            h.height = 5;
        }
}

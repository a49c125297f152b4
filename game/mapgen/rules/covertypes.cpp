/*
 * Chooses tree, orchard and bank types from the map switches, season, month and theatre, and
 * writes tree overlays into the map. The choosers test their rows from the top and the first match
 * wins, so the order of the rows is part of the rule. Tree lines and woods share one set of rows
 * and differ only in the fallback.
 */
#include "mapgen/rules/covertypes.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

bool Temperate() {
    return gJungleMap == 0 && BattleTheatre() != kJungleTheatre;
}

// The rows the tree lines and the woods share; -1 where the last rows decide.
int SharedTreeType() {
    const int month = BattleMonth();
    const int season = BattleSeason();
    if (gSavannah == 1 || gArid == 1) return 17;
    // December to February gives 52, the other winter months 382.
    if (season == kSeasonWinter) return month >= 3 && month <= 11 ? 382 : 52;
    if (season == kSeasonSummer && Temperate()) {
        if (month <= 3 || month >= 11) return 382;
        if (month == 10) return 516;
    }
    return -1;
}

} // namespace

int SeasonTreeType() {
    const int type = SharedTreeType();
    if (type >= 0) return type;
    return gJungleMap ? 53 : 17;
}

int WoodsTreeType() {
    const int type = SharedTreeType();
    if (type >= 0) return type;
    return BattleSeason() == kSeasonDesert || BattleTheatre() == kJungleTheatre ? 53 : 17;
}

int OrchardType() {
    const int month = BattleMonth();
    if (gSavannah == 1 || gArid == 1) return 262;
    if (BattleSeason() == kSeasonWinter) return 263;
    if (BattleSeason() == kSeasonSummer && Temperate()) {
        if (month <= 3 || month >= 11) return 263;
        if (month == 10) return 517;
    }
    return 262;
}

BankLook BankLookOfSeason() {
    const int month = BattleMonth();
    const int season = BattleSeason();
    const int theatre = BattleTheatre();
    if (gSavannah == 1) return {17, 5};
    // Arid maps are not settled first as in SharedTreeType: an arid winter map gets {52, 22} in
    // January but falls through to the last rows in May.
    if (season == kSeasonWinter && gArid == 0 && month >= 3 && month <= 11) return {382, 22};
    if (season == kSeasonWinter && (month == 12 || month <= 2)) return {52, 22};
    if (season == kSeasonSummer && gArid == 0) {
        if (theatre != kJungleTheatre && month <= 3) return {382, 5};
        if (theatre < kJungleTheatre && month == 10) return {516, 5};
        if (theatre != kJungleTheatre && month >= 11) return {382, 5};
    }
    if (season == kSeasonDesert) {
        if (IsRegionListA(BattleRegion())) return {53, 434};
        // The rough type is drawn anew on each call, so a caller that wants one look throughout
        // must keep the result. Like 5, 22 and 434, both values start a range in
        // IsRoughTerrainType.
        return {53, Random(99) < 50 ? 32 : 366};
    }
    if (theatre == kJungleTheatre) return {53, 5};
    return {17, 5};
}

// There is no bounds check, so the caller tests the map edge first.
bool IsFreeHex(int x, int y) {
    const int i = HexIndex(x, y);
    return gRiver[i] == -1 && gRoad[i] == -1 && gPaved[i] == -1 && gField[i] == -1;
}

void LayTreeOverlay(int x, int y, int type, int densityBase) {
    const TerrainType& t = TerrainTypeOf(type);
    // A layer tile is set * 250 + index: index 7 of set 3 is 757. Once written, IsFreeHex is false
    // for this hex.
    gField[HexIndex(x, y)] = int16_t(Random(t.tileCount) + t.tileSet * 250);
    HexRecord& h = MutableHex(x, y);
    h.obstacleHeight = int16_t(Random(22) + 8);
    h.density = int16_t(Random(12) + densityBase);
    h.flags |= kHexTrees;
}

/*
 * Gives a generated map the features of its terrain modifier code. Roadside banks come first and
 * depend on other options; the code then selects field banks, hedgerows, road embankments or
 * battle damage, some of them by a die roll. Battle damage sweeps the whole map and strikes hexes
 * at random.
 */
#include "mapgen/rules/maptypes.h"

#include "combat/rules/terraindamage.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/banks.h"
#include "mapgen/rules/bridgeclearing.h"
#include "mapgen/rules/hedgerows.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

namespace {

constexpr uint32_t kStructureFlags = kHexStoneBuilding | kHexWoodenBuilding | kHexSecondaryRoad |
                                     kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge | kHexTrees;
constexpr int kHeavyStrike = 99;

} // namespace

void ApplyBattleDamage(int sweeps, int firstColumn, int lastColumn) {
    // Tested before the early-year bonus, so 0 means no damage in any year.
    if (sweeps == 0) return;
    // A 0 in either column turns the band off, leaving the threshold at 80 everywhere.
    const bool band = firstColumn != 0 && lastColumn != 0 && firstColumn < lastColumn;
    const bool early = gScenario.year < 30;
    // Before year 30, 3 sweeps become 5 and every structure hex is struck in each.
    if (early) sweeps += 2;
    const CraterIndexScope craters;
    for (int sweep = 0; sweep < sweeps; ++sweep)
        for (int x = 0; x < gMaxX; ++x) {
            const int threshold = band && x >= firstColumn && x <= lastColumn ? 60 : 80;
            for (int y = 0; y < gMaxY; ++y) {
                if ((HexAt(x, y).flags & kStructureFlags) && (early || Random(99) > 95))
                    CollapseBridgeOrCrater(x, y, kHeavyStrike);
                // The flags are read anew, so changes from the first strike count.
                if (!(HexAt(x, y).flags & kHexWater) && Random(99) > threshold)
                    CollapseBridgeOrCrater(x, y, Random(5) + 5);
            }
        }
}

void ApplyMapTypeFeatures() {
    if (gRoadCode != 0 || gSettlementOption > 0) AddRoadsideBanks();
    switch (gTerrainModCode) {
    case 1:
        AddFieldBanks(1);
        AddHedgerowsAroundFields();
        break;
    case 2:
        AddFieldBanks(4);
        break;
    case 3:
        AddFieldBanks(3);
        break;
    case 4:
        AddFieldBanks(2);
        break;
    case 5:
        // Fails only when the first roll is not 4 and the second is not below 4.
        if (RollDie(4) == 4 || RollDie(4) < 4) RaiseRoadEmbankments(1);
        if (RollDie(4) == 4) AddFieldBanks(3);
        break;
    case 6:
        if (RollDie(5) >= 4) AddFieldBanks(3);
        break;
    case 7:
        ApplyBattleDamage(3, 40, 60);
        if (gScenario.year < 20) ClearBridgesOnWater();
        break;
    default:
        break;
    }
}

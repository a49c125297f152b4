/*
 * Turns the terrain flags and obstacles of one hex into landing risk points, and experience into a
 * chance of easing them.
 */
#include "combat/rules/landingrisk.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "orders/rules/mines.h"

#include <algorithm>

int LandingGroundRisk(int x, int y, const LandingGroundWeights& w) {
    const uint32_t f = HexAt(x, y).flags;
    int r = 0;
    if (f & kHexTrench) r += w.trench;
    // Flags that share a weight add it once: a hex both rough and swampy costs one roughOrSwamp.
    if (f & (kHexRough | kHexSwamp)) r += w.roughOrSwamp;
    if (f & kHexHedgerow) r += w.hedgerow;
    if (f & kHexStoneBridge) r += w.stoneBridge;
    if (f & (kHexWoodenBridge | kHexStream)) r += w.woodenBridgeOrFord;
    if (f & (kHexImpassable | kHexTrees)) r += w.treesOrImpassable;
    if (f & (kHexStoneBuilding | kHexWoodenBuilding)) r += w.building;
    return r;
}

int LandingObstacleRisk(int x, int y, bool withWire) {
    if (!IsHexInTables(x, y)) return 0;
    const int i = HexIndex(x, y);
    int r = 0;
    if (gDragon[i] == 1) r += 40 + 15 * DragonTeethStrengthAt(x, y);
    if (withWire && gWire[i] == 1) r += 60;
    return r;
}

int SofteningChance(int experience) {
    // Experience 99 counts as 95 and gives 47.
    return std::min(experience, 95) / 2;
}

/*
 * Builds one repeatable battlefield in the global battle state: the fixed seed gives every caller
 * the same terrain, so timings can be compared between runs.
 */
#include "orders/bench/crossingmap.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"

#include <random>

int BuildCrossingFixture() {
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    // Side 2 is neither player, so the side 0 unit does not count as the computer's.
    gCompSide = 2;
    gScenario.season = 1;
    std::mt19937 rng(2026);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const int i = x * kMapMaxY + y;
            gTerrain[i] = 1;
            // Each roll picks one band: 33 gives fields, 47 a paved road, and 50 or more leaves
            // open ground.
            const unsigned roll = rng() % 100;
            uint32_t flags = 0;
            if (roll < 15)
                flags = kHexImpassable;
            else if (roll < 30)
                flags = kHexTrees;
            else if (roll < 40)
                flags = kHexFields;
            else if (roll < 45)
                flags = kHexRough;
            else if (roll < 50)
                flags = kHexPavedRoad;
            gBlock[i].flags = flags;
        }
    // The draw may have closed either corner, so both are opened after it.
    gBlock[1 * kMapMaxY + 1].flags = 0;
    gBlock[(gMaxX - 2) * kMapMaxY + gMaxY - 2].flags = 0;
    const int u = AllocateUnit(0);
    UnitRecord& r = gUnit[u];
    r.inUse = 1;
    r.unitClass = 13;
    r.moveClass = kMoveTrack;
    r.motorised = 1;
    r.speed = 10;
    r.loadCost = 30;
    CountUnits(-1);
    gLoc[u].x = 1;
    gLoc[u].y = 1;
    return u;
}

#include "mapgen/rules/bridgeclearing.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/roadjoins.h"

void ClearBridgesOnWater() {
    constexpr int kIce = 431;
    constexpr uint32_t kBridge = kHexWoodenBridge | kHexStoneBridge;
    // The map's outer ring keeps what it holds: no unit stands there.
    for (int x = 1; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 1; y < gMaxY && y < kMapMaxY; ++y) {
            const int i = HexIndex(x, y);
            HexRecord& h = gBlock[i];
            if (!(h.flags & kBridge)) continue;
            // A bridged water hex is left as plain water and bridged ice as
            // plain ice: every other mark of the hex goes with the bridge.
            if (h.flags & kHexWater)
                h.flags = kHexWater;
            else if (gTerId[i] == kIce)
                h.flags = 0;
            else
                continue;
            // The field layer goes too: where a street's bridge met two laid
            // tiles its road piece moved there, and it must not stay drawn
            // over the water.
            gRoad[i] = gPaved[i] = gField[i] = -1;
        }
}

void BridgeRoadsOnWetHexes() {
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            HexRecord& h = MutableHex(x, y);
            if (!(h.flags & (kHexSecondaryRoad | kHexPavedRoad | kHexRailway | kHexTramline)) ||
                !IsWetHex(x, y))
                continue;
            if (h.flags & (kHexSecondaryRoad | kHexTramline)) h.flags |= kHexWoodenBridge;
            if (h.flags & (kHexPavedRoad | kHexRailway)) h.flags |= kHexStoneBridge;
        }
}

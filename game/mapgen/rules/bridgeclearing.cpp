#include "mapgen/rules/bridgeclearing.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/roadjoins.h"

void ClearBridgesOnWater() {
    constexpr int kIce = 431;
    constexpr uint32_t kBridge = kHexWoodenBridge | kHexStoneBridge;
    constexpr uint32_t kCrossing =
        kBridge | kHexSecondaryRoad | kHexPavedRoad | kHexRailway | kHexTramline;
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            const int i = HexIndex(x, y);
            HexRecord& h = gBlock[i];
            if (!(h.flags & kBridge) || !((h.flags & kHexWater) || gTerId[i] == kIce)) continue;
            h.flags &= ~kCrossing;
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

// The terrain flag bits of a hex that the movement rules and the hex
// description read, beside the ones the map records name.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

// Roads, bridges, rails and paved town ground: the hexes priced as ways.
constexpr uint32_t kHexWayBits = kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge |
                                 kHexStoneBridge | kHexRailway | kHexTramline | kHexPavedGround;
constexpr uint32_t kHexRoadOrBridge =
    kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge;

// Terrain ids with a meaning of their own to movement.
constexpr int kTerIdOpenWater = 40;
constexpr int kTerIdThickIce = 431;

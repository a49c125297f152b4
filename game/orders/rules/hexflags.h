// The terrain flag bits of a hex that the movement rules and the hex
// description read, beside the ones the map records name.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

constexpr uint32_t kHexHole = 0x2000;
constexpr uint32_t kHexMud = 0x10000;
constexpr uint32_t kHexHedgerow = 0x20000;
constexpr uint32_t kHexSnowdrifts = 0x40000;
constexpr uint32_t kHexSoftSand = 0x80000;
constexpr uint32_t kHexTrench = 0x100000;
constexpr uint32_t kHexVolcanicSand = 0x200000;
constexpr uint32_t kHexClear = 0x400000;
constexpr uint32_t kHexTallGrass = 0x800000;
constexpr uint32_t kHexPavedGround = 0x1000000;
constexpr uint32_t kHexGrass = 0x4000000;
constexpr uint32_t kHexRailway = 0x8000000;
constexpr uint32_t kHexTramlines = 0x10000000;
constexpr uint32_t kHexImpassable = 0x40000000;

// Roads, bridges, rails and paved town ground: the hexes priced as ways.
constexpr uint32_t kHexWayBits = kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge |
                                 kHexStoneBridge | kHexRailway | kHexTramlines | kHexPavedGround;
constexpr uint32_t kHexRoadOrBridge =
    kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge;

// Terrain ids with a meaning of their own to movement.
constexpr int kTerIdOpenWater = 40;
constexpr int kTerIdThickIce = 431;

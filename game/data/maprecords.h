// The map's records: the location of every object that stands on the map,
// the hexes and their edge overlays. All are stored raw in every game file.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMapMaxX = 160;
constexpr int kMapMaxY = 200;
constexpr int kMapHexes = kMapMaxX * kMapMaxY;
constexpr int kMaxObjects = 32000;

// What a location index names.
constexpr int kEffectObjectBase = 1000;  // unit slot + 1000: the unit's effect
constexpr int kObjectiveFlagBase = 2000; // 2000..2020
constexpr int kMarkerBase = 2021;        // 2021..3220
constexpr int kFireMarkerBase = 3221;    // 3221..4220
constexpr int kIdTagBase = 4221;         // unit slot + 4221: the unit's ID tag
constexpr int kMineObjectBase = 5221;    // 5221..6220
constexpr int kDecorationBase = 6221;    // 6221..31999

// Terrain flags of a hex.
enum HexFlag : uint32_t {
    kHexFields = 0x1,
    kHexSlope = 0x2,
    kHexTrees = 0x4,
    kHexStream = 0x8,
    kHexStoneBuilding = 0x10,
    kHexWoodenBuilding = 0x20,
    kHexSecondaryRoad = 0x40,
    kHexPavedRoad = 0x80,
    kHexWoodenBridge = 0x100,
    kHexStoneBridge = 0x200,
    kHexSwamp = 0x400,
    kHexWater = 0x800,
    kHexRough = 0x1000,
    kHexCrater = 0x2000,
    kHexFoxhole = 0x4000,    // an infantry dug-in position
    kHexVehiclePit = 0x8000, // a dug-in position of the other units
    kHexMud = 0x10000,
    kHexHedgerow = 0x20000,
    kHexSnowdrifts = 0x40000,
    kHexSoftSand = 0x80000,
    kHexTrench = 0x100000,
    kHexVolcanicSand = 0x200000,
    kHexClear = 0x400000,
    kHexTallGrass = 0x800000,
    kHexPavedGround = 0x1000000,
    kHexGrass = 0x4000000,
    kHexRailway = 0x8000000,
    kHexTramline = 0x10000000,
    kHexImpassable = 0x40000000,
};

#pragma pack(push, 1)
struct ObjectLocation {
    int16_t x;          // 0: -1 off the map
    int16_t y;          // 2
    int16_t altitude;   // 4
    int16_t sprite[2];  // 6
    int16_t dir[2];     // 10: drawing directions (hull, turret for a unit)
    uint8_t hidden;     // 14: 1 while the enemy has not spotted it
    int16_t side;       // 15
    uint8_t stackIndex; // 17
    uint8_t stackSize;  // 18
};

struct HexRecord {
    int16_t height;         // 0: -1 ford, -2 or less deep water
    int16_t obstacleHeight; // 2
    int16_t density;        // 4
    uint8_t mark;           // 6
    uint32_t flags;         // 7
    uint8_t pad11[2];       // 11
    uint8_t smoke;          // 13
    uint8_t mapText;        // 14
};

struct HexEdge {
    uint8_t count;   // 0: 0..6
    int16_t tile[6]; // 1: set * 250 + index
};
#pragma pack(pop)

static_assert(sizeof(ObjectLocation) == 19);
static_assert(offsetof(ObjectLocation, altitude) == 4);
static_assert(offsetof(ObjectLocation, sprite) == 6);
static_assert(offsetof(ObjectLocation, dir) == 10);
static_assert(offsetof(ObjectLocation, hidden) == 14);
static_assert(offsetof(ObjectLocation, side) == 15);
static_assert(offsetof(ObjectLocation, stackIndex) == 17);
static_assert(offsetof(ObjectLocation, stackSize) == 18);
static_assert(sizeof(HexRecord) == 15);
static_assert(offsetof(HexRecord, obstacleHeight) == 2);
static_assert(offsetof(HexRecord, mark) == 6);
static_assert(offsetof(HexRecord, flags) == 7);
static_assert(offsetof(HexRecord, smoke) == 13);
static_assert(offsetof(HexRecord, mapText) == 14);
static_assert(sizeof(HexEdge) == 13);

extern ObjectLocation gLoc[kMaxObjects];
extern HexRecord gBlock[kMapHexes];
extern HexEdge gEdge[kMapHexes];
extern int32_t gMaxX; // map width in hexes
extern int32_t gMaxY; // map height in hexes

// The index of (x, y) in gBlock and the per-hex tile layers; the caller keeps
// (x, y) inside the tables.
inline int HexIndex(int x, int y) {
    return x * kMapMaxY + y;
}

inline bool IsObjectIndex(int index) {
    return index >= 0 && index < kMaxObjects;
}
// True for a hex inside the tables (not the playable area: see IsOffMap).
inline bool IsHexInTables(int x, int y) {
    return x >= 0 && y >= 0 && x < kMapMaxX && y < kMapMaxY && x < gMaxX && y < gMaxY;
}
// True for a hex of the map inside its outer ring of hexes.
inline bool IsInnerHex(int x, int y) {
    return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
}
// What a hex outside the tables and an object index outside the table read as.
extern const HexRecord gNoHex;
extern const ObjectLocation gNowhere;
// The hex record of (x, y); a hex outside the map reads as a zero record.
inline const HexRecord& HexAt(int x, int y) {
    return IsHexInTables(x, y) ? gBlock[HexIndex(x, y)] : gNoHex;
}
// The location of an object; an index outside the table reads as an object off the map.
inline const ObjectLocation& LocationOf(int index) {
    return IsObjectIndex(index) ? gLoc[index] : gNowhere;
}

// The writable record of a hex (MutableHex) marks its ground as written.
#include "data/groundwrites.h"

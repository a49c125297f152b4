// The two map region tables and the region names, compiled from
// game/mapgen/data/regions.csv. A region id indexes all three; ids 0..250
// are in use, 251..349 are all-zero rows.
#pragma once

#include "data/fieldranges.h"

#include <cstdint>

constexpr int kRegionRows = 350;
constexpr int kRegionByteColumns = 18;
constexpr int kRegionWordColumns = 11;

// Columns of the byte table.
enum RegionByteColumn {
    kRegionNation1 = 0,
    kRegionNation2 = 1,
    kRegionMonth = 2,
    kRegionYear = 3,
    kRegionWater = 4,   // 1 river crossing, 2 beach landing
    kRegionClimate = 5, // 0 desert, 1 jungle, 2 no winter, 3+ chance of winter
    kRegionRoadCode = 6,
    kRegionModCode = 7,
    kRegionExtraTurns = 8,
    kRegionRiverTrees = 9,
    kRegionRiverMarsh = 10,
    kRegionRiverMud = 11,
    kRegionRiverRough = 12,
    kRegionMud = 13,
    kRegionOrchards = 14,
    kRegionLakes = 16,
    kRegionMarsh = 17,
};

// Columns of the signed 16-bit table.
enum RegionWordColumn {
    kRegionUrbanisation = 0,
    kRegionHillDensity = 1,
    kRegionTreeLevel = 2,
    kRegionStreams = 3,
    kRegionMaxHillHeight = 4,
    kRegionHillBaseSize = 5,
    kRegionGrass = 6,
    kRegionRough = 7,
    kRegionFields = 8,
};

extern const uint8_t gRegionBytes[kRegionRows][kRegionByteColumns];
extern const int16_t gRegionWords[kRegionRows][kRegionWordColumns];
extern const char* const gRegionNames[kRegionIdsInUse];

// The rows of a region id; an id outside 0..349 (such as 999, no region)
// reads as an all-zero row.
const uint8_t* RegionBytesOf(int id);
const int16_t* RegionWordsOf(int id);
// The region's name; "" outside 0..250.
const char* RegionNameOf(int id);

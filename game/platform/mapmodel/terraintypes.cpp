#include "platform/mapmodel/terraintypes.h"

#include <array>

namespace {

// A family: its level-0 row (which may belong to no family), the first rows
// of levels 1-3 and 4-15 (-1 none), the tile count and the tile sets of
// level 0 and of the levels above.
struct FamilyRows {
    int16_t first;
    bool firstInFamily;
    int16_t level1, level4;
    int16_t tiles;
    int16_t setLevel0, setHigher;
};

constexpr FamilyRows kFamilies[] = {
    {1, true, 2, 57, 35, 0, 1},         // clear
    {5, true, 6, 69, 15, 2, 3},         // rough
    {9, false, 169, 172, 5, 4, 39},     // crops
    {12, true, 13, 81, 20, 7, 8},       // high grass
    {18, true, 19, 93, 20, 10, 11},     // winter ground
    {22, true, 23, 105, 15, 12, 13},    // snow rough
    {26, true, 27, 117, 15, 14, 15},    // soft sand
    {31, false, 199, 202, 5, 17, 41},   // light-snow fields
    {32, true, 33, 141, 15, 18, 19},    // desert rough
    {36, true, 37, 129, 35, 20, 21},    // desert ground
    {40, true, 41, -1, 5, 22, 22},      // water
    {47, true, 48, -1, 5, 28, 28},      // pavement
    {55, false, 184, 187, 5, 33, 40},   // wheat
    {153, true, 154, 157, 15, 35, 36},  // winter grass
    {214, true, 215, 218, 15, 37, 38},  // snowdrifts
    {230, false, 231, 234, 5, 42, 43},  // paddy
    {246, true, 247, 250, 15, 44, 45},  // mud
    {264, true, 265, 268, 5, 48, 49},   // impassable
    {285, true, 286, 289, 5, 55, 56},   // volcanic sand
    {301, false, 302, 305, 5, 58, 59},  // tilled field
    {317, false, 318, 321, 5, 60, 61},  // mid-winter field
    {334, true, 335, 338, 35, 63, 64},  // red sand
    {350, true, 351, 354, 35, 65, 66},  // grey sand
    {366, true, 367, 370, 25, 67, 68},  // grey rough
    {383, true, 384, 387, 35, 70, 71},  // spring and autumn ground
    {399, true, 400, 403, 20, 72, 73},  // mild grass
    {415, false, 416, 419, 30, 74, 75}, // crop stubble (its own row has 40 tiles)
    {434, true, 435, 438, 25, 79, 80},  // red sand rough
    {450, true, 451, 454, 35, 81, 82},  // bare earth
    {466, true, 467, 470, 15, 83, 84},  // beach sand
    {484, true, 485, 488, 35, 87, 88},  // short grass
    {500, true, 501, 504, 35, 89, 90},  // short grass, second look
    {518, true, 519, 522, 15, 93, 94},  // forest floor
    {534, true, 535, 538, 35, 95, 96},  // red earth
};

// Rows of no family: id, tile count, tile set (level 0 unless given). The
// shell-holed ground (54) has a set of its own, 97, so that its tiles never
// meet the smoke and fires of set 32.
struct LoneRow {
    int16_t id, tiles, set, level;
};
constexpr LoneRow kLoneRows[] = {
    {0, 0, 23, 0},   {10, 5, 5, 0},    {11, 0, 6, 0},   {16, 0, 24, 0},   {17, 18, 9, 0},
    {30, 5, 16, 0},  {44, 0, 25, 0},   {45, 9, 26, 45}, {46, 23, 27, 46}, {51, 100, 29, 0},
    {52, 18, 30, 0}, {53, 18, 31, 0},  {54, 30, 97, 0}, {262, 18, 46, 0}, {263, 18, 47, 0},
    {280, 0, 50, 0}, {281, 0, 51, 0},  {282, 0, 52, 0}, {283, 0, 54, 0},  {284, 0, 53, 0},
    {333, 5, 62, 0}, {382, 18, 69, 0}, {432, 0, 77, 0}, {516, 36, 91, 0}, {517, 18, 92, 0},
};

// The edge ranks: plain ground of every kind shares one rank, so that fields,
// grass, sand and rough meet with crisp borders and only a rise in level
// draws a slope. Water, ice, cliffs (impassable ground), marsh and the
// shoulders of paved ground spill over their neighbours.
constexpr int16_t kRankGround = 10;
constexpr int16_t kRankPavement = 20;
constexpr int16_t kRankSwamp = 30;
constexpr int16_t kRankCliff = 50;
constexpr int16_t kRankIce = 60;
constexpr int16_t kRankWater = 70;

constexpr std::array<TerrainType, kTerrainTypes> BuildTable() {
    std::array<TerrainType, kTerrainTypes> t{};
    for (auto& row : t)
        row = {-1, 0, -1, -1, 0, 0};
    for (const FamilyRows& f : kFamilies) {
        int16_t rank = kRankGround, sameLevel = -1;
        if (f.first == 40) rank = kRankWater, sameLevel = 40;
        if (f.first == 47) rank = kRankPavement;
        if (f.first == 264) rank = kRankCliff;
        t[f.first] = {rank,      f.tiles, int16_t(f.firstInFamily ? f.first : -1),
                      sameLevel, 0,       f.setLevel0};
        if (f.first == 415) t[f.first].tileCount = 40;
        for (int level = 1; level <= 15; ++level) {
            int id = -1;
            if (level <= 3)
                id = f.level1 + level - 1;
            else if (f.level4 >= 0)
                id = f.level4 + level - 4;
            if (id < 0) continue;
            // A cliff at the same level as its neighbour shows the rocky
            // fringe of level-0 impassable ground; a step up, its own face.
            const int16_t edge = f.first == 264 ? int16_t(264) : sameLevel;
            t[id] = {rank, f.tiles, f.first, edge, int16_t(level), f.setHigher};
        }
    }
    for (const LoneRow& r : kLoneRows)
        t[r.id] = {-1, r.tiles, -1, -1, r.level, r.set};
    t[10].edgeRank = t[30].edgeRank = t[333].edgeRank = kRankSwamp;
    t[56] = {kRankGround, 5, 26, -1, 0, 34};
    t[431] = {kRankIce, 10, 431, -1, 0, 76};
    t[433] = {kRankIce, 5, 431, 431, 0, 78};
    t[482] = {kRankPavement, 5, 482, 47, 0, 85};
    t[483] = {kRankPavement, 5, 483, 47, 0, 86};
    return t;
}

} // namespace

// Built while compiling: the table holds no start-up work.
constinit const std::array<TerrainType, kTerrainTypes> TerrainTypeTable = BuildTable();

const TerrainType& TerrainTypeOf(int id) {
    static const TerrainType kNone{-1, 0, -1, -1, 0, 0};
    if (id < 0 || id >= kTerrainTypes) return kNone;
    return TerrainTypeTable[id];
}

int EdgePassOf(int id) {
    const int level = TerrainTypeOf(id).level;
    return level < 0 ? 0 : level > 15 ? 15 : level;
}

const uint8_t EdgeShapeMask[kEdgeShapes] = {
    4,  8,  16, 32, 1,  2,  // one side
    6,  12, 24, 48, 33, 3,  // two adjacent sides
    14, 28, 56, 49, 35, 7,  // three
    30, 60, 57, 51, 39, 15, // four
    31, 62, 61, 59, 55, 47, // five
    63,                     // all six
};

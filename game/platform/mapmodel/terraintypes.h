// The terrain type table: one row per terrain id 0..699 (the value of gTerId
// for a hex). Rows 550 and up are empty. Every field is read by name.
#pragma once

#include <array>
#include <cstdint>

struct TerrainType {
    // Rank of the transition overlays this terrain spills onto lower-ranked
    // neighbours (the rank counts with level x 1000); negative: it neither
    // draws nor receives edges.
    int16_t edgeRank;
    int16_t tileCount; // tile variants, at indices 31, 32, ... of the set
    int16_t family;    // first terrain id of its family, -1 none
    // The terrain whose tile set draws the edges onto a neighbour of the same
    // level (-1: this terrain's own set).
    int16_t sameLevelEdge;
    int16_t level;   // height level inside the family 0..15 (45 and 46 for two buildings)
    int16_t tileSet; // terrain archive set 0..96
};

constexpr int kTerrainTypes = 700;
constexpr int kTerrainTypesUsed = 550;
extern const std::array<TerrainType, kTerrainTypes> TerrainTypeTable;

// The row of a terrain id; an id outside the table reads as an empty row
// (no edges, no tiles, set 0).
const TerrainType& TerrainTypeOf(int id);
// The edge pass in which a hex of this terrain draws its edge overlays:
// its level, 0..15.
int EdgePassOf(int id);

// Edge shapes: the direction mask (bit d = direction d) of edge tile index
// 0..30 of an edge tile set.
constexpr int kEdgeShapes = 31;
extern const uint8_t EdgeShapeMask[kEdgeShapes];

// Terrain ids the map draws with.
constexpr int kTerrainWater = 40;
constexpr int kTerrainTrees = 17;

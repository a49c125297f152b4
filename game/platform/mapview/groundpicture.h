// The map's ground kept as a picture: the terrain, edges, rivers, roads,
// paving and the shadows cast on them, drawn once per block of map pixels
// at the current zoom and copied onto the map pane at each redraw instead
// of drawing every tile again; a block is drawn only as far as the views
// have shown it. Each block holds too what is drawn over the units'
// shadows from the same hexes (trees, buildings, the roads under trees,
// paving and the grid), with a mark of the pixels those passes draw: the
// units' shadows are drawn on the copy and those pixels laid again where
// they fell. A block is drawn again when what it was
// drawn from changed: a hex of it (its tiles, edges, flags or highlight
// mark), the zoom, the map's size, the colour tables or a terrain set.
// The blocks are kept in a cache of bounded size, the least lately used
// dropped first.
//
// With ZR_MAP_CHECK=1 in the environment the map's drawing draws the ground
// both ways, and what lies over the units' shadows both ways, and stops on
// the first pixel that differs.
#pragma once

#include "platform/gfx.h"
#include "platform/mapview/mapdrawlog.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A hex whose ground a block is drawn with: its top-left pixel in the
// block and its index in the map's tables.
struct GroundHex {
    int sx, sy, index;
};

// What the ground's pixels depend on beyond the hexes.
struct GroundState {
    int zoom = 0, columnStep = 0, rowStep = 0, oddRowShift = 0, maxX = 0, maxY = 0;
    // The colour table selected when the ground's drawing starts (marked
    // hexes of the first passes are drawn through it), the shadow, mark and
    // shade tables.
    const uint8_t* selected = nullptr;
    const uint8_t* shade = nullptr;
    // Whether the grid is drawn over the ground.
    bool grid = false;
    uint8_t selectedTable[256] = {}, shadow[256] = {}, mark[256] = {}, shadeTable[256] = {};

    bool operator==(const GroundState&) const = default;
};

// How the map's drawing draws the ground of a block and names its terrain
// sets.
struct GroundPainter {
    // Draws the ground of `hexes`, in their order, on `target` (filled with
    // colour 0 first).
    void (*draw)(const GfxPane* target, const std::vector<GroundHex>& hexes);
    // Draws what lies over the units' shadows of `hexes`, in their order,
    // on `target` as it is: these passes never read the pixels they draw
    // over, and never draw the transparent colour.
    void (*drawOver)(const GfxPane* target, const std::vector<GroundHex>& hexes);
    // The data terrain set `set` is drawn from now: a block drawn from other
    // data is drawn again.
    const void* (*setData)(int set);
};

// Makes the ground of map pixels x0..x1 by y0..y1 (inclusive) present in
// the kept blocks, drawing what is missing or out of date; false when it
// cannot all be kept at once (the cache would not hold it).
bool PrepareKeptGround(const GroundState& state, int x0, int y0, int x1, int y1,
                       const GroundPainter& painter);
// Copies the kept ground, with what lies over the units' shadows on it,
// onto window pixels x0..x1 by y0..y1 (inclusive, inside the window), the
// window's pixel (0, 0) lying on map pixel (mapX, mapY); the area must
// have been prepared.
void CopyKeptGround(GfxWindow* window, int x0, int y0, int x1, int y1, int mapX, int mapY);
// Lays the kept pixels of what lies over the units' shadows onto window pixels
// x0..x1 by y0..y1, placed as CopyKeptGround places the ground; the
// pixels those passes leave alone stay as they are.
void CopyKeptOverGround(GfxWindow* window, int x0, int y0, int x1, int y1, int mapX, int mapY);
// The version of the kept ground: it grows with every block drawn.
uint64_t KeptGroundVersion();
// Adds to `boxes` the boxes of map pixels inside x0..x1 by y0..y1 whose
// kept ground may have changed since version `version` (all of a block
// drawn anew since, or whose changes are no longer known).
void KeptGroundChangesSince(uint64_t version, int x0, int y0, int x1, int y1,
                            std::vector<MapPaneBox>* boxes);
// While false the map's ground is drawn tile by tile, as a check of the
// kept ground and for measuring it.
extern bool gKeptGroundOn;
// Drops every kept block.
void ForgetKeptGround();
// Whether ZR_MAP_CHECK=1 asks for both ways of drawing the ground (and of
// the kept pictures the map is drawn from).
bool KeptGroundChecked();

// Since the program started: blocks drawn, blocks found up to date, and
// the memory the blocks kept now take.
struct KeptGroundCounts {
    long drawn = 0, reused = 0;
    std::size_t bytes = 0;
};
extern KeptGroundCounts gKeptGroundCounts;

/*
 * Keeps the rectangle selected on the map and carries out what is done with it: copy, cut, paste,
 * clearing and damage removal. An anchor and then a corner, both taken from the cursor, make the
 * zone complete; the zone commands do nothing before that. They sort the corners first, work hex
 * by hex on the global map layers, and rebuild the hex edges once at the end. The paste buffer is
 * separate from the zone, so a copy outlives the selection it came from.
 */
#include "mapeditor/editor/selectionzone.h"

#include <algorithm>
#include <cstdio>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/roadjoins.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/waits.h"

SelectionZone gSelectionZone;
uint8_t gPasteAvailable = 0;

namespace {

// Object entries from here to the end of gLoc are the ones searched when damage is taken off a
// hex; lower entries stay untouched there.
constexpr int kFirstDamageEntry = 1201;
constexpr int kMessageInk = 12;
constexpr int16_t kRoughSpriteFirst = 1448, kRoughSpriteLast = 1464;

// One hex of the map as the buffer keeps it.
struct PasteCell {
    int16_t terrain, river, road, paved, field, terId, smoke;
    HexRecord record;
    HexEdge edge;
};

// Cells are indexed by HexIndex like the map itself, with column and row counted from the zone's
// smallest x and y. Width and height are -1 while nothing has been copied, and oddParity is the
// parity of the zone's smallest y.
struct PasteBuffer {
    PasteCell cell[kMapHexes];
    int16_t width = -1, height = -1;
    uint8_t filled = 0;
    uint8_t oddParity = 0;
};
PasteBuffer gPaste;

PasteCell CellOfHex(int i) {
    // The values must follow the member order of PasteCell: the first seven are all int16_t, so a
    // swapped pair would go unnoticed by the compiler.
    return {gTerrain[i], gRiver[i], gRoad[i],  gPaved[i], gField[i],
            gTerId[i],   gSmoke[i], gBlock[i], gEdge[i]};
}

void PutCell(int i, const PasteCell& c) {
    gTerrain[i] = c.terrain;
    gRiver[i] = c.river;
    gRoad[i] = c.road;
    gPaved[i] = c.paved;
    gField[i] = c.field;
    gTerId[i] = c.terId;
    gSmoke[i] = c.smoke;
    gBlock[i] = c.record;
    gEdge[i] = c.edge;
}

int16_t BaseGroundTile() {
    return int16_t(RandomTerrainTile(gBaseGroundType));
}

// The hex record of bare ground: every field 0.
void BlankRecord(HexRecord& r) {
    r.height = r.obstacleHeight = r.density = 0;
    r.smoke = r.mark = r.mapText = 0;
    r.flags = 0;
}

void Mark(int x, int y) {
    if (IsOnMapArea(x, y)) MutableHex(x, y).mark = 1;
}

// The zone's messages stand at (3, 3), those of the whole map's damage
// removal at (2, 2).
void MessageInPane3(const char* text, int16_t at = 3) {
    ClearTextPane();
    GfxFill(gPaneTable[3], kMessageInk);
    PrintAt(at, at, "%s", text);
    RefreshDisplay();
}

// The zone with anchor the smaller and corner the larger corner.
void NormaliseZone() {
    SelectionZone& z = gSelectionZone;
    // All four values are worked out before any is written back. Anchor (12, 3) and corner (5, 9)
    // become (5, 3) and (12, 9), so the anchor may end up on a hex that was never clicked.
    const int16_t x0 = std::min(z.anchorX, z.cornerX), x1 = std::max(z.anchorX, z.cornerX);
    const int16_t y0 = std::min(z.anchorY, z.cornerY), y1 = std::max(z.anchorY, z.cornerY);
    z.anchorX = x0;
    z.anchorY = y0;
    z.cornerX = x1;
    z.cornerY = y1;
}

// Both corners are included. The zone must have been normalised first: with an anchor larger than
// its corner the loops would visit nothing.
template <typename Visit> void ForEachZoneHex(Visit visit) {
    const SelectionZone& z = gSelectionZone;
    for (int x = z.anchorX; x <= z.cornerX; ++x)
        for (int y = z.anchorY; y <= z.cornerY; ++y)
            if (IsOnMapArea(x, y)) visit(x, y);
}

void RebuildEdgesAndBorder() {
    BuildHexEdges();
    SetMapBorder();
}

} // namespace

// The paste buffer is left alone, so a zone copied earlier can still be pasted.
void ResetSelectionZone() {
    gSelectionZone = SelectionZone{};
    ClearHexMarks();
}

void SetSelectionAnchor() {
    SelectionZone& z = gSelectionZone;
    z.anchorX = gCursorX;
    z.anchorY = gCursorY;
    z.cornerX = z.cornerY = -1;
    ClearHexMarks();
    Mark(z.anchorX, z.anchorY);
    z.selecting = 1;
    z.complete = 0;
}

void SetSelectionCorner() {
    SelectionZone& z = gSelectionZone;
    // Cleared before the checks, so a corner that is turned down leaves no complete zone behind.
    z.complete = 0;
    if (z.anchorX < 0 || z.anchorY < 0 || !z.selecting) return;
    z.cornerX = gCursorX;
    z.cornerY = gCursorY;
    ClearHexMarks();
    Mark(z.anchorX, z.anchorY);
    Mark(z.cornerX, z.cornerY);
    // A corner on the anchor itself does not finish the zone: it stays marked but incomplete, so
    // the smallest zone has two hexes.
    if (z.cornerX == z.anchorX && z.cornerY == z.anchorY) return;
    const int x0 = std::min(z.anchorX, z.cornerX), x1 = std::max(z.anchorX, z.cornerX);
    const int y0 = std::min(z.anchorY, z.cornerY), y1 = std::max(z.anchorY, z.cornerY);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            Mark(x, y);
    z.selecting = 1;
    z.complete = 1;
}

void SelectWholeMap() {
    gSelectionZone.anchorX = 0;
    gSelectionZone.anchorY = 0;
    // SetSelectionCorner reads its corner from the cursor, so the cursor is moved to the last hex,
    // (159, 199) on a map of 160 by 200, and stays there. Selecting must already be on, or no zone
    // is made.
    gCursorX = int16_t(gMaxX - 1);
    gCursorY = int16_t(gMaxY - 1);
    SetSelectionCorner();
}

void ClearPasteBuffer() {
    for (PasteCell& c : gPaste.cell) {
        c.terrain = BaseGroundTile();
        c.terId = gBaseGroundType;
        c.smoke = -1;
        BlankRecord(c.record);
    }
    gPaste.width = gPaste.height = -1;
    gPaste.filled = 0;
    gPaste.oddParity = 0;
}

// The zone must be sorted before the loops, the size and the parity are worked out. A zone from
// (10, 7) to (14, 9) gives width 5, height 3 and odd parity, and hex (12, 8) goes to cell (2, 1).
bool CopySelectionToPasteBuffer(bool cut) {
    if (!gSelectionZone.complete) return false;
    ClearPasteBuffer();
    NormaliseZone();
    const SelectionZone& z = gSelectionZone;
    for (int x = z.anchorX, c = 0; x <= z.cornerX; ++x, ++c)
        for (int y = z.anchorY, r = 0; y <= z.cornerY; ++y, ++r) {
            if (!IsOnMapArea(x, y)) continue;
            gPaste.cell[HexIndex(c, r)] = CellOfHex(HexIndex(x, y));
            // The hex is cleared only after its cell is stored; the other way round the buffer
            // would hold bare ground.
            if (cut) ClearHexToBaseTerrain(x, y);
        }
    gPaste.width = int16_t(z.cornerX - z.anchorX + 1);
    gPaste.height = int16_t(z.cornerY - z.anchorY + 1);
    gPaste.filled = 1;
    RebuildEdgesAndBorder();
    gPaste.oddParity = uint8_t(z.anchorY & 1);
    MessageInPane3(gPaste.oddParity ? "Y hex was ODD - can only paste to an ODD Y hex\n"
                                    : "Y hex was EVEN - can only paste to an EVEN Y hex\n");
    WaitMs(2000);
    return true;
}

void PasteAtHex(int x, int y) {
    if (!gPaste.filled) return;
    // The block has to land on rows of the parity it was copied from, so a mismatch moves it down
    // one row: an odd block aimed at y 8 is laid from y 9.
    if ((y & 1) != gPaste.oddParity) {
        MessageInPane3("Y hex was out of synch - Target Y incremented\n");
        WaitMs(2000);
        ++y;
    }
    for (int c = 0; c < gPaste.width; ++c)
        for (int r = 0; r < gPaste.height; ++r) {
            // Cells that would fall outside the map are dropped, and the rest of the block is
            // still laid.
            if (IsOnMapArea(x + c, y + r))
                PutCell(HexIndex(x + c, y + r), gPaste.cell[HexIndex(c, r)]);
            // Comes after PutCell, because the stored record can bring a crater flag along. It
            // also takes away damage objects that already lay on the target hex.
            RemoveDamageFromHex(x + c, y + r);
        }
    RebuildEdgesAndBorder();
    RejoinRoadTiles();
}

int PasteBufferWidth() {
    return gPaste.width;
}

int PasteBufferHeight() {
    return gPaste.height;
}

// Takes the hex from the caller and only the sprite from the entry, so it still works after the
// entry's own position has been set to -1.
void ClearObjectHexFlag(int x, int y, int entry) {
    if (!IsOnMapArea(x, y) || !IsObjectIndex(entry)) return;
    HexRecord& h = MutableHex(x, y);
    const int16_t sprite = gLoc[entry].sprite[0];
    if (h.flags != 0 && sprite >= kRoughSpriteFirst && sprite <= kRoughSpriteLast)
        h.flags &= ~uint32_t(kHexRough);
}

void RemoveDamageFromHex(int x, int y) {
    if (!IsOnMapArea(x, y)) return;
    const int i = HexIndex(x, y);
    gBlock[i].flags &= ~uint32_t(kHexCrater);
    // The search goes on after a match, since several entries can lie on one hex. Smoke and mark
    // are reset only when an entry was found, the crater flag in either case.
    for (int e = kFirstDamageEntry; e < kMaxObjects; ++e) {
        if (gLoc[e].x != x || gLoc[e].y != y) continue;
        gLoc[e].x = gLoc[e].y = -1;
        gSmoke[i] = -1;
        gBlock[i].mark = 0;
        ClearObjectHexFlag(x, y, e);
    }
}

// Edges are not rebuilt here; a caller clearing many hexes does that once afterwards.
void ClearHexToBaseTerrain(int x, int y) {
    if (!IsOnMapArea(x, y)) return;
    const int i = HexIndex(x, y);
    gTerrain[i] = BaseGroundTile();
    gTerId[i] = gBaseGroundType;
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
    BlankRecord(gBlock[i]);
    RemoveDamageFromHex(x, y);
}

void RemoveDamageInSelection() {
    if (!gSelectionZone.complete) return;
    NormaliseZone();
    ForEachZoneHex([](int x, int y) { RemoveDamageFromHex(x, y); });
    BuildHexEdges();
}

void RemoveAllDamage() {
    char line[64];
    // Progress is shown once a column and once every thousand entries. The
    // objects are visited once each, in entry order, after every crater
    // flag went: the same result as cleaning hex by hex, in one pass.
    for (int x = 0; x < gMaxX; ++x) {
        std::snprintf(line, sizeof line, "Checking hex %3.3d,%3.3d", x, 0);
        MessageInPane3(line, 2);
        for (int y = 0; y < gMaxY; ++y)
            MutableHex(x, y).flags &= ~uint32_t(kHexCrater);
    }
    // Has to run before the loop below, which wipes positions that this one needs to find the
    // hexes.
    for (int e = kFirstDamageEntry; e < kMaxObjects; ++e) {
        const int x = gLoc[e].x, y = gLoc[e].y;
        if (!IsOnMapArea(x, y)) continue;
        gSmoke[HexIndex(x, y)] = -1;
        MutableHex(x, y).mark = 0;
        ClearObjectHexFlag(x, y, e);
    }
    for (int e = kEffectObjectBase; e < kMaxObjects; ++e) {
        if (e % 1000 == 0) {
            std::snprintf(line, sizeof line, "Checking for surplus trenches %5.5d of %5.5d",
                          e - kEffectObjectBase, kMaxObjects - kEffectObjectBase);
            MessageInPane3(line, 2);
        }
        // The entry is taken off the map and left as a stack of one, with no link to other
        // objects.
        gLoc[e].x = gLoc[e].y = -1;
        gLoc[e].stackIndex = 0;
        gLoc[e].stackSize = 1;
    }
    RebuildEdgesAndBorder();
    RejoinRoadTiles();
    MessageInPane3("Task completed!", 2);
    WaitMs(2000);
}

void ZapSelection() {
    if (!gSelectionZone.complete) return;
    NormaliseZone();
    ForEachZoneHex([](int x, int y) {
        const int i = HexIndex(x, y);
        HexRecord& h = gBlock[i];
        h.flags = 0;
        // Zapped ground gets a random height of 0 to 2, where ClearHexToBaseTerrain leaves it at
        // 0. The mark is not touched, so the zone stays marked.
        h.height = int16_t(RandomBelow(3));
        h.obstacleHeight = h.density = 0;
        h.smoke = 0;
        gSmoke[i] = gRoad[i] = gRiver[i] = gPaved[i] = gField[i] = -1;
        gTerrain[i] = BaseGroundTile();
        gTerId[i] = gBaseGroundType;
        for (int e = kFirstDamageEntry; e < kMaxObjects; ++e)
            if (gLoc[e].x == x && gLoc[e].y == y) gLoc[e].x = -1;
    });
    RebuildEdgesAndBorder();
}

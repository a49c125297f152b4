/*
 * Keeps whole copies of the map tables in one store that is allocated on first use. A push fills
 * the slot at the push position and moves both positions past it; Undo and Redo then move only the
 * current position, skip slots that hold no copy and write the found one back over the map. The
 * user snapshot uses the same two copy routines but stays outside the ring, so saving or restoring
 * it moves neither position.
 */
#include "mapeditor/editor/undoring.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/orderservices.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

namespace {

constexpr int kMessageColour = 12;
constexpr int kMessageMs = 500;

// One copy of the map's tables and its size.
struct MapCopy {
    int16_t terrain[kMapHexes];
    int16_t river[kMapHexes];
    int16_t road[kMapHexes];
    int16_t paved[kMapHexes];
    int16_t field[kMapHexes];
    HexEdge edge[kMapHexes];
    int16_t terId[kMapHexes];
    HexRecord block[kMapHexes];
    ObjectLocation loc[kMaxObjects];
    int16_t width;
    int16_t height;
    // Set by the callers of CopyMapInto, which leaves it alone; CopyMapFrom does not check it.
    uint8_t valid;
};

// The ring and the snapshot, allocated once for the run.
struct UndoStore {
    MapCopy slot[kUndoSlots];
    MapCopy snapshot;
    int16_t pushPosition = 0;
    int16_t currentPosition = 0;
};

UndoStore& Store() {
    // make_unique value-initialises the store, so every valid flag is 0 before the first push.
    static const std::unique_ptr<UndoStore> store = std::make_unique<UndoStore>();
    return *store;
}

void CopyMapInto(MapCopy& c) {
    c.width = int16_t(gMaxX);
    c.height = int16_t(gMaxY);
    // The sizes come from the copy's arrays, so each must match its map table in element type and
    // length.
    std::memcpy(c.terrain, gTerrain, sizeof c.terrain);
    std::memcpy(c.river, gRiver, sizeof c.river);
    std::memcpy(c.road, gRoad, sizeof c.road);
    std::memcpy(c.paved, gPaved, sizeof c.paved);
    std::memcpy(c.field, gField, sizeof c.field);
    std::memcpy(c.edge, gEdge, sizeof c.edge);
    std::memcpy(c.terId, gTerId, sizeof c.terId);
    std::memcpy(c.block, gBlock, sizeof c.block);
    std::memcpy(c.loc, gLoc, sizeof c.loc);
}

// Copies the map back; a copy of another size brings its size back and
// rebuilds the border.
void CopyMapFrom(const MapCopy& c) {
    std::memcpy(gTerrain, c.terrain, sizeof c.terrain);
    std::memcpy(gRiver, c.river, sizeof c.river);
    std::memcpy(gRoad, c.road, sizeof c.road);
    std::memcpy(gPaved, c.paved, sizeof c.paved);
    std::memcpy(gField, c.field, sizeof c.field);
    std::memcpy(gEdge, c.edge, sizeof c.edge);
    std::memcpy(gTerId, c.terId, sizeof c.terId);
    std::memcpy(gBlock, c.block, sizeof c.block);
    std::memcpy(gLoc, c.loc, sizeof c.loc);
    if (c.width != gMaxX || c.height != gMaxY) {
        gMaxX = c.width;
        gMaxY = c.height;
        SetMapBorder();
    }
    // The hex records come back with the marks they held when copied, so these are taken off.
    ClearHexMarks();
}

// The message pane cleared to its colour, the text, and a pause to read it.
void ShowMessage(const char* text) {
    gCurrentPane = kMessagePane;
    if (gPaneTable[kMessagePane]) GfxFill(gPaneTable[kMessagePane], kMessageColour);
    PrintAt(3, 3, "%s", text);
    WaitMs(kMessageMs);
}

void ShowPointMessage(const char* format, int position) {
    char text[48];
    // Slots 0..11 are shown as 1..12.
    std::snprintf(text, sizeof text, format, position + 1);
    ShowMessage(text);
}

// The edit screen pushes when it opens, so Undo and Redo always find a
// slot there; called on an empty ring they do nothing rather than search
// the ring for ever.
bool AnyValidSlot() {
    for (const MapCopy& c : Store().slot)
        if (c.valid) return true;
    return false;
}

} // namespace

void PushUndoSnapshot() {
    UndoStore& s = Store();
    MapCopy& c = s.slot[s.pushPosition];
    c.valid = 1;
    CopyMapInto(c);
    s.pushPosition = int16_t((s.pushPosition + 1) % kUndoSlots);
    // Three pushes on an empty ring fill slots 0..2 and leave both positions at 3, so the first
    // Undo restores slot 2. The twelfth push brings the position back to 0, and the next one
    // overwrites the oldest copy.
    s.currentPosition = s.pushPosition;
}

void UndoEdit() {
    UndoStore& s = Store();
    if (!AnyValidSlot()) return;
    // Steps before it tests, so with a single valid slot the walk goes round the ring and restores
    // that slot again.
    do {
        s.currentPosition =
            int16_t(s.currentPosition == 0 ? kUndoSlots - 1 : s.currentPosition - 1);
    } while (!s.slot[s.currentPosition].valid);
    ShowPointMessage("At Undo point %d\n", s.currentPosition);
    CopyMapFrom(s.slot[s.currentPosition]);
}

void RedoEdit() {
    UndoStore& s = Store();
    if (!AnyValidSlot()) return;
    do {
        s.currentPosition = int16_t((s.currentPosition + 1) % kUndoSlots);
    } while (!s.slot[s.currentPosition].valid);
    ShowPointMessage("Advance to Redo point %d\n", s.currentPosition);
    CopyMapFrom(s.slot[s.currentPosition]);
}

void SaveUserSnapshot() {
    ShowMessage("Saving User Snapshot of Map\n");
    UndoStore& s = Store();
    s.snapshot.valid = 1;
    CopyMapInto(s.snapshot);
}

void RestoreUserSnapshot() {
    UndoStore& s = Store();
    if (!s.snapshot.valid) return;
    ShowMessage("Restoring User Snapshot of Map\n");
    CopyMapFrom(s.snapshot);
}

bool HasUserSnapshot() {
    return Store().snapshot.valid != 0;
}

void ResetUndoRing() {
    UndoStore& s = Store();
    // The tables keep their old contents, out of reach once the flags are 0.
    for (MapCopy& c : s.slot)
        c.valid = 0;
    s.snapshot.valid = 0;
    s.pushPosition = 0;
    s.currentPosition = 0;
}

int UndoPushPosition() {
    return Store().pushPosition;
}

int UndoCurrentPosition() {
    return Store().currentPosition;
}

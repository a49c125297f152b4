// The selection zone of the map edit screen, the paste buffer a zone is
// copied into, and the removal of terrain and battle damage from a zone, a
// hex or the whole map.
#pragma once

#include <cstdint>

struct SelectionZone {
    int16_t anchorX = -1, anchorY = -1; // -1 unset
    int16_t cornerX = -1, cornerY = -1; // -1 unset
    uint8_t selecting = 0;              // 1 while the zone panel is shown
    uint8_t complete = 0;               // 1 for a zone of more than one hex
};
extern SelectionZone gSelectionZone;
// 1 once a COPY or CUT was made in this run: the "Paste" button shows.
extern uint8_t gPasteAvailable;

// Zone: all unset and no hex marked.
void ResetSelectionZone();
// The anchor at the cursor hex, marked; the corner unset.
void SetSelectionAnchor();
// The corner at the cursor hex and every hex of the rectangle marked; a
// one-hex zone stays incomplete.
void SetSelectionCorner();
// The anchor at (0, 0), the cursor and corner at the map's last hex.
void SelectWholeMap();

// The buffer as base ground with no block copied.
void ClearPasteBuffer();
// Copies the complete zone (and clears it to base ground when `cut`); false
// when the zone is not complete.
bool CopySelectionToPasteBuffer(bool cut);
// Pastes the block with its first row at (x, y), moved down a row when the
// row parity differs from the copied block's; cells off the map are skipped.
void PasteAtHex(int x, int y);
// The copied block's size, -1 while the buffer holds none.
int PasteBufferWidth();
int PasteBufferHeight();

// The hex's crater flag off and every object 1201..31999 standing on it
// taken off the map with its smoke and mark.
void RemoveDamageFromHex(int x, int y);
// The rough flag off when the object on the hex is a rough-ground sprite.
void ClearObjectHexFlag(int x, int y, int entry);
// The hex as bare base ground with no overlays, flags or damage.
void ClearHexToBaseTerrain(int x, int y);
void RemoveDamageInSelection();
// Every hex of the map cleaned of damage and every object 1000..31999 off.
void RemoveAllDamage();
// Every hex of the zone as base ground with a height of 0..2 and no flags;
// objects 1201..31999 in it go off the map, units stay.
void ZapSelection();

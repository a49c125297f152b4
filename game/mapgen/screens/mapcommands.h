// The map commands of the MAP EDIT screen that act on the map as a whole or
// on single hex values rather than painting: the keys no button takes, the
// map region prompt with its regeneration, the hand-over to the MAP
// GENERATOR screen with the screen's kept generator options, the switches
// between normal, beach-landing and river-crossing maps, and the SEASON
// menu. Questions and messages appear on the message line (pane 3). The map
// editor program's edit screen runs the same commands with its own undo copy
// and prompt width (MapEditKeep).
#pragma once

#include <cstdint>

#include "data/maprecords.h"
#include "mapgen/rules/mapeditkeys.h"

// Dispatches a lower-cased key the MAP EDIT screen's buttons did not take;
// returns true when the screen should redraw. Enter (PaintAtCursor in the
// key table) is the screen's own: it paints with its current tool at the
// cursor hex, so this answers false for it and does nothing.
bool HandleMapEditKey(int key, MapEditKeep& keep);
// The page-1 button "Goto the Map Generator" and the answer 500: the kept
// options go live, the generator screen runs, and the options it left come
// back into the keep. Returns true (the screen redraws).
bool OpenMapGeneratorFromEdit(MapEditKeep& keep);
// Copies the kept options from the last generation (on each entry of the
// MAP EDIT screen); the undo copy and the prompt width stay.
void TakeMapEditKeep(MapEditKeep& keep);
// The SEASON menu: Summer, Winter or Desert sets the season of gScenario;
// Esc does not leave it.
void RunSeasonMenu();

// The commands behind the keys, for a screen that offers them otherwise.
// The , key and the page-1 button "map region": the region prompt with 500
// for the generator screen, then the question whether to generate a new
// map (and, when the map in hand has unsaved work, MapEditKeep's
// mayReplaceMap). True when the map changed.
bool RunRegionWithGeneratorCommand(MapEditKeep& keep);
// The = key: a new map of the current region with the kept options; the
// victory objectives are removed. False when the user kept the map in hand
// (MapEditKeep::mayReplaceMap).
bool RegenerateSameRegion(MapEditKeep& keep);
// A number typed on the message line; false, `value` unchanged, when the
// prompt was cancelled.
bool PromptMapNumber(const char* label, int digits, int32_t& value);

// The one-shot commands of the map edit screen: map-wide terrain changes,
// the undo ring, saving and loading, the quick save to map slot 999, the
// map location with random maps, the selection zone's commands, and the
// keyboard commands that have no button.
#pragma once

#include <cstdint>

#include "mapeditor/editor/editscreenstate.h"

constexpr int kQuickSaveSlot = 999;

// Acts on a chosen button id; false for an id without a command here.
bool RunEditCommand(EditScreenState& s, int16_t id);
// The keyboard commands of a pass without a button choice (key in lower
// case); Enter sets the state's Enter flag.
void RunEditKey(EditScreenState& s, int key);
// Writes the map to map slot 999 with its comment; false, said on screen,
// when the file could not be written (the map in memory stays).
bool QuickSaveMap();

// The state of one visit of the map edit screen, shared by the screen's
// loop and its commands.
#pragma once

#include <cstdint>

#include "mapgen/rules/mapeditkeys.h"
#include "mapgen/screens/mapedittools.h"

constexpr uint32_t kAutoSaveIntervalMs = 300000;
constexpr int16_t kQuickSaveId = 346;
constexpr int16_t kQuitEditId = 26;
constexpr int16_t kClearCursorId = 350;

struct EditScreenState {
    EditTools tools;
    int page = 0;
    int16_t cityGridSize = 3;
    bool redraw = true;
    bool clearPane1 = false;
    uint8_t openingTheatre = 0; // the theatre byte found when the screen opened
    uint32_t lastAutoSaveMs = 0;
    MapEditKeep keep;          // the generator options taken when the screen opens, the undo copy
    bool enterPressed = false; // the tool acts at the cursor hex in this pass
};

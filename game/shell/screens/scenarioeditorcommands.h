// The scenario editor's commands and its backup on EXIT, apart from the
// screen's drawing: what each button of the editor does to the battle state.
#pragma once

#include "battle/rules/scenarioedits.h"

#include <cstdint>

struct ScenarioEditorState {
    int side = 0;        // the side the nation buttons set
    int play = 2;        // bit 0: the computer plays player 1, bit 1 player 2
    int mission = 2;     // mission position 0..4
    int season = 1;      // the copy the terrain button shows
    int loadedSlot = -1; // the scenario loaded since the screen opened, -1 none
    char locationName[31] = {};
    // What the last command did, for the top line; it stands until the next
    // command.
    char note[96] = {};
    bool redraw = true;
    bool recompute = false; // set the battle conditions again at the next redraw
    bool done = false;
};

// Button ids of the editor beyond the set-up screen's shared ones.
enum ScenarioEditorId : int16_t {
    kEditorNameId = 199,
    kEditorDateId = 201,
    kEditorBuyId = 1200,    // 1201 player 2
    kEditorAutoId = 1300,   // 1301 player 2
    kEditorDeployId = 1302, // 1303 player 2
    kEditorRandomMapId = 1400,
    kEditorCustomMapId = 1401,
    kEditorEditMapId = 1402,
    kEditorTimedId = 1404,
    kEditorLoadId = 1500,
    kEditorSaveId = 1501,
    kEditorDesertId = 1600, // 1601 summer, 1602 winter: the season shown
    kEditorLockId = 1902,
    kEditorSwapId = 1903,
    kEditorTourneyId = 1906,
};

// Acts on a chosen id; sets the redraw, recompute and done flags.
void ActOnEditorCommand(ScenarioEditorState& s, int16_t id);
// The backup of EXIT: a short notice, then the scenario written into slot
// 999 titled "AUTOSAVED SCENARIO" (its title only when the file was written).
void AutoSaveScenario();

// The keys a player may press while the computer plays, and the small
// routines of the computer's turn that keep the screen alive.
#pragma once

#include <cstdint>

// 1 while units glide from hex to hex; only the `m` hotkey changes it.
extern uint8_t gSmoothMove;

// The screens the hotkeys reach above the rules: installed by the screens
// at start-up (InstallBattleHotkeyScreens); without them `p` opens nothing
// and the mission panel is not drawn.
struct BattleHotkeyScreens {
    void (*preferences)(int editing, int mapSize) = nullptr;
    void (*missionPanel)(int16_t side, int16_t mission) = nullptr;
};
extern BattleHotkeyScreens gBattleHotkeyScreens;

// Serves the window messages and acts on the last key typed: display and
// sound switches, zoom and the preferences; any other key asks for the turn
// menus (gMenuRequested).
void ServeBattleHotkeys();
// Draws the side's mission panel and presents the screen for every tenth
// unit the computer examines.
void AiRefreshEveryTenUnits(int unit, int side, int mission);
// An empty hook the computer's turn calls with its step numbers.
void TraceStep(int step);

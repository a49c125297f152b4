// The keys a player may press while the computer plays, served through the
// battle view (view::ServeHotkeys) as the computer's rules run.
#pragma once

#include <cstdint>

// 1 while units glide from hex to hex; only the `m` hotkey changes it.
extern uint8_t gSmoothMove;

// The screens the hotkeys open: installed at start-up
// (InstallBattleHotkeyScreens); without them (a test's battle screen) `p`
// opens nothing and the mission panel is not drawn.
struct BattleHotkeyScreens {
    void (*preferences)(int editing, int mapSize) = nullptr;
    void (*missionPanel)(int16_t side, int16_t mission) = nullptr;
};
extern BattleHotkeyScreens gBattleHotkeyScreens;

// Serves the window messages and acts on the last key typed: display and
// sound switches, zoom and the preferences; any other key asks for the turn
// menus (gMenuRequested).
void ServeBattleHotkeys();

// Game initialisation: runs once after the main window exists and the
// display mode is set, before the main menu. Leaves the game idle: no
// battle, an empty map of the preferred size, no units, one nation's order
// of battle in the caches, the start-up resources and pool in place and the
// palette-cycling timer running.
#pragma once

#include <cstdint>

void InitGame();
// The same without making the PBEM integrity store: a headless run makes it
// (EnsurePbemSecurityFile) only once its command was accepted, so that a run
// refused as bad input writes nothing. Nothing between the two draws from
// the game's generator, so the run goes on as after InitGame.
void InitGameWithoutSecurityFile();
// Creates the PBEM integrity store "Panevra.dll" when it cannot be opened
// (a link in its place is replaced, not followed); an existing store keeps
// its records and only gets its fixed file time again.
void EnsurePbemSecurityFile();

// The map size from the preferences: the width (slot 33) when it is
// 20..160, else 160; the height (slot 41) when it is 20..200, else 200.
int32_t PreferredMapWidth();
int32_t PreferredMapHeight();

// Starts the diagnostic file "debug.txt" with the line "Debug run started".
void StartDebugLog();

// The map editor's start: the nations and date of new maps from the
// settings file, the map size from the preferences, and the reset of the
// editing state before the main menu opens.
#pragma once

constexpr int kEditorMapWidthPref = 33;
constexpr int kEditorMapHeightPref = 41;

// Reads the [game] keys of the settings file and sets the scenario's nations
// and date from them (month 1..12, year 30..46).
void ReadEditorGameSettings();
// The map size of the preferences: a width outside 20..160 is 160, a height
// outside 20..200 is 200.
void SetEditorMapSizeFromPreferences();
// The battle set-up variables to their start values, the undo ring and the
// snapshot emptied, the start-up resources loaded, the map size from the
// preferences and an empty summer map of the settings' nations and date.
void ResetEditorSession();

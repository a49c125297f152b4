// The preferences screen: the GENERAL, PLAYER and REALISM preferences with
// per-player values for the nations of the current battle. It rereads the
// preferences file when it opens and writes it when it closes.
#pragma once

// `editing` 0 marks a call from inside a battle, where a two-player game
// outside the scenario editor locks the items that would favour a player;
// `mapSize` 1 shows the map width and height and applies them to gMaxX and
// gMaxY on leaving.
void PreferencesScreen(int editing, int mapSize);

// What the scenario editor writes into the scenario header, the unit
// markers and the map, each as one named step: the editor's screens ask
// and call these.
#pragma once

#include <cstdint>

// The location name as typed, at most 30 characters.
constexpr int kLocationNameLength = 30;

// A fresh scenario to edit, as the editor opens: the wind rolled, both
// sides advancing, visibility 70, 27 turns, summer, no objectives, timed
// objectives or name, both forces gone, the battle conditions and map sides
// decided for it, the map cleared. The sides' road-avoidance options are
// rolled before (they come first from the game's generator).
void StartScenarioEdit();
// The players' map edges exchanged; the sides are then locked.
void SwapMapEdges();
// The battle location's name: its first bytes as the name field holds.
void SetScenarioLocationName(const char* name);
// Marks the seen byte of every unit's and every dug-in marker's location.
void SetUnitSeenBytes(uint8_t seen);
// What a scenario file of the editor carries: every unit and marker unseen
// by the enemy, turn 0, phase 3 (player 1's turn) and the prepared-scenario
// mark.
void PrepareScenarioSave();

// The scenario editor's main screen: a scenario built from nothing (the
// nations, missions, date, map season, the map, each player's force and its
// deployment, visibility, timed objectives, location name and map sides),
// saved into a scenario slot or as a tournament scenario, or a saved
// scenario loaded to edit. On EXIT the scenario is backed up into scenario
// slot 999 before the screen returns.
#pragma once

// The scenario slot of the backup written on EXIT, and its title.
constexpr int kAutoSavedScenarioSlot = 999;
constexpr const char* kAutoSavedScenarioTitle = "AUTOSAVED SCENARIO";

// Runs until EXIT. The scenario being edited is the battle state itself and
// stays there when the screen returns.
void ScenarioEditorScreen();

// The map editor's main menu: the climate, date and nations new maps are
// built for, loading a map, the map edit screen, the preferences and EXIT.
#pragma once

// Menu ids the scripts and tests name.
enum EditorMenuId : int {
    kEditMapId = 1,
    kEditorExitId = 2,
    kEditorPreferencesId = 3,
    kClimateDesertId = 10,
    kClimateSummerId = 11,
    kClimateWinterId = 12,
    kPlayer1NationId = 20,
    kPlayer2NationId = 21,
    kLoadMapId = 22,
};

// Runs the menu until EXIT (or the window closes).
void RunEditorMainMenu();

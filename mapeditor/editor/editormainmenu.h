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

// Runs the menu until EXIT (or the window closes). EXIT with a map that
// differs from the one last loaded or saved asks first.
void RunEditorMainMenu();
// Whether the map in hand may go: true when it is the map last loaded or
// saved (or the empty one the menu started with), else as the user answers
// Save (the save list; true once the map was saved), Discard (true) or
// Cancel (false). EXIT, the window's close button, Load map and the edit
// screen's new maps ask it.
bool MayDropMapInHand();

// The game's MAP EDIT screen: the terrain painter opened from the scenario
// editor and the deployment screen's map view.
#pragma once

// Runs the screen until the player quits it (button 26 answered 'y', or
// Esc); its work is the map it leaves behind.
void ScenarioMapEditScreen();

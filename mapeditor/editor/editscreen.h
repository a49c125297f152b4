// The map edit screen: the map view with the side panel of terrain tools,
// commands and, while a zone is selected, the zone commands. Every change
// is preceded by a copy of the map into the undo ring.
#pragma once

// Runs the screen until Quit or Esc.
void RunMapEditScreen();

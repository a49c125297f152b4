// SET OBJ: the scenario designer's screen over the map for the 21 victory
// objectives: stepping through them, placing the current one with a click
// or the keyboard, its point value and owner, and all of them at once.
#pragma once

// Runs the screen until "q" or Esc.
void EditVictoryObjectives();

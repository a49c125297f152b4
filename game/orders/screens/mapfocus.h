// The map brought to what a battle screen works on: the cursor put on a
// unit with the map centred there, and the victory-hex flags switched with
// the map shown again around the cursor.
#pragma once

// Cursor on the hex the map shows the unit on, map centred there; nothing
// for a unit the map does not show.
void CentreOnUnit(int unit);
// toggle 1 flips the victory-hex preference first. Flags that show centre
// the map on the cursor's hex (drawn at once with redrawMode 1); flags taken
// off keep the cursor's hex in view.
void ToggleObjectiveFlags(int redrawMode, int toggle);

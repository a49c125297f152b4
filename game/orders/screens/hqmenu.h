// The headquarters menu of the active side: its units by formation, its
// formations with their headquarters and control, and the detail of one
// formation.
#pragma once

#include <cstdint>

// Starts at the formation; returns the formation last chosen. A formation
// outside the table shows nothing: the side's first unit becomes the unit to
// go to and its formation is returned (0 when the side has none).
int16_t HqMenu(int formation);
// The detail of the formation from (275, 36) of the screen pane; the
// "Commands" list starts at formation `firstCommand`. Returns the
// subordinate formation where that list was cut, or -1.
int16_t FormationInfoPanel(int formation, int firstCommand);
// The condition and radio letters of the unit's row at y.
void UnitConditionMark(int unit, int y);

// The message pane's panels of the battle screens: the turn header, the
// current unit's status panel and quick data, the caption colour schemes of
// the captioned buttons.
#pragma once

#include <cstdint>

// The turn, visibility and game length (the location in the scenario editor).
void ShowTurnHeader();
// The unit's status panel in the message pane; refresh 1 also presents.
// Drops a target the unit can no longer fire at.
void ShowUnitStatusLine(int unit, int refresh);
// The quick-data box of the unit; waits for a key or click (i: type page).
void ShowUnitQuickData(int unit);
// The unit's status word, with ",R[tt]" for a reinforcement when asked; one
// static buffer that each call overwrites.
const char* UnitStatusWord(int unit, int withReinforcement);
// Clears every lit pixel of the inclusive rectangle of the pane.
void ClearPaneRect(int pane, int x0, int y0, int x1, int y1);

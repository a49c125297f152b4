// The header line of the map screens as the map edit screen shows it: the
// location name (or the turn) with the visibility and the game length, in
// the message pane. Stands in for the game's own header of the orders
// screens, which the editor will call once that is built.
#pragma once

// Makes the message pane current and draws the header there.
void ShowEditorTurnHeader();

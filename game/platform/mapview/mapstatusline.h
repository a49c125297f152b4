// The map view's parts of the status line: the hex and unit under the
// pointer with the targeting cursor, and the hover preview of unit types
// (photograph and data page).
#pragma once

// The unit of a hex that stands in band p (percent down the hex) of its
// stack, among those the viewing side may see; -1 none.
int UnitAtStackBand(int x, int y, int p, int viewingSide);
// True when the targeting cursor stands over an empty hex: hex targeting
// is on and, when it needs sight, the hex is in sight of gStatusUnit (in
// area-fire mode: within its area fire range).
bool TargetCursorOverHex(int x, int y);
// Hands the status line its map parts (game initialisation does).
void InstallMapStatusLine();

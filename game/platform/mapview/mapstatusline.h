// The map view's parts of the status line: the hex and unit under the
// pointer with the targeting cursor, and the hover preview of unit types
// (photograph and data page).
#pragma once

// The unit of a hex that stands in band p (percent down the hex) of its
// stack, among those the viewing side may see; -1 none.
int UnitAtStackBand(int x, int y, int p, int viewingSide);
// Hands the status line its map parts (game initialisation does).
void InstallMapStatusLine();

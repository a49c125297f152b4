// The building placer as the map tools call it. It stands here in its
// smallest working form until the placer with its house types and city grid
// is built: a single-hex building of the kind's material on the hex.
#pragma once

// Kinds: 0 government, 1 any stone, 2 wooden house, 3 stone, 4 factory,
// 5 airfield, 6 miscellaneous building; 7 and up a single-hex house (8 stone,
// 9 wooden).
void PlaceBuilding(int x, int y, int kind);

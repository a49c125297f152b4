// A level bomber's run: it comes in over the map edge towards its aim
// point, drops a stick of bombs on each hex along its course while it has
// HE rounds, and turns for home; a damaged bomber may abort, a stricken one
// goes down and crashes 50 steps later unless it leaves the map first.
#pragma once

#include <cstdint>

void FlyBombRun(int unit);
// Drops one stick of the aircraft's bombs on (x, y), spending rounds; 1 when
// it still had HE rounds (and so dropped them), else 0.
uint8_t DropBombsOnHex(int unit, int x, int y);

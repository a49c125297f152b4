// Services of movement that the rout step calls. Each stands here in its
// smallest working form until movement owns it.
#pragma once

// Moves a retreating or routed unit towards (x, y) and takes it off the map
// at the edge; the hexes it moved. Moves nothing for now.
int RetreatOrExitMap(int unit, int x, int y);

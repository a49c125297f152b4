// Engineers at work on the enemy's demolition charges at the end of their
// side's turn.
#pragma once

// Every Ready or Pinned engineer of the side on the map works on each found
// enemy charge in its own hex or the hex in front of it: it clears it, or by
// mischance sets it off.
void ResolveDemolitions(int side);

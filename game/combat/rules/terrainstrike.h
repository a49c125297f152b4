// The effect of a shell on the ground of a hex. Stands here in its smallest
// working form until the combat rules that own it are built.
#pragma once

// A shell of `warheadSize` on a hex: a bridge may collapse, else a crater is
// left. Has no effect for now.
void CollapseBridgeOrCrater(int x, int y, int warheadSize);

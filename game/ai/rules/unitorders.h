// One order of the computer's move rounds for one unit: stay, fire, go back
// to its vehicle, follow way-points, its headquarters, its target or an
// objective, and one step towards the chosen hex.
#pragma once

// 0 when the unit did not move; otherwise what its last movement step gave
// (1: it moved and may move again).
int AiUnitOrders(int unit);
// The unit can drive straight along its row towards its objective: boats
// always, tracked vehicles never in a river crossing, others when the hexes
// on the way are cheap enough.
bool AiCanMoveStraight(int unit);

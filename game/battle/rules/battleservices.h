// Services of the battle flow that the unit rules call. Each stands here in
// its smallest working form until the battle flow that owns it is built.
#pragma once

// A crew re-mounts its abandoned vehicle; the vehicle or -1.
int RecrewVehicle(int vehicle, int crew, int distance);
// The target of fire reacts to the firer (turns, replies, seeks cover).
// Does nothing for now.
void ReactToFire(int target, int firer);

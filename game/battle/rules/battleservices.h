// Services of the battle flow that the unit rules call, and the turn
// recorder that the programs install. Each stands here in its smallest
// working form until the battle flow that owns it is built.
#pragma once

#include "platform/recorder.h"

// A crew re-mounts its abandoned vehicle; the vehicle or -1.
int RecrewVehicle(int vehicle, int crew, int distance);
// The target of fire reacts to the firer (turns, replies, seeks cover).
// Does nothing for now.
void ReactToFire(int target, int firer);
// The turn recorder as the drawing code and the rules reach it: for now it
// keeps no events.
RecorderService TurnRecorderService();

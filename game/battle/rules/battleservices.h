// Services of the battle flow that the unit rules call, and the turn
// recorder that the programs install. Each stands here in its smallest
// working form until the battle flow that owns it is built.
#pragma once

#include "platform/recorder.h"

// A crew re-mounts its abandoned vehicle; the vehicle or -1.
int RecrewVehicle(int vehicle, int crew, int distance);
// The turn recorder as the drawing code and the rules reach it: for now it
// keeps no events.
RecorderService TurnRecorderService();

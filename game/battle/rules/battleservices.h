// Services of the battle flow that the unit rules call, and the turn
// recorder that the programs install. Each stands here in its smallest
// working form until the battle flow that owns it is built.
#pragma once

#include "platform/recorder.h"

// Sets up the conditions of a battle (region, season, theatre, visibility,
// location name) from the two nations and the date. Keeps the scenario's
// conditions as they are for now.
void SetBattleConditions();
// The frame of a nation's flag (set 1) in the battle sheet.
int NationIconIndex(int nation, int set);
// A crew re-mounts its abandoned vehicle; the vehicle or -1.
int RecrewVehicle(int vehicle, int crew, int distance);
// The turn recorder as the drawing code and the rules reach it: for now it
// keeps no events.
RecorderService TurnRecorderService();

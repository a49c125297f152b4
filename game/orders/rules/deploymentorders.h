// The orders of the deployment screen: placing and turning a unit before
// the first turn, the auxiliary status of a user campaign's units and the
// ratings a unit keeps across a change of its type.
#pragma once

#include <cstdint>

#include "orders/rules/deploymentline.h"

// Puts the unit on (x, y) when every placement test passes (the water test,
// IsWaterRefused, is asked first) and turns the landing craft to the shore;
// the refusal, kNone when the unit now stands there.
PlacementRefusal DeployUnitAt(const DeploymentLimits& limits, int unit, int x, int y);

// Turns a unit being deployed towards hex (x, y) with no limit: its hull,
// and its turret unless it is infantry, by hex direction and by bearing
// (in battle a unit turns with TurnToFace).
void TurnDeployedUnitTowards(int unit, int x, int y);

// The deployment's auxiliary status of a user campaign's unit: the status
// steps 0, 1 (auxiliary), 2 (fixed: keeps its hex) and is written, with the
// fixed hex, into the unit and every unit it carries. Returns 0 when
// changed, else the auxiliary message to show: 6 for a unit of player 2,
// 5 for player 1's first unit (whose status is cleared).
int StepAuxiliaryStatusOfChain(int unit);

// After the unit's type was changed: the unit stands for `side` again with
// its icons, and takes back the experience and morale it had.
void KeepRatingsAfterTypeChange(int unit, int side, uint8_t experience, uint8_t morale);

// The computer side's bombardment plans: a command unit picks the best enemy
// to bombard (or a hex near an objective), the side's artillery is given the
// hex, each battery's formation mates join around it, and pending
// bombardments move onto better targets or are called off near own units.
#pragma once

// Scores the enemy units as bombardment targets for the unit's side and
// hands the best one's hex, or now and then a hex near an objective, to
// AiAssignBombardment.
void AiPlanBombardments(int unit);
// Holds (x, y) inside the map, makes it the unit's own mission hex and gives
// a bombardment on it, observed by the unit, to one, up to four or all of the
// side's artillery units that may fire on it.
void AiAssignBombardment(int unit, int x, int y);
// The battery-class mates of the unit's formation fire with it, each on the
// hex one step from its mission hex in the direction of its position (12 and
// up on the hex itself).
void AiSpreadBombardment(int unit);
// Moves each pending bombardment of the side onto the best enemy near it, or
// cancels it when own units outnumber enemies there more than twice.
void AiShiftBombardTarget(int side);

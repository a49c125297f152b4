// The end of a unit: what it carries goes off (explosives, an ammunition
// carrier's rounds, a crashing helicopter), then the bookkeeping of the loss
// for it and every unit it carries; and the shock of a loss on the friendly
// units around it.
#pragma once

// Destroys the unit and, with destroyCarried, every unit of the chain it
// carries; the killer (-1 none) is credited with each. A unit already
// destroyed, or being destroyed, is left alone, so a unit is destroyed once.
void DestroyUnit(int unit, int destroyCarried, int killer);
// True while the unit's destruction is under way.
bool IsBeingDestroyed(int unit);
// The shock of a loss on the friendly units around the unit.
void SuppressPassengersOfDestroyed(int unit);

// Direct fire of one weapon slot at an armoured target, a fortification, an
// aircraft or a helicopter: one shot with the modifiers of guided missiles
// (active defence, a target manoeuvring out of the missile's path) and of
// anti-aircraft fire; a hit goes to the armour or, in the air, to the
// aircraft's hit points. A helicopter under fire may fly off.
#pragma once

// One shot of the firer's slot at the target.
void FireAtHardTarget(int firer, int slot, int target);
// The hit roll of a shot at the chance: Random (100), a hit when not above
// the chance; 101 (a miss) when a chance of 10 or less came off and a second
// Random (100) is above 50.
int RollHardShot(int chance);
// The damage a hit of the weapon (ammunition type `ammo`) does to a unit in the air.
void DamageAircraft(int target, int weapon, int firer, int slot, int ammo);
// A helicopter under fire flies towards its own map edge.
void TakeEvasiveAction(int unit);

// Small rules about units that several parts of the game share.
#pragma once

#include "data/keptclassslots.h"

// True for a target that counts as soft: any hex order (1001 and above),
// guns, infantry and support teams, motorcycles and bicycles, anything in
// the air, and a vehicle without hull-side armour (not a fortification).
bool IsSoftTarget(int target);
bool CanCallArtillery(int unit);
// True when the slot holds no unit that can still take an order: outside
// the unit slots, not in use, or abandoned or worse.
bool IsUnitLost(int unit);
// True when the weapon in the firer's slot may engage the target (a unit,
// or any other index for a hex or object target).
bool CanEngageAirborne(int firer, int target, int slot);
// How many priority target hexes the side may register, at most 10.
int PriorityTargetLimit(int side);
void ResetUnitOrders(int unit, bool clearTargeters);
bool DemolitionAtHex(int side, int x, int y);
// A demolition charge in use anywhere: without one the watch for charges
// finds nothing in any hex.
bool AnyDemolitionCharge();
// Every slot that holds a demolition charge, in slot order, with perhaps a
// slot whose class changed since: a walk over them tests each class again.
const KeptClassSlots& DemolitionChargeSlots();
// The unit's cost adjusted for its morale and experience; at least 1.
int UnitCost(int unit);

// Small shared rules about weapons and targets: whether a slot may engage a
// target, what an op-fire filter learns from incoming fire, and a case-blind
// name test.
#pragma once

#include "data/hexorders.h"

// True when the slot holds rounds that suit the target (a unit or hex order
// 1001-1006) within their range.
bool WeaponSlotCanEngage(int firer, int target, int slot);
// The owner's op-fire filter learns from the firer that fired at it: its
// engagement ranges and the armour it engages widen.
void RecordIncomingFire(int owner, int firer, int range, int weapon);
// True when the weapon's rolled penetration x 1.15 at the range reaches the
// owner's thinnest armour against the ammunition type (its top armour too
// when the firer stands more than 9 height units above it).
bool CanDefeatArmour(int weapon, int range, int type, int firer, int owner);
// True when `part` occurs in `text` without regard to case; both are read
// into 120-character buffers, so longer texts are cut there.
bool NameContains(const char* text, const char* part);

// The chance draws of the fire command about the firer itself: whether its
// crew holds a light secondary weapon, and whether a hidden firer gives
// itself away with the shot.
#pragma once

struct UnitRecord;
struct WeaponRecord;

// A vehicle's crew holds its light secondary weapon at long range after an
// earlier slot of the order fired: `slot` is the slot about to fire, `w` its
// weapon, `d` the range in hexes and `firedBefore` whether a slot fired.
bool CrewHoldsSecondaryWeapon(const UnitRecord& f, int slot, const WeaponRecord& w, int d,
                              bool firedBefore);

// After a shot at an armoured target: a hidden firer may be seen. Clears
// the firer's hidden flag when it is; `hexOrder` for fire at a hex.
void MaybeRevealFirer(int firer, const WeaponRecord& w, int d, bool hexOrder);

// Which of its four kinds of rounds a weapon slot fires at a target.
#pragma once

#include <cstdint>

// Where a strike lands, by struck part p (0 hull, 1 turret, 2 top) and
// facing quadrant q, indexed p x 5 + q: the armour location (0 hull front,
// 1-2 hull sides, 3 hull rear, 4 turret front, 5-6 turret sides, 7 turret
// rear, 8 top) and the slope face (0-2 hull, 3-5 turret, 6 top).
extern const uint8_t gStrikeArmourLocation[15];
extern const uint8_t gStrikeSlopeFace[15];

// The type the slot fires at the target: 0 HE, 1 AP, 2 SABOT, 3 HEAT, or 9
// when it has no suitable rounds. Each type is scored by its penetration at
// the range against the armour of a rolled strike (location -1, with its
// slope) or of the given armour location 0..8 (without slope). `penetrates`,
// when given, becomes 1 when the winning score is 100 or more.
int ChooseAmmoType(int firer, int slot, int target, uint8_t* penetrates, int location);

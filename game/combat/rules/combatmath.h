// The arithmetic every combat rule shares: an integer times a decimal
// fraction truncated toward zero as the extended-precision unit computes it,
// and checked reads of the weapon cache by an index from a unit record.
#pragma once

#include "data/oobcache.h"

// value x fraction with the fraction taken as its nearest double and the
// product formed at extended precision (exact for the values the rules use),
// then truncated toward zero: 10 x 0.6 gives 5, 100 x 1.1 gives 110.
// The same product before truncation, for the rules that compare it with a
// count: 10 x 0.15 is 1.5, which exceeds 1 where its truncation does not.
inline long double ExactTimes(int value, double fraction) {
    return static_cast<long double>(value) * static_cast<long double>(fraction);
}
inline int TimesFraction(int value, double fraction) {
    return static_cast<int>(ExactTimes(value, fraction));
}

// True for an index of the weapon cache (0..499).
inline bool IsWeaponIndex(int weapon) {
    return weapon >= 0 && weapon < kWeaponCacheSize;
}
// The weapon of an exploding ammunition load: a fixed record of the rules'
// own, one index past the cache, so that no battle's cache overwrites it.
constexpr int kAmmoBlastWeapon = kWeaponCacheSize;
extern const WeaponRecord kAmmoBlastRecord;
// True for a weapon a hit may be resolved with: a cache index or the blast.
inline bool IsHitWeapon(int weapon) {
    return IsWeaponIndex(weapon) || weapon == kAmmoBlastWeapon;
}
// The cached weapon, or the blast's record; any other index reads as a zero record.
const WeaponRecord& WeaponRecordOf(int weapon);

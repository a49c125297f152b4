// Quick reads of the loaded order of battle for the purchase: each field a
// column of the file image, read where it stands.
#pragma once

#include "common/oobfile.h"

#include <cstdint>

namespace oobview {

const zr::OobUnitType& Unit(int number);
// Every unit type of the loaded file, for the scans over all of them.
const zr::OobUnitType (&Units())[zr::kOobUnitTypes];
zr::OobFormationType Formation(int number);
uint8_t WeaponClass(int weapon);
// The pick rule of a unit type: the units digit of its "Radio%".
inline int PickRule(const zr::OobUnitType& u) {
    return u.radioChance % 10;
}
// The unit type serves at the battle date (years below 10 read as 10).
bool ServesAtBattleDate(const zr::OobUnitType& u);
// The battle date lies in the formation's window.
bool FormationInWindow(const zr::OobFormationType& f);
// The first unit type of a slot entry: the unit itself, or for a nested
// formation its first entry; 0 when none.
int FirstUnitOfEntry(int entry);

} // namespace oobview

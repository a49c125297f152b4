// The ranges of an order-of-battle file's fields that the programs rely on:
// weapon numbers that name a weapon, codes that index the game's tables,
// sub-units that name a unit type or a formation type, and names of
// printable characters. Dates are not among them: a date out of its range
// only keeps a type from being offered, and the order-of-battle editor
// clamps it when it writes the file. The size alone says nothing of the contents, so every reader
// of these files asks here before it takes one.
#pragma once

#include "common/oobfile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zr {

constexpr int kOobLastWeaponClass = 20;
constexpr int kOobLastMoveClass = 8;
constexpr int kOobLastNation = 99;
constexpr int kOobLastBuyPage = 10;
constexpr int kOobLastFormType = 5;

// Empty when every field lies in its range; otherwise the first bad record
// and field, e.g. "unit 17: weapon 2 is 250, outside 0..249".
std::string OobFileProblem(const OobFile& file);
// The same for one record and its number (entry 0 is checked like the rest).
std::string OobWeaponProblem(const OobWeapon& weapon, int number);
std::string OobUnitTypeProblem(const OobUnitType& unit, int number);
std::string OobFormationTypeProblem(const OobFormationType& formation, int number);
// The same for a whole file image; a wrong size is a problem too.
std::string OobImageProblem(const uint8_t* bytes, std::size_t size);

} // namespace zr

// Small synthetic order-of-battle images for the cost model's tests: a blank
// image, and helpers that put one weapon or one unit type into it.
#pragma once

#include "common/oobfile.h"
#include "costcalc/core/costsheet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallyontest {

zr::OobWeapon MakeWeapon(const std::string& name, int weaponClass);
zr::OobUnitType MakeUnit(const std::string& name, int unitClass);

void PutWeapon(tallyon::CostSheet& sheet, int number, const zr::OobWeapon& weapon);
void PutUnit(tallyon::CostSheet& sheet, int slot, const zr::OobUnitType& unit);

// A sheet of the edition with an empty image and every class scale filled.
tallyon::CostSheet MakeSheet(tallyon::Edition edition, bool logOn = true);

// A small order of battle with one unit for each class routine (and the
// demolition class of the edition), with weapons of every special kind.
void FillSampleOob(tallyon::CostSheet& sheet);
std::vector<uint8_t> SampleOobImage(tallyon::Edition edition);

} // namespace tallyontest

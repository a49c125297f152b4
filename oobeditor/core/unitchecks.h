// The "Unit Checks" and "Weapons Check" pages of the check window: units of
// a class, foreign units, orphan classes, bad ammunition, weapon users,
// weapons of a class and unused weapons with their clearing.
#pragma once

#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/names.h"

#include <string>
#include <vector>

namespace rosterix {

std::vector<std::string> FindUnitsOfClass(const OobRecord& record, const RosterixSettings& names,
                                          int unitClass, int nation);
std::vector<std::string> FindForeignUnits(const OobRecord& record, const RosterixSettings& names,
                                          int nation);
// Classes of the nation's units that no formation holds, then the first week
// after each unit's start at which no formation of its class is available.
// A date that cannot be encoded stops the run with kDateEncodeError.
Report FindOrphanClasses(const OobRecord& record, const RosterixSettings& names, int nation,
                         const CheckProgress& progress = {});
std::vector<std::string> FindBadAmmo(const OobRecord& record);

std::vector<std::string> WeaponListLines(const OobRecord& record);
std::vector<std::string> WeaponClassListLines();
std::vector<std::string> FindWeaponUsers(const OobRecord& record, int weapon);
std::vector<std::string> FindWeaponsOfClass(const OobRecord& record, int weaponClass);

// A weapon is used when its class is not 0 and a named unit holds it.
bool IsWeaponUsed(const OobRecord& record, int weapon);
// The unused named weapons 1..248 (weapon 183 is never listed) and the units
// that point at blank weapons.
std::vector<std::string> FindUnusedWeapons(const OobRecord& record,
                                           const CheckProgress& progress = {});
// Clears every unused weapon 1..248, named or not, weapon 183 included; an
// empty weapon 198 first takes the fixed "1000lb Bomb" record, and 198 is
// never cleared. Returns the lines appended to the report.
std::vector<std::string> ClearUnusedWeapons(OobRecord& record);

} // namespace rosterix

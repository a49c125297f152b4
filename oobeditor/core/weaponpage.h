// The weapon page (one weapon's fields as edit texts) and the info page (the
// file's comment).
#pragma once

#include "oobeditor/core/oobstore.h"
#include "oobeditor/core/pagefields.h"

#include <string>
#include <vector>

namespace rosterix {

const std::vector<FieldSpec>& WeaponFields();

using WeaponPage = PageEdits<WeaponFields>;

WeaponPage ShowWeapon(const OobWeapon& weapon);
void EraseWeaponPage(WeaponPage& page);
// Every text cleaned and clamped, then all stored at once; the byte the
// editor does not know stays with the slot.
void SaveWeapon(const WeaponPage& page, OobWeapon& weapon);

// The info text is stored as written, not trimmed, at most 80 characters.
void SaveInfo(std::string_view text, OobRecord& record);

} // namespace rosterix

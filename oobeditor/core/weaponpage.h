// The weapon page (one weapon's fields as edit texts) and the info page (the
// file's comment).
#pragma once

#include "oobeditor/core/oobstore.h"
#include "oobeditor/core/pagefields.h"

#include <string>
#include <vector>

namespace rosterix {

const std::vector<FieldSpec>& WeaponFields();

struct WeaponPage {
    std::string name;
    std::vector<std::string> edits; // one text for each of WeaponFields()

    std::string& Edit(std::string_view edit);
    const std::string& Edit(std::string_view edit) const;
};

WeaponPage ShowWeapon(const OobWeapon& weapon);
void EraseWeaponPage(WeaponPage& page);
// Every text cleaned and clamped, then all stored at once; the byte the
// editor does not know stays with the slot.
void SaveWeapon(const WeaponPage& page, OobWeapon& weapon);

// The info text is stored as written, not trimmed, at most 80 characters.
void SaveInfo(std::string_view text, OobRecord& record);

} // namespace rosterix

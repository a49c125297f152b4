/*
 * Moves one weapon between its record and the edit texts of a page, and stores the info text. A
 * single table of field specs drives both showing and saving, so text i of the page belongs to
 * entry i of the table. The name travels beside the table, with its own trimming.
 */
#include "oobeditor/core/weaponpage.h"

#include "oobeditor/core/names.h"

#include <cstddef>

namespace rosterix {

namespace {

#define WF(member) offsetof(OobWeapon, member)
constexpr FieldGroup M = FieldGroup::Main;

// The pen and kill members each hold two neighbouring bytes, the HE value first and the AP value
// at + 1.
const std::vector<FieldSpec> kWeaponFields = {
    {"WeaponClassEdit", "Weapon Class", WF(weaponClass), 1, 0, 255, false, M},
    {"WeaponAccuracyEdit", "Accuracy", WF(accuracy), 1, 0, 255, false, M},
    {"WeaponSizeEdit", "Weapon Sound", WF(size), 1, 0, 255, false, M},
    {"WarheadSizeEdit", "Warhead Size", WF(warhead), 1, 0, 255, false, M},
    {"WeaponHEPenEdit", "HE Penetration", WF(pen), 1, 0, 255, false, M},
    {"WeaponHEKillEdit", "HE Kill", WF(kill), 1, 0, 255, false, M},
    {"WeaponAPPenEdit", "AP Penetration", WF(pen) + 1, 1, 0, 255, false, M},
    {"WeaponAPKillEdit", "AP Kill", WF(kill) + 1, 1, 0, 255, false, M},
    {"WeaponSabotPenEdit", "Sabot Penetration", WF(sabotPen), 1, 0, 255, false, M},
    {"WeaponsabotrangeEdit", "Sabot Range", WF(sabotRange), 1, 0, 255, false, M},
    {"WeaponHEATPenEdit", "HEAT Penetration", WF(heatPen), 1, 0, 255, false, M},
    {"WeaponRangeEdit", "Weapon Range", WF(range), 1, 0, 255, false, M},
};

#undef WF

} // namespace

const std::vector<FieldSpec>& WeaponFields() {
    return kWeaponFields;
}

WeaponPage ShowWeapon(const OobWeapon& weapon) {
    WeaponPage page;
    page.name = TrimName(NameText(weapon.name));
    page.edits = ShowFields(WeaponFields(), &weapon);
    return page;
}

void EraseWeaponPage(WeaponPage& page) {
    page.name.clear();
    // One empty text for each table entry, so the edits still match the table by position.
    page.edits.assign(WeaponFields().size(), "");
}

void SaveWeapon(const WeaponPage& page, OobWeapon& weapon) {
    StoreFields(WeaponFields(), page.edits, &weapon);
    // Trimmed before the cut, so what the trimming removes does not use up the length.
    SetNameText(weapon.name, TrimName(page.name).substr(0, zr::kOobNameLength));
}

void SaveInfo(std::string_view text, OobRecord& record) {
    SetInfoText(record, text.substr(0, kInfoLength));
}

} // namespace rosterix

// The unit page: one unit type's fields as the texts of its edits, shown from
// the record, cleaned and stored by a commit, and the cues and labels the
// page draws from what is typed.
#pragma once

#include "oobeditor/core/names.h"
#include "oobeditor/core/oobstore.h"
#include "oobeditor/core/pagefields.h"

#include <array>
#include <string>
#include <vector>

namespace rosterix {

// The numeric edits of the unit page, in the order the page shows them.
const std::vector<FieldSpec>& UnitFields();

struct UnitPage : PageEdits<UnitFields> {
    // The armour slopes have no edit; they belong to the unit and travel with
    // it through copy, paste and move.
    int8_t slope[6] = {};
};

UnitPage ShowUnit(const OobUnit& unit);
// Empties the page as for a free slot: nation 0, years 1, months 1 and 12.
void EraseUnitPage(UnitPage& page);
// The messages of a refused commit (a glider, transport or spotter plane
// with a weapon), one for each such weapon; empty when the page may be saved.
std::vector<std::string> CheckUnitWeapons(const UnitPage& page);
// Stores every field of the page into `unit` in one go: every text is
// cleaned and clamped first, so a commit never stores part of a page. `Ew`
// and the two carried bytes stay with the slot.
void SaveUnit(const UnitPage& page, OobUnit& unit);

bool IsAirUnitClass(int unitClass);

enum class Look { Normal, Navy, Red, Blue, Maroon, Fuchsia };

struct UnitLabels {
    std::string number;
    Look numberLook = Look::Navy;
    std::string nation;
    Look nationLook = Look::Navy;
    std::string unitClass, moveClass;
    std::array<std::string, 4> weapons;
    bool nameBold = false; // the unit is named by some formation
    // Field cues.
    std::string visionCaption = "Vision";
    Look visionLook = Look::Normal;
    std::string fireControlCaption = "Fire control";
    Look fireControlLook = Look::Normal;
    Look survivabilityLook = Look::Normal;
    Look rateOfFireLook = Look::Normal;
    std::array<Look, 7> eraLook{};
};

UnitLabels DescribeUnitPage(const UnitPage& page, int unitNumber, const OobRecord& record,
                            const RosterixSettings& names, int oobNation);

} // namespace rosterix

// The formation page: one formation's fields as edit texts, the slot rules
// of its formation type, the description beside each slot, the commit check
// and the two totals under the slots.
#pragma once

#include "oobeditor/core/names.h"
#include "oobeditor/core/oobstore.h"
#include "oobeditor/core/pagefields.h"
#include "oobeditor/core/unitpage.h"

#include <array>
#include <string>
#include <vector>

namespace rosterix {

constexpr int kFormationSlots = 10;

const std::vector<FieldSpec>& FormationFields();

struct FormationPage : PageEdits<FormationFields> {
    std::string& Slot(int j); // j = 1..10
    const std::string& Slot(int j) const;
};

struct FormationTypeRules {
    bool subFormationsAllowed = false;
    bool sectionsOnly = false;
    std::string labelCo;
};
FormationTypeRules UpdateFormationTypeRules(int formationType, int formationNumber);

// Fills the page from formation `number`. A formation other than the first
// that holds the battalion HQ type 5 becomes a company in the record at
// once; `message` then holds the error box's text.
FormationPage ShowFormation(OobRecord& record, int number, std::string& message);
void EraseFormationPage(FormationPage& page);
// Reads the formation type edit as leaving it does: empty or not a number
// becomes "0". The type it holds.
int FormTypeEditExit(FormationPage& page);

struct SlotDescription {
    std::string name, type, date;
    Look typeLook = Look::Navy, dateLook = Look::Navy;
};
// What slot j (1..10) names and whether the formation type allows it.
SlotDescription DescribeFormationSlot(FormationPage& page, int j, const OobRecord& record,
                                      const FormationTypeRules& rules);

// True when the page may be saved; otherwise `message` holds the error box.
bool CheckFormationSlots(FormationPage& page, int formationNumber, const OobRecord& record,
                         std::string& message);
void SaveFormation(const FormationPage& page, OobFormation& formation);

int Totalise(const OobRecord& record, int slotValue);
int TotaliseCrew(const OobRecord& record, int slotValue);
// "Total units" and "Template men" of the page's slots.
int TotalCount(const FormationPage& page, const OobRecord& record);
int TotalCrew(const FormationPage& page, const OobRecord& record);

} // namespace rosterix

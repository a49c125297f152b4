/*
 * Turns one formation record into edit texts and back, and judges the texts against the formation
 * type. ShowFormation fills the page, UpdateFormationTypeRules derives from the type what the
 * slots may hold, DescribeFormationSlot explains one slot and CheckFormationSlots decides on the
 * whole page. SaveFormation does not apply the slot rules, so CheckFormationSlots has to pass
 * first. One field table drives showing, storing and erasing, and a slot's place in the edits
 * follows from its row there. Describing and checking may rewrite edits as they read them, while
 * the totals leave them alone.
 */
#include "oobeditor/core/formationpage.h"

#include <cstddef>
#include <cstdio>

namespace rosterix {

namespace {

// Byte offset of a member, since ShowFields and StoreFields get the record together with this
// table and do not name members themselves.
#define FF(member) offsetof(OobFormation, member)
constexpr FieldGroup M = FieldGroup::Main, S = FieldGroup::Slots, X = FieldGroup::Modifiers;

// Row order matters: kFirstSlotField counts the nine rows ahead of the slots, so a row added
// before them has to raise that constant too.
std::vector<FieldSpec> MakeFormationFields() {
    std::vector<FieldSpec> f = {
        {"FormNationEdit", "Nation", FF(country), 1, 0, 255, false, M},
        {"FormMonthAvailEdit", "Available from", FF(firstMonth), 1, 1, 12, false, M},
        {"FormAvailEdit", "of ", FF(firstYear), 1, 0, 120, false, M},
        {"FormMonthUnAvailEdit", "Until", FF(lastMonth), 1, 1, 12, false, M},
        {"FormUntilEdit", "of ", FF(lastYear), 1, 0, 120, false, M},
        {"FormPageEdit", "Purchase screen", FF(buyPage), 1, 0, 255, false, M},
        {"FormTypeEdit", "Formation Type", FF(formType), 1, 0, 255, false, M},
        {"FormExpModEdit", "Experience Modifier", FF(expMod), 1, -25, 25, true, X},
        {"FormMoraleModEdit", "Morale Modifier", FF(morMod), 1, -25, 25, true, X},
    };
    static const char* const kSlotEdits[kFormationSlots] = {
        "FormSlot1Edit", "FormSlot2Edit", "FormSlot3Edit", "FormSlot4Edit", "FormSlot5Edit",
        "FormSlot6Edit", "FormSlot7Edit", "FormSlot8Edit", "FormSlot9Edit", "FormSlot10Edit"};
    static const char* const kSlotCaptions[kFormationSlots] = {
        "Unit 1",           "Unit/Formation 2", "Unit/Formation 3", "Unit/Formation 4",
        "Unit/Formation 5", "Unit/Formation 6", "Unit/Formation 7", "Unit/Formation 8",
        "Unit/Formation 9", "Unit/Formation 10"};
    // The slots are consecutive two-byte values, so slot 3 (j = 2) lies 4 bytes after the start of
    // subunit.
    for (int j = 0; j < kFormationSlots; ++j)
        f.push_back({kSlotEdits[j], kSlotCaptions[j], FF(subunit) + 2 * j, 2, 0, 1999, false, S});
    return f;
}

#undef FF

constexpr int kFirstSlotField = 9; // FormSlot1Edit's place in the table

// A slot edit read as the slot rules read it: not a number gives 0, and the
// edit then reads "0". A negative number names no unit and reads 0 the same.
int ReadSlot(FormationPage& page, int j) {
    // A reference into the page, so the corrections below change the edit itself.
    std::string& text = page.Slot(j);
    if (TrimName(text).empty()) text = "0";
    if (TrimName(text) == "-") return 0; // a lone sign is a number being typed
    // The fallback of -1 sends text that is not a number down the same path as a negative one:
    // "abc" and "-5" both become "0".
    const int v = NumberOr(text, -1);
    if (v < 0) {
        text = "0";
        return 0;
    }
    return v;
}

// Has to hold before v - 1000 is used as an index. The lowest value that passes is 1001, for
// formation 1.
bool NamesFormation(int v) {
    return v > 1000 && v <= 1000 + kLastFormation;
}

// Years are written as stored, for example 6/41 to 2/42.
std::string Date(const OobFormation& f) {
    return std::to_string(f.firstMonth) + "/" + std::to_string(f.firstYear) + " to " +
           std::to_string(f.lastMonth) + "/" + std::to_string(f.lastYear);
}

// Meant for slots 2 to 10; slot 1 has a stricter rule, which CheckFormationSlots tests itself.
bool IsSlotValueAllowed(FormationPage& page, int j, const OobRecord& record,
                        const FormationTypeRules& rules) {
    const int v = ReadSlot(page, j);
    // 0 passes too, so an empty slot is allowed under any formation type.
    if (v <= kLastUnit) return true;
    // 1000 and 2000 and above name no formation: a commit never stores a
    // link to no record.
    if (!rules.subFormationsAllowed || !NamesFormation(v)) return false;
    const int t = record.formations[v - 1000].formType;
    // A combat group takes type 0 alone, so type 1 is refused here but accepted for a company on
    // the next line.
    if (rules.sectionsOnly) return t == 0;
    return t != 2 && t != 3 && t != 5;
}

} // namespace

const std::vector<FieldSpec>& FormationFields() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<FieldSpec> fields = MakeFormationFields();
    return fields;
}

// Slot 1 is entry 9 and slot 10 is entry 18. at() throws std::out_of_range when edits is shorter
// than that.
std::string& FormationPage::Slot(int j) {
    return edits.at(static_cast<std::size_t>(kFirstSlotField + j - 1));
}
const std::string& FormationPage::Slot(int j) const {
    return edits.at(static_cast<std::size_t>(kFirstSlotField + j - 1));
}

// Types other than 2, 3 and 5 get the platoon rules, unknown numbers included. formationNumber
// affects only the label, and only for types 2 and 5.
FormationTypeRules UpdateFormationTypeRules(int formationType, int formationNumber) {
    FormationTypeRules r;
    if (formationType == 2 || formationType == 5) {
        r.subFormationsAllowed = true;
        r.labelCo = formationNumber == 1 ? "First Formation (Battle Group HQ) - allowed "
                                           "sub-formations BUT NOT RECOMMENDED!"
                                         : "Company type formation (is allowed sub-formations "
                                           "of platoons or sections)";
    } else if (formationType == 3) {
        r.subFormationsAllowed = r.sectionsOnly = true;
        r.labelCo = "Combat Group (is allowed sub-formations of sections only)";
    } else {
        r.labelCo = "Platoon type formation (may only contain units)";
    }
    return r;
}

// `number` is used as an index without a test, so it has to be valid. An empty `message` on return
// means the type was left as it was.
FormationPage ShowFormation(OobRecord& record, int number, std::string& message) {
    message.clear();
    OobFormation& formation = record.formations[number];
    if (number > 1 && formation.formType == 5) {
        // Only the first formation is the battalion HQ: mended in the record
        // at once, so a save keeps it without a commit.
        formation.formType = 2;
        message =
            "Only the first formation can be the Bn HQ!\r\n\r\nThis formation code reset to " +
            FormTypeName(2);
    }
    FormationPage page;
    page.name = TrimName(NameText(formation.name));
    // Comes after the type is mended, so the type edit already shows 2.
    page.edits = ShowFields(FormationFields(), &formation);
    return page;
}

void EraseFormationPage(FormationPage& page) {
    page.name.clear();
    // Keeps one empty text per field instead of an empty list, because Slot counts on the full
    // length.
    page.edits.assign(FormationFields().size(), "");
}

int FormTypeEditExit(FormationPage& page) {
    std::string& text = page.Edit("FormTypeEdit");
    const int type = NumberOr(text, 0);
    text = std::to_string(type);
    return type;
}

// Gives the verdicts of IsSlotValueAllowed and of the slot 1 test in CheckFormationSlots as texts.
// A change to the rules has to be made in both places, or a slot could look right here and still
// fail the check.
SlotDescription DescribeFormationSlot(FormationPage& page, int j, const OobRecord& record,
                                      const FormationTypeRules& rules) {
    SlotDescription d;
    const int v = ReadSlot(page, j);
    if (j == 1) {
        if (v > kLastUnit) {
            d.date = "ERROR - form in slot 1!";
            d.dateLook = Look::Maroon;
        } else {
            if (v > 0) d.name = NameText(record.units[v].name);
            d.type = "unit";
        }
        return d;
    }
    if (v <= kLastUnit) {
        if (v > 0) d.name = NameText(record.units[v].name);
        d.type = "unit";
        return d;
    }
    const int n = v - 1000;
    // Set before the type rules are applied, so a refused formation still shows its name.
    if (NamesFormation(v)) d.name = NameText(record.formations[n].name);
    if (!rules.subFormationsAllowed) {
        d.type = "ERROR - form in plt!";
        d.typeLook = Look::Maroon;
        return d;
    }
    if (!NamesFormation(v)) {
        d.type = "ERROR - no such formation!";
        d.typeLook = Look::Maroon;
        return d;
    }
    const OobFormation& sub = record.formations[n];
    d.type = FormTypeName(sub.formType);
    // Company types are tested first: under a combat group a type 2 target reads "Co in a Co", and
    // a type 1 target reads "Not a section".
    if (sub.formType == 2 || sub.formType == 3 || sub.formType == 5) {
        d.type = "ERROR - Co in a Co!";
        d.typeLook = Look::Maroon;
    } else if (sub.formType != 0 && rules.sectionsOnly) {
        d.type = "ERROR - Not a section!";
        d.typeLook = Look::Maroon;
    } else {
        // Only an accepted sub-formation gets its dates shown.
        d.date = Date(sub);
    }
    return d;
}

bool CheckFormationSlots(FormationPage& page, int formationNumber, const OobRecord& record,
                         std::string& message) {
    message.clear();
    // The type comes from the edit and not from the record, so a change not yet saved is already
    // judged by its new rules.
    const FormationTypeRules rules =
        UpdateFormationTypeRules(FormTypeEditExit(page), formationNumber);
    // A formation in slot 1 ends the check at once with its own message; errors in the other slots
    // are gathered into one.
    if (ReadSlot(page, 1) > kLastUnit) {
        message = "The item in slot 1 must be a UNIT and not a FORMATION";
        return false;
    }
    std::string problems;
    for (int j = 2; j <= kFormationSlots; ++j) {
        if (IsSlotValueAllowed(page, j, record, rules)) continue;
        const std::string n = std::to_string(j);
        // Tested first because a combat group also sets subFormationsAllowed; in the other order
        // the section text would not be reached.
        if (rules.sectionsOnly)
            problems += "The formation in slot " + n + " is not a SECTION\r\n";
        else if (rules.subFormationsAllowed)
            problems += "The Formation In slot " + n + " cannot be a COMPANY\r\n";
        else
            problems += "The item in slot " + n + " is not a UNIT\r\n";
    }
    if (problems.empty()) return true;
    message = "Error(s) in formation data\r\n\r\n" + problems;
    return false;
}

void SaveFormation(const FormationPage& page, OobFormation& formation) {
    StoreFields(FormationFields(), page.edits, &formation);
    // Trimmed before it is cut, so leading spaces do not use up the name's length.
    SetNameText(formation.name, TrimName(page.name).substr(0, zr::kOobNameLength));
}

// Counts filled slots one level down: a sub-formation holding 12, 15 and 1004 counts 3, with the
// nested formation as one.
int Totalise(const OobRecord& record, int v) {
    if (v <= 0) return 0;
    if (v <= kLastUnit) return 1;
    if (!NamesFormation(v)) return 0;
    int count = 0;
    for (uint16_t s : record.formations[v - 1000].subunit)
        if (s != 0) ++count;
    return count;
}

// For slots 12, 15 and 1004, with crews of 10 and 8 in the two units, the result is 18.
int TotaliseCrew(const OobRecord& record, int v) {
    if (v <= 0) return 0;
    if (v <= kLastUnit) return record.units[v].crew;
    if (!NamesFormation(v)) return 0;
    int men = 0; // a sub-formation's own sub-formations name no unit: no men
    for (uint16_t s : record.formations[v - 1000].subunit)
        if (s >= 1 && s <= kLastUnit) men += record.units[s].crew;
    return men;
}

int TotalCount(const FormationPage& page, const OobRecord& record) {
    // NumberOr is used because ReadSlot may rewrite the edits, which the const page forbids. Unit
    // 12 in slot 1 and a sub-formation with four filled slots in slot 2 total 5.
    const int first = NumberOr(page.Slot(1), 0);
    int total = first >= 1 && first <= kLastUnit ? 1 : 0;
    for (int j = 2; j <= kFormationSlots; ++j)
        total += Totalise(record, NumberOr(page.Slot(j), 0));
    return total;
}

int TotalCrew(const FormationPage& page, const OobRecord& record) {
    int men = 0;
    for (int j = 1; j <= kFormationSlots; ++j)
        men += TotaliseCrew(record, NumberOr(page.Slot(j), 0));
    return men;
}

} // namespace rosterix

/*
 * Turns an order-of-battle record into lines of text for lists and reports, and works out which
 * row a search finds or which record a clicked line names. The list builders write one line per
 * number in rising order, so row and number stay in step, and mark unfit formations with a text
 * that the item check looks for. The use and contents reports follow formation slots, where a
 * value below 1000 is a unit and 1000 plus n is formation n. Nothing here changes the record or
 * keeps state between calls.
 */
#include "oobeditor/core/checkfinders.h"

#include "oobeditor/core/picklist.h"

#include <cctype>

namespace rosterix {
namespace {

std::string N(int value) {
    return std::to_string(value);
}

// Whether formation `f` holds `value` in one of its slots.
bool HoldsValue(const OobFormation& f, int value) {
    for (uint16_t v : f.subunit)
        if (v == value) return true;
    return false;
}

std::string NationNote(int country, int nation) {
    return country != nation ? " - nation is " + N(country) + "!" : std::string();
}

} // namespace

std::vector<std::string> ClassListLines(const RosterixSettings& names) {
    std::vector<std::string> lines;
    // Padding stops at two digits: class 7 gives "07" and class 100 gives "100". The row index
    // equals the class number.
    for (int k = 0; k < kUnitClasses; ++k)
        lines.push_back((k < 10 ? "0" : "") + N(k) + " - " + UnitClassName(names, k));
    return lines;
}

std::vector<std::string> FindFormationsUsingClass(const OobRecord& record, int unitClass) {
    std::vector<std::string> lines;
    int count = 0;
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        bool matched = false, x3 = false;
        for (uint16_t v : form.subunit) {
            // Only units placed directly in a slot count; a value above the unit range, such as a
            // link to another formation, is passed over before it can index the unit table.
            if (v < 1 || v > kLastUnit || record.units[v].unitClass != unitClass) continue;
            matched = true;
            // The loop does not stop at the first match, because a later unit of the same class
            // may be the one with the X3 code.
            x3 = x3 || HasX3Radio(record.units[v]);
        }
        if (!matched) continue;
        // The line opens with the slot as three digits, the form `JumpTarget` reads: formation 42
        // gives "042".
        lines.push_back(Three(f) + "  " + TrimmedName(form.name) +
                        " - Available: " + Two(form.firstMonth) + "/" + Two(form.firstYear) + "-" +
                        Two(form.lastMonth) + "/" + Two(form.lastYear) + (x3 ? " *X3 CODE*" : ""));
        ++count;
    }
    lines.push_back(N(count) + " formations found using UC " + N(unitClass));
    return lines;
}

std::vector<std::string> TemplateUnitListLines(const OobRecord& record) {
    std::vector<std::string> lines;
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        std::string line = Three(u) + " - ";
        if (IsNamed(unit.name)) {
            line += TrimmedName(unit.name);
            if (IsUsedInFormation(record, u)) line += " - Template Unit ";
            if (HasX3Radio(unit)) line += " (X3!)";
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> TemplateUnitUse(const OobRecord& record, int u) {
    // `u` indexes the table without a check, so it must be a valid unit slot.
    const OobUnit& unit = record.units[u];
    std::vector<std::string> lines{"unit " + N(u) + " " + TrimmedName(unit.name) +
                                   (HasX3Radio(unit) ? " has an X3 Radio Code" : "")};
    for (int f = 1; f <= kLastFormation; ++f)
        if (HoldsValue(record.formations[f], u))
            lines.push_back("Used in Formation " + N(f) + " " +
                            TrimmedName(record.formations[f].name));
    return lines;
}

std::vector<std::string> PlatoonListLines(const OobRecord& record, int nation) {
    std::vector<std::string> lines;
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        const int type = form.formType;
        // A named formation of another type gets the same *INVALID* line as an unnamed one, which
        // keeps formation f at row f - 1.
        if (IsNamed(form.name) && (type == 0 || type == 1 || type == 4))
            lines.push_back(Three(f) + " - " + TrimmedName(form.name) +
                            NationNote(form.country, nation));
        else
            lines.push_back(Three(f) + " - *INVALID*");
    }
    return lines;
}

std::vector<std::string> PlatoonUse(const OobRecord& record, int p) {
    std::vector<std::string> lines{"Platoon " + N(p) + " " +
                                   TrimmedName(record.formations[p].name) +
                                   " used in the following:"};
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        // Formation slots store a platoon as 1000 plus its number, so platoon 12 is sought as
        // 1012. A formation holding it twice is still listed once.
        if (HoldsValue(form, 1000 + p))
            lines.push_back("Used in Formation " + N(f) + " " + TrimmedName(form.name) +
                            " of type " + N(form.formType) + " - " + FormTypeName(form.formType));
    }
    return lines;
}

std::vector<std::string> CompanyListLines(const OobRecord& record, int nation) {
    std::vector<std::string> lines;
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        if (IsNamed(form.name) && (form.formType == 2 || form.formType == 3))
            lines.push_back(Three(f) + " - " + TrimmedName(form.name) + " - " +
                            FormTypeName(form.formType) + NationNote(form.country, nation));
        else
            lines.push_back(Three(f) + " - *INVALID*");
    }
    return lines;
}

std::vector<std::string> CompanyContents(const OobRecord& record, const RosterixSettings& names,
                                         int q, int nation) {
    std::vector<std::string> lines{"Company " + N(q) + " " +
                                   TrimmedName(record.formations[q].name) +
                                   " uses the following subordinate units or platoons:"};
    for (uint16_t v : record.formations[q].subunit) {
        if (v == 0) continue;
        // The order of the tests matters: 1012 names formation 12, and what is left after the next
        // test is 1 to 999, a plain unit number, so the unit table must reach 999.
        if (v > 1000 && v - 1000 <= kLastFormation) {
            const OobFormation& sub = record.formations[v - 1000];
            std::string line = "Formation " + N(v - 1000) + " " +
                               (IsNamed(sub.name) ? TrimmedName(sub.name) : "BROKEN LINK!") + " (" +
                               FormTypeName(sub.formType) + ")";
            // Compared with the nation passed in, not with the country stored in the company
            // itself.
            if (sub.country != nation) line += " Wrong Country! (" + N(sub.country) + ")";
            lines.push_back(line);
        } else if (v >= 1000) {
            // 1000 and 2000 and above name no record.
            lines.push_back("Template Unit " + N(v) + " BROKEN LINK!");
        } else {
            const OobUnit& unit = record.units[v];
            std::string line = "Template Unit " + N(v) + " " +
                               (IsNamed(unit.name) ? TrimmedName(unit.name) : "BROKEN LINK!") +
                               " (class " + N(unit.unitClass) + " " +
                               UnitClassName(names, unit.unitClass) + ")";
            if (unit.nation != nation) line += " Wrong Country! (" + N(unit.nation) + ")";
            lines.push_back(line);
        }
    }
    return lines;
}

bool IsInvalidListItem(const std::string& item) {
    return UpperCase(item).find("*INVALID*") != std::string::npos;
}

// Two passes make the search wrap round. With matches at rows 0 and 2, a start from 0 finds 2 in
// the first pass; from 2 the first pass finds nothing and the second returns 0. If the selected
// row is the only match, it stays selected.
int FindInList(const std::vector<std::string>& items, int current, const std::string& text) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return current;
    const std::string key = UpperCase(text);
    auto matches = [&](int i) { return UpperCase(items[i]).find(key) != std::string::npos; };
    for (int i = current < 0 ? 0 : current; i < count; ++i)
        if (i > current && matches(i)) return i;
    for (int i = 0; i < count; ++i)
        if (i != current && matches(i)) return i;
    return current;
}

std::optional<int> JumpTarget(const std::vector<std::string>& lines, int lineIndex,
                              bool firstLineIsHeading) {
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return std::nullopt;
    if (firstLineIsHeading && lineIndex == 0) return std::nullopt;
    const std::string& line = lines[lineIndex];
    if (line.size() < 3) return std::nullopt;
    int number = 0;
    for (int i = 0; i < 3; ++i) {
        // The cast is needed because `isdigit` is undefined for a negative `char`, which a name
        // with accented letters can hold.
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return std::nullopt;
        number = number * 10 + (line[i] - '0');
    }
    if (number == 0) return std::nullopt; // slot 0 holds no record
    return number > 999 ? 999 : number;
}

} // namespace rosterix

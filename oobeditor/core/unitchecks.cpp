/*
 * Searches a record for units and weapons that do not fit together and words the findings as
 * report lines. The searches read the record slot by slot from 1 and share small helpers for
 * names, dates and weapon use; only ClearUnusedWeapons changes the record. The orphan search
 * compares unit dates with the date ranges of the formations holding the same class. The
 * unused-weapon listing and the clearing both rest on IsWeaponUsed, so a change there alters what
 * gets deleted as well as what is shown.
 */
#include "oobeditor/core/unitchecks.h"

#include <cstdio>
#include <map>

namespace rosterix {
namespace {

std::string N(int value) {
    return std::to_string(value);
}

std::string Availability(const OobUnit& unit) {
    return " - Available " + Two(unit.firstMonth) + "/" + Three(unit.firstYear) + " to " +
           Two(unit.lastMonth) + "/" + Three(unit.lastYear);
}

// Trims first and cuts afterwards, so blanks around the name do not use up the 15 characters.
std::string Cut15(const char (&name)[zr::kOobNameLength]) {
    return TrimmedName(name).substr(0, 15);
}

constexpr int kAlwaysUsedWeapon = 183;
constexpr int kBombWeapon = 198;
// The bound shared by the unused listing and the clearing; WeaponListLines and FindWeaponsOfClass
// run to kLastWeapon instead.
constexpr int kLastListedWeapon = 248;

// Empties the name and the twelve numbers; the byte no field names stays.
void ClearWeapon(OobWeapon& w) {
    // Must be saved before the assignment below, which resets the whole struct.
    const uint8_t extra = w.extra;
    w = OobWeapon{};
    w.extra = extra;
}

// Clears the slot first, so numbers not set here, such as the other pen and kill entries, keep
// nothing of the earlier contents.
void WriteBombRecord(OobWeapon& w) {
    ClearWeapon(w);
    SetNameText(w.name, "1000lb Bomb");
    w.weaponClass = 11;
    w.warhead = 48;
    w.pen[0] = 8;
    w.kill[0] = 96;
    w.accuracy = 1;
    w.range = 1;
}

// The formations' date ranges per unit class; none when a formation that
// holds the class has a date that cannot be encoded.
struct ClassCover {
    // Tells two cases apart: valid with no ranges means that no formation holds the class, while
    // not valid means that the ranges are incomplete and must not be used.
    bool valid = true;
    std::vector<std::pair<long, long>> ranges;
};

// Adds one range for each formation with at least one unit of the class in its slots, however many
// such units it has. The first date that cannot be encoded ends the scan, but dates of formations
// without the class are not looked at.
ClassCover CoverOf(const OobRecord& record, int unitClass) {
    ClassCover cover;
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        bool holds = false;
        // The range test comes before the lookup, so slot value 0 and numbers past the last unit
        // never index the units.
        for (uint16_t v : form.subunit)
            holds = holds || (v >= 1 && v <= kLastUnit && record.units[v].unitClass == unitClass);
        if (!holds) continue;
        auto from = DateOf(form.firstYear, form.firstMonth);
        auto to = DateOf(form.lastYear, form.lastMonth);
        if (!from || !to) {
            cover.valid = false;
            return cover;
        }
        cover.ranges.push_back({*from, *to});
    }
    return cover;
}

} // namespace

// The heading line is returned even when nothing is found. The nation does not filter the units;
// it only decides which lines get the foreign mark.
std::vector<std::string> FindUnitsOfClass(const OobRecord& record, const RosterixSettings& names,
                                          int unitClass, int nation) {
    std::vector<std::string> lines{"Searching for Units of class " + N(unitClass) + " " +
                                   UnitClassName(names, unitClass)};
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        if (!IsNamed(unit.name) || unit.unitClass != unitClass) continue;
        std::string line = Three(u) + " - " + Cut15(unit.name) + " " + Availability(unit) + " ";
        if (HasX3Radio(unit)) line += "*has X3 Radio Code*";
        if (unit.nation != nation) line += " - Foreign Unit (nat " + N(unit.nation) + ") ";
        lines.push_back(line);
    }
    return lines;
}

// Unnamed slots are passed over, since a free slot may hold another nation number without being a
// unit.
std::vector<std::string> FindForeignUnits(const OobRecord& record, const RosterixSettings& names,
                                          int nation) {
    std::vector<std::string> lines{"Foreign uints found:"};
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        if (unit.nation == nation || !IsNamed(unit.name)) continue;
        lines.push_back("Unit " + Three(u) + " - " + " " + TrimmedName(unit.name) + " (class " +
                        N(unit.unitClass) + " " + UnitClassName(names, unit.unitClass) + ")" +
                        " is assigned to nation " + N(unit.nation) + " " +
                        NationName(names, unit.nation));
    }
    return lines;
}

// Works in two passes over the units of the nation: first those whose class no formation holds,
// then those with a week that no formation covers. A unit reported as orphaned can appear again in
// the second pass, because an empty cover leaves its first tested week uncovered.
Report FindOrphanClasses(const OobRecord& record, const RosterixSettings& names, int nation,
                         const CheckProgress& progress) {
    Report report;
    std::vector<int> units;
    for (int u = 1; u <= kLastUnit; ++u)
        if (record.units[u].nation == nation) units.push_back(u);
    auto head = [&](int u) {
        const OobUnit& unit = record.units[u];
        return Three(u) + " - " + TrimmedName(unit.name) + " (" + Three(unit.unitClass) + " - " +
               UnitClassName(names, unit.unitClass) + ") ";
    };
    // Keeps one cover per class, as CoverOf walks all the formations and many units can share a
    // class. References into a std::map survive later insertions, so coverOf can return one.
    std::map<int, ClassCover> covers;
    auto coverOf = [&](int unitClass) -> const ClassCover& {
        auto it = covers.find(unitClass);
        if (it == covers.end()) it = covers.emplace(unitClass, CoverOf(record, unitClass)).first;
        return it->second;
    };

    // A class with a bad formation date is not called orphaned here, even if no range was
    // gathered; the second pass deals with it.
    for (int u : units)
        if (coverOf(record.units[u].unitClass).ranges.empty() &&
            coverOf(record.units[u].unitClass).valid)
            report.Add(head(u) + " - ORPHANED -");
    for (const char* line :
         {" ", " ==================== ",
          "Searching for units which do not have a container formation at a particular date",
          " ==================== ", " "})
        report.Add(line);

    const int total = static_cast<int>(units.size());
    for (int i = 0; i < total; ++i) {
        const OobUnit& unit = record.units[units[i]];
        const std::string h = head(units[i]);
        // The callback may be empty, as it is by default, so it is tested before each call.
        if (progress) progress(h, i, total);
        auto start = DateOf(unit.firstYear, unit.firstMonth);
        auto end = DateOf(unit.lastYear, unit.lastMonth);
        // The lines gathered so far stay in the report when an error ends the run.
        if (!start || !end) {
            report.error = kDateEncodeError;
            return report;
        }
        // Whole weeks only: dates 30 days apart give 4. An end before the start, or less than 7
        // days after it, gives 0, and the unit is skipped before its cover is looked at.
        const long weeks = *end >= *start ? (*end - *start) / 7 : 0;
        if (weeks == 0) continue;
        const ClassCover& cover = coverOf(unit.unitClass);
        if (!cover.valid) {
            report.error = kDateEncodeError;
            return report;
        }
        // Tests the days 7, 14, 21 and so on after the start; the start day itself is not tested.
        // With 4 weeks the last tested day is start + 28.
        for (long w = 1; w <= weeks; ++w) {
            const long d = *start + 7 * w;
            bool covered = false;
            // Both ends of a range count as covered, and one matching range is enough, so
            // overlapping ranges do no harm.
            for (const auto& [from, to] : cover.ranges)
                covered = covered || (d >= from && d <= to);
            if (covered) continue;
            int year = 0, month = 0;
            YearMonthOf(d, year, month);
            report.Add(h + " - has no corresponding formation at - " + N(month) + "/" + N(year));
            // Only the first gap of a unit is reported, by its month and year.
            break;
        }
    }
    // The closing call has an empty text and a count equal to the total, which marks the end of
    // the run.
    if (progress) progress("", total, total);
    report.Add(" ");
    report.Add(" ==================== ");
    report.Add("**** Run Complete ****");
    return report;
}

// Compares the rounds each named unit carries with what the weapon in the same slot can do. One
// slot can yield several lines, as sabot, HEAT, HE and AP are tested separately.
std::vector<std::string> FindBadAmmo(const OobRecord& record) {
    std::vector<std::string> lines{" ",
                                   " ==================== ", "Searching for bad ammo assignments"};
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        if (!IsNamed(unit.name)) continue;
        const std::string unitHead = "Unit " + N(u) + "  " + NameText(unit.name) + " weapon slot ";
        for (int k = 1; k <= 4; ++k) {
            const int w = unit.weapon[k - 1];
            // The first number of each pair is HE and the second AP. Sabot and HEAT rounds exist
            // once per unit and are checked against slot 1 alone.
            const int he = unit.rounds[k - 1][0], ap = unit.rounds[k - 1][1];
            if (w == 0) {
                if (he > 0 || ap > 0 || (k == 1 && (unit.sabotRounds > 0 || unit.heatRounds > 0)))
                    lines.push_back(unitHead + N(k) + " - Ammo Issued to null weapon slot");
                continue;
            }
            // A weapon number past the last weapon names the empty slot 0.
            const OobWeapon& weapon = record.weapons[w < zr::kOobWeapons ? w : 0];
            const std::string p = unitHead + N(k) + " - " + NameText(weapon.name);
            if (k == 1 && unit.sabotRounds > 0 && weapon.sabotPen == 0)
                lines.push_back(p + " - bad Sabot ammo ");
            if (k == 1 && unit.heatRounds > 0 && weapon.heatPen == 0)
                lines.push_back(p + " - bad HEAT ammo ");
            if (he > 0 && weapon.kill[0] == 0) lines.push_back(p + " - bad HE ammo ");
            // Unit classes 44 and 243 are exempt from the AP test only. For the others, pen[1] of
            // 0 is reported as bad AP, and 222 is reported only if heatPen is 0; 222 with a
            // heatPen of 5 passes.
            if (ap > 0 && unit.unitClass != 44 && unit.unitClass != 243) {
                if (weapon.pen[1] == 0)
                    lines.push_back(p + " - bad AP ammo ");
                else if (weapon.pen[1] == 222 && weapon.heatPen == 0)
                    lines.push_back(p + " - bad HEAT AP ammo (222 code)");
            }
        }
    }
    lines.push_back("");
    lines.push_back("== Run Complete ==");
    return lines;
}

std::vector<std::string> WeaponListLines(const OobRecord& record) {
    std::vector<std::string> lines;
    for (int w = 1; w <= kLastWeapon; ++w)
        lines.push_back(Three(w) + " - " + TrimmedName(record.weapons[w].name));
    return lines;
}

// Needs no record, since the class names are fixed; a blank name is listed as unused so that the
// numbering has no holes.
std::vector<std::string> WeaponClassListLines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 20; ++k) {
        std::string name = TrimName(WeaponClassName(k));
        lines.push_back(Three(k) + " - " + (name.empty() ? "Unused Class" : name));
    }
    return lines;
}

// Gives one line per slot, so a unit with the weapon in slots 1 and 3 appears twice. The number
// indexes the weapons unchecked and must be a valid slot.
std::vector<std::string> FindWeaponUsers(const OobRecord& record, int w) {
    std::vector<std::string> lines{"users of weapon ID " + N(w) + " " +
                                   TrimmedName(record.weapons[w].name) + ":"};
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        if (!IsNamed(unit.name)) continue;
        for (int k = 1; k <= 4; ++k) {
            if (unit.weapon[k - 1] != w) continue;
            char cls[32];
            std::snprintf(cls, sizeof cls, " - uClass %.3d : ", unit.unitClass);
            lines.push_back(Three(u) + " - " + TrimmedName(unit.name) + cls + " slot " + N(k) +
                            Availability(unit));
        }
    }
    return lines;
}

std::vector<std::string> FindWeaponsOfClass(const OobRecord& record, int weaponClass) {
    std::vector<std::string> lines{"Weapons of weapon Class " + N(weaponClass) + ":"};
    for (int w = 1; w <= kLastWeapon; ++w)
        if (record.weapons[w].weaponClass == weaponClass)
            lines.push_back(Three(w) + " - " + TrimmedName(record.weapons[w].name));
    return lines;
}

// Indexes the weapons with the number as given, so callers must keep it in range. Unnamed units do
// not count as holders.
bool IsWeaponUsed(const OobRecord& record, int w) {
    // A weapon of class 0 ("Unused Class") is unused whatever the units
    // hold; the units that hold it show as blank weapon slots once it is
    // cleared.
    if (record.weapons[w].weaponClass == 0) return false;
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        if (!IsNamed(unit.name)) continue;
        for (uint8_t held : unit.weapon)
            if (held == w) return true;
    }
    return false;
}

// First lists named weapons that IsWeaponUsed rejects, then looks the other way for named units
// whose slots point at a weapon without a name.
std::vector<std::string> FindUnusedWeapons(const OobRecord& record, const CheckProgress& progress) {
    std::vector<std::string> lines{"Start run", ""};
    for (int w = 1; w <= kLastListedWeapon; ++w) {
        const std::string h = Three(w) + " - " + NameText(record.weapons[w].name);
        // Reports w - 1 as the weapons already done, so the count starts at 0 and the call after
        // the loop completes it.
        if (progress) progress(h, w - 1, kLastListedWeapon);
        if (w == kAlwaysUsedWeapon) continue; // never listed
        if (IsNamed(record.weapons[w].name) && !IsWeaponUsed(record, w))
            lines.push_back(h + " - UNUSED ");
    }
    if (progress) progress("", kLastListedWeapon, kLastListedWeapon);
    lines.push_back(" ");
    lines.push_back(" ==================== ");
    lines.push_back("Searching for blank weapon slots");
    for (int u = 1; u <= kLastUnit; ++u) {
        const OobUnit& unit = record.units[u];
        if (!IsNamed(unit.name)) continue;
        for (int k = 1; k <= 4; ++k) {
            const int w = unit.weapon[k - 1];
            // Slot value 0 means no weapon and is not a finding. The bound is tested before the
            // name, so a number past the table is reported without being looked up.
            if (w != 0 && (w >= zr::kOobWeapons || !IsNamed(record.weapons[w].name)))
                lines.push_back(Three(u) + " - " + TrimmedName(unit.name) + " : Slot " + N(k) +
                                " : Weapon ID " + N(w));
        }
    }
    lines.push_back("");
    lines.push_back("Run Complete");
    return lines;
}

// Works in place, one weapon at a time. Use depends on the weapon's own class and on the units,
// which stay untouched, so clearing one weapon cannot change the answer for a later one.
std::vector<std::string> ClearUnusedWeapons(OobRecord& record) {
    std::vector<std::string> lines{"", "========================", ""};
    for (int w = 1; w <= kLastListedWeapon; ++w) {
        OobWeapon& weapon = record.weapons[w];
        if (w == kBombWeapon) {
            // The bomb goes only into an empty slot: a weapon of the user's
            // own at 198 would otherwise be overwritten under the units that
            // fire it. Either way 198 counts as used.
            if (!IsNamed(weapon.name)) WriteBombRecord(weapon);
            continue;
        }
        if (IsWeaponUsed(record, w)) continue;
        // The line must be built before ClearWeapon empties the name. Unnamed slots are cleared
        // without a line.
        if (IsNamed(weapon.name))
            lines.push_back(Three(w) + " - " + NameText(weapon.name) + " - UNUSED - DELETED ");
        ClearWeapon(weapon);
    }
    lines.push_back("");
    lines.push_back("RUN COMPLETED");
    return lines;
}

} // namespace rosterix

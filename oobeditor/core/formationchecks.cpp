/*
 * Walks the formation table of a record and turns what it finds into lines of report text, leaving
 * the record unchanged. A formation has ten slots: 0 is an empty slot, a value up to kLastUnit
 * names a unit, and a value above 1000 names the formation numbered 1000 less. The broken-link
 * search shares its line list with HasMixedAirAndGround, while the date check relies on
 * Availability for units and on ClampedDates for comparable dates. The four runs pass over
 * formations without a name. They share no state, so they may run in any order.
 */
#include "oobeditor/core/formationchecks.h"

#include <algorithm>
#include <map>

namespace rosterix {
namespace {

std::string N(int value) {
    return std::to_string(value);
}

// Years are held as offsets from 1900, so 41 stands for 1941.
constexpr int kFirstCheckedYear = 30, kLastCheckedYear = 49;

std::string StatusText(const OobRecord& record, int f) {
    return "Checking " + N(f) + " == " + TrimmedName(record.formations[f].name);
}

// A sub-formation number of slot value `v`, or 0 when it names none.
int SubFormationOf(int v) {
    // 1007 gives 7, while 1000 gives 0 because formation numbers start at 1. The upper bound lets
    // callers use a result other than 0 as an index without another range check.
    return v > 1000 && v - 1000 <= kLastFormation ? v - 1000 : 0;
}

// The units of one class and nation with their dates, in unit order.
struct ClassUnit {
    // False when either date could not be encoded; from or to may then be a placeholder 0 and must
    // not be compared.
    bool valid;
    long from, to;
    bool x3;
};

// Answers availability questions for one nation, building the unit list of a class when it is
// first asked for and keeping it. The lists are not refreshed and the record is held by reference,
// so the record has to outlive the object and stay unchanged meanwhile.
class Availability {
  public:
    Availability(const OobRecord& record, int nation) : record_(record), nation_(nation) {}

    // 1 available, 0 not, -1 a date that cannot be encoded.
    int IsClassAvailableAt(int unitClass, long date, bool& x3Seen) {
        // The first usable unit ends the search. A bad date therefore gives -1 only when it is
        // reached before a usable unit, and x3Seen is set only by X3 units passed on the way.
        // x3Seen is not cleared here, so a caller can gather it over many dates.
        for (const ClassUnit& u : UnitsOf(unitClass)) {
            if (!u.valid) return -1;
            // Both ends count: a unit is available on its from date and on its to date.
            if (date < u.from || date > u.to) continue;
            if (!u.x3) return 1;
            x3Seen = true;
        }
        return 0;
    }

  private:
    const std::vector<ClassUnit>& UnitsOf(int unitClass) {
        auto it = units_.find(unitClass);
        // An empty list is kept too, so a class without units is not searched for again.
        if (it != units_.end()) return it->second;
        std::vector<ClassUnit> list;
        for (int u = 1; u <= kLastUnit; ++u) {
            const OobUnit& unit = record_.units[u];
            if (!IsNamed(unit.name) || unit.unitClass != unitClass || unit.nation != nation_)
                continue;
            auto from = DateOf(unit.firstYear, unit.firstMonth);
            auto to = DateOf(unit.lastYear, unit.lastMonth);
            list.push_back({from && to, from.value_or(0), to.value_or(0), HasX3Radio(unit)});
        }
        // The returned reference stays good while further classes are added, because std::map does
        // not move its elements on insertion.
        return units_.emplace(unitClass, std::move(list)).first->second;
    }

    const OobRecord& record_;
    int nation_;
    std::map<int, std::vector<ClassUnit>> units_;
};

// Start and end of formation `f` within 1930..1949; false when a date cannot
// be encoded.
bool ClampedDates(const OobFormation& form, long& start, long& end) {
    // The clamp hides differences beyond the checked years: ends of 12/52 and 12/49 both become
    // 12/49 and compare equal. On failure start and end keep the values they had.
    auto s = DateOf(std::max<int>(form.firstYear, kFirstCheckedYear), form.firstMonth);
    auto e = DateOf(std::min<int>(form.lastYear, kLastCheckedYear), form.lastMonth);
    if (!s || !e) return false;
    start = *s;
    end = *e;
    return true;
}

} // namespace

// Looks one level deep: units in the slots and units in a sub-formation's slots count, while a
// formation inside a sub-formation only adds a line. Those lines are added whatever the return
// value is; purchase page 5 affects the result alone.
bool HasMixedAirAndGround(const OobRecord& record, int f, std::vector<std::string>& lines) {
    const OobFormation& form = record.formations[f];
    bool air = false, ground = false;
    // The conditional picks which flag to set, so one unit sets exactly one of the two.
    auto mark = [&](int unit) {
        (IsAirUnitClass(record.units[unit].unitClass) ? air : ground) = true;
    };
    for (int j = 1; j <= 10; ++j) {
        const int v = form.subunit[j - 1];
        if (v == 0) continue;
        if (v <= kLastUnit) {
            mark(v);
            continue;
        }
        const int n = v - 1000;
        // Has to come before n is used as an index; a slot value of 1000 gives n = 0 and is passed
        // over.
        if (n < 1 || n > kLastFormation) continue;
        for (uint16_t w : record.formations[n].subunit) {
            if (w > 1000)
                lines.push_back("Formation " + N(f) + " - " + TrimmedName(form.name) + " - " +
                                "Slot " + N(j) + " points to sub formation " + N(n) +
                                TrimmedName(record.formations[n].name) +
                                " which itself contains formations - ILLEGAL!");
            else if (w >= 1 && w <= kLastUnit)
                mark(w);
        }
    }
    return air && ground && form.buyPage != 5;
}

// Checks each named formation's nationality, then its air and ground mix, then its ten slots. A
// formation of another nation is not skipped: it gets a line and its sub-formations are still
// compared with `nation`.
std::vector<std::string> RunBrokenLinkSearch(const OobRecord& record, int nation,
                                             const std::string& startedAt) {
    std::vector<std::string> lines{"Started at " + startedAt};
    int checked = 0;
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        if (!IsNamed(form.name)) continue;
        ++checked;
        const std::string prefix = "Formation " + N(f) + " - " + TrimmedName(form.name) + " - ";
        if (form.country != nation)
            lines.push_back(prefix + "Formation is not of this nationality ( is " +
                            N(form.country) + " )");
        // The call may itself append lines about nested formations. They stand before the mixed
        // line and count as problems in the closing total.
        if (HasMixedAirAndGround(record, f, lines))
            lines.push_back(prefix + "Formation contains mixed air and ground units, but is NOT "
                                     "type 5 purchase screen");
        for (int j = 1; j <= 10; ++j) {
            const int v = form.subunit[j - 1];
            if (v == 0) continue;
            // Slot 1 has to hold a unit, so a larger value gets this line alone and its target is
            // not examined. The number printed is the raw slot value, such as 1007.
            if (j == 1 && v > kLastUnit) {
                lines.push_back(prefix + "Formation in slot 1 or unit>" + N(v));
            } else if (v >= 1000) {
                const int n = v - 1000;
                // Guards the table accesses below: a slot value of 1000 gives n = 0 and is
                // reported as formation 0 without reading a record.
                const bool inRange = n >= 1 && n <= kLastFormation;
                if (!inRange || !IsNamed(record.formations[n].name))
                    lines.push_back(prefix + "Slot " + N(j) +
                                    " Points to a non-existing formation " + N(n));
                // Tested apart from the name, so an unnamed record with another country gives two
                // lines.
                if (inRange && record.formations[n].country != nation)
                    lines.push_back(prefix + "Slot " + N(j) +
                                    " Points to a sub formation not of the parent nationality " +
                                    N(n) + " " + TrimmedName(record.formations[n].name) +
                                    " (is nation " + N(record.formations[n].country) + ")");
            } else if (!IsNamed(record.units[v].name)) {
                lines.push_back(prefix + "Slot " + N(j) + " Points to a non-existing unit " + N(v));
            }
        }
    }
    // The closing line counts what was looked at and what was found, so a
    // clean run reads differently from one that looked at nothing.
    const std::size_t found = lines.size() - 1;
    // `found` was taken before this line is added and leaves out the "Started at" line: three
    // entries in `lines` mean two problems.
    lines.push_back("Run completed: " + N(checked) + (checked == 1 ? " formation" : " formations") +
                    " checked, " + std::to_string(found) +
                    (found == 1 ? " problem found" : " problems found"));
    return lines;
}

// Compares the stored years and months as they are, without the 1930 to 1949 clamp. Only units
// named directly in a slot are examined, not those inside a sub-formation.
std::vector<std::string> RunX3DatesCheck(const OobRecord& record) {
    std::vector<std::string> lines{" problem X3 template units in formations found:"};
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        if (!IsNamed(form.name)) continue;
        for (int j = 1; j <= 10; ++j) {
            const int v = form.subunit[j - 1];
            if (v < 1 || v > kLastUnit || !HasX3Radio(record.units[v])) continue;
            const OobUnit& unit = record.units[v];
            // The slot's line and the dates' line stand as two lines.
            std::string t;
            // Months matter only when the years are equal. For a formation from 3/41, a unit from
            // 6/41 takes the second branch, while a unit from 2/42 takes the first although its
            // month is lower.
            if (unit.firstYear > form.firstYear)
                t += " -- Unit start year (" + N(unit.firstYear) + ") > formation start year (" +
                     N(form.firstYear) + ") ";
            else if (unit.firstYear == form.firstYear && unit.firstMonth > form.firstMonth)
                t += " -- Start years equal(" + N(unit.firstYear) + " }, but unit start month (" +
                     N(unit.firstMonth) + ") > Formation start month (" + N(form.firstMonth) + ")";
            // The end is judged apart from the start, so t can carry one text for each.
            if (unit.lastYear < form.lastYear)
                t += " -- Unit end year (" + N(unit.lastYear) + ") < Formation end year (" +
                     N(form.lastYear) + ") ";
            else if (unit.lastYear == form.lastYear && unit.lastMonth < form.lastMonth)
                t += " -- End Years equal (" + N(unit.lastYear) + "), but Unit End Month (" +
                     N(unit.lastMonth) + ") is < Formation End Month (" + N(form.lastMonth) + ") ";
            if (t.empty()) continue;
            lines.push_back("Formation " + N(f) + " " + TrimmedName(form.name) + " Slot " + N(j) +
                            " " + TrimmedName(unit.name));
            lines.push_back(" ==> " + t);
        }
    }
    return lines;
}

// Runs three passes over the named formations and adds to one report. A date that cannot be
// encoded sets the error and returns at once: the lines gathered so far stay, and the later passes
// and the closing progress call are skipped.
Report RunFormationDateCheck(const OobRecord& record, const RosterixSettings& names, int nation,
                             const CheckProgress& progress) {
    Report report;
    std::vector<int> named;
    for (int f = 1; f <= kLastFormation; ++f)
        if (IsNamed(record.formations[f].name)) named.push_back(f);
    // Each pass calls step once per formation, so 20 named formations make 60 steps. Another pass
    // would have to raise the factor.
    const int total = static_cast<int>(named.size()) * 3;
    int done = 0;
    auto step = [&](int f) {
        // Reported before the count goes up: the first call shows 0 and the last step shows total
        // - 1, which leaves the full total to the closing call.
        if (progress) progress(StatusText(record, f), done, total);
        ++done;
    };

    // Pass 1: the months of each formation's lifespan in which a unit slot
    // has no unit of its class available.
    report.Add("Checking gaps in formations");
    report.Add("");
    // Shared by the whole first pass, so the unit table is scanned once per class and not again
    // for each month and slot.
    Availability availability(record, nation);
    for (int f : named) {
        step(f);
        const OobFormation& form = record.formations[f];
        bool x3Seen = false, gap = false;
        const int y1 = std::max<int>(form.firstYear, kFirstCheckedYear);
        const int y2 = std::min<int>(form.lastYear, kLastCheckedYear);
        // A formation wholly outside the checked years visits no month: 50 to 55 gives y1 = 50 and
        // y2 = 49.
        for (int y = y1; y <= y2 && !gap; ++y) {
            // 6/41 to 2/42 visits June to December of 1941, then January and February of 1942.
            const int m1 = y == y1 ? form.firstMonth : 1;
            const int m2 = y == y2 ? form.lastMonth : 12;
            for (int m = m1; m <= m2 && !gap; ++m) {
                // This loop does not stop on a gap: each slot lacking in the first gap month gets
                // its line, and only then do the month and year loops end.
                for (int j = 1; j <= 10; ++j) {
                    const int v = form.subunit[j - 1];
                    if (v < 1 || v > kLastUnit) continue;
                    const int k = record.units[v].unitClass;
                    auto date = DateOf(y, m);
                    const int available =
                        date ? availability.IsClassAvailableAt(k, *date, x3Seen) : -1;
                    // Dates are encoded for unit slots only, so a formation without any cannot
                    // stop the check here; pass 2 encodes its dates.
                    if (available < 0) {
                        report.error = kDateEncodeError;
                        return report;
                    }
                    if (available == 0) {
                        report.Add("Formation " + N(f) + "  " + NameText(form.name) + " - Slot " +
                                   N(j) + " " + UnitClassName(names, k) +
                                   " not available at date " + N(m) + "\\" + N(y + 1900));
                        gap = true;
                    }
                }
            }
        }
        // The warning can come without a gap line, since an X3 unit may precede a usable one of
        // the same class.
        if (x3Seen) {
            report.Add("WARNING  Formation " + N(f) + " - Units ignored due to X3 radiocode");
            report.Add("");
        }
    }

    // Pass 2: sub-formations whose dates fall outside their parent's.
    report.Add("");
    report.Add("============ checking formations =========");
    report.Add("");
    for (int f : named) {
        step(f);
        const OobFormation& form = record.formations[f];
        long s = 0, e = 0;
        if (!ClampedDates(form, s, e)) {
            report.error = kDateEncodeError;
            return report;
        }
        for (int j = 1; j <= 10; ++j) {
            const int n = SubFormationOf(form.subunit[j - 1]);
            // A link to a free slot is the broken-link check's to report:
            // its dates are zero, and month 0 would stop the whole check.
            if (n == 0 || !IsNamed(record.formations[n].name)) continue;
            long ss = 0, se = 0;
            if (!ClampedDates(record.formations[n], ss, se)) {
                report.error = kDateEncodeError;
                return report;
            }
            const std::string b = N(f) + " - " + TrimmedName(form.name) + " - " +
                                  " Sub Formation Slot " + N(j) + " => " + N(n) + " " +
                                  TrimmedName(record.formations[n].name);
            // The four tests are independent, so one sub-formation can get several lines. With a
            // parent from 1/40 to 12/42 and a sub-formation from 3/43 to 6/44, ss > e and ss > s
            // both hold, while se < e does not.
            if (ss > e) report.Add(b + " Starts AFTER Formation END Date - ERROR!");
            if (se < s) report.Add(b + " Ends BEFORE Company START Date - ERROR!");
            if (ss > s) report.Add(b + " Starts after Company Start Date");
            if (se < e) report.Add(b + " Finishes Before Company End Date");
        }
    }

    // Pass 3: companies inside companies.
    report.Add("");
    report.Add("============ companies containing companies check =========");
    report.Add("");
    for (int f : named) {
        step(f);
        const OobFormation& form = record.formations[f];
        if (form.formType == 0 || form.formType == 1) continue;
        for (int j = 1; j <= 10; ++j) {
            const int n = SubFormationOf(form.subunit[j - 1]);
            // A target of type 0 or 1 is accepted and a higher type is reported. No date is read,
            // so this pass cannot end in the encode error.
            if (n == 0 || record.formations[n].formType <= 1) continue;
            report.Add(StatusText(record, f) + " Sub Formation Slot " + N(j) + " => " + N(n) + " " +
                       TrimmedName(record.formations[n].name) +
                       " is a COMPANY inside a COMPANY type formation!");
        }
    }
    report.Add("");
    report.Add("============ run complete =========");
    report.Add("");
    // The status bar keeps the last formation the check reached.
    if (progress) progress(named.empty() ? "" : StatusText(record, named.back()), total, total);
    return report;
}

// Reports formations of type 0 or 1 that hold a value of 1000 or more in slots 2 to 10. A
// formation in slot 1 is reported by RunBrokenLinkSearch. Progress counts table positions, so it
// jumps where records have no name.
std::vector<std::string> RunPlatoonsInPlatoons(const OobRecord& record,
                                               const CheckProgress& progress) {
    std::vector<std::string> lines{"Checking for any platoons containing platoons", ""};
    std::string status;
    for (int f = 1; f <= kLastFormation; ++f) {
        const OobFormation& form = record.formations[f];
        if (!IsNamed(form.name)) continue;
        // Declared outside the loop so that the closing progress call can repeat the last text; it
        // stays empty when no formation is named.
        status = StatusText(record, f);
        if (progress) progress(status, f, kLastFormation);
        if (form.formType != 0 && form.formType != 1) continue;
        bool headed = false;
        for (int j = 2; j <= 10; ++j) {
            const int v = form.subunit[j - 1];
            if (v < 1000) continue;
            // The heading comes once, ahead of the formation's first error line.
            if (!headed) lines.push_back(StatusText(record, f) + " is a platoon");
            headed = true;
            // Prints the raw slot value, so formation 7 shows as 1007.
            lines.push_back("  ERROR -  Slot " + N(j) + " contains a platoon (" + N(v) + ")");
        }
    }
    lines.push_back("");
    lines.push_back("============ run complete =========");
    lines.push_back("");
    if (progress) progress(status, kLastFormation, kLastFormation);
    return lines;
}

} // namespace rosterix

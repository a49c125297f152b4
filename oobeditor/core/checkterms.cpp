/*
 * Gives the checks one shared meaning for a named record, an X3 radio code, padded numbers and
 * dates. `DateOf` and `YearMonthOf` undo each other for the first day of a month, which lets dates
 * be compared or shifted as plain day counts.
 */
#include "oobeditor/core/checkterms.h"

#include "oobeditor/core/names.h"

#include <cstdio>

namespace rosterix {

bool IsNamed(const char (&name)[zr::kOobNameLength]) {
    return !TrimmedName(name).empty();
}

std::string TrimmedName(const char (&name)[zr::kOobNameLength]) {
    return TrimName(NameText(name));
}

// Only the last digit counts: 3, 13 and 93 match, 30 does not.
bool HasX3Radio(const OobUnit& unit) {
    return unit.radioChance % 10 == 3;
}

std::string Three(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3d", value);
    return text;
}

std::string Two(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

// Proleptic Gregorian day count (days from civil), shifted so that only
// differences matter.
std::optional<long> DateOf(int year, int month) {
    if (month < 1 || month > 12 || year <= 0) return std::nullopt;
    // The year is taken to start in March, so a leap day falls at its end; January 1945 becomes
    // month 10, counted from 0, of 1944.
    const long y = year - (month <= 2 ? 1 : 0);
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long mp = (month + 9) % 12;
    const long doy = (153 * mp + 2) / 5;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

void YearMonthOf(long day, int& year, int& month) {
    const long era = day / 146097;
    const long doe = day - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace rosterix

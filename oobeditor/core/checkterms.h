// The terms every check of the database check window shares: named records,
// slot values, X3 radio codes, air units and the (year, month) dates.
#pragma once

#include "oobeditor/core/oobstore.h"
#include "oobeditor/core/unitpage.h" // IsAirUnitClass

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rosterix {

// The lines of one report, and the message that stopped it early (empty
// when it ran to its end).
struct Report {
    std::vector<std::string> lines;
    std::string error;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Called by the long checks between steps: the status text, the steps done
// and the steps in all. The window shows the text and a progress bar.
using CheckProgress = std::function<void(const std::string& status, int done, int total)>;

inline constexpr const char* kDateEncodeError = "Invalid argument to date encode";

bool IsNamed(const char (&name)[zr::kOobNameLength]);
std::string TrimmedName(const char (&name)[zr::kOobNameLength]);
bool HasX3Radio(const OobUnit& unit);
// "%.3d" and "%.2d".
std::string Three(int value);
std::string Two(int value);

// Days from 1 January of year 1 to day 1 of `month` of `year`, the held
// year number taken as the calendar year; none for a month outside 1..12 or
// a year of 0.
std::optional<long> DateOf(int year, int month);
// The (year, month) of a day number.
void YearMonthOf(long day, int& year, int& month);

} // namespace rosterix

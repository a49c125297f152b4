// The finders of the check window's "Formation Checks" page and what the
// window does with its lists and report lines: each report is a function of
// the record that returns its lines, so the window only shows them.
#pragma once

#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/names.h"

#include <optional>
#include <string>
#include <vector>

namespace rosterix {

// The 256 class lines "07 - name" of both class lists.
std::vector<std::string> ClassListLines(const RosterixSettings& names);
// The formations whose slots hold a unit of `unitClass`, then the count.
std::vector<std::string> FindFormationsUsingClass(const OobRecord& record, int unitClass);
std::vector<std::string> TemplateUnitListLines(const OobRecord& record);
std::vector<std::string> TemplateUnitUse(const OobRecord& record, int unit);
std::vector<std::string> PlatoonListLines(const OobRecord& record, int nation);
std::vector<std::string> PlatoonUse(const OobRecord& record, int platoon);
std::vector<std::string> CompanyListLines(const OobRecord& record, int nation);
std::vector<std::string> CompanyContents(const OobRecord& record, const RosterixSettings& names,
                                         int company, int nation);
// A list item that cannot be picked.
bool IsInvalidListItem(const std::string& item);

// The index "Find" selects in `items` for `text` from the selection
// `current` (-1 none): the next match after it, else the first match from
// the top other than it; `current` when nothing matches.
int FindInList(const std::vector<std::string>& items, int current, const std::string& text);

// The record a click on line `lineIndex` of a report names: its first three
// characters as a number, at most 999. None for a line that does not begin
// with a number and for the heading (line 0) of a report that has one.
std::optional<int> JumpTarget(const std::vector<std::string>& lines, int lineIndex,
                              bool firstLineIsHeading);

} // namespace rosterix

// The consistency checks of the check window's "Formation Checks" page:
// broken links, X3 template dates, the formation date check and platoons
// holding formations.
#pragma once

#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/names.h"

#include <string>
#include <vector>

namespace rosterix {

// `startedAt` is the date and time text of the first line.
std::vector<std::string> RunBrokenLinkSearch(const OobRecord& record, int nation,
                                             const std::string& startedAt);
// Whether formation `f` mixes air and ground units outside purchase page 5;
// the lines for sub-formations that hold formations go to `lines`.
bool HasMixedAirAndGround(const OobRecord& record, int f, std::vector<std::string>& lines);
std::vector<std::string> RunX3DatesCheck(const OobRecord& record);
// Gaps within 1930..1949, sub-formation dates and companies in companies.
Report RunFormationDateCheck(const OobRecord& record, const RosterixSettings& names, int nation,
                             const CheckProgress& progress = {});
// Each named formation's "Checking" text goes to the status bar in turn.
std::vector<std::string> RunPlatoonsInPlatoons(const OobRecord& record,
                                               const CheckProgress& progress = {});

} // namespace rosterix

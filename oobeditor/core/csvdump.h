// The order of battle written as three CSV files (units, weapons,
// formations) for reading in a spreadsheet.
#pragma once

#include "oobeditor/core/names.h"
#include "oobeditor/core/oobstore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rosterix {

// "zrobDUMP07" + `suffix`: the nation with at least two digits.
std::string CsvDumpFileName(int nation, const char* suffix);

// The three files' texts: a heading line and one line per slot, each line
// ended by CR LF. The first two columns come from `oobNation`.
std::string UnitsCsv(const OobRecord& record, int oobNation, const RosterixSettings& names);
std::string WeaponsCsv(const OobRecord& record, int oobNation, const RosterixSettings& names);
std::string FormationsCsv(const OobRecord& record, int oobNation, const RosterixSettings& names);

// Writes "zrobDUMPnnunit.csv", "...wpns.csv" and "...fmns.csv" into
// `folder`. A file that cannot be written adds its warning and the dump goes
// on with the next.
void DumpOobCsv(const OobRecord& record, int nation, int oobNation, const RosterixSettings& names,
                const std::filesystem::path& folder, std::vector<std::string>& warnings);

} // namespace rosterix

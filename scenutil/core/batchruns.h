// The two runs over all 1000 slots: the scan that lists every scenario with
// problem units, and the export of every unit of every loadable scenario to
// "ScenarioData.csv". Each slot is loaded and checked as the Scenario Fixer
// loads it, slots that cannot be loaded are skipped, and at the end the slot
// that was loaded before is loaded again (or the report is reset when none
// was), so a later Save writes the right slot.
#pragma once

#include "scenutil/core/catalogue.h"
#include "scenutil/core/fixerstate.h"

#include <filesystem>
#include <string>
#include <vector>

namespace scurran {

inline constexpr const char* kScenarioDataCsv = "ScenarioData.csv";

// The lines of the "Scenario Errors List": "Start Run", "===", "", one line a
// scenario with problems, "", "===", "Run Complete" (also after a cancel).
std::vector<std::string> ScanAllScenariosForProblems(FixerState& state,
                                                     const SlotProgress& progress);
// Writes the CSV file whole or not at all: a cancel or a failed write leaves
// the previous file (or none). False with `error` set when it fails.
FillResult ExportAllScenariosCsv(FixerState& state, const std::filesystem::path& file,
                                 const SlotProgress& progress, std::string& error);

} // namespace scurran

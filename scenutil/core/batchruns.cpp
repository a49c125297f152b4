/*
 * Walks through every scenario slot, loads each into a scratch FixerState and turns the checked
 * result into report lines or CSV rows. Both runs go through EachLoadedSlot, which does the
 * loading and asks the progress callback, while the lambda passed in sees only the slots that
 * loaded. The scratch state leaves the caller's report alone, but the unit records are in the
 * global gUnit, which the loads overwrite, so each run ends by reloading the slot the caller had
 * before.
 */
#include "scenutil/core/batchruns.h"

#include "common/safefile.h"
#include "data/unitrecord.h"
#include "scenutil/core/cataloguecsv.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"

#include <memory>

namespace scurran {

namespace {

// Loads every slot into `scratch` in turn and hands the loaded ones to
// `loaded`; false when the progress cancelled.
template <typename Loaded>
bool EachLoadedSlot(FixerState& scratch, const SlotProgress& progress, Loaded loaded) {
    for (int n = 0; n < kScenarioSlots; ++n) {
        const std::string title = ScenarioSlotTitle(n);
        const LoadedLabels labels = LoadSelectedScenario(scratch, n, title);
        if (labels.scenarioButtons) loaded(n, labels.loaded);
        // Progress is asked after the slot has been handled, also for one that did not load, so a
        // cancel at slot n keeps what slot n gave.
        if (progress && !progress(n, title)) return false;
    }
    return true;
}

} // namespace

std::vector<std::string> ScanAllScenariosForProblems(FixerState& state,
                                                     const SlotProgress& progress) {
    const int before = state.loadedSlot;
    std::vector<std::string> lines = {"Start Run", "===", ""};
    auto scratch = std::make_unique<FixerState>();
    scratch->keepLoadedTables = false;
    EachLoadedSlot(*scratch, progress, [&](int n, const std::string& title) {
        if (scratch->problemFound)
            lines.push_back("Problem Found in scenario " + std::to_string(n) + "  --- " + title);
    });
    for (const char* line : {"", "===", "Run Complete"})
        lines.push_back(line);
    ReloadFixerSlot(state, before);
    return lines;
}

FillResult ExportAllScenariosCsv(FixerState& state, const std::filesystem::path& file,
                                 const SlotProgress& progress, std::string& error) {
    static const std::vector<std::string> kHeader = {
        "Scenario ID", "Scenario Name", "Unit",        "Name",       "Player",
        "OOB",         "Nation",        "Changed?",    "Auxiliary?", "ID Tag?",
        "Icon",        "Desert Icon",   "Winter Icon", "OOB Index",  "Problem?"};
    // Must keep the order of kHeader from its third entry on: kColNation goes under "OOB" and
    // kColNationName under "Nation". The slot and title come first, so 2 + 13 cells fill the 15
    // headings.
    static const int kColumns[] = {kColUnit,       kColName,       kColPlayer,     kColNation,
                                   kColNationName, kColChanged,    kColAuxiliary,  kColIdTag,
                                   kColIcon,       kColDesertIcon, kColWinterIcon, kColOobIndex,
                                   kColProblem};
    const int before = state.loadedSlot;
    std::vector<std::vector<std::string>> rows;
    auto scratch = std::make_unique<FixerState>();
    scratch->keepLoadedTables = false;
    const bool done = EachLoadedSlot(*scratch, progress, [&](int n, const std::string& title) {
        for (int u = 0; u < kMaxUnits; ++u) {
            if (gUnit[u].inUse == 0) continue;
            std::vector<std::string> row = {std::to_string(n), title};
            // Unit u has its report line in grid row u + 1, so unit 0 is read from row 1.
            for (int c : kColumns)
                row.push_back(scratch->grid[u + 1][c]);
            rows.push_back(std::move(row));
        }
    });
    ReloadFixerSlot(state, before);
    if (!done) return FillResult::kCancelled;
    // The text values in quotes, the numbers bare.
    static const std::vector<bool> kQuoted = {false, true,  false, true,  false, false, true, true,
                                              true,  false, false, false, false, false, true};
    const std::string text = CsvTextQuotingColumns(kHeader, rows, kQuoted);
    if (zr::WriteFileAtomic(file, text.data(), text.size())) return FillResult::kDone;
    error = "Could not open csv data file!";
    return FillResult::kFailed;
}

} // namespace scurran

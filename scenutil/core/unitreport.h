// The Scenario Fixer's unit report and the load behind it: a scenario slot
// read with the game's own reader into the game's tables, the labels of the
// loaded scenario, the 18-column report of its units with the problem
// checks, the rating refresh and the name search.
#pragma once

#include "data/savechunks.h"
#include "scenutil/core/fixerstate.h"

#include <string>

namespace scurran {

extern const char* const kReportTitles[kReportColumns];
inline constexpr const char* kInactiveMark = " - INACTIVE - ";
inline constexpr const char* kNoneLoaded = "None Loaded";
inline constexpr const char* kLoadFailed = "Could not load the scenario";
inline constexpr const char* kNothingLoaded = "Nothing was loaded.";

// The labels above the report.
struct LoadedLabels {
    std::string loaded = kNoneLoaded; // the loaded slot's title
    std::string nation1, nation2;     // the two player nations
    std::string battleDate;           // "mm/19yy" or "mm/20yy"
    std::string length = "Length: ";
    bool scenarioButtons = false; // the buttons that act on a loaded scenario
    // Why the slot did not load: its title, file and reason; empty when it
    // loaded.
    std::string error;
};

// Empties the grid and writes the titles; clears state.problemFound.
void ResetUnitReportGrid(FixerState& state);
// Reads the slot (ReadGameFile, then PrepareBattleUnits). False when the
// file is missing or damaged: the game's tables and state.loadedSlot stay as
// they were.
bool LoadScenarioSlot(FixerState& state, int slot, GameFileLoadError* why = nullptr);
// The Load button on the slot list's entry `slot` titled `title`: loads,
// and on success fills the report anew; gives the labels. A slot that does
// not load leaves the state as it was (the report, the loaded slot), as the
// game's tables are left: the scenario loaded before stays loaded.
LoadedLabels LoadSelectedScenario(FixerState& state, int slot, const std::string& title);
// Loads the slot again after a run over other slots, so the Scenario Fixer
// holds the scenario it showed; the report is reset and nothing is loaded
// when `slot` is -1 or does not load again.
void ReloadFixerSlot(FixerState& state, int slot);
// The battle date label of a month and a year of the 1900s.
std::string BattleDateText(int month, int year);
// Fills the report from the game's tables: the problem checks, then one row
// a unit slot. A nation code of 51 or more is shown and then reset to 0 in
// the unit's record.
void RefreshUnitReport(FixerState& state);
// Columns "Experience*" and "Morale*" again from the records.
void RefreshRatingColumns(FixerState& state);
// The next unit whose name cell contains `text` (trimmed, either case),
// after state.lastFoundUnit and then from the start; the row to select, or
// -1 when nothing matches (the selection stays).
int FindNextUnitName(FixerState& state, const std::string& text);

} // namespace scurran

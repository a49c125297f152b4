// The scenario catalogue: two SQLite tables in one file of the installation
// folder, ScenData (one row a slot: title, date, battle type, length,
// nations) and sData (one row a unit of every loadable scenario), built by
// loading every slot with the game's reader. Queries typed by the user run on
// a read-only connection; every value from outside reaches SQLite as a bound
// parameter.
#pragma once

#include "scenutil/core/fixerstate.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace scurran {

inline constexpr const char* kCatalogueFile = "ScenarioCatalogue.db";
// The main window's label while the catalogue has no scenario table.
inline constexpr const char* kDatabaseNotCreated = "Database not yet created!";

// The rows of a query as text, with the column names.
struct CatalogueRows {
    bool ok = false;
    std::string error; // SQLite's message when not ok
    // Why the rows are not all the query gives (the row cap or Stop); empty
    // when they are.
    std::string notice;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// How far a query typed by the user may go. At most `maxRows` rows are kept,
// and the query stops there with a notice; the rows kept and SQLite's own
// memory for the query may take at most `maxBytes` (SQLite's hard heap
// limit while the query runs), past which it stops with an error; the
// whole SQL text may take at most `maxSteps` steps of SQLite's machine,
// past which it stops with an error (a count or a sort over a recursive
// query without end gives no row and holds little memory, so neither cap
// above ends it); and `keepGoing`, asked every few thousand steps of the
// query, stops it with the rows so far when it returns false (the window's
// Stop button: it lets the window handle its events there).
struct QueryLimits {
    std::size_t maxRows = 10000;
    std::size_t maxBytes = std::size_t(256) << 20;
    // Some seconds of work: a sort or a grouping over a whole unit table of
    // 1,000 slots of 1,000 units takes some 5 to 20 million steps.
    std::uint64_t maxSteps = 500'000'000;
    std::function<bool()> keepGoing;
};
// The notice of rows cut at the row cap, and the errors of a query past the
// memory cap and past the step cap.
std::string RowCapNotice(std::size_t maxRows);
std::string MemoryCapError(std::size_t maxBytes);
std::string StepCapError(std::uint64_t maxSteps);

// The battle type of a slot: its code and text.
struct BattleType {
    int code = 0;
    std::string text;
};
// From the two players' missions and the river and beach flags; a slot
// without a title is 0, a titled slot that cannot be loaded 9999.
BattleType BattleTypeOf(bool titled, bool loaded, int mission1, int mission2, bool river,
                        bool beach);

// Called once a slot with the slot and its title; false cancels the fill.
using SlotProgress = std::function<bool(int slot, const std::string& title)>;

enum class FillResult { kDone, kCancelled, kFailed };

// Rebuilds ScenData (FillScenarioCatalogue) or sData (FillUnitCatalogue) in
// one transaction: a cancel or an error rolls it back and the previous table
// stays. Every slot is loaded into the game's tables; at the end the slot
// that `state` had loaded is loaded again (or the report is reset when none
// was), so a later Save writes the right slot. `error` gets SQLite's message.
FillResult FillScenarioCatalogue(const std::filesystem::path& database, FixerState& state,
                                 const SlotProgress& progress, std::string& error);
FillResult FillUnitCatalogue(const std::filesystem::path& database, FixerState& state,
                             const SlotProgress& progress, std::string& error);
// True when the database holds the table ("ScenData" or "sData").
bool CatalogueHasTable(const std::filesystem::path& database, const std::string& table);

// The starting SQL texts of the two tabs.
std::string StartingScenarioQuery();
std::string StartingUnitQuery();
// The SQL text of a sort order 1..6 of the Choose Sort dialog (any other
// value, as the close box gives, sorts by date).
std::string SortOrderQuery(int choice);

// Runs SQL typed or loaded by the user on a read-only connection, one
// statement after another; "ScenData.db" and "sData.db" become the bare
// table names. The rows are those of the last statement that gives columns.
// The query runs within `limits`.
CatalogueRows RunCatalogueQuery(const std::filesystem::path& database, const std::string& sql,
                                const QueryLimits& limits = {});
// The title search: every ScenData row whose title holds the text (either
// case, `%` and `_` taken literally), by ScenID, with the text bound.
CatalogueRows SearchCatalogueTitles(const std::filesystem::path& database, const std::string& text);
// The title search as the memo shows it: the text a single-quoted literal.
std::string TitleSearchQueryText(const std::string& text);

} // namespace scurran

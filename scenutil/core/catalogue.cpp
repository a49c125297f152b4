/*
 * Builds two SQLite tables from the scenario slots and runs queries over them. A fill loads slot
 * after slot into a scratch state, turns each into rows and commits them in one transaction, so a
 * cancelled or failed fill leaves the previous table in place. Queries open the database
 * read-only, run under limits on steps, rows and memory, and give their cells back as text with a
 * notice or an error. Loading changes the global scenario and unit tables, so a fill that has
 * begun on the slots reloads the caller's slot at its end.
 */
#include "scenutil/core/catalogue.h"

#include "data/battlestate.h"
#include "data/nations.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "scenutil/core/queryguard.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/textcells.h"
#include "scenutil/core/unitreport.h"

#include <memory>
#include <sqlite3.h>

namespace scurran {

namespace {

// These repeat the VARCHAR lengths in the CREATE statements below. SQLite does not enforce such
// lengths, so Text does the cutting and the two must be changed together.
constexpr int kTitleSize = 40, kShortTextSize = 20, kNameSize = 30;

constexpr const char* kCreateScenData =
    "CREATE TABLE ScenData (ScenID INTEGER NOT NULL, Title VARCHAR(40) NOT NULL, "
    "sYear INTEGER NOT NULL, sMonth INTEGER NOT NULL, MisTyp INTEGER NOT NULL, "
    "Mission VARCHAR(20) NOT NULL, Turns INTEGER NOT NULL, P1ID INTEGER NOT NULL, "
    "P1Name VARCHAR(20) NOT NULL, P2ID INTEGER NOT NULL, P2Name VARCHAR(20) NOT NULL, "
    "PRIMARY KEY (ScenID))";
constexpr const char* kCreateSData =
    "CREATE TABLE sData (ScenNum INTEGER NOT NULL, sTitle VARCHAR(40) NOT NULL, "
    "Unit INTEGER NOT NULL, uName VARCHAR(30) NOT NULL, Player INTEGER NOT NULL, "
    "OOB INTEGER NOT NULL, Nation VARCHAR(20) NOT NULL, OOBIndex INTEGER NOT NULL, "
    "uClass INTEGER NOT NULL, uClassname VARCHAR(30) NOT NULL, Icon INTEGER NOT NULL, "
    "DesertIcon INTEGER NOT NULL, WinterIcon INTEGER NOT NULL, Auxiliary INTEGER NOT NULL, "
    "Changed INTEGER NOT NULL, Problem INTEGER NOT NULL)";

// sqlite3_close refuses a connection that still has unfinalised statements. A Statement therefore
// has to go before its Db, which declaring the Db first in a scope brings about.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinaliser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

Db OpenCatalogue(const std::filesystem::path& database, bool readOnly, std::string& error) {
    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(database.string().c_str(), &raw, flags, nullptr);
    // Owned before the result is checked, because a failed open usually still hands out a handle.
    // That handle carries the error message and has to be closed; it is null only when SQLite
    // could not allocate it.
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "unable to open the catalogue";
        return nullptr;
    }
    if (readOnly) sqlite3_exec(raw, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    return db;
}

// The read-only connection of queries; none when the tables were never made.
Db OpenForQueries(const std::filesystem::path& database, std::string& error) {
    if (!std::filesystem::exists(database)) {
        error = "The catalogue tables have not been made.";
        return nullptr;
    }
    return OpenCatalogue(database, true, error);
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

Statement Prepare(sqlite3* db, const std::string& sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return nullptr;
    }
    return Statement(raw);
}

// One row's values, bound in column order: text cut to its field size.
struct Value {
    bool isText;
    long long number;
    std::string text;
};
Value Num(long long n) {
    return {false, n, {}};
}
// The size counts bytes: a title of 45 bytes keeps its first 40.
Value Text(const std::string& s, int size) {
    return {true, 0, s.substr(0, static_cast<std::size_t>(size))};
}

bool InsertRow(sqlite3* db, sqlite3_stmt* insert, const std::vector<Value>& values,
               std::string& error) {
    // A statement that has been stepped must be reset before it takes new values. Doing it here,
    // before the binding, also clears a failed insert, so the same statement can be used for the
    // next row.
    sqlite3_reset(insert);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] goes to the first question mark.
        const int at = static_cast<int>(i) + 1;
        if (values[i].isText)
            sqlite3_bind_text(insert, at, values[i].text.c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(insert, at, values[i].number);
    }
    if (sqlite3_step(insert) == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

std::string NationName(int code) {
    const char* name = NationNameOfCode(code);
    return name ? name : "";
}

// Gives 11 values on either path, two here and nine from one of the lists below, in the column
// order of ScenData. A slot without a title is not loaded at all, yet still gets its row.
std::vector<Value> ScenarioRow(FixerState& scratch, int slot, const std::string& title,
                               bool titled) {
    std::vector<Value> row = {Num(slot), Text(title, kTitleSize)};
    const bool loaded = titled && LoadScenarioSlot(scratch, slot);
    // When the slot did not load, gScenario may hold something else, but BattleTypeOf returns on
    // the first two arguments before it looks at the missions.
    const BattleType type = BattleTypeOf(titled, loaded, gScenario.mission[0], gScenario.mission[1],
                                         gWideRiver == 1, gBeach == 1);
    if (!loaded) {
        // The two kinds of missing data stay distinguishable: an untitled slot gets nation code
        // 999 and "---", a titled one that failed to load gets code 0 and the error mark.
        const char* name = titled ? "- LOAD ERROR -" : "---";
        const int code = titled ? 0 : 999;
        for (const Value& v :
             {Num(0), Num(0), Num(type.code), Text(type.text, kShortTextSize), Num(0), Num(code),
              Text(name, kShortTextSize), Num(code), Text(name, kShortTextSize)})
            row.push_back(v);
        return row;
    }
    const int n1 = gScenario.nation[0], n2 = gScenario.nation[1];
    // The year is held as an offset from 1900, so 44 is written as 1944.
    for (const Value& v :
         {Num(1900 + gScenario.year), Num(gScenario.month), Num(type.code),
          Text(type.text, kShortTextSize), Num(gScenario.gameLength), Num(n1),
          Text(NationName(n1), kShortTextSize), Num(n2), Text(NationName(n2), kShortTextSize)})
        row.push_back(v);
    return row;
}

// The 16 values follow the column order of sData. It needs the slot still loaded, since the record
// comes from gUnit and the problem flag from the report row u + 1 of the same load. The casts to
// uint16_t store a -1 as 65535.
std::vector<Value> UnitRow(const FixerState& loaded, int slot, const std::string& title, int u) {
    const UnitRecord& r = gUnit[u];
    const int cls = r.unitClass;
    // A class number of kUnitClasses or more has no entry in the name table and gets an empty
    // name.
    const std::string className = cls < kUnitClasses ? UnitClassName[cls] : "";
    return {Num(slot),
            Text(title, kTitleSize),
            Num(u),
            Text(NameCellText(r.name, sizeof r.name), kNameSize),
            Num(r.side + 1),
            Num(r.nation),
            Text(NationName(r.nation), kShortTextSize),
            Num(static_cast<uint16_t>(r.oobType)),
            Num(cls),
            Text(className, kNameSize),
            Num(static_cast<uint16_t>(r.icon)),
            Num(static_cast<uint16_t>(r.desertIcon)),
            Num(static_cast<uint16_t>(r.winterIcon)),
            Num(r.auxStatus != 0 ? 1 : 0),
            Num(r.edited),
            Num(loaded.grid[u + 1][kColProblem] == "No" ? 0 : 1)};
}

// What a fill does with one slot: insert its rows.
using SlotRows = std::function<bool(int slot, const std::string& title, bool titled)>;

// Drop, create and all inserts run inside one transaction, so readers find either the old table or
// the complete new one. makeRows is called once the insert is prepared, because the callback it
// returns needs both the connection and the statement.
FillResult FillTable(const std::filesystem::path& database, FixerState& state,
                     const SlotProgress& progress, std::string& error, const char* table,
                     const char* create, int fields,
                     const std::function<SlotRows(sqlite3*, sqlite3_stmt*)>& makeRows) {
    const int before = state.loadedSlot;
    FillResult result = FillResult::kFailed;
    {
        Db db = OpenCatalogue(database, false, error);
        // Returning here without a reload is enough, as no slot has been loaded yet and the
        // caller's tables are untouched.
        if (!db || !Exec(db.get(), "BEGIN", error)) return FillResult::kFailed;
        const std::string drop = std::string("DROP TABLE IF EXISTS ") + table;
        // The first mark is written here and the loop adds the others: 11 fields give one "?" and
        // ten ",?". The count must equal the table's columns, or preparing the insert fails.
        std::string insertSql = std::string("INSERT INTO ") + table + " VALUES (?";
        for (int i = 1; i < fields; ++i)
            insertSql += ",?";
        insertSql += ")";
        Statement insert;
        if (Exec(db.get(), drop.c_str(), error) && Exec(db.get(), create, error))
            insert = Prepare(db.get(), insertSql, error);
        if (insert) {
            const SlotRows rows = makeRows(db.get(), insert.get());
            result = FillResult::kDone;
            for (int n = 0; n < kScenarioSlots && result == FillResult::kDone; ++n) {
                // A slot is empty when its comment holds no title; a title of
                // its own that happens to hold the unused mark is a title.
                bool titled = false;
                const std::string title = ScenarioSlotTitle(n, &titled);
                // A slot's load and checks go back and forth between its
                // nations' orders of battle: each file is read once per slot.
                const OobReadScope oobs;
                if (!rows(n, title, titled))
                    result = FillResult::kFailed;
                else if (progress && !progress(n, title))
                    result = FillResult::kCancelled;
            }
        }
        // Finalised here so that no statement is pending when the transaction is committed or
        // rolled back.
        insert.reset();
        // The COMMIT is tried only after a complete run. If it fails, its message stays in error,
        // because the rollback writes to a string of its own, and the result turns from done to
        // failed.
        if (result != FillResult::kDone || !Exec(db.get(), "COMMIT", error)) {
            std::string ignored;
            Exec(db.get(), "ROLLBACK", ignored);
            if (result == FillResult::kDone) result = FillResult::kFailed;
        }
    }
    // Reached after a success, a cancel and a failure alike, once the database has been closed.
    ReloadFixerSlot(state, before);
    return result;
}

} // namespace

// The order of the tests decides the type. Equal missions win first, so 3 against 3 is a meeting
// engagement; an advance (2) comes before an assault (3), and a river before a beach. Missions 3
// and 1 with a river give code 40, missions 1 and 3 give 41. A pair that fits no test gets code 0.
BattleType BattleTypeOf(bool titled, bool loaded, int mission1, int mission2, bool river,
                        bool beach) {
    if (!titled) return {0, "- NONE -"};
    if (!loaded) return {9999, "- NONE -"};
    if (mission1 == mission2) return {1, "Meeting Engagement"};
    if (mission1 == 2) return {20, "P1 Advance"};
    if (mission2 == 2) return {21, "P2 Advance"};
    if (mission1 == 3 || mission2 == 3) {
        const int second = mission1 == 3 ? 0 : 1;
        const std::string player = second ? "P2 " : "P1 ";
        if (river) return {40 + second, player + " River Crossing"};
        if (beach) return {50 + second, player + " Beach Assault"};
        return {30 + second, player + " Assault"};
    }
    return {0, "-"};
}

FillResult FillScenarioCatalogue(const std::filesystem::path& database, FixerState& state,
                                 const SlotProgress& progress, std::string& error) {
    auto scratch = std::make_unique<FixerState>();
    scratch->keepLoadedTables = false;
    return FillTable(database, state, progress, error, "ScenData", kCreateScenData, 11,
                     [&](sqlite3* db, sqlite3_stmt* insert) -> SlotRows {
                         // db and insert are captured by value because they are parameters of the
                         // outer lambda, which has returned when this one runs. The references are
                         // to objects that live until FillTable is done.
                         return [&, db, insert](int n, const std::string& title, bool titled) {
                             return InsertRow(db, insert, ScenarioRow(*scratch, n, title, titled),
                                              error);
                         };
                     });
}

FillResult FillUnitCatalogue(const std::filesystem::path& database, FixerState& state,
                             const SlotProgress& progress, std::string& error) {
    auto scratch = std::make_unique<FixerState>();
    scratch->keepLoadedTables = false;
    return FillTable(database, state, progress, error, "sData", kCreateSData, 16,
                     [&](sqlite3* db, sqlite3_stmt* insert) -> SlotRows {
                         // Every slot is loaded as the Load button would, so
                         // a scenario whose comment is missing has its units.
                         return [&, db, insert](int n, const std::string& title, bool) {
                             const LoadedLabels labels = LoadSelectedScenario(*scratch, n, title);
                             // A slot that cannot be loaded adds no units and still counts as
                             // handled; false here would end the fill and roll back the slots
                             // before it.
                             if (!labels.scenarioButtons) return true;
                             for (int u = 0; u < kMaxUnits; ++u) {
                                 // A unit whose row cannot be added is left out; the fill goes on.
                                 std::string ignored;
                                 if (gUnit[u].inUse != 0)
                                     InsertRow(db, insert, UnitRow(*scratch, n, title, u), ignored);
                             }
                             return true;
                         };
                     });
}

// A missing file or one that cannot be opened counts as having no table. The name must be given in
// the case it was created with, since SQLite compares text with = case-sensitively by default.
bool CatalogueHasTable(const std::filesystem::path& database, const std::string& table) {
    std::string error;
    if (!std::filesystem::exists(database)) return false;
    Db db = OpenCatalogue(database, true, error);
    if (!db) return false;
    Statement s =
        Prepare(db.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", error);
    if (!s) return false;
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_ROW;
}

// The condition on MisTyp leaves out rows of type 0, which includes the untitled slots. Slots that
// failed to load have type 9999 and stay in the list.
std::string StartingScenarioQuery() {
    return "Select * from ScenData.db\nWhere MisTyp <> 0\norder by ScenID";
}

std::string StartingUnitQuery() {
    return "select * from sData\norder by ScenNum,unit";
}

std::string SortOrderQuery(int choice) {
    static const char* const kOrders[] = {
        "ScenID",      "sYear,sMonth", "MisTyp,ScenID", "P1ID,sYear,sMonth", "P2ID,sYear,sMonth",
        "Turns,ScenID"};
    // A choice outside 1 to 6 falls back to 2, the order by year and month. Choice 4 reads
    // kOrders[3], the first player's nation and then the date.
    if (choice < 1 || choice > 6) choice = 2;
    return std::string("Select * from ScenData.db \nWhere MisTyp <> 0 \nOrder by ") +
           kOrders[choice - 1];
}

namespace {

// "ScenData.db" and "sData.db", in any case, become the bare table names.
std::string BareTableNames(std::string sql) {
    // SQLite would read "ScenData.db" as a table db in a database ScenData, so the suffix has to
    // go. The search runs on a lower-case copy, and both strings are cut alike to keep their
    // positions equal: in "Select * from ScenData.db" the match is at 14 and the three characters
    // at 22 are erased.
    for (const std::string table : {"scendata", "sdata"}) {
        const std::string suffixed = table + ".db";
        std::string lower = LowerCase(sql);
        for (std::size_t at = lower.find(suffixed); at != std::string::npos;
             at = lower.find(suffixed, at + table.size())) {
            sql.erase(at + table.size(), 3);
            lower.erase(at + table.size(), 3);
        }
    }
    return sql;
}

// What a query's progress handler watches: the limits, whether it was
// stopped by the user or at the step cap, and the steps taken so far.
struct QueryRun {
    const QueryLimits* limits = nullptr;
    bool stopped = false;
    bool pastSteps = false;
    // Not reset between statements: RunCatalogueQuery uses one QueryRun for the whole text, so its
    // statements share a single step allowance.
    std::uint64_t steps = 0;
};

// The steps of a query between two calls of its progress handler.
constexpr int kStepsBetweenChecks = 10000;

// SQLite interrupts the statement when this returns non-zero. Steps are counted in lumps of
// 10,000, so a cap of 25,000 takes effect at the third call, at 30,000. An empty keepGoing means
// that nobody can stop the query, and once it has said stop it is not asked again.
int QueryProgress(void* data) {
    auto& run = *static_cast<QueryRun*>(data);
    run.steps += kStepsBetweenChecks;
    if (run.steps > run.limits->maxSteps) run.pastSteps = true;
    if (!run.pastSteps && !run.stopped && run.limits->keepGoing && !run.limits->keepGoing())
        run.stopped = true;
    return run.stopped || run.pastSteps ? 1 : 0;
}
// What a kept cell costs beside its characters.
constexpr std::size_t kCellOverhead = sizeof(std::string);

// Sets SQLite's hard heap limit to what it uses now and `bytes` more, and
// gives the previous limit back at the end of the query.
class HeapLimit {
  public:
    // A negative argument only reads the present limit, which has to be saved before the body sets
    // a new one. The limit holds for the whole process, not for one connection, so the destructor
    // must put it back.
    explicit HeapLimit(std::size_t bytes) : previous_(sqlite3_hard_heap_limit64(-1)) {
        sqlite3_hard_heap_limit64(sqlite3_memory_used() + sqlite3_int64(bytes));
    }
    ~HeapLimit() { sqlite3_hard_heap_limit64(previous_); }
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;

  private:
    sqlite3_int64 previous_;
};

// Collects into a local result and moves it to out only at the end, so a statement that fails
// leaves no half-read rows there. The notices and errors for every way a statement can end are
// chosen after the loop.
bool StepRows(sqlite3* db, sqlite3_stmt* s, CatalogueRows& out, const QueryLimits& limits,
              QueryRun& run) {
    const int columns = sqlite3_column_count(s);
    CatalogueRows rows;
    for (int c = 0; c < columns; ++c)
        rows.columns.push_back(sqlite3_column_name(s, c));
    std::size_t bytes = 0;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        // Tested only when a further row has arrived. With a cap of 10,000, a query of exactly
        // 10,000 rows ends without a notice, and the 10,001st row sets it. The break leaves rc at
        // SQLITE_ROW, which counts as success below.
        if (rows.rows.size() >= limits.maxRows) {
            rows.notice = RowCapNotice(limits.maxRows);
            break;
        }
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c) {
            // The text call comes first because it converts the value; the byte count asked for
            // afterwards is then that of the converted text. An SQL NULL gives a null pointer and
            // becomes an empty string.
            const auto* text = sqlite3_column_text(s, c);
            const int size = sqlite3_column_bytes(s, c);
            // Counted before the copy is made, so a value that would pass the cap is never copied.
            // An empty cell still costs the size of a std::string, which keeps many empty cells
            // from going uncounted.
            bytes += std::size_t(size) + kCellOverhead;
            if (bytes > limits.maxBytes) break;
            row.push_back(text ? std::string(reinterpret_cast<const char*>(text), std::size_t(size))
                               : std::string());
        }
        if (bytes > limits.maxBytes) {
            // Passing our own cap is reported as SQLite running out of memory is, so both end in
            // the same message.
            rc = SQLITE_NOMEM;
            break;
        }
        rows.rows.push_back(std::move(row));
    }
    // A stop by the user keeps the rows read so far and adds a notice, while reaching the step cap
    // gives an error and drops them.
    if (rc == SQLITE_INTERRUPT && run.pastSteps) {
        out.error = StepCapError(limits.maxSteps);
        return false;
    } else if (rc == SQLITE_INTERRUPT && run.stopped) {
        rows.notice = "Query stopped: first " + std::to_string(rows.rows.size()) + " rows shown.";
    } else if (rc == SQLITE_NOMEM) {
        out.error = MemoryCapError(limits.maxBytes);
        return false;
    } else if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        out.error = sqlite3_errmsg(db);
        return false;
    }
    // A statement without result columns leaves out as it was, so rows of an earlier statement
    // stay.
    if (columns > 0) {
        rows.ok = true;
        out = std::move(rows);
    }
    return true;
}

// Runs one statement under the default limits. The handler is taken off again because it points at
// run, which ends with this function while the caller's connection stays open.
bool StepRows(sqlite3* db, sqlite3_stmt* s, CatalogueRows& out) {
    const QueryLimits limits;
    QueryRun run{&limits};
    const HeapLimit heap(limits.maxBytes);
    sqlite3_progress_handler(db, kStepsBetweenChecks, QueryProgress, &run);
    const bool ok = StepRows(db, s, out, limits, run);
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    return ok;
}

// Thousands set apart with commas: 10,000.
std::string WithCommas(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Works from the right so that the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return digits;
}

} // namespace

std::string RowCapNotice(std::size_t maxRows) {
    return "The query gives more rows: first " + WithCommas(maxRows) + " rows shown.";
}

std::string MemoryCapError(std::size_t maxBytes) {
    // The shift by 20 turns bytes into whole megabytes, rounded down: 67,108,864 is shown as 64.
    return "The query was stopped: its rows need more than " + WithCommas(maxBytes >> 20) +
           " MB of memory. Ask for fewer rows or shorter values.";
}

std::string StepCapError(std::uint64_t maxSteps) {
    return "The query was stopped: it did not end within " + WithCommas(maxSteps) +
           " steps of work. A recursive query needs a condition that ends it; ask for less.";
}

// Runs the statements of the text one after another on one connection. The result is that of the
// last statement with columns; the first failure ends the run.
CatalogueRows RunCatalogueQuery(const std::filesystem::path& database, const std::string& sql,
                                const QueryLimits& limits) {
    CatalogueRows out;
    std::string refused;
    Db db = OpenForQueries(database, out.error);
    if (!db) return out;
    // The guard is in place before any of the user's text is compiled. It is given a pointer to
    // refused, which is declared before db and so outlives the connection.
    GuardUserQueries(db.get(), &refused);
    QueryRun run{&limits};
    const HeapLimit heap(limits.maxBytes);
    sqlite3_progress_handler(db.get(), kStepsBetweenChecks, QueryProgress, &run);
    const std::string text = BareTableNames(sql);
    const char* next = text.c_str();
    bool any = false;
    while (next && *next && !run.stopped) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // Emptied before each statement, so that a reason found below belongs to this one; it is
        // then preferred to SQLite's own message.
        refused.clear();
        if (sqlite3_prepare_v2(db.get(), next, -1, &raw, &tail) != SQLITE_OK) {
            out.ok = false;
            out.error = refused.empty() ? sqlite3_errmsg(db.get()) : refused;
            return out;
        }
        // The tail points just behind the statement compiled, which is how the loop moves on to
        // the next.
        next = tail;
        if (!raw) continue; // blank text or a comment
        Statement s(raw);
        if (!StatementOnlyReads(s.get(), out.error)) {
            out.ok = false;
            return out;
        }
        if (!StepRows(db.get(), s.get(), out, limits, run)) {
            out.ok = false;
            return out;
        }
        any = true;
    }
    if (!any && !run.stopped) out.error = "The SQL text holds no statement.";
    return out;
}

namespace {

// The text typed is searched for as it stands: a percent sign or an
// underscore in it finds itself in a title (as a wildcard "100%" would find
// every title holding "100"); only the wildcards around it are added.
std::string LikePattern(const std::string& text) {
    // The text is put in lower case because the queries compare it with lower(Title). Typing 100%
    // gives the pattern %100\%%, where only the outer signs are wildcards.
    std::string pattern = "%";
    for (char c : LowerCase(text)) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

constexpr const char* kTitleSearch =
    "SELECT * FROM ScenData WHERE lower(Title) LIKE ?1 ESCAPE '\\' ORDER BY ScenID";

} // namespace

CatalogueRows SearchCatalogueTitles(const std::filesystem::path& database,
                                    const std::string& text) {
    CatalogueRows out;
    Db db = OpenForQueries(database, out.error);
    if (!db) return out;
    Statement s = Prepare(db.get(), kTitleSearch, out.error);
    if (!s) return out;
    const std::string pattern = LikePattern(text);
    sqlite3_bind_text(s.get(), 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
    // The returned flag is not needed, as a failure has already put its message in out.error.
    StepRows(db.get(), s.get(), out);
    return out;
}

// Writes the search of SearchCatalogueTitles as SQL text. With no parameter to bind, a quote in
// the pattern must be doubled or it would end the literal: o'neil becomes '%o''neil%'.
// RunCatalogueQuery removes the ".db" when the text is run.
std::string TitleSearchQueryText(const std::string& text) {
    std::string literal;
    for (char c : LikePattern(text)) {
        literal += c;
        if (c == '\'') literal += '\'';
    }
    return "Select * from ScenData.db\nWhere lower(Title) like '" + literal +
           "' escape '\\'\nOrder by ScenID";
}

} // namespace scurran

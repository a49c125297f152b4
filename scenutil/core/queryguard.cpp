/*
 * Limits SQL typed by the user to reading the open database, in two stages. GuardUserQueries
 * installs Authorise, which SQLite calls while it compiles a statement, and tightens the
 * connection's settings. StatementOnlyReads then judges the compiled statement and has to be
 * called before it is stepped, because Authorise does not stop ordinary writes.
 */
#include "scenutil/core/queryguard.h"

#include <sqlite3.h>
#include <strings.h>

namespace scurran {

namespace {

// Functions that read or write files, or load code, where a build of SQLite
// carries them.
constexpr const char* kFileFunctions[] = {"load_extension", "readfile", "writefile", "edit",
                                          "fts3_tokenizer"};

// SQLite matches function names without regard to case, so the comparison does too: "ReadFile" is
// caught like "readfile".
bool TouchesFiles(const char* function) {
    if (!function) return false;
    for (const char* name : kFileFunctions)
        if (strcasecmp(function, name) == 0) return true;
    return false;
}

int Authorise(void* data, int action, const char* third, const char* fourth, const char*,
              const char*) {
    auto& why = *static_cast<std::string*>(data);
    switch (action) {
    case SQLITE_ATTACH:
        why = "ATTACH is refused: a query here reads the catalogue and no other file.";
        return SQLITE_DENY;
    case SQLITE_DETACH:
        why = "DETACH is refused: a query here reads the catalogue and no other file.";
        return SQLITE_DENY;
    case SQLITE_PRAGMA:
        why = std::string("PRAGMA ") + (third ? third : "") +
              " is refused: a query here cannot change how the catalogue is read or written.";
        return SQLITE_DENY;
    case SQLITE_FUNCTION:
        if (!TouchesFiles(fourth)) return SQLITE_OK;
        why = std::string("The function ") + fourth +
              " is refused: a query here reads the catalogue and no other file.";
        return SQLITE_DENY;
    // INSERT, DELETE and the like pass here and are left to StatementOnlyReads.
    default:
        return SQLITE_OK;
    }
}

} // namespace

void GuardUserQueries(sqlite3* db, std::string* why) {
    sqlite3_set_authorizer(db, Authorise, why);
    // With no attached databases allowed, ATTACH stays blocked even without the authorizer.
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

bool StatementOnlyReads(sqlite3_stmt* statement, std::string& error) {
    if (sqlite3_stmt_readonly(statement)) return true;
    std::string text = sqlite3_sql(statement);
    constexpr std::size_t kShown = 60;
    // The cut counts bytes: 60 are shown whole, 61 become the first 60 and "...".
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    error = "\"" + text + "\" is refused: it would write, and a query here may only read.";
    return false;
}

} // namespace scurran

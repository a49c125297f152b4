// The guard on SQL typed by the user in the catalogue tab: such a statement
// may only read the catalogue. An authorizer refuses ATTACH, DETACH, PRAGMA
// and the functions that reach files, and a statement that would write
// (INSERT, DELETE, VACUUM INTO a new file, ...) is refused before it runs;
// either way the refusal says why.
#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace scurran {

// Puts the guard on a connection opened read-only. `why` receives the reason
// of the last refusal made while a statement was prepared; it must outlive
// the connection or the next GuardUserQueries on it.
void GuardUserQueries(sqlite3* db, std::string* why);
// False, with the reason in `error`, when the prepared statement would write.
bool StatementOnlyReads(sqlite3_stmt* statement, std::string& error);

} // namespace scurran

// The loaded scenario's header values as the scenario data dialog edits
// them (location, length, the two map sides, date, visibility), and its
// briefing text, kept in its own file beside the scenario file.
#pragma once

#include <string>
#include <vector>

namespace scurran {

struct ScenarioDataValues {
    std::string location; // as typed, at most 30 characters
    std::string length;   // as typed
    int p1Side = 0;       // 0 left, 1 right
    int p2Side = 1;
    int month = 1; // 1..12
    int year = 30; // years since 1900, 30..49
    int visibility = 0;
};

// The header values as the dialog shows them: each stepped value held to
// its control's range.
ScenarioDataValues ReadScenarioData();
// Stores the values into the header. Refused, with nothing stored, when the
// two map sides are the same: gives the message then, else empty. The
// location keeps its first 15 characters; a length that is no whole number
// keeps the stored one; the length is held to 1..90.
std::string StoreScenarioData(const ScenarioDataValues& values);

// The slot's briefing lines; empty when the slot has no briefing file.
std::vector<std::string> LoadBriefing(int slot);
// Writes the lines to the slot's briefing file, each ended by CR LF,
// through a temporary file; false (and the old file kept) on failure.
bool SaveBriefing(int slot, const std::vector<std::string>& lines);

} // namespace scurran

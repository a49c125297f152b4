// The problem unit list of the loaded scenario, built from the report's
// cells and the check results, and saved as a text file.
#pragma once

#include "scenutil/core/fixerstate.h"

#include <filesystem>
#include <string>
#include <vector>

namespace scurran {

// The title of the loaded scenario, a line of 27 equals signs, an empty
// line, then one line a unit whose "Problem?" cell says yes, in slot order.
std::vector<std::string> ProblemListLines(const FixerState& state, const std::string& loadedTitle);
// The line of one unit: "012 - Pz IVG - OOB 16 Germany  (OOB Index 123)"
// followed by its weapon and ammunition problems.
std::string ProblemLine(const FixerState& state, int unit);
// A file name without an extension gets ".txt".
std::filesystem::path WithTextExtension(const std::filesystem::path& file);
// Writes the lines, each ended by a carriage return and a line feed,
// replacing the file whole; false when it cannot be written.
bool SaveProblemList(const std::filesystem::path& file, const std::vector<std::string>& lines);

} // namespace scurran

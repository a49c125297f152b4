// The check window's scratchpad files and report files: plain text lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rosterix {

// The lines of a text (CR LF or LF ends; a last line without an end counts,
// an empty one does not), and the lines as one text, each ended by CR LF.
std::vector<std::string> SplitTextLines(std::string_view text);
std::string JoinTextLines(const std::vector<std::string>& lines);

// The lines of a text file (CR LF or LF ends); false with a message when it
// cannot be read, `lines` unchanged.
bool LoadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines,
                   std::string& error);
// Writes the lines ended by CR LF through a temporary file; false with a
// message when it cannot be written, the old file unchanged.
bool SaveTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                   std::string& error);

} // namespace rosterix

/*
 * Turns text files into lists of lines and back. LoadTextLines passes the bytes it reads to
 * SplitTextLines, and SaveTextLines writes what JoinTextLines returns, so a file with LF ends has
 * CR LF ends after a load and a save. Both report failure through the result and a message.
 */
#include "oobeditor/core/scratchpad.h"

#include "common/safefile.h"

namespace rosterix {

namespace {
// Sixteen MiB, the size limit handed to the reader.
constexpr std::size_t kMostTextBytes = 16u << 20;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> read;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            read.emplace_back(text);
            break;
        }
        std::string_view line = text.substr(0, end);
        // Drops a single CR, and only before an LF; a last line without LF keeps its CR.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        read.emplace_back(line);
        // Skips the LF as well, so a text ending in one leaves nothing and adds no empty line.
        text.remove_prefix(end + 1);
    }
    return read;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool LoadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines,
                   std::string& error) {
    auto bytes = zr::ReadFileBytes(file, kMostTextBytes);
    if (!bytes) {
        error = "Cannot read " + file.string();
        return false;
    }
    lines = SplitTextLines(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

bool SaveTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                   std::string& error) {
    const std::string text = JoinTextLines(lines);
    if (zr::WriteFileAtomic(file, text.data(), text.size())) return true;
    error = "Cannot write " + file.string();
    return false;
}

} // namespace rosterix

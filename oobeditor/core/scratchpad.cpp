#include "oobeditor/core/scratchpad.h"

#include "common/safefile.h"

namespace rosterix {

namespace {
constexpr std::size_t kMostTextBytes = 16u << 20;
}

bool LoadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines,
                   std::string& error) {
    auto bytes = zr::ReadFileBytes(file, kMostTextBytes);
    if (!bytes) {
        error = "Cannot read " + file.string();
        return false;
    }
    std::vector<std::string> read;
    std::string line;
    for (uint8_t c : *bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            read.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    if (!line.empty()) read.push_back(line);
    lines = std::move(read);
    return true;
}

bool SaveTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                   std::string& error) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    if (zr::WriteFileAtomic(file, text.data(), text.size())) return true;
    error = "Cannot write " + file.string();
    return false;
}

} // namespace rosterix

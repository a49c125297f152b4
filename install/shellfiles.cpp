/*
 * Writes the game's text files from the source folder. Help pages and scenario texts are copied
 * byte for byte through CopyText, while the closing quotes are read as one source, split into
 * paragraphs and dealt out to numbered files. The helpers return false with a message in `error`,
 * and GenerateShellTexts stops at the first failure, leaving the files written before it in place.
 */
#include "install/shellfiles.h"

#include "common/safefile.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace shellfiles {

namespace {

constexpr int kClosingQuotes = 100;

bool ReadSource(const fs::path& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "missing " + file.string();
        return false;
    }
    std::ostringstream s;
    // Inserting an empty buffer sets the fail bit of `s`, not of `in`, so an empty file is a
    // success with empty text.
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    // A folder that already exists leaves `ec` clear, so calling this for one file after another
    // in the same folder is fine.
    fs::create_directories(file.parent_path(), ec);
    if (ec || !zr::WriteFileAtomic(file, text.data(), text.size())) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool CopyText(const fs::path& from, const fs::path& to, std::string& error) {
    std::string text;
    return ReadSource(from, text, error) && WriteText(to, text, error);
}

// The quotes of the source: paragraphs separated by blank lines, notes
// (lines starting with "#") left out.
std::vector<std::string> SplitQuotes(const std::string& text) {
    std::vector<std::string> quotes;
    std::string current, line;
    std::istringstream in(text);
    auto flush = [&] {
        // Several blank lines in a row, or blank lines at the start, add no empty quote.
        if (!current.empty()) quotes.push_back(current);
        current.clear();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Tested before the blank-line check, so a note inside a paragraph does not split it: "a",
        // "#n", "b" gives the single quote "a b".
        if (!line.empty() && line[0] == '#') continue;
        if (line.find_first_not_of(" \t") == std::string::npos) {
            flush();
            continue;
        }
        current += current.empty() ? line : " " + line;
    }
    // The last paragraph may end with the text instead of a blank line, so it is stored here.
    flush();
    return quotes;
}

} // namespace

bool GenerateShellTexts(const fs::path& sourceDir, const fs::path& outDir, std::string& error) {
    const fs::path text = sourceDir / "text";
    for (int topic = 0; topic <= 5; ++topic) {
        const std::string name = "help00" + std::to_string(topic) + ".txt";
        if (!CopyText(text / name, outDir / "game data" / "text" / name, error)) return false;
    }
    for (const char* name : {"scendd.txt", "scenmd.txt", "scendrw.txt", "scenmv.txt", "scendv.txt"})
        if (!CopyText(text / "scenarios" / name, outDir / "scenarios" / name, error)) return false;
    // The briefings of the campaign's special battles and of a lost headquarters.
    for (const char* name : {"spec01.txt", "spec02.txt", "spec99.txt"})
        if (!CopyText(text / "scenarios" / name, outDir / "scenarios" / name, error)) return false;

    std::string source;
    if (!ReadSource(text / "endquotes.txt", source, error)) return false;
    const std::vector<std::string> quotes = SplitQuotes(source);
    // The modulo below divides by the number of quotes, so an empty list must not get past this
    // point.
    if (quotes.empty()) {
        error = "no closing quotes in " + (text / "endquotes.txt").string();
        return false;
    }
    // Every quote number the closing screen may draw has a file.
    for (int q = 1; q <= kClosingQuotes; ++q) {
        // Quotes repeat in order when there are too few: with 3 of them, file 4 gets the first
        // again, since (4 - 1) % 3 is 0. Quotes after the hundredth are not written.
        const std::string& quote = quotes[std::size_t(q - 1) % quotes.size()];
        const fs::path file =
            outDir / "game data" / "text" / ("endquote" + std::to_string(q) + ".txt");
        if (!WriteText(file, quote + "\n", error)) return false;
    }
    return true;
}

} // namespace shellfiles

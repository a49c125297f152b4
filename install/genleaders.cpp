// Leader names and rank titles of every nation of the starter installation,
// from the CSV tables in each nation's source folder.
#include "common/safefile.h"
#include "install/generators.h"
#include "install/oobsource.h"

#include <cstdio>

namespace {

constexpr std::size_t kNames = 100;
constexpr std::size_t kRanks = 11;
constexpr std::size_t kNameLength = 15; // the game keeps 15 characters of a name
constexpr std::size_t kTitleLength = 8; // and 8 of a rank title

// Plain letters the game's fonts draw and its rank reader keeps (' '..'z').
bool PlainText(const std::string& s, std::size_t longest) {
    // Length counts bytes. Bytes above 127 fail whether char is signed (below ' ') or unsigned
    // (above 'z'), so accented letters are refused.
    if (s.empty() || s.size() > longest) return false;
    for (char c : s)
        if (c < ' ' || c > 'z') return false;
    return true;
}

// The last line ends in a newline as well.
bool WriteLines(const fs::path& file, const std::vector<std::string>& lines, std::string& error) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    if (zr::WriteFileAtomic(file, text.data(), text.size())) return true;
    error = "cannot write " + file.string();
    return false;
}

// Demands exactly `rows` entries, each of them plain text of 1 to `longest` characters. On false,
// `out` may still hold the refused rows.
bool CheckedColumn(const fs::path& file, const char* column, std::size_t rows, std::size_t longest,
                   std::vector<std::string>& out, std::string& error) {
    if (!starter::ReadCsvColumn(file, column, out, error)) return false;
    if (out.size() != rows) {
        error = file.string() + ": " + std::to_string(out.size()) + " rows, not " +
                std::to_string(rows);
        return false;
    }
    for (const std::string& s : out)
        if (!PlainText(s, longest)) {
            error = file.string() + ": \"" + s + "\" is empty, longer than " +
                    std::to_string(longest) + " or not plain letters";
            return false;
        }
    return true;
}

} // namespace

// All three columns of a nation are checked before its two files are written, but the files of
// nations handled earlier stay when a later one fails.
bool GenerateLeaderFiles(const fs::path& sourceDir, const fs::path& out, std::string& error) {
    std::vector<starter::NationSource> nations;
    if (!starter::ReadNationList(sourceDir, nations, error)) return false;
    for (const starter::NationSource& n : nations) {
        const fs::path dir = sourceDir / "oob" / n.folder;
        std::vector<std::string> names, ranks, titles;
        if (!CheckedColumn(dir / "leaders.csv", "name", kNames, kNameLength, names, error) ||
            !CheckedColumn(dir / "ranks.csv", "title", kRanks, kTitleLength, titles, error) ||
            !starter::ReadCsvColumn(dir / "ranks.csv", "rank", ranks, error))
            return false;
        // Titles are written by position alone, so the rank column must confirm the order.
        // Indexing up to kRanks relies on the check above, which found 11 rows in the same file.
        for (std::size_t k = 0; k < kRanks; ++k)
            if (ranks[k] != std::to_string(k)) {
                error = (dir / "ranks.csv").string() + ": ranks run 0 to 10 in order";
                return false;
            }
        char name[32];
        // The code is padded to two digits: 7 gives "ldr07.dat".
        std::snprintf(name, sizeof name, "ldr%2.2d.dat", n.code);
        if (!WriteLines(out / "game data/names" / name, names, error)) return false;
        std::snprintf(name, sizeof name, "rnk%2.2d.dat", n.code);
        if (!WriteLines(out / "game data/ranks" / name, titles, error)) return false;
    }
    return true;
}

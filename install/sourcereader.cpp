/*
 * Loads the ".txt" files lying directly in a folder into memory, each with its path for later
 * error messages. An unreadable folder leaves `out` as it was.
 */
#include "install/sourcereader.h"

#include <algorithm>
#include <fstream>

namespace starter {

bool ReadSourceFolder(const std::filesystem::path& folder, std::vector<SourceText>& out,
                      std::string& error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) {
        error = "cannot read " + folder.string();
        return false;
    }
    // Directory iteration has no specified order; sorting makes the results, and which file an
    // error names first, repeatable.
    std::sort(files.begin(), files.end());
    out.clear();
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // A file that cannot be opened has its fail bit set without the end-of-file bit, which
        // ends up here.
        if (!in.good() && !in.eof()) {
            error = "cannot read " + p.string();
            return false;
        }
        out.push_back({p.string(), std::move(text)});
    }
    return true;
}

} // namespace starter

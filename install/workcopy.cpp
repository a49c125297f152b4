/*
 * Runs the caller's build on a scratch duplicate of the game folder, then carries the listed
 * results back through memory, writing to the game folder only after build and reads succeed.
 */
#include "install/workcopy.h"

#include "common/safefile.h"

#include <fstream>

namespace starter {

bool BuildInWorkCopy(const std::filesystem::path& game, const std::string& suffix,
                     const std::vector<std::string>& folders, const WorkCopyBuild& build,
                     std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The suffix extends the folder's own name, so `games/west` with `.tmp` gives the sibling
    // `games/west.tmp`.
    const fs::path work = fs::path(game.string() + suffix);
    // Leftovers must go first: the copy below has no overwrite option and reports an error on
    // files that already exist.
    fs::remove_all(work, ec);
    fs::copy(game, work, fs::copy_options::recursive, ec);
    if (ec) {
        error = "cannot copy the installation to " + work.string();
        return false;
    }
    for (const std::string& folder : folders)
        fs::create_directories(work / folder, ec);
    std::vector<std::string> written;
    bool ok = build(work, written, error);
    // Every file is read before the first is moved, so a file that cannot
    // be read leaves the installation without any of them.
    std::vector<std::string> bytes;
    for (const std::string& rel : written) {
        if (!ok) break;
        std::ifstream in(work / rel, std::ios::binary);
        bytes.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            error = "cannot read " + rel;
            ok = false;
        }
    }
    // `ok` still true here means no read was skipped, so `bytes[i]` belongs to `written[i]`.
    for (size_t i = 0; ok && i < written.size(); ++i) {
        fs::create_directories((game / written[i]).parent_path(), ec);
        if (!zr::WriteFileAtomic(game / written[i], bytes[i].data(), bytes[i].size())) {
            error = "cannot copy " + written[i];
            ok = false;
        }
    }
    fs::remove_all(work, ec);
    return ok;
}

} // namespace starter

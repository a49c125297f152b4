/*
 * Lists the order-of-battle files of a folder and installs chosen ones over the game's.
 * CopySetFiles works through the names and carries on after a failure, while CopyFileWhole handles
 * one file by copying it beside the target and renaming it into place.
 */
#include "launcher/core/oobsets.h"

#include "common/gamepaths.h"
#include "launcher/core/texts.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>

namespace setwick {

namespace fs = std::filesystem;

namespace {

bool IsSetFileName(const std::string& name) {
    // "zrob" and ".obf" make 8 characters, so "zrob.obf" is the shortest match; the test also
    // keeps size() - 4 below from wrapping around.
    if (name.size() < 8 || name.front() == '.') return false;
    std::string lower = name;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("zrob", 0) == 0 && lower.compare(lower.size() - 4, 4, ".obf") == 0;
}

} // namespace

std::vector<std::string> ListSetFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway ends the listing
    // with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (IsSetFileName(name) && it->is_regular_file(typeError)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool CopyFileWhole(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return false;
    // A target whose owner may not write it stays as it is.
    const fs::file_status status = fs::status(to, ec);
    // The rename needs rights on the folder, not on the file it replaces, so write protection has
    // to be checked here. A target that does not exist yet passes.
    if (fs::exists(status) && (!fs::is_regular_file(status) ||
                               (status.permissions() & fs::perms::owner_write) == fs::perms::none))
        return false;
    // The same folder keeps the rename within one file system, the process number keeps two
    // running launchers apart, and the leading dot hides a leftover from ListSetFiles.
    const fs::path temporary =
        to.parent_path() / ("." + to.filename().string() + ".copy" + std::to_string(::getpid()));
    if (!fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temporary, ec);
        return false;
    }
    // A set read from write-protected media must not lock the installed file.
    fs::permissions(temporary, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::rename(temporary, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

int CopySetFiles(const std::vector<std::string>& names, const fs::path& source,
                 const fs::path& target, Prompts& prompts,
                 const std::function<void(const std::string&)>& progress) {
    int copied = 0;
    for (const std::string& name : names) {
        progress(name);
        // A name that differs only in case replaces the file the game reads.
        if (CopyFileWhole(source / name, zr::ResolvePath(target, name)))
            ++copied;
        else
            prompts.Error(texts::kCopyErrorTitle,
                          Format(texts::kCopyError, (source / name).string()));
    }
    // The count is shown even when it is 0.
    prompts.Message(texts::kCopiedTitle, Format(texts::kCopied, copied, target.string()));
    return copied;
}

} // namespace setwick

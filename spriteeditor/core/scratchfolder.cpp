/*
 * Ties the folder's lifetime to `path_`: a path that is not empty means a folder was made and must
 * be removed. Get makes it on demand, and the destructor and move assignment both go through
 * Remove.
 */
#include "spriteeditor/core/scratchfolder.h"

#include "common/safefile.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace glyptor {

ScratchFolder::~ScratchFolder() {
    Remove();
}

ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from path may still hold text; cleared, it cannot make `other` remove the folder it
    // gave away.
    other.path_.clear();
}

ScratchFolder& ScratchFolder::operator=(ScratchFolder&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

void ScratchFolder::Remove() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    path_.clear();
}

const std::filesystem::path& ScratchFolder::Get(std::string& error) {
    if (!path_.empty()) return path_;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder: " + ec.message();
        return path_;
    }
    std::string pattern = (base / "glyptor.XXXXXX").string();
    // mkdtemp writes the chosen name into `pattern`, so `path_` is set from it afterwards.
    if (!::mkdtemp(pattern.data())) {
        error = (base / "glyptor.XXXXXX").string() + ": " + zr::FileErrorText(errno);
        return path_;
    }
    path_ = pattern;
    return path_;
}

} // namespace glyptor

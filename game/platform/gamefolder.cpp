#include "platform/gamefolder.h"

#include "common/gamepaths.h"

#include <cstring>
#include <system_error>

char gGameFolder[260] = ".";

void SetGameFolder(const std::filesystem::path& folder) {
    std::string s = folder.string();
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\'))
        s.pop_back();
    // The folder is kept in a fixed field; a longer path is cut to it.
    std::size_t n = std::min(s.size(), sizeof gGameFolder - 1);
    std::memcpy(gGameFolder, s.data(), n);
    gGameFolder[n] = '\0';
}

void SetGameFolderFromCurrent() {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    SetGameFolder(ec ? std::filesystem::path(".") : cwd);
}

std::filesystem::path GamePath(std::string_view relative) {
    return zr::ResolvePath(gGameFolder, relative);
}

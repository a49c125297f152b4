#include "platform/gamefolder.h"

#include "common/gamepaths.h"

#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>

char gGameFolder[260] = ".";

namespace {

// Paths resolved under the installation folder, by the spelling asked for.
// Only paths that name something on disk are kept: a file not there yet is
// looked for again, so it is found under whatever case it is made with.
struct ResolvedPaths {
    std::mutex lock;
    std::string folder; // the installation folder they were resolved under
    std::unordered_map<std::string, std::filesystem::path> paths;
};

// Bounds the list when many different files are named (the editors).
constexpr std::size_t kMaxResolvedPaths = 4096;

ResolvedPaths& Resolved() {
    static ResolvedPaths r;
    return r;
}

} // namespace

void SetGameFolder(const std::filesystem::path& folder) {
    std::string s = folder.string();
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\'))
        s.pop_back();
    // The folder is kept in a fixed field; a longer path is cut to it.
    std::size_t n = std::min(s.size(), sizeof gGameFolder - 1);
    std::memcpy(gGameFolder, s.data(), n);
    gGameFolder[n] = '\0';
    ForgetResolvedGamePaths();
}

void SetGameFolderFromCurrent() {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    SetGameFolder(ec ? std::filesystem::path(".") : cwd);
}

std::filesystem::path GamePath(std::string_view relative) {
    ResolvedPaths& r = Resolved();
    std::string key(relative);
    {
        std::lock_guard<std::mutex> hold(r.lock);
        if (r.folder != gGameFolder) {
            r.paths.clear();
            r.folder = gGameFolder;
        }
        auto it = r.paths.find(key);
        if (it != r.paths.end()) return it->second;
    }
    bool found = false;
    std::filesystem::path path = zr::ResolvePath(gGameFolder, relative, &found);
    if (found) {
        std::lock_guard<std::mutex> hold(r.lock);
        if (r.folder == gGameFolder) {
            if (r.paths.size() >= kMaxResolvedPaths) r.paths.clear();
            r.paths.emplace(std::move(key), path);
        }
    }
    return path;
}

void ForgetResolvedGamePaths() {
    ResolvedPaths& r = Resolved();
    std::lock_guard<std::mutex> hold(r.lock);
    r.paths.clear();
}

/*
 * Walks a game path one component at a time, trying the exact name first and scanning the folder
 * for a name in another case only when that fails. The path grows in `out`, so each lookup happens
 * inside the folder matched just before.
 */
#include "common/gamepaths.h"

#include "common/textutil.h"

#include <string>
#include <system_error>

namespace zr {

std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative) {
    return ResolvePath(root, relative, nullptr);
}

std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative,
                                  bool* found) {
    namespace fs = std::filesystem;
    fs::path out = root;
    bool matching = true; // once a component is missing, nothing below it exists
    std::size_t pos = 0;
    // After the last component pos is one past the size, which ends the loop. An empty path gives
    // `root` itself and sets *found to true without looking at the disk.
    while (pos <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", pos);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Data paths never leave the installation folder.
            continue;
        }
        std::error_code ec;
        if (matching && !fs::exists(out / std::string(part), ec)) {
            bool found = false;
            // Errors go to `ec` instead of being thrown: a folder that cannot be listed counts as
            // holding no match.
            for (fs::directory_iterator it(out, ec), endIt; !ec && it != endIt; it.increment(ec)) {
                std::string name = it->path().filename().string();
                if (EqualNoCase(name, part)) {
                    out /= name;
                    found = true;
                    break;
                }
            }
            if (found) continue;
            // From here on the remaining components are added as spelt, with no more disk lookups.
            matching = false;
        }
        out /= std::string(part);
    }
    if (found) *found = matching;
    return out;
}

} // namespace zr

// Data paths relative to an installation folder. The game's paths are written
// with backslashes and in whatever case the code that names them used; on a
// case-sensitive file system each component is matched to what is on disk.
#pragma once

#include <filesystem>
#include <string_view>

namespace zr {

// `relative` under `root`: "\" and "/" both separate components, leading
// separators are ignored, and a component that does not exist under its exact
// name is matched to an existing entry that differs only in case. Components
// that match nothing keep the given spelling, so new files get the canonical
// name.
std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative);
// The same; `*found` tells whether every component named an existing entry
// (the path names something on disk).
std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative,
                                  bool* found);

} // namespace zr

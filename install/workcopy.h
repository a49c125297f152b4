// Files the installation's generators build in a copy of the installation
// folder and move in only when every one of them was built: a source that
// fails leaves the installation without any of them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace starter {

// Builds files in `work` and notes each one's path relative to it in
// `written`; false with the error when a file cannot be built.
using WorkCopyBuild = std::function<bool(const std::filesystem::path& work,
                                         std::vector<std::string>& written, std::string& error)>;

// Copies `game` to a folder beside it named with `suffix`, makes `folders`
// in the copy, runs `build` there and, when it succeeded, moves every file
// it wrote into `game` (each through a temporary file). The copy is removed
// in every case. False with the error of the build, of the copy or of a
// file that could not be moved, and then `game` holds none of the files.
bool BuildInWorkCopy(const std::filesystem::path& game, const std::string& suffix,
                     const std::vector<std::string>& folders, const WorkCopyBuild& build,
                     std::string& error);

} // namespace starter

// Sets of order-of-battle files: listing a set's "zrob*.obf" files and
// installing them over the game's own.
#pragma once

#include "launcher/core/host.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace setwick {

// The names of the ordinary files in `folder` that match "zrob*.obf"
// without regard to case (hidden files and folders left out), sorted; empty
// for a missing folder.
std::vector<std::string> ListSetFiles(const std::filesystem::path& folder);

// Copies each named file from `source` to `target`, replacing the file
// there (the one whose name matches without regard to case): each goes to a temporary file in the
// target folder that is renamed over the target only when complete, so a failed copy leaves the
// previous file whole. A write-protected target file is not replaced. `progress` is called with
// each name before its copy. A file that fails is reported
// ("Error copying" and its source path) and the others are still copied;
// finally the count is reported. Returns the number copied.
int CopySetFiles(const std::vector<std::string>& names, const std::filesystem::path& source,
                 const std::filesystem::path& target, Prompts& prompts,
                 const std::function<void(const std::string&)>& progress);

// One file copied through a temporary file and a rename; false on failure,
// with the target as it was.
bool CopyFileWhole(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace setwick

// Where a test finds the starter installation, the built programs and the
// sources. The build gives the three folders to testpaths.cpp alone, so the
// build's own absolute paths reach no other test file's compile line.
#pragma once

#include <filesystem>

namespace zrtest {

std::filesystem::path GameDir();
std::filesystem::path BinDir();
std::filesystem::path SourceDir();

} // namespace zrtest

// Where a test finds the starter installation, the built programs and the
// sources (set by the build).
#pragma once

#include <filesystem>

namespace zrtest {

inline std::filesystem::path GameDir() {
    return ZR_TEST_GAME_DIR;
}
inline std::filesystem::path BinDir() {
    return ZR_TEST_BIN_DIR;
}
inline std::filesystem::path SourceDir() {
    return ZR_TEST_SOURCE_DIR;
}

} // namespace zrtest

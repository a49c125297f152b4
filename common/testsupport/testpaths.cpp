/*
 * Returns each folder as a path built afresh from its compile-time macro.
 */
#include "common/testsupport/testpaths.h"

namespace zrtest {

std::filesystem::path GameDir() {
    return ZR_TEST_GAME_DIR;
}
std::filesystem::path BinDir() {
    return ZR_TEST_BIN_DIR;
}
std::filesystem::path SourceDir() {
    return ZR_TEST_SOURCE_DIR;
}

} // namespace zrtest

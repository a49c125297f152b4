/*
 * Fills a test installation from the game folder's order-of-battle files and sorts the nation
 * numbers, because directory iteration has no fixed order.
 */
#include "data/tests/starteroobs.h"

#include "common/testsupport/testpaths.h"

#include <algorithm>
#include <string>

std::vector<int> CopyStarterOobs(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path from = zrtest::GameDir() / "game data" / "oobs";
    const fs::path to = folder / "game data" / "oobs";
    fs::create_directories(to);
    std::vector<int> nations;
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        // Eleven characters leave room for the prefix, three digits and a four-character ending:
        // zrob012.obf yields 12.
        if (name.size() != 11 || name.rfind("zrob", 0) != 0) continue;
        fs::copy_file(entry.path(), to / name);
        nations.push_back(std::stoi(name.substr(4, 3)));
    }
    std::sort(nations.begin(), nations.end());
    return nations;
}

/*
 * Gives the tests one shared, temporary copy of the installed orders of battle. The first
 * InstalledOobs call reads the nation list, then copies and loads each listed file; later calls
 * return the same object.
 */
#include "install/tests/installedoobs.h"

#include "common/testsupport/testpaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace zrtest {

namespace fs = std::filesystem;

fs::path InstallSources() {
    return SourceDir() / "install";
}

std::vector<starter::NationSource> SourceNations() {
    std::vector<starter::NationSource> nations;
    std::string error;
    // A non-fatal check: a failed read marks the running test as failed, and the list is still
    // returned.
    EXPECT_TRUE(starter::ReadNationList(InstallSources(), nations, error)) << error;
    return nations;
}

const SharedOobs& InstalledOobs() {
    // A static object, so that its folder is removed when the program ends.
    static SharedOobs shared;
    // Initialising this static runs the loading once, even when it fails. Later calls then see the
    // same error and a map that stops at the failing nation, whose entry is null.
    static const bool loaded = [] {
        const fs::path to = shared.dir.path() / "game data" / "oobs";
        fs::create_directories(to);
        for (const auto& n : SourceNations()) {
            char name[32];
            std::snprintf(name, sizeof name, "zrob%.3d.obf", n.code);
            fs::copy_file(GameDir() / "game data/oobs" / name, to / name);
            shared.files[n.code] = zr::LoadOobFile(to / name, &shared.error);
            if (!shared.files[n.code]) {
                shared.error = std::string(name) + ": " + shared.error;
                return false;
            }
        }
        return true;
    }();
    (void)loaded;
    return shared;
}

} // namespace zrtest

namespace starter {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// NationSource.
void PrintTo(const NationSource& n, std::ostream* out) {
    *out << n.name << " (" << n.code << ")";
}
} // namespace starter

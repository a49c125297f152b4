// The starter installation's orders of battle for the nation-script data
// tests: the nation list of the sources, and every nation's file copied
// once into an installation the whole test program shares and loaded once.
#pragma once

#include "common/oobfile.h"
#include "common/testsupport/tempdir.h"
#include "install/oobsource.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zrtest {

// The install/ folder of the sources.
std::filesystem::path InstallSources();
// The nations of install/oob/nations.csv.
std::vector<starter::NationSource> SourceNations();

struct SharedOobs {
    TempDir dir; // the shared installation; game data/oobs holds the files
    std::map<int, std::unique_ptr<zr::OobFile>> files;
    std::string error; // empty when every file loaded
};
// Loaded at the first call; the scripts only read them.
const SharedOobs& InstalledOobs();

} // namespace zrtest

namespace starter {
// Test names and messages show a nation by its name.
void PrintTo(const NationSource& n, std::ostream* out);
} // namespace starter

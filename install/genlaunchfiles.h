// The files of the starter installation that the launcher reads: the nation
// names of the order-of-battle editor's settings file, the factory set of
// orders of battle and the folder for custom sets, the four tab pictures
// and the two manual pages its Help tab opens.
#pragma once

#include <filesystem>
#include <string>

namespace starter {

// Writes them into OUT from SOURCE_DIR (the install/ folder); the orders of
// battle must already be in OUT/game data/oobs. False with a message.
bool GenerateLauncherFiles(const std::filesystem::path& sourceDir,
                           const std::filesystem::path& outDir, std::string& error);

} // namespace starter

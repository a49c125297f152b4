// The starter installation: everything the game needs to start and play,
// made from the textual sources in install/ by the project's own writers.
// The build runs it into build/game/; tests run it into temporary folders.
#pragma once

#include <filesystem>
#include <string>

namespace starter {

// Builds the installation in `outDir` from `sourceDir` (the install/ folder):
// folders, settings and preferences files, orders of battle, leader names and
// rank titles, palette, fonts, interface sprites and unit icons. The same
// sources always give the same bytes. False with a message in `error`.
bool BuildStarterInstallation(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& outDir, std::string& error);

} // namespace starter

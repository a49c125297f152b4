// The starter scenarios: one battle for each text source of
// install/scenarios/, built by the game's own code (the battle conditions,
// the map generator or a saved map, the nations' purchase scripts or a fixed
// force, the computer's deployment, the objectives) and written into its
// scenario slot with its title and briefing.
#pragma once

#include "install/scenariosource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace starter {

// Runs the game without a window in a copy of the installation folder `game`
// (which must already hold its fonts, sprites, palette and orders of
// battle), builds every scenario of the sources and, only when all were
// built, moves their files into `game`. False with "file:line: what" for a
// source that cannot be built; `game` then keeps no file of any of them.
bool GenerateStarterScenarios(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error);
// The same over sources already read.
bool BuildScenarios(const std::vector<ScenarioSource>& sources, const std::filesystem::path& game,
                    std::string& error);

} // namespace starter

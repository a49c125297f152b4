// The starter scenarios, tournament scenarios and saved maps, built by the
// game's own code: each map by the map generator and the map builders, each
// scenario and tournament from its text source (the battle conditions, the
// map generator or a saved map, the nations' purchase scripts or a fixed
// force, the computer's deployment, the objectives), written into its slot
// with its title and, for a scenario, its briefing.
#pragma once

#include "install/mapsource.h"
#include "install/scenariosource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace starter {

// What the installation's generator step builds, in this order: the maps
// first, so that scenarios and tournaments can be played on them.
struct StarterContent {
    std::vector<MapSource> maps;
    std::vector<ScenarioSource> scenarios;
    std::vector<ScenarioSource> tournaments;
};

// Reads the sources in install/maps/, install/scenarios/ and
// install/tournaments/ and builds them into `game`.
bool GenerateStarterScenarios(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error);
// Runs the game without a window in a copy of the installation folder `game`
// (which must already hold its fonts, sprites, palette and orders of
// battle), builds every map, scenario and tournament and, only when all
// were built, moves their files into `game`. False with "file:line: what"
// for a source that cannot be built; `game` then keeps no file of any of
// them.
bool BuildStarterContent(const StarterContent& content, const std::filesystem::path& game,
                         std::string& error);
// The same for scenario sources alone.
bool BuildScenarios(const std::vector<ScenarioSource>& sources, const std::filesystem::path& game,
                    std::string& error);

} // namespace starter

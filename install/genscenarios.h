// The starter scenarios: four prepared battles written into scenario slots
// 1 to 4 by the game's own writer, each a different battle type for a
// different pair of nations, with their titles and one briefing.
#pragma once

#include <filesystem>
#include <string>

namespace starter {

// Runs the game without a window in the installation folder `game` (which
// must already hold its fonts, sprites, palette and orders of battle),
// generates each battle's map and forces and saves the slots.
bool GenerateStarterScenarios(const std::filesystem::path& game, std::string& error);

} // namespace starter

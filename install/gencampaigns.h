// The starter user campaigns, built by the game's own code from their text
// sources in install/campaigns/: each node links a starter scenario, with
// its links, points and texts, through the campaign editor's rules.
#pragma once

#include <filesystem>
#include <string>

namespace starter {

// Builds every campaign source of `sourceDir` into the installation `game`
// (which already holds the starter scenarios). False with "file:line: what"
// when a source cannot be built.
bool GenerateStarterCampaigns(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error);

} // namespace starter

// The starter user campaigns, built by the game's own code from their text
// sources in install/campaigns/: each node links a starter scenario, with
// its links, points and texts, through the campaign editor's rules.
#pragma once

#include "install/campaignsource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace starter {

// Builds every campaign source of `sourceDir` into the installation `game`
// (which already holds the starter scenarios). False with "file:line: what"
// when a source cannot be built.
bool GenerateStarterCampaigns(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error);
// Runs the game without a window in a copy of the installation folder
// `game`, makes each campaign in its slot as the campaign editor does (each
// node's scenario linked, which writes its campaign battle file; the links,
// points and air strikes; the record saved), writes its texts and, only
// when every campaign was built, moves their files into `game` and takes
// out the battle files and texts of its slot that it no longer has. False with
// "file:line: what" for a source that cannot be built (a scenario slot
// that cannot be read or whose player 1 is not the campaign's nation);
// `game` then keeps no file of any of them.
bool BuildCampaigns(const std::vector<CampaignSource>& sources, const std::filesystem::path& game,
                    std::string& error);

} // namespace starter

// The text source of one starter user campaign: "key: value" lines for the
// campaign (its slot, name, player 1's nation, core type, victory levels and
// points divisor), a "[node N]" section for each node (the starter scenario
// slot it links, its five links, its buy and support points, its air
// strikes) and text sections: "[description]", the campaign's text in the
// main menu's campaign list, and "[node N i]" before node N's battle and
// "[node N a]" .. "[node N e]" after a decisive loss, a marginal loss, a
// draw, a marginal and a decisive victory.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace starter {

// The letters of a node's texts in the order of their files' kinds: the
// five results (decisive loss .. decisive victory), then the introduction.
constexpr char kCampaignTextLetters[] = "abcdei";
constexpr int kCampaignTexts = 6;

struct CampaignNodeSource {
    int node = 0;
    int scenario = 0; // the starter scenario slot it links
    // After a decisive loss, a marginal loss, a draw, a marginal and a
    // decisive victory: a node, or 1000 to end the campaign.
    std::array<int, 5> links = {};
    int buyPoints = 0;     // 0 the game's default
    int supportPoints = 0; // 0 the game's default
    int airStrikes = -1;   // -1 the preferences' value
    // Indexed as kCampaignTextLetters; empty: the game's own text.
    std::array<std::string, kCampaignTexts> texts;
    int line = 0; // the "[node N]" line, for errors
};

struct CampaignSource {
    std::string file; // the source's name, for errors
    int slot = 0;
    std::string name;
    int nation = 0; // player 1's nation in every linked scenario
    bool fixedCore = true;
    // The lowest campaign scores of a marginal loss, a draw, a marginal and
    // a decisive victory.
    std::array<int, 4> levels = {};
    int divisor = 0;
    std::string description;
    std::vector<CampaignNodeSource> nodes; // in the order of the source
};

// Reads one source; false with "file:line: what" in `error` for an unknown
// key or section, a value out of range, a missing or repeated key, section
// or text, a link to a node the source lacks, a node that cannot be reached
// from node 0, and links that lead back to a node already played (a
// campaign of this source always comes to its end).
bool ParseCampaignSource(const std::string& text, const std::string& file, CampaignSource& out,
                         std::string& error);
// Every "*.txt" source of the folder, in the order of their names; two
// sources of one slot are refused.
bool ReadCampaignSources(const std::filesystem::path& folder, std::vector<CampaignSource>& out,
                         std::string& error);

} // namespace starter

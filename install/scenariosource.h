// The text source of one starter scenario or tournament scenario: a few
// "key: value" lines (the slot, title, nations, date, missions, the map's
// region row or saved map slot, its size, the location name, the season, the
// visibility, the
// seed, each side's points, fixed units) and, after the line "briefing:",
// the briefing a player reads from the scenario list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace starter {

enum class ScenarioWater : uint8_t { kDryLand, kRiverCrossing, kBeachLanding };
// A season the region row decides (else the scenario header's season code:
// 0 desert, 1 summer, 2 winter).
constexpr int kRegionSeason = -1;
// The file a source becomes: a scenario slot with its briefing, or a
// tournament slot (which has no briefing).
enum class SourceKind : uint8_t { kScenario, kTournament };

// A unit of a fixed force: its order-of-battle number on the hex.
struct FixedUnit {
    int side = 0;
    int type = 0;
    int x = 0, y = 0;
    int line = 0; // the source line, for the error of a unit the nation lacks
};

struct ScenarioSource {
    std::string file; // the source's name, for errors
    int slot = 0;
    std::string title;
    int nation[2] = {0, 0};
    int mission[2] = {0, 0};
    int month = 0, year = 0;
    int region = -1;  // row of the map region table, or -1 with a map slot
    int mapSlot = -1; // saved map slot, or -1 with a region row
    int width = 40, height = 40;
    uint32_t seed = 0;
    int points[2] = {1000, 1000};
    int gameLength = 20;
    ScenarioWater water = ScenarioWater::kDryLand;
    int season = kRegionSeason;
    int visibility = -1;  // hexes; -1: the battle conditions roll it
    std::string location; // the location name; empty: the region row's name
    SourceKind kind = SourceKind::kScenario;
    std::vector<FixedUnit> units; // empty: the nations' scripts buy the forces
    std::string briefing;         // lines ended by CR LF
    int line[4] = {0, 0, 0, 0};   // source lines of "nations:", "map:", "date:", "title:"
};

// Reads one source; false with "file:line: what" in `error` for an unknown
// key, a value out of range, a missing key or a repeated one, and for a
// tournament's briefing.
bool ParseScenarioSource(const std::string& text, const std::string& file, ScenarioSource& out,
                         std::string& error, SourceKind kind = SourceKind::kScenario);
// Every "*.txt" source of the folder, in the order of their names; two
// sources of one slot are refused.
bool ReadScenarioSources(const std::filesystem::path& folder, std::vector<ScenarioSource>& out,
                         std::string& error, SourceKind kind = SourceKind::kScenario);

// The briefing as the paged text viewer shows it: the viewer takes line
// ends for blanks between words and only "*" for a line break, so each
// paragraph's last line ends with "*" and each blank line between
// paragraphs becomes a line holding "*". Blank lines before the first and
// after the last paragraph are dropped.
std::string PagedBriefing(const std::string& briefing);

} // namespace starter

// The text source of one saved map of the starter installation: "key: value"
// lines giving the slot, the title, the region row the map generator
// follows, the size, the season and the seed, then the touch-ups the map
// builders make on the generated map, in their order: paved roads, tracks,
// railways and streams laid from hex to hex, streams widened into rivers
// and town blocks of streets and houses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace starter {

enum class MapTouchKind : uint8_t { kPavedRoad, kTrack, kRailway, kStream, kRivers, kTown };

// One touch-up: a line from (x0, y0) to (x1, y1); the rivers' width in a;
// a town block of half-width a around (x0, y0): its ground cleared, then
// streets and houses.
struct MapTouch {
    MapTouchKind kind = MapTouchKind::kPavedRoad;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int a = 0;
    int line = 0;
};

struct MapSource {
    std::string file; // the source's name, for errors
    int slot = 0;
    std::string title;
    int region = 0;
    int width = 40, height = 40;
    int season = -1; // scenario header season code; -1: the region row decides
    uint32_t seed = 0;
    std::vector<MapTouch> touches;
};

// Reads one source; false with "file:line: what" in `error` for an unknown
// key, a value out of range, a missing or repeated key, or a touch-up whose
// hexes lie outside the map (a town block: outside its inner hexes).
bool ParseMapSource(const std::string& text, const std::string& file, MapSource& out,
                    std::string& error);
// Every "*.txt" source of the folder in the order of their names; two
// sources of one slot are refused.
bool ReadMapSources(const std::filesystem::path& folder, std::vector<MapSource>& out,
                    std::string& error);

} // namespace starter

/*
 * Parses the text of a map source into a MapSource, checking each value as it is read.
 * ParseMapSource sorts the lines into settings, which may appear once, and touch-ups, which may
 * repeat and are kept in file order. The SourceReader carries the current line number and the
 * error string, so the number must be advanced before a line is examined. The size has to precede
 * the touch-ups because their hexes are tested against it. ReadMapSources applies the same parser
 * to a folder.
 */
#include "install/mapsource.h"

#include "data/maprecords.h"
#include "install/sourcereader.h"
#include "mapgen/rules/regiontables.h"

#include <map>

namespace starter {

namespace {

// The map slots a scenario source may name.
constexpr int kHighestMapSlot = 99;
// The title the map list shows: what the line editor lets a player type.
constexpr size_t kLongestMapTitle = 32;
constexpr int kWidestRiver = 10;
// Limits the block's half-width, not its full width.
constexpr int kWidestTownBlock = 20;

// Keys whose value is four numbers, x0 y0 x1 y1. A further kind of line needs only an entry here
// to be parsed.
const std::map<std::string, MapTouchKind> kLineKeys = {{"paved", MapTouchKind::kPavedRoad},
                                                       {"track", MapTouchKind::kTrack},
                                                       {"railway", MapTouchKind::kRailway},
                                                       {"stream", MapTouchKind::kStream}};

// Leaves out the outermost ring: on a 40 x 30 map x runs 1..38 and y 1..28.
bool InsideInnerHexes(const MapSource& m, int x, int y) {
    return x >= 1 && y >= 1 && x <= m.width - 2 && y <= m.height - 2;
}
// Lines may run from edge to edge, as the generator's roads do.
bool OnMap(const MapSource& m, int x, int y) {
    return x >= 0 && y >= 0 && x < m.width && y < m.height;
}

} // namespace

bool ParseMapSource(const std::string& text, const std::string& file, MapSource& out,
                    std::string& error) {
    // Filled apart from out, so a failed parse leaves the caller's map as it was.
    MapSource m;
    m.file = file;
    SourceReader r{file, 0, error};
    std::istringstream in(text);
    std::string raw;
    std::map<std::string, int> seen;
    while (std::getline(in, raw)) {
        ++r.line;
        const std::string line = TrimmedLine(raw);
        if (line.empty() || line[0] == '#') continue;
        std::string key, value;
        if (!SplitKeyValue(line, key, value)) return r.Fail("expected \"key: value\"");
        int v[4] = {};
        const auto lineKind = kLineKeys.find(key);
        if (lineKind != kLineKeys.end()) {
            // Touch-ups come after the size, so their hexes can be checked.
            if (!seen.count("size")) return r.Fail("\"size\" comes before the touch-ups");
            // 0..999 is only a coarse range; the real bound is the map's size, tested next.
            if (!r.Numbers(value, 4, 0, 999, v)) return false;
            MapTouch t{lineKind->second, v[0], v[1], v[2], v[3], 0, r.line};
            if (!OnMap(m, t.x0, t.y0) || !OnMap(m, t.x1, t.y1))
                return r.Fail("a hex lies outside the map");
            if (t.x0 == t.x1 && t.y0 == t.y1) return r.Fail("the line starts where it ends");
            m.touches.push_back(t);
            continue;
        }
        if (key == "rivers" || key == "town") {
            if (!seen.count("size")) return r.Fail("\"size\" comes before the touch-ups");
            MapTouch t;
            t.line = r.line;
            if (key == "rivers") {
                t.kind = MapTouchKind::kRivers;
                if (!r.Numbers(value, 1, 1, kWidestRiver, &t.a)) return false;
            } else {
                t.kind = MapTouchKind::kTown;
                if (!r.Numbers(value, 3, 0, 999, v)) return false;
                // Numbers applies one range to all three values, so the half-width needs its own
                // check.
                if (v[2] < 1 || v[2] > kWidestTownBlock)
                    return r.Outside(v[2], 1, kWidestTownBlock);
                if (!InsideInnerHexes(m, v[0], v[1]))
                    return r.Fail("a hex lies outside the map's inner hexes");
                t.x0 = v[0];
                t.y0 = v[1];
                t.a = v[2];
            }
            m.touches.push_back(t);
            continue;
        }
        // Touch-up keys never get this far, so they may repeat; a setting fails the second time.
        if (seen[key]++) return r.Fail("\"" + key + "\" given twice");
        if (key == "slot") {
            if (!r.Numbers(value, 1, 1, kHighestMapSlot, &m.slot)) return false;
        } else if (key == "title") {
            if (value.empty() || value.size() > kLongestMapTitle)
                return r.Fail("a title of 1.." + std::to_string(kLongestMapTitle) + " letters");
            m.title = value;
        } else if (key == "region") {
            if (!r.Numbers(value, 1, 0, kRegionIdsInUse - 1, &m.region)) return false;
        } else if (key == "size") {
            // A bad size ends the parse, so touch-ups only ever meet dimensions that passed this
            // check.
            if (!r.Pair(value, 20, kMapMaxX, 20, kMapMaxY, m.width, m.height)) return false;
        } else if (key == "season") {
            if (!r.Season(value, m.season)) return false;
        } else if (key == "seed") {
            if (!r.Numbers(value, 1, 0, 2147483647, v)) return false;
            // The value passes through an int first, which is why the range ends at the largest
            // 32-bit one.
            m.seed = static_cast<uint32_t>(v[0]);
        } else {
            return r.Fail("unknown key \"" + key + "\"");
        }
    }
    ++r.line;
    // The season is not in this list: without it the map keeps -1.
    for (const char* key : {"slot", "title", "region", "size", "seed"})
        if (!seen.count(key)) return r.Fail(std::string("no \"") + key + "\"");
    out = std::move(m);
    return true;
}

bool ReadMapSources(const std::filesystem::path& folder, std::vector<MapSource>& out,
                    std::string& error) {
    return ReadSlotSources(folder, out, error, ParseMapSource);
}

} // namespace starter

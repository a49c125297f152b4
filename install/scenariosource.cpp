/*
 * Turns the key-and-value text of a scenario or tournament into a checked ScenarioSource, and
 * rewrites a briefing for the paged viewer. Parsing goes line by line: settings are range-checked
 * as they are met, and the briefing key switches the loop to copying text until the end. Rules
 * that span several keys wait until the whole text is read, because the keys may come in any order
 * before the briefing. The folder reader hands the same parser, bound to one source kind, to
 * ReadSlotSources.
 */
#include "install/scenariosource.h"

#include "data/maprecords.h"
#include "install/sourcereader.h"
#include "mapgen/rules/regiontables.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace starter {

namespace {

constexpr int kHighestTournamentSlot = 999;
// The battle conditions' visibility runs from 1 (night) to 103 hexes.
constexpr int kHighestVisibility = 103;

const std::map<std::string, int> kMissions = {
    {"assault", 0}, {"advance", 1}, {"delay", 2}, {"defend", 3}};

} // namespace

// Values gather in a local that is moved into the result only after the last check, so a failed
// parse leaves the caller's object as it was.
bool ParseScenarioSource(const std::string& text, const std::string& file, ScenarioSource& out,
                         std::string& error, SourceKind kind) {
    ScenarioSource s;
    s.file = file;
    s.kind = kind;
    SourceReader r{file, 0, error};
    std::istringstream in(text);
    std::string raw;
    std::map<std::string, int> seen;
    bool inBriefing = false;
    while (std::getline(in, raw)) {
        ++r.line;
        // This test comes before trimming and comment skipping, so a briefing keeps its
        // indentation, blank lines and lines starting with '#'. Nothing ends the briefing but the
        // end of the text, so a key placed after it would be read as prose.
        if (inBriefing) {
            // getline leaves the CR of a CR LF source in place; dropping it keeps the line from
            // ending in two.
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            s.briefing += raw + "\r\n";
            continue;
        }
        const std::string line = TrimmedLine(raw);
        if (line.empty() || line[0] == '#') continue;
        std::string key, value;
        if (!SplitKeyValue(line, key, value)) return r.Fail("expected \"key: value\"");
        // The count is 0 on a key's first use and nonzero on its second. Units skip the count
        // because they may repeat.
        if (key != "unit" && seen[key]++) return r.Fail("\"" + key + "\" given twice");
        int v[4] = {};
        if (key == "slot") {
            const int highest =
                kind == SourceKind::kTournament ? kHighestTournamentSlot : kHighestScenarioSlot;
            if (!r.Numbers(value, 1, 1, highest, &s.slot)) return false;
        } else if (key == "title") {
            // The title fits the scenario list's row.
            if (value.empty() || value.size() > 40) return r.Fail("a title of 1..40 letters");
            s.title = value;
            s.line[3] = r.line;
        } else if (key == "nations") {
            if (!r.Numbers(value, 2, 1, kHighestNation, s.nation)) return false;
            s.line[0] = r.line;
        } else if (key == "date") {
            if (!r.Pair(value, 1, 12, 1939, 1945, s.month, s.year)) return false;
            s.line[2] = r.line;
        } else if (key == "missions") {
            std::istringstream words(value);
            std::string w[3];
            words >> w[0] >> w[1] >> w[2];
            const auto m0 = kMissions.find(w[0]), m1 = kMissions.find(w[1]);
            // A missing word stays empty and is not found in the table, and a third word is
            // refused, so exactly two missions pass: "assault defend" gives 0 and 3.
            if (m0 == kMissions.end() || m1 == kMissions.end() || !w[2].empty())
                return r.Fail("two missions of assault, advance, delay, defend");
            s.mission[0] = m0->second;
            s.mission[1] = m1->second;
        } else if (key == "region") {
            if (!r.Numbers(value, 1, 0, kRegionIdsInUse - 1, &s.region)) return false;
        } else if (key == "map") {
            if (!r.Numbers(value, 1, 1, 99, &s.mapSlot)) return false;
            s.line[1] = r.line;
        } else if (key == "size") {
            if (!r.Pair(value, 20, kMapMaxX, 20, kMapMaxY, s.width, s.height)) return false;
        } else if (key == "seed") {
            if (!r.Numbers(value, 1, 0, 2147483647, v)) return false;
            s.seed = static_cast<uint32_t>(v[0]);
        } else if (key == "points") {
            if (!r.Numbers(value, 2, 100, 30000, s.points)) return false;
        } else if (key == "length") {
            if (!r.Numbers(value, 1, 5, 60, &s.gameLength)) return false;
        } else if (key == "season") {
            if (!r.Season(value, s.season)) return false;
        } else if (key == "location") {
            // The header holds it; the battle screens show 30 letters.
            if (value.empty() || value.size() > 30) return r.Fail("a location of 1..30 letters");
            s.location = value;
        } else if (key == "visibility") {
            if (!r.Numbers(value, 1, 1, kHighestVisibility, &s.visibility)) return false;
        } else if (key == "water") {
            if (value == "dry")
                s.water = ScenarioWater::kDryLand;
            else if (value == "river")
                s.water = ScenarioWater::kRiverCrossing;
            else if (value == "beach")
                s.water = ScenarioWater::kBeachLanding;
            else
                return r.Fail("water is dry, river or beach");
        } else if (key == "unit") {
            // side, order-of-battle number, hex on the map's inner hexes
            if (!r.Numbers(value, 4, 0, 999, v)) return false;
            // The one range given to all four numbers is wide enough for unit types, so the side
            // needs a narrower test of its own.
            if (v[0] > 1) return r.Fail("the side is 0 or 1");
            s.units.push_back({v[0], v[1], v[2], v[3], r.line});
        } else if (key == "briefing") {
            if (kind == SourceKind::kTournament) return r.Fail("a tournament has no briefing");
            if (!value.empty()) return r.Fail("the briefing starts on the next line");
            inBriefing = true;
        } else {
            return r.Fail("unknown key \"" + key + "\"");
        }
    }
    // Errors about the source as a whole name the line after its last one.
    ++r.line;
    for (const char* key : {"slot", "title", "nations", "date", "missions", "seed"})
        if (!seen.count(key)) return r.Fail(std::string("no \"") + key + "\"");
    // Both sides are equal when neither or both were given. Row 0 is a valid region, so only a
    // negative number means absent.
    if ((s.region < 0) == (s.mapSlot < 0)) return r.Fail("give either \"region\" or \"map\"");
    // Checked after the loop since the size may follow the units. The border hexes are excluded: a
    // width of 40 admits x from 1 to 38.
    for (const FixedUnit& u : s.units)
        if (u.x < 1 || u.y < 1 || u.x > s.width - 2 || u.y > s.height - 2) {
            // Points the error back at the unit's own line.
            r.line = u.line;
            return r.Fail("the unit's hex lies outside the map's inner hexes");
        }
    out = std::move(s);
    return true;
}

bool ReadScenarioSources(const std::filesystem::path& folder, std::vector<ScenarioSource>& out,
                         std::string& error, SourceKind kind) {
    return ReadSlotSources(
        folder, out, error,
        [kind](const std::string& text, const std::string& file, ScenarioSource& s,
               std::string& why) { return ParseScenarioSource(text, file, s, why, kind); });
}

// The lines "A", "", "", "B" become "A*", "*", "*", "B".
std::string PagedBriefing(const std::string& briefing) {
    std::vector<std::string> lines;
    std::istringstream in(briefing);
    std::string raw;
    while (std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        lines.push_back(TrimmedLine(raw));
    }
    // Trailing blanks go first, so the look-ahead below finds no blank after the final line and
    // adds no "*" to it.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string out;
    bool text = false; // a paragraph has begun
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            if (text) out += "*\r\n";
            continue;
        }
        text = true;
        out += lines[i];
        // The paragraph's last line ends the line on screen.
        if (i + 1 < lines.size() && lines[i + 1].empty()) out += "*";
        out += "\r\n";
    }
    return out;
}

} // namespace starter

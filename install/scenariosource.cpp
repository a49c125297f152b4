#include "install/scenariosource.h"

#include "data/maprecords.h"
#include "mapgen/rules/regiontables.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace starter {

namespace {

// The highest nation code of the installation's orders of battle.
constexpr int kHighestNation = 99;
// Slot 999 is the scenario editor's automatic backup.
constexpr int kHighestSlot = 998;

struct Reader {
    const std::string& file;
    int line = 0;
    std::string& error;

    bool Fail(const std::string& what) {
        error = file + ":" + std::to_string(line) + ": " + what;
        return false;
    }
    bool Outside(long long v, int lo, int hi) {
        return Fail(std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
    }
    // Whole numbers in [lo, hi], exactly `count` of them.
    bool Numbers(const std::string& value, int count, int lo, int hi, int* out) {
        std::istringstream in(value);
        for (int i = 0; i < count; ++i) {
            long long v = 0;
            if (!(in >> v)) return Fail("expected " + std::to_string(count) + " numbers");
            if (v < lo || v > hi) return Outside(v, lo, hi);
            out[i] = static_cast<int>(v);
        }
        std::string rest;
        if (in >> rest) return Fail("unexpected \"" + rest + "\"");
        return true;
    }
    // Two numbers, each with its own range.
    bool Pair(const std::string& value, int lo0, int hi0, int lo1, int hi1, int& a, int& b) {
        int v[2] = {};
        if (!Numbers(value, 2, 0, 99999, v)) return false;
        if (v[0] < lo0 || v[0] > hi0) return Outside(v[0], lo0, hi0);
        if (v[1] < lo1 || v[1] > hi1) return Outside(v[1], lo1, hi1);
        a = v[0];
        b = v[1];
        return true;
    }
};

int MissionCode(const std::string& word) {
    static const std::map<std::string, int> kMissions = {
        {"assault", 0}, {"advance", 1}, {"delay", 2}, {"defend", 3}};
    const auto it = kMissions.find(word);
    return it == kMissions.end() ? -1 : it->second;
}

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

} // namespace

bool ParseScenarioSource(const std::string& text, const std::string& file, ScenarioSource& out,
                         std::string& error) {
    ScenarioSource s;
    s.file = file;
    Reader r{file, 0, error};
    std::istringstream in(text);
    std::string raw;
    std::map<std::string, int> seen;
    bool inBriefing = false;
    while (std::getline(in, raw)) {
        ++r.line;
        if (inBriefing) {
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            s.briefing += raw + "\r\n";
            continue;
        }
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) return r.Fail("expected \"key: value\"");
        const std::string key = Trimmed(line.substr(0, colon));
        const std::string value = Trimmed(line.substr(colon + 1));
        if (key != "unit" && seen[key]++) return r.Fail("\"" + key + "\" given twice");
        int v[4] = {};
        if (key == "slot") {
            if (!r.Numbers(value, 1, 1, kHighestSlot, &s.slot)) return false;
        } else if (key == "title") {
            // The title fits the scenario list's row.
            if (value.empty() || value.size() > 40) return r.Fail("a title of 1..40 letters");
            s.title = value;
        } else if (key == "nations") {
            if (!r.Numbers(value, 2, 1, kHighestNation, s.nation)) return false;
            s.line[0] = r.line;
        } else if (key == "date") {
            if (!r.Pair(value, 1, 12, 1939, 1945, s.month, s.year)) return false;
        } else if (key == "missions") {
            std::istringstream words(value);
            std::string w[3];
            words >> w[0] >> w[1] >> w[2];
            s.mission[0] = MissionCode(w[0]);
            s.mission[1] = MissionCode(w[1]);
            if (s.mission[0] < 0 || s.mission[1] < 0 || !w[2].empty())
                return r.Fail("two missions of assault, advance, delay, defend");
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
            if (v[0] > 1) return r.Fail("the side is 0 or 1");
            s.units.push_back({v[0], v[1], v[2], v[3], r.line});
        } else if (key == "briefing") {
            if (!value.empty()) return r.Fail("the briefing starts on the next line");
            inBriefing = true;
        } else {
            return r.Fail("unknown key \"" + key + "\"");
        }
    }
    ++r.line;
    for (const char* key : {"slot", "title", "nations", "date", "missions", "seed"})
        if (!seen.count(key)) return r.Fail(std::string("no \"") + key + "\"");
    if ((s.region < 0) == (s.mapSlot < 0)) return r.Fail("give either \"region\" or \"map\"");
    for (const FixedUnit& u : s.units)
        if (u.x < 1 || u.y < 1 || u.x > s.width - 2 || u.y > s.height - 2) {
            r.line = u.line;
            return r.Fail("the unit's hex lies outside the map's inner hexes");
        }
    out = std::move(s);
    return true;
}

bool ReadScenarioSources(const std::filesystem::path& folder, std::vector<ScenarioSource>& out,
                         std::string& error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) {
        error = "cannot read " + folder.string();
        return false;
    }
    std::sort(files.begin(), files.end());
    out.clear();
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        ScenarioSource s;
        if (!ParseScenarioSource(text, p.string(), s, error)) return false;
        for (const ScenarioSource& other : out)
            if (other.slot == s.slot) {
                error = p.string() + ": slot " + std::to_string(s.slot) + " is also " + other.file;
                return false;
            }
        out.push_back(std::move(s));
    }
    return true;
}

} // namespace starter

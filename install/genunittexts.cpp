/*
 * Turns the order-of-battle tables built for the nations into text files, one for each described
 * unit type. GenerateUnitDescriptions walks the nation list, pairs each nation with its built
 * table by code, reads that nation's hand-written lines with ReadUnitDescriptions and passes them
 * one by one to UnitDescriptionText, which adds the facts taken from the table. The tables must
 * therefore be built before this runs. Errors travel back as a false result with the message in
 * the caller's string.
 */
#include "install/genunittexts.h"

#include "common/safefile.h"
#include "data/unitclass.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace starter {

namespace {

const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};

// The year is counted from 1900, so 9 and 39 give "September 1939". A month outside 1..12 drops
// out and leaves the year alone: 0 and 46 give "1946".
std::string MonthYear(int month, int year) {
    const std::string name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
    return (name.empty() ? "" : name + " ") + std::to_string(1900 + year);
}

// A name may fill its whole field without a terminating zero, so the search for its end stops at
// the field size.
std::string NameOf(const char* field, std::size_t size) {
    std::string s(field, strnlen(field, size));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Infantry and its support teams count their men, vehicles and guns their
// crew.
bool CountsMen(const zr::OobUnitType& u) {
    const uint8_t category = ClassCategoryOf(u.unitClass);
    return category == kCatInfantry || category == kCatSupport;
}

} // namespace

bool ReadUnitDescriptions(const std::filesystem::path& file, std::map<int, std::string>& out,
                          std::string& error) {
    out.clear();
    std::ifstream in(file);
    // A nation without the file is no error; the map just stays empty.
    if (!in) return true;
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        // Comments and blank lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        // Only the first comma separates: "12,Fast, but thin" gives type 12 the text "Fast, but
        // thin". An empty text, a number out of range or a repeated type is refused.
        const auto comma = line.find(',');
        int type = 0;
        if (comma == std::string::npos || std::sscanf(line.c_str(), "%d", &type) != 1 || type < 1 ||
            type > zr::kOobUnitTypes - 1 || comma + 1 >= line.size() || out.count(type)) {
            error = file.string() + ":" + std::to_string(number) + ": bad description row";
            return false;
        }
        out[type] = line.substr(comma + 1);
    }
    return true;
}

// The type must be a valid index into the file's units; it is not checked here.
std::string UnitDescriptionText(const zr::OobFile& file, int type, const std::string& lines) {
    const zr::OobUnitType& u = file.units[type];
    std::string text = NameOf(u.name, sizeof u.name) + "**" + lines + "**";
    if (u.crew > 0) text += (CountsMen(u) ? "Men: " : "Crew: ") + std::to_string(u.crew) + ". ";
    // Each weapon once, in slot order, with the number of slots it fills.
    std::vector<std::pair<std::string, int>> weapons;
    // Slots are merged by name, not by weapon number: slots holding A, B, A give "2 x A, B".
    // Numbers outside the weapon table, and 0, are passed over.
    for (int slot = 0; slot < 4; ++slot) {
        const int w = u.weapon[slot];
        if (w <= 0 || w >= zr::kOobWeapons) continue;
        const std::string name = NameOf(file.weapons[w].name, sizeof file.weapons[w].name);
        auto same = std::find_if(weapons.begin(), weapons.end(),
                                 [&](const auto& e) { return e.first == name; });
        if (same == weapons.end())
            weapons.push_back({name, 1});
        else
            ++same->second;
    }
    std::string arms;
    for (const auto& [name, count] : weapons)
        arms +=
            (arms.empty() ? "" : ", ") + (count > 1 ? std::to_string(count) + " x " : "") + name;
    // A name that ends in a full stop ends the sentence too.
    if (arms.empty()) arms = "none";
    text += "Armament: " + arms + (arms.back() == '.' ? "*" : ".*");
    text += "In service from " + MonthYear(u.firstMonth, u.firstYear) + " to " +
            MonthYear(u.lastMonth, u.lastYear) + ".*";
    return text;
}

bool GenerateUnitDescriptions(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& out, const std::vector<BuiltOob>& built,
                              std::string& error) {
    std::vector<NationSource> nations;
    if (!ReadNationList(sourceDir, nations, error)) return false;
    for (const NationSource& nation : nations) {
        const zr::OobFile* file = nullptr;
        for (const BuiltOob& b : built)
            if (b.code == nation.code) file = b.file.get();
        // A listed nation for which no table was built gets no texts.
        if (!file) continue;
        std::map<int, std::string> lines;
        if (!ReadUnitDescriptions(sourceDir / "oob" / nation.folder / "descriptions.csv", lines,
                                  error))
            return false;
        for (const auto& [type, text] : lines) {
            char name[32];
            // Nation 7, type 42 becomes et007042.txt.
            std::snprintf(name, sizeof name, "et%03d%03d.txt", nation.code, type);
            const std::string body = UnitDescriptionText(*file, type, text);
            if (!zr::WriteFileAtomic(out / "game data/text" / name, body.data(), body.size())) {
                error = std::string("cannot write game data/text/") + name;
                return false;
            }
        }
    }
    return true;
}

} // namespace starter

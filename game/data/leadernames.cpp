#include "data/leadernames.h"

#include "platform/filehelpers.h"

#include <cstdio>
#include <cstring>

char gLeaderNames[kLeaderNations][kLeaderNamesPerNation][16] = {};
char gRankTitles[kRankNations][kRanks][9] = {};

namespace {

constexpr const char* kBuiltInRanks[kRanks] = {"Rec", "Pvt", "Cpl", "Sgt", "2Lt", "1Lt",
                                               "Cpt", "Maj", "LtC", "Col", "Gen"};

// The built-in surnames: one list for every nation until a names file of
// the nation replaces them.
constexpr const char* kBuiltInNames[kLeaderNamesPerNation] = {
    "Adler",    "Albers",  "Arnold",   "Bauer",  "Baker",   "Becker",  "Berger",   "Bishop",
    "Brandt",   "Brooks",  "Carter",   "Clarke", "Cole",    "Cooper",  "Dawson",   "Dietrich",
    "Dixon",    "Eckert",  "Ellis",    "Engel",  "Evans",   "Fischer", "Fletcher", "Foster",
    "Frank",    "Fuchs",   "Gardner",  "Graf",   "Grant",   "Gray",    "Hahn",     "Hall",
    "Hartmann", "Hayes",   "Hoffmann", "Hughes", "Jaeger",  "James",   "Jansen",   "Jordan",
    "Kaiser",   "Keller",  "Kelly",    "Klein",  "Koch",    "Krause",  "Lambert",  "Lang",
    "Lehmann",  "Lewis",   "Lorenz",   "Mason",  "Meyer",   "Miller",  "Moore",    "Morgan",
    "Neumann",  "Newman",  "Otto",     "Owens",  "Palmer",  "Parker",  "Peters",   "Pohl",
    "Porter",   "Reed",    "Richter",  "Roth",   "Russell", "Sauer",   "Schmidt",  "Schulz",
    "Scott",    "Shaw",    "Simon",    "Sommer", "Stone",   "Taylor",  "Thomas",   "Turner",
    "Vogel",    "Vogt",    "Wagner",   "Walker", "Walter",  "Ward",    "Weber",    "Wells",
    "Werner",   "West",    "White",    "Winter", "Wolf",    "Wood",    "Wright",   "Young",
    "Zander",   "Ziegler", "Zimmer",   "Zorn",
};

void BuiltInLeaderNames() {
    for (auto& nation : gLeaderNames)
        for (int k = 0; k < kLeaderNamesPerNation; ++k)
            std::snprintf(nation[k], sizeof nation[k], "%.15s", kBuiltInNames[k]);
}

} // namespace

void ReadLeaderNamesFrom(std::FILE* file, int nation) {
    if (nation < 0 || nation >= kLeaderNations) return;
    char line[29];
    for (int k = 0; k < kLeaderNamesPerNation && ReadTextLine(file, line, sizeof line); ++k) {
        // The line end is not part of the name: kept, it would break the
        // line of every label and report that shows the leader, and an empty
        // line would give a leader no name at all, so it keeps the built-in
        // one. A line longer than the buffer is cut, not read as the next
        // name, so the names after it keep their places.
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] != '\0')
            std::snprintf(gLeaderNames[nation][k], sizeof gLeaderNames[nation][k], "%.15s", line);
    }
}

void LoadLeaderNames() {
    BuiltInLeaderNames();
    for (int nation = 0; nation < kLeaderNations; ++nation) {
        std::FILE* f = OpenGameDataFile("game data\\names\\ldr%2.2d.dat", nation);
        if (!f) continue;
        ReadLeaderNamesFrom(f, nation);
        std::fclose(f);
    }
}

void ReadRankTitlesFrom(std::FILE* file, int nation) {
    if (nation < 0 || nation >= kRankNations) return;
    char line[30];
    for (int k = 0; k < kRanks && ReadTextLine(file, line, sizeof line); ++k) {
        if (line[0] == '\0') continue;
        char* title = gRankTitles[nation][k];
        std::memcpy(title, line, 9);
        for (int i = 0; i < 9; ++i)
            if (title[i] < ' ' || title[i] > 'z') title[i] = '\0';
        title[8] = '\0';
    }
}

void LoadRankTitles() {
    for (int nation = 0; nation < kRankNations; ++nation) {
        for (int k = 0; k < kRanks; ++k)
            std::snprintf(gRankTitles[nation][k], 9, "%s", kBuiltInRanks[k]);
        std::FILE* f = OpenGameDataFile("game data\\ranks\\rnk%2.2d.dat", nation);
        if (!f) continue;
        ReadRankTitlesFrom(f, nation);
        std::fclose(f);
    }
}

const char* RankTitleOf(const LeaderRecord& l) {
    return l.titleNation < kRankNations && l.rank < kRanks ? gRankTitles[l.titleNation][l.rank]
                                                           : "";
}

/*
 * Turns command-line arguments into a HeadlessBattle, judges whether that battle can be fought,
 * and writes the text that reports on it. ParseHeadlessBattle passes an option and its value to
 * ParseOne, which fills the struct. CheckHeadlessBattle has to follow, because parsing leaves the
 * map size, the battle length and the nations' service dates unjudged. The option parsers and the
 * checks return their error as text, an empty string meaning success, and the first error ends the
 * work. The report functions read the global unit and scenario records, so they show the battle as
 * it stands when they are called.
 */
#include "battle/rules/headlessbattle.h"

#include "battle/rules/saveroundtrip.h"
#include "battle/rules/statechecker.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/nations.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapinvariants.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// CheckMapSize spells these limits out again in its message, so a change here needs the same
// change there.
constexpr int kMinMapWidth = 20, kMaxMapWidth = 160, kMinMapHeight = 20, kMaxMapHeight = 200;
constexpr long kLastScenarioSlot = 999;
// The place in this list is the mission's code: the parsers return the index and the result table
// looks the name up by it.
constexpr const char* kMissionNames[4] = {"Assault", "Advance", "Delay", "Defend"};

std::string Lower(std::string s) {
    // The cast matters for letters outside ASCII: tolower is undefined for a negative char.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "A,B" into its two halves.
bool SplitPair(const std::string& text, std::string& a, std::string& b) {
    // Exactly one comma is accepted, so "A", "A,B,C" and ",B" all fail. Blanks are kept, which
    // means that "A, B" yields " B" and will not match a name.
    const auto comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
    a = text.substr(0, comma);
    b = text.substr(comma + 1);
    return !a.empty() && !b.empty();
}

// The missions whose name starts with `text` (any case, two letters or more).
std::vector<int> MissionsStartingWith(const std::string& text) {
    std::vector<int> fits;
    const std::string wanted = Lower(text);
    // One letter is too little to choose by; MissionFromText gives "a" and "d" their own meaning
    // before it comes here. "de" fits both Delay and Defend, "del" only Delay.
    if (wanted.size() < 2) return fits;
    for (int m = 0; m < 4; ++m)
        if (Lower(kMissionNames[m]).compare(0, wanted.size(), wanted) == 0) fits.push_back(m);
    return fits;
}

std::string ParseNations(const std::string& value, HeadlessBattle& b) {
    std::string n[2];
    if (!SplitPair(value, n[0], n[1])) return "--battle wants two nations: NATION1,NATION2";
    for (int side = 0; side < 2; ++side) {
        b.nation[side] = NationFromText(n[side]);
        if (b.nation[side] < 0) return "unknown nation \"" + n[side] + "\"";
    }
    return "";
}

std::string ParseMissions(const std::string& value, HeadlessBattle& b) {
    std::string m[2];
    if (!SplitPair(value, m[0], m[1])) return "--missions wants two missions: MISSION1,MISSION2";
    for (int side = 0; side < 2; ++side) {
        b.mission[side] = MissionFromText(m[side]);
        // Tested ahead of the check for a negative code, so that "de" is answered with "Delay and
        // Defend" and not called unknown.
        if (b.mission[side] == kAmbiguousMission) {
            std::string fits;
            for (int code : MissionsStartingWith(m[side]))
                fits += std::string(fits.empty() ? "" : " and ") + kMissionNames[code];
            return "ambiguous mission \"" + m[side] + "\" (" + fits + ")";
        }
        if (b.mission[side] < 0) return "unknown mission \"" + m[side] + "\"";
    }
    return "";
}

std::string ParseDate(const std::string& value, HeadlessBattle& b) {
    return ParseMonthYear(value, "--date", b.month, b.year);
}

std::string ParseMap(const std::string& value, HeadlessBattle& b) {
    return ParseMapSize(value, b.width, b.height);
}

std::string ParseOne(const std::string& option, const std::string& value, HeadlessBattle& b) {
    long n = 0;
    if (option == "--battle") return ParseNations(value, b);
    if (option == "--missions") return ParseMissions(value, b);
    if (option == "--date") return ParseDate(value, b);
    if (option == "--map") return ParseMap(value, b);
    if (option == "--length") {
        if (!ReadWholeNumber(value, n)) return "--length wants a number of turns";
        // Only a cap that keeps the number small; CheckHeadlessBattle judges the real range.
        // lengthGiven records that the option was used, because a scenario's length is checked in
        // that case only.
        b.length = int(std::min(n, 100000L));
        b.lengthGiven = true;
        return "";
    }
    if (option == "--scenario") {
        // No test for a lower bound is needed, as ReadWholeNumber refuses a minus sign.
        if (!ReadWholeNumber(value, n) || n > kLastScenarioSlot)
            return "--scenario wants a scenario slot 0..999";
        b.scenario = int(n);
        return "";
    }
    if (option == "--seed") {
        if (!ReadWholeNumber(value, n)) return "--seed wants a number";
        b.seed = uint32_t(n);
        return "";
    }
    if (option == "--passive") return ParsePassiveSide(value, b.passive);
    if (option == "--visibility") {
        if (!ReadWholeNumber(value, n) || n < 1 || n > kMostVisibility)
            return "--visibility wants a number of hexes, 1.." + std::to_string(kMostVisibility);
        b.visibility = int(n);
        return "";
    }
    if (option == "--water") {
        static const char* const kWaters[] = {"none", "river", "beach", "random-river"};
        // The index in the list is what gets stored, so none is 0 and random-river 3; reordering
        // the words would change the meaning of the number.
        for (int w = 0; w < 4; ++w)
            if (value == kWaters[w]) {
                b.water = w;
                return "";
            }
        return "--water wants none, river, beach or random-river";
    }
    if (option == "--river-width") {
        if (!ReadWholeNumber(value, n) || n > 9)
            return "--river-width wants the key a player answers, 0..9";
        b.riverWidth = int(n);
        return "";
    }
    if (option == "--save-dir") {
        b.saveDir = value;
        return "";
    }
    if (option == "--out") {
        b.out = value;
        return "";
    }
    if (option == "--report-shot") {
        b.reportShot = value;
        return "";
    }
    return "unknown option " + option;
}

// The report's rows of losses: its label and category (-1 the men lost).
struct LossRow {
    const char* label;
    int category;
};
// The rows appear in the table in this order. The number is the index into battleLosses, so a
// label and its category have to move together.
constexpr LossRow kLossRows[7] = {
    {"Men", -1},     {"Artillery", 3}, {"Soft Vehicles", 6},
    {"APCs", 2},     {"AFVs", 1},      {"Air Transports/Helos", 9},
    {"Aircraft", 8},
};

std::string Row(const char* label, const std::string& a, const std::string& b) {
    // The usual row is 65 characters. Longer texts push the columns apart, and a row that outgrows
    // the buffer is cut, losing its line end.
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %20s %20s\n", label, a.c_str(), b.c_str());
    return line;
}

std::string Num(long n) {
    return std::to_string(n);
}

} // namespace

bool ReadWholeNumber(const std::string& text, long& value) {
    // Nine digits at most give 999999999, which fits a 32-bit long, so std::stol cannot overflow
    // and throw. Signs, blanks and an empty text are refused, and value is then left as it was.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = std::stol(text);
    return true;
}

std::string ParseMonthYear(const std::string& value, const std::string& option, int& month,
                           int& year) {
    const auto slash = value.find('/');
    long m = 0, y = 0;
    // The missing slash is tested first, before the text is cut at it. A second slash fails too,
    // since "44/1" is not all digits.
    if (slash == std::string::npos || !ReadWholeNumber(value.substr(0, slash), m) ||
        !ReadWholeNumber(value.substr(slash + 1), y) || m < 1 || m > 12)
        return option + " wants MONTH/YEAR, as 6/44";
    // Years are kept counted from 1900: 1944 and 44 both become 44, and 2155 becomes 255, the last
    // that fits. 1899 is not shifted and so falls out of range.
    if (y >= 1900) y -= 1900;
    if (y > 255) return option + ": the year " + value.substr(slash + 1) + " is out of range";
    month = int(m);
    year = int(y);
    return "";
}

std::string ParseMapSize(const std::string& value, int& width, int& height) {
    const auto x = value.find('x');
    long w = 0, h = 0;
    // Only a small x separates the numbers, so "40X40" is refused. Any size passes here; the
    // limits belong to CheckMapSize.
    if (x == std::string::npos || !ReadWholeNumber(value.substr(0, x), w) ||
        !ReadWholeNumber(value.substr(x + 1), h))
        return "--map wants WIDTHxHEIGHT, as 40x40";
    width = int(w);
    height = int(h);
    return "";
}

std::string CheckMapSize(int width, int height) {
    if (width < kMinMapWidth || width > kMaxMapWidth || height < kMinMapHeight ||
        height > kMaxMapHeight)
        return "the map " + Num(width) + "x" + Num(height) + " lies outside 20..160 x 20..200";
    return "";
}

std::string CheckNationOob(int n) {
    const std::string problem = NationOobProblem(n);
    if (problem.empty()) return "";
    return std::string(NationNameOrUnused(n)) + " has no order of battle: " + problem;
}

std::string CheckNationFights(int n, int month, int year) {
    const std::string name = NationNameOrUnused(n);
    if (n < 0 || n >= kNationCodes) return "unknown nation " + Num(n);
    // The code's range comes first, then the order of battle, then the dates, so the message names
    // the first of these obstacles.
    if (std::string error = CheckNationOob(n); !error.empty()) return error;
    if (!IsNationAvailableAt(n, month, year)) {
        const ServicePeriod p = NationServicePeriod(n);
        return name + " does not fight in " + Num(month) + "/" + Num(year) + " (it serves " +
               Num(p.firstMonth) + "/" + Num(p.firstYear) + " .. " + Num(p.lastMonth) + "/" +
               Num(p.lastYear) + ")";
    }
    return "";
}

const char* VictoryLevelName(int level) {
    switch (level) {
    case 2:
        return "Decisive Victory";
    case 1:
        return "Marginal Victory";
    case 0:
        return "Draw";
    case -1:
        return "Marginal Defeat";
    case -2:
        return "Decisive Defeat";
    default:
        return "?";
    }
}

bool IsHeadlessBattleCommand(int argc, char** argv) {
    // Starts at 1 because argv[0] is the program. Every argument is compared, so the word also
    // counts where it stands as the value of another option.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--battle") == 0 || std::strcmp(argv[i], "--scenario") == 0)
            return true;
    return false;
}

int NationFromText(const std::string& text) {
    long code = 0;
    // Digits are taken as a code and never looked up as a name. Codes named "Unused" are refused
    // on both paths, so neither the number nor the word can pick an empty slot.
    if (ReadWholeNumber(text, code)) {
        if (code >= kNationCodes) return -1;
        const char* name = NationNameOfCode(int(code));
        return name && std::strcmp(name, "Unused") != 0 ? int(code) : -1;
    }
    const std::string wanted = Lower(text);
    for (int n = 0; n < kNationCodes; ++n) {
        const char* name = NationNameOfCode(n);
        if (name && std::strcmp(name, "Unused") != 0 && Lower(name) == wanted) return n;
    }
    return -1;
}

int MissionFromText(const std::string& text) {
    long code = 0;
    if (ReadWholeNumber(text, code)) return code <= 3 ? int(code) : -1;
    const std::string wanted = Lower(text);
    // These two letters are settled before the search by beginnings, which ignores a single
    // letter. "a" is therefore Assault although Advance begins with it too, and any other single
    // letter ends as -1.
    if (wanted == "a") return kMissionAssault;
    if (wanted == "d") return kMissionDefend;
    for (int m = 0; m < 4; ++m)
        if (Lower(kMissionNames[m]) == wanted) return m;
    const std::vector<int> fits = MissionsStartingWith(text);
    if (fits.size() > 1) return kAmbiguousMission;
    return fits.empty() ? -1 : fits.front();
}

std::string ParsePassiveSide(const std::string& value, int& side) {
    if (value != "1" && value != "2")
        return "--passive wants the player who gives no orders, 1 or 2";
    // Players are numbered from 1 on the command line and sides from 0 in the records.
    side = value == "1" ? 0 : 1;
    return "";
}

std::string ParseHeadlessBattle(const std::vector<std::string>& args, HeadlessBattle& b) {
    bool nations = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // These options stand alone. A null flag means that the option takes the next argument as
        // its value.
        bool* flag = a == "--check"        ? &b.check
                     : a == "--shown"      ? &b.shown
                     : a == "--recordings" ? &b.recordings
                                           : nullptr;
        if (flag) {
            *flag = true;
            continue;
        }
        if (i + 1 >= args.size()) return "the option " + a + " wants a value";
        // The increment uses up the value, so the loop does not read it as an option; it is taken
        // even if it begins with dashes. A repeated option overwrites the earlier one, and after
        // an error b keeps what was read so far.
        const std::string error = ParseOne(a, args[++i], b);
        if (!error.empty()) return error;
        nations = nations || a == "--battle";
    }
    // A slot of 0 or more counts as a given scenario, so b.scenario has to come in negative when
    // none was asked for.
    if (nations && b.scenario >= 0) return "--battle and --scenario exclude each other";
    return nations || b.scenario >= 0 ? "" : "--battle NATION1,NATION2 is missing";
}

std::string CheckHeadlessBattle(const HeadlessBattle& b) {
    // With a scenario slot, the map size, nations and date in b are not looked at; what counts is
    // that the slot's file exists and that a length, if given, is in range.
    if (b.scenario >= 0) {
        std::string file;
        MakeGameFilePath(file, kSaveKindScenario, b.scenario);
        // Only a slot with nothing in it is empty: a folder, a pipe or a
        // device there is a file that does not load (the program says why).
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // something in the slot.
        if (!std::filesystem::exists(std::filesystem::symlink_status(GamePath(file), ec)))
            return "the scenario slot " + Num(b.scenario) + " is empty: there is no " + file;
        if (b.lengthGiven && (b.length < kMinBattleLength || b.length > kMaxBattleLength))
            return "the length " + Num(b.length) + " lies outside 1..90 turns";
        return "";
    }
    std::string error = CheckMapSize(b.width, b.height);
    if (!error.empty()) return error;
    if (b.length < kMinBattleLength || b.length > kMaxBattleLength)
        return "the length " + Num(b.length) + " lies outside 1..90 turns";
    for (int side = 0; side < 2; ++side) {
        error = CheckNationFights(b.nation[side], b.month, b.year);
        if (!error.empty()) return error;
    }
    return "";
}

int UnitsLostSoFar(int side) {
    int lost = 0;
    // Relies on the order of the status codes: kStatusDestroyed and whatever is numbered above it
    // count as lost. The whole table is walked, and slots not in use are skipped.
    for (int unit = 0; unit < kMaxUnits; ++unit)
        if (gUnit[unit].inUse && gLoc[unit].side == side && gUnit[unit].status >= kStatusDestroyed)
            ++lost;
    return lost;
}

std::string HeadlessTurnLine(int turn, long milliseconds) {
    char line[160];
    std::snprintf(line, sizeof line, "turn %3d  units %4d %4d  lost %4d %4d  %6ld ms", turn,
                  CountUnits(0), CountUnits(1), UnitsLostSoFar(0), UnitsLostSoFar(1), milliseconds);
    return line;
}

std::string HeadlessResultTable(const HeadlessSide sides[2]) {
    std::string t = Row("", "Player 1", "Player 2");
    // Adds one row by asking the same small function for side 0 and then side 1.
    auto both = [&](const char* label, auto of) { t += Row(label, of(0), of(1)); };
    both("Nation", [](int s) { return std::string(NationNameOrUnused(gScenario.nation[s])); });
    both("Mission", [](int s) {
        const int m = gScenario.mission[s];
        return std::string(m >= 0 && m < 4 ? kMissionNames[m] : "?");
    });
    both("Points allowed", [&](int s) { return Num(sides[s].allowed); });
    both("Points spent", [&](int s) { return Num(sides[s].spent); });
    both("Units bought", [&](int s) { return Num(sides[s].bought); });
    // The report's total is the standard score plus the other side's
    // overload points and the side's own timed points.
    auto overload = [](int s) { return long(gScenario.artilleryPenalty[1 - s]); };
    auto timed = [](int s) { return long(gScenario.timedObjectivePoints[s]); };
    // With a score of 500, 30 penalty points held by the other side and 20 timed points of its
    // own, a side shows 450, 30, 20 and the total 500.
    both("Standard score",
         [&](int s) { return Num(long(gScenario.score[s]) - overload(s) - timed(s)); });
    both("Overload points", [&](int s) { return Num(overload(s)); });
    both("Timed points", [&](int s) { return Num(timed(s)); });
    both("Total score", [](int s) { return Num(long(gScenario.score[s])); });
    both("Victory level",
         [](int s) { return std::string(VictoryLevelName(gScenario.resultLevel[s])); });
    for (const LossRow& row : kLossRows)
        both(row.label, [&](int s) {
            // Men are counted in a table of their own, so the row marked -1 must not reach
            // battleLosses as an index.
            return Num(row.category < 0 ? long(gScenario.battleMenLost[s])
                                        : long(gScenario.battleLosses[s][row.category]));
        });
    return t;
}

void CheckBattleStep(const char* what, int value, std::vector<std::string>& findings) {
    // Goes in front of each finding, as in "phase 3 turn 5: ". Findings are added to the caller's
    // list and nothing is cleared, so one list can collect a whole battle.
    const std::string step = std::string(what) + " " + std::to_string(value) + " turn " +
                             std::to_string(gScenario.turn) + ": ";
    for (const std::string& line : CheckBattleState())
        findings.push_back(step + line);
    const SaveRoundTrip r = CheckSaveRoundTrip();
    if (!r.loadError.empty()) findings.push_back(step + "the load failed: " + r.loadError);
    for (const std::string& line : r.differences)
        findings.push_back(step + line);
    // A side without its order of battle buys nothing and cannot have its
    // units rebuilt: the run must not pass as sound.
    if (std::string(what) == "phase" && value >= 1 && value <= 4)
        for (int side = 0; side < 2; ++side)
            if (const std::string error = CheckNationOob(gScenario.nation[side]); !error.empty())
                findings.push_back(step + "player " + Num(side + 1) + "'s " + error);
}

std::vector<std::string> CheckBattleMap() {
    constexpr size_t kShown = 10;
    const std::vector<MapFault> faults = CheckMapInvariants();
    std::vector<std::string> lines;
    // Only the first ten faults are written out. The summary line after them counts all, and it is
    // added even when there are none, so the result is never empty.
    for (size_t k = 0; k < faults.size() && k < kShown; ++k)
        lines.push_back("map: " + std::string(MapFaultName(faults[k].kind)) + " at " +
                        Num(faults[k].x) + ", " + Num(faults[k].y) + ": " + faults[k].what);
    lines.push_back("map checks: " + MapFaultSummary(CountMapFaults(faults)));
    return lines;
}

std::string HeadlessTimeLine(std::vector<long> turnMs) {
    // The empty list has to leave here, as the median and the slowest turn below both need an
    // element.
    if (turnMs.empty()) return "turn time: none";
    // Sorts the function's own copy, so the caller's times keep their turn order. With an even
    // number the upper middle one is shown: 10, 20, 30 and 40 give 30.
    std::sort(turnMs.begin(), turnMs.end());
    return "turn time: median " + Num(turnMs[turnMs.size() / 2]) + " ms, slowest " +
           Num(turnMs.back()) + " ms";
}

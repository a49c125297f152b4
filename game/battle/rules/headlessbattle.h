// The headless battle: one battle of two computer players run without a
// window or input, from the command line of the scripted runner. Here are
// its options, the checks of its input against the installation, and the
// lines it prints; the run itself lies with the program.
#pragma once

#include "data/fieldranges.h"

#include <cstdint>
#include <string>
#include <vector>

struct HeadlessBattle {
    int nation[2] = {-1, -1};
    int mission[2] = {0, 3}; // Assault against Defend
    int month = 6, year = 44;
    int width = 40, height = 40;
    int length = 10;
    bool lengthGiven = false; // --length given: it replaces a scenario's stored length
    int scenario = -1;        // --scenario: the scenario slot played instead of a new battle
    uint32_t seed = 1;
    int visibility = 0; // --visibility in hexes; 0: rolled as the set-up rolls it
    // --water: the set-up's major water choice (0 none, 1 a wide river north
    // to south, 2 a beach, 3 a wide river in a random direction).
    int water = 0;
    // --river-width: the key 0..9 a player answers the set-up's question
    // "How wide should the river be?", which it asks of a wide river on a
    // map 50 or more hexes wide (narrower maps have the width preset). The
    // default, 2, is the width the set-up presets on maps 40 to 49 wide.
    int riverWidth = 2;
    std::string saveDir;              // empty: no game file per turn
    std::string out = "headless.sav"; // the final game file
    bool check = false;               // state checker and save round trip at every step
    std::string reportShot;           // the battle report's frame as a PNG; empty: none
    // The rules show and wait on the map view, as on screen, in place of the
    // silent view (the waits run on the scripted back end's fake clock).
    bool shown = false;
    // The game files hold each side's recorded turn for the replay, as a
    // player's saved game does.
    bool recordings = false;
    // --passive: the side (0 player 1, 1 player 2) that gives no orders; -1 none.
    int passive = -1;
};

// What one side bought and lost, for the result table.
struct HeadlessSide {
    int allowed = 0, spent = 0, bought = 0;
};

// True when the command line asks for a headless battle ("--battle" or
// "--scenario").
bool IsHeadlessBattleCommand(int argc, char** argv);
// Reads the options after the program name; the error text, or empty.
// --battle N0,N1 --missions M0,M1 --date M/YY --map WxH --length T --seed S
// [--visibility V] [--water none|river|beach|random-river] [--river-width 0..9]
// [--save-dir DIR] [--out FILE]
// [--report-shot FILE.png] [--check] [--shown]
// [--recordings] [--passive 1|2], or
// --scenario SLOT in place of the new battle's options (--length T then
// replaces its stored length).
std::string ParseHeadlessBattle(const std::vector<std::string>& args, HeadlessBattle& b);
// Reads --passive's value, the player who gives no orders ("1" or "2"),
// into `side` (0 or 1); the error text, or empty.
std::string ParsePassiveSide(const std::string& value, int& side);
// A nation's code from its code or its name (any case); -1 for none.
int NationFromText(const std::string& text);
// A mission's code from "Assault", "Advance", "Delay", "Defend" (any case,
// any unique prefix; "A" is Assault, "D" Defend) or 0..3; -1 for none,
// kAmbiguousMission for a prefix of two missions ("De").
constexpr int kAmbiguousMission = -2;
int MissionFromText(const std::string& text);
// Checks the battle against the game's limits and the installation in the
// current game folder: the map size, the length, each nation's order of
// battle and service window; of a scenario, that its slot holds a file. The
// error text, or empty.
std::string CheckHeadlessBattle(const HeadlessBattle& b);

// The pieces of the command line that the headless campaign reads too: a
// whole decimal number and nothing else; "M/YY" (or "M/YYYY") for the
// option named, and "WxH", each giving the error text or empty.
bool ReadWholeNumber(const std::string& text, long& value);
std::string ParseMonthYear(const std::string& value, const std::string& option, int& month,
                           int& year);
std::string ParseMapSize(const std::string& value, int& width, int& height);
// The checks against the game's limits and the installation: the map size;
// the nation's order of battle and its service window at the date. The
// error text, or empty.
std::string CheckMapSize(int width, int height);
std::string CheckNationFights(int nation, int month, int year);
// "NAME has no order of battle: REASON" (the reason names the file) when the
// nation's order of battle does not load from the disk, else empty; the
// held order of battle and the caches stay as they are.
std::string CheckNationOob(int nation);
// "Decisive Victory" ... "Decisive Defeat" of a victory level 2 .. -2.
const char* VictoryLevelName(int level);

// The game's limits of a battle's length in turns: kMinBattleLength and
// kMaxBattleLength (data/fieldranges.h).

// Units of the side that are destroyed so far (status destroyed or worse).
int UnitsLostSoFar(int side);
// The line printed after a turn: units in use and lost per side, the time.
std::string HeadlessTurnLine(int turn, long milliseconds);
// The result table of the scored battle, from the scenario header: per
// side nation, mission, points, units bought, the scores, the victory
// level and the losses by the report's rows; then the turns played.
std::string HeadlessResultTable(const HeadlessSide sides[2]);
// The state checker and the saved game's round trip at one step of the
// battle driver's course ("phase" 3 ...): each finding is added to
// `findings` after the step's name and turn. From the deployments to the
// last turn (phases 1 to 4) a side whose nation's order of battle does not
// load is a finding too.
void CheckBattleStep(const char* what, int value, std::vector<std::string>& findings);
// The map's invariants (mapgen/rules/mapinvariants.h) once the battle's map
// stands: a line for each of the first faults and one with the counts by
// kind ("map checks: none" on a sound map). The generator still leaves a
// few known faults, so they are reported beside the state findings and do
// not fail the run.
std::vector<std::string> CheckBattleMap();
// The median and slowest turn time line.
std::string HeadlessTimeLine(std::vector<long> turnMs);

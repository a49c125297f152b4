// The headless campaign: a generated campaign of two computer players run
// without a window or input, from the command line of the scripted runner.
// Here are its options, the checks of its input, the set-up's choices it
// makes and the lines it prints; the run itself lies with the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HeadlessCampaign {
    bool longCampaign = false;        // a long campaign, not a generated one
    bool userCampaign = false;        // a user campaign of slot `slot`
    int slot = -1;                    // the user campaign's slot, 0..1000
    int nation[4] = {-1, -1, -1, -1}; // player 1 and the three possible opponents
    int startMonth = 6, startYear = 44, endMonth = 3, endYear = 45;
    int battles = 5;
    int difficulty = 0;
    int width = 40, height = 40;
    uint32_t seed = 1;
    std::string saveDir;              // empty: no game file per phase
    std::string out = "campaign.sav"; // the final game file
    std::string resume;               // a saved campaign game played on instead of a new one
    bool check = false;               // state checker and save round trip at every step
    int stopAfter = 0; // a long or user campaign stops after so many battles (0: never)
    // --passive: the side (0 player 1, 1 player 2) that gives no orders; -1 none.
    int passive = -1;
};

// The game's limits of a campaign's battle count and difficulty. The
// set-up screen offers 5 battles or more; a headless campaign may be
// shorter.
constexpr int kFewestHeadlessBattles = 1, kMostCampaignBattles = 200;
constexpr int kEasiestDifficulty = -3, kHardestDifficulty = 3;

// True when the command line asks for a headless campaign ("--campaign").
bool IsHeadlessCampaignCommand(int argc, char** argv);
// Reads the options after the program name; the error text, or empty.
// --campaign generated --nations N1,N2,N3,N4 [--dates M/YY-M/YY]
// [--battles B] [--difficulty D] [--map WxH] [--seed S] [--save-dir DIR]
// [--out FILE] [--check] [--passive 1|2]; --campaign long --nation N [--start M/YY]
// [--battles B] [--stop-after N] with the same further options (the start
// date is the nation's first, the battles 60, unless given); --campaign
// user --slot N [--stop-after N] (a user campaign stops after 200 battles
// unless given); or any kind with --resume FILE and the options that do
// not describe a new campaign.
std::string ParseHeadlessCampaign(const std::vector<std::string>& args, HeadlessCampaign& c);
// Checks the campaign against the game's limits and the installation in
// the current game folder: the map size, each nation's order of battle and
// its service at the start and end dates, the dates in the window the four
// nations share (a long campaign: a nation of the long campaign, its order
// of battle, the start date within its war; a user campaign: a campaign in
// the slot, the battle file of its first node and the order of battle of
// every nation it fights with); the error text, or empty.
std::string CheckHeadlessCampaign(const HeadlessCampaign& c);
// The orders of battle a campaign loaded from a saved game (gCampNum its
// kind) fights with: the header's two nations once a battle is under way,
// a generated campaign's player and three opponents, a user campaign's
// player and the opponent of every node with a battle (its record is read
// from its slot). The first that does not load ("NAME has no order of
// battle: REASON", the file named), or empty.
std::string CheckLoadedCampaignOobs();

// The campaign's fields of the scenario header as the set-up screen's
// CONTINUE writes them for these choices (the default map location, no
// timed objectives; a long campaign's front and zone as its nation's flag
// presets them).
void WriteCampaignChoices(const HeadlessCampaign& c);

// The line printed after a scored battle: its number, date, opponent,
// place, missions, turns, player 1's victory level, the units and men lost
// of each side and the scores.
std::string CampaignBattleLine(int turnsPlayed);
// The final tallies: battles fought, results, the campaign's losses, the
// date of the last battle ("-" for a year 0: none was scored) and what is
// left of the core force and its points.
std::string CampaignTallies(int lastMonth, int lastYear);

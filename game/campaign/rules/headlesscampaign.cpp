/*
 * Turns the command line of a headless campaign into a HeadlessCampaign, checks it, copies it into
 * the scenario header and formats the lines printed about its battles. Errors travel as text, and
 * an empty string means success. Parsing must come before checking, because the parser looks up a
 * long campaign's nation and fills in its dates, which the later steps take for granted. Checks of
 * a user campaign work on the global gUserCampaign, so its slot has to be read first.
 */
#include "campaign/rules/headlesscampaign.h"

#include "battle/rules/headlessbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/generatedcourse.h"
#include "campaign/rules/longcampaignsetup.h"
#include "campaign/rules/servicewindows.h"
#include "campaign/rules/usercourse.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "data/usercampaign.h"
#include "platform/filehelpers.h"
#include "purchase/rules/artillerylimit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Indexed by the mission number in the scenario header, so the order is fixed.
constexpr const char* kMissionNames[4] = {"Assault", "Advance", "Delay", "Defend"};
constexpr int kDefaultLocation = 999;

std::string Num(long n) {
    return std::to_string(n);
}

std::string DateText(int month, int year) {
    return Num(month) + "/" + Num(year);
}

// Splits at every comma and keeps empty pieces, so a trailing comma after four names makes five
// pieces and is refused. Nations are stored as they are recognised: when the third is unknown, the
// first two are already in c.
std::string ParseNations(const std::string& value, HeadlessCampaign& c) {
    std::vector<std::string> names;
    size_t from = 0;
    for (;;) {
        const size_t comma = value.find(',', from);
        // Without a further comma the count is npos, which makes substr take the rest of the text.
        names.push_back(value.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (names.size() != 4)
        return "--nations wants four nations: PLAYER1,OPPONENT1,OPPONENT2,OPPONENT3";
    for (int p = 0; p < 4; ++p) {
        c.nation[p] = NationFromText(names[p]);
        if (c.nation[p] < 0) return "unknown nation \"" + names[p] + "\"";
    }
    return "";
}

// Cuts at the first dash: "6/44-3/45" gives "6/44" for the start and "3/45" for the end. The end
// is read only when the start was good, so the first error is the one reported.
std::string ParseDates(const std::string& value, HeadlessCampaign& c) {
    const auto dash = value.find('-');
    if (dash == std::string::npos) return "--dates wants START-END, as 6/44-3/45";
    std::string error = ParseMonthYear(value.substr(0, dash), "--dates", c.startMonth, c.startYear);
    if (error.empty())
        error = ParseMonthYear(value.substr(dash + 1), "--dates", c.endMonth, c.endYear);
    return error;
}

// A whole number with an optional sign.
bool ReadSignedNumber(const std::string& text, long& value) {
    // True for either sign, since both have to be cut off before the digits are read. Only a minus
    // turns the value round below: "-3" reads 3 and becomes -3, while "+3" stays 3.
    const bool negative = !text.empty() && (text[0] == '-' || text[0] == '+');
    if (!ReadWholeNumber(negative ? text.substr(1) : text, value)) return false;
    if (text[0] == '-') value = -value;
    return true;
}

// Stores a single option and its value in c. It judges the value alone; whether the option suits
// the kind of campaign waits for CheckKindOptions, because --campaign may come later on the
// command line.
std::string ParseOne(const std::string& option, const std::string& value, HeadlessCampaign& c) {
    long n = 0;
    if (option == "--campaign") {
        // Both flags are written each time, so a repeated --campaign replaces the earlier one and
        // the two are never set together. A generated campaign is the case with neither set.
        c.longCampaign = value == "long";
        c.userCampaign = value == "user";
        return value == "generated" || value == "long" || value == "user"
                   ? ""
                   : "--campaign wants a kind of campaign: generated, long or user";
    }
    if (option == "--slot") {
        // The range is tested on the long, before the value is narrowed to int.
        if (!ReadWholeNumber(value, n) || n >= kUserCampaignSlots)
            return "--slot wants a user campaign slot, 0.." + Num(kUserCampaignSlots - 1);
        c.slot = int(n);
        return "";
    }
    if (option == "--nations") return ParseNations(value, c);
    if (option == "--nation") {
        // Only player 1's entry is filled; the three opponents stay at -1, as a long campaign does
        // not name them here.
        c.nation[0] = NationFromText(value);
        return c.nation[0] < 0 ? "unknown nation \"" + value + "\"" : "";
    }
    if (option == "--start") return ParseMonthYear(value, "--start", c.startMonth, c.startYear);
    if (option == "--stop-after") {
        // A typed 0 is refused, although a stopAfter of 0 is the default and stands for no limit:
        // leaving the option out is the way to ask for that.
        if (!ReadWholeNumber(value, n) || n < 1 || n > kMostCampaignBattles)
            return "--stop-after wants a number of battles, 1.." + Num(kMostCampaignBattles);
        c.stopAfter = int(n);
        return "";
    }
    if (option == "--dates") return ParseDates(value, c);
    if (option == "--map") return ParseMapSize(value, c.width, c.height);
    if (option == "--battles") {
        if (!ReadWholeNumber(value, n) || n < kFewestHeadlessBattles || n > kMostCampaignBattles)
            return "--battles wants a number of battles, 1.." + Num(kMostCampaignBattles);
        c.battles = int(n);
        return "";
    }
    if (option == "--difficulty") {
        if (!ReadSignedNumber(value, n) || n < kEasiestDifficulty || n > kHardestDifficulty)
            return "--difficulty wants a level -3..3";
        c.difficulty = int(n);
        return "";
    }
    if (option == "--seed") {
        if (!ReadWholeNumber(value, n)) return "--seed wants a number";
        c.seed = uint32_t(n);
        return "";
    }
    if (option == "--passive") return ParsePassiveSide(value, c.passive);
    // The options left over are plain texts stored as given, without a look at the file or folder
    // they name. A name that matches none of them is the unknown option.
    std::string* text = option == "--save-dir" ? &c.saveDir
                        : option == "--out"    ? &c.out
                        : option == "--resume" ? &c.resume
                                               : nullptr;
    if (!text) return "unknown option " + option;
    *text = value;
    return "";
}

} // namespace

bool IsHeadlessCampaignCommand(int argc, char** argv) {
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--campaign") == 0) return true;
    return false;
}

namespace {

// The options of one kind of campaign refused for the others, what a new
// one needs, and the defaults of a long or user one.
std::string CheckKindOptions(const std::vector<std::string>& given, HeadlessCampaign& c) {
    // Asks whether an option was typed, which c cannot tell: a battle count of 5 may be the
    // default or the user's own choice.
    const auto has = [&given](const char* option) {
        for (const std::string& g : given)
            if (g == option) return true;
        return false;
    };
    // One bit for each kind, so that an option can belong to several: --stop-after has 2 | 4 = 6
    // and passes for a long or a user campaign, but not for a generated one.
    enum : unsigned { kGenerated = 1, kLong = 2, kUser = 4 };
    struct KindOption {
        const char* option;
        unsigned kinds;
    };
    constexpr KindOption kKindOptions[] = {{"--nations", kGenerated},
                                           {"--dates", kGenerated},
                                           {"--nation", kLong},
                                           {"--start", kLong},
                                           {"--stop-after", kLong | kUser},
                                           {"--slot", kUser},
                                           {"--map", kGenerated | kLong},
                                           {"--battles", kGenerated | kLong},
                                           {"--difficulty", kGenerated | kLong}};
    const unsigned kind = c.userCampaign ? kUser : c.longCampaign ? kLong : kGenerated;
    const auto kindName = [](unsigned k) {
        return k == kGenerated ? "generated" : k == kLong ? "long" : "user";
    };
    // Runs before the return for --resume below, so a resumed campaign is held to its kind's
    // options too.
    for (const KindOption& k : kKindOptions) {
        if (!has(k.option) || (k.kinds & kind)) continue;
        // An option of a single kind is reported with the kind it belongs to, one of several with
        // the kind it does not fit. With a long campaign, --slot gives "is an option of a user
        // campaign"; with a user campaign, --map gives "is not an option of a user campaign".
        const bool oneKind = k.kinds == kGenerated || k.kinds == kLong || k.kinds == kUser;
        return std::string(k.option) +
               (oneKind ? std::string(" is an option of a ") + kindName(k.kinds)
                        : std::string(" is not an option of a ") + kindName(kind)) +
               " campaign";
    }
    // Set ahead of the return for --resume, so that a resumed user campaign gets the same limit as
    // a new one.
    if (c.userCampaign && !has("--stop-after")) c.stopAfter = kMostCampaignBattles;
    // A resumed campaign needs no nations or slot on the command line, and its nation entries stay
    // at -1. CheckHeadlessCampaign leaves early for it as well and never looks them up.
    if (!c.resume.empty()) return "";
    if (c.userCampaign) return has("--slot") ? "" : "--slot N is missing";
    if (!c.longCampaign)
        return has("--nations") ? "" : "--nations PLAYER1,OPPONENT1,OPPONENT2,OPPONENT3 is missing";
    if (!has("--nation")) return "--nation NATION is missing";
    // After this test the nation is known to be in the long campaign's table, which
    // CheckLongCampaign relies on.
    const LongCampaignNation* n = FindLongCampaignNation(c.nation[0]);
    if (n == nullptr)
        return "a long campaign is not fought as " + std::string(NationNameOrUnused(c.nation[0]));
    // Only the start can be chosen. The end always comes from the nation's row, since --dates is
    // refused for this kind: the USA without --start runs from 11/42 to 5/45.
    if (!has("--start")) c.startMonth = n->firstMonth, c.startYear = n->firstYear;
    c.endMonth = n->endMonth;
    c.endYear = n->endYear;
    // Replaces the struct's default of 5, which is meant for a generated campaign, with the long
    // campaign's own default.
    if (!has("--battles")) c.battles = LongCampaignChoices{}.battles;
    return "";
}

} // namespace

// Reads options in pairs of name and value and notes each name in `given`. Checks that depend on
// several options wait until the loop is done, so their order on the command line does not matter.
// On an error c keeps whatever was read before it.
std::string ParseHeadlessCampaign(const std::vector<std::string>& args, HeadlessCampaign& c) {
    bool kind = false, newCampaign = false;
    std::vector<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The one option without a value; it must be caught before the next argument is taken as
        // its value.
        if (a == "--check") {
            c.check = true;
            continue;
        }
        if (i + 1 >= args.size()) return "the option " + a + " wants a value";
        // The increment uses up the value, whatever it looks like: "--out --seed" names a file
        // "--seed" and does not start a new option.
        const std::string error = ParseOne(a, args[++i], c);
        if (!error.empty()) return error;
        given.push_back(a);
        kind = kind || a == "--campaign";
        // Marks the options that describe a new campaign. --map and --stop-after are left out on
        // purpose of this test, so they may go with --resume.
        newCampaign = newCampaign || a == "--nations" || a == "--dates" || a == "--battles" ||
                      a == "--difficulty" || a == "--nation" || a == "--start" || a == "--slot";
    }
    if (!kind) return "--campaign generated, long or user is missing";
    if (!c.resume.empty() && newCampaign)
        return "--resume plays on a saved campaign: no --nations, --dates, --nation, --start, "
               "--slot, --battles or --difficulty";
    return CheckKindOptions(given, c);
}

namespace {

// A long campaign's nation fights from the start date, which lies within
// its war and no later than 1944, as the set-up screen allows.
std::string CheckLongCampaign(const HeadlessCampaign& c) {
    // Not null here, because CheckKindOptions has already refused a nation outside the table.
    const LongCampaignNation* n = FindLongCampaignNation(c.nation[0]);
    // Months counted on one scale make dates comparable across years: 11/42 is 515 and 5/45 is
    // 545. A start of 1/45 is 541 and lies within that war, yet the separate test of the year
    // refuses it.
    const int start = c.startYear * 12 + c.startMonth;
    if (start < n->firstYear * 12 + n->firstMonth || start > n->endYear * 12 + n->endMonth ||
        c.startYear > kLastLongCampaignStartYear)
        return "a long campaign as " + std::string(n->name) + " starts in " +
               DateText(n->firstMonth, n->firstYear) + "-" +
               DateText(n->endMonth, std::min<int>(n->endYear, kLastLongCampaignStartYear)) +
               ", not in " + DateText(c.startMonth, c.startYear);
    return CheckNationFights(c.nation[0], c.startMonth, c.startYear);
}

// Player 1's nation and the opponent of every node with a battle of the
// user campaign in gUserCampaign: the first whose order of battle does not
// load, or empty.
std::string CheckUserCampaignOobs() {
    if (std::string error = CheckNationOob(gUserCampaign.nation); !error.empty()) return error;
    // Only nodes marked 1 in `used` are looked at; the opponent entry of another node does not
    // matter.
    for (int node = 0; node < kUserCampaignNodes; ++node)
        if (gUserCampaign.used[node] == 1)
            if (std::string error = CheckNationOob(gUserCampaign.opponent[node]); !error.empty())
                return error;
    return "";
}

// The slot holds a campaign whose first node has its battle file, and every
// nation it fights with has its order of battle (a new battle refuses a
// nation without one; a campaign would buy nothing for it).
std::string CheckUserCampaign(int slot) {
    std::string path;
    MakeUserCampaignPath(path, slot);
    UserCampaignReadError why = UserCampaignReadError::None;
    std::string problem;
    // Fills gUserCampaign, which the name test and CheckUserCampaignOobs read, so it has to
    // succeed before they run.
    if (!ReadUserCampaign(slot, &why, &problem))
        return "the user campaign " + path + " does not load: " + UserCampaignReadErrorText(why) +
               (problem.empty() ? "" : ": " + problem);
    if (gUserCampaign.name[0] == 0) return "the user campaign " + path + " has no name";
    std::string battle;
    MakeGameFilePath(battle, kSaveKindCampaignBattle, slot, 0);
    // An empty file counts as missing, since its size of 0 is refused too.
    if (GameFileSize(battle.c_str()) <= 0)
        return "the user campaign " + path + " has no battle file " + battle + " for its node 0";
    if (std::string error = CheckUserCampaignOobs(); !error.empty())
        return "the user campaign " + path + ": " + error;
    return "";
}

} // namespace

std::string CheckHeadlessCampaign(const HeadlessCampaign& c) {
    // The map size is checked for every kind and for a resumed campaign; the rest applies only to
    // a new one.
    std::string error = CheckMapSize(c.width, c.height);
    if (!error.empty() || !c.resume.empty()) return error;
    if (c.longCampaign) return CheckLongCampaign(c);
    if (c.userCampaign) return CheckUserCampaign(c.slot);
    // Start and end may be the same month, as only a later start is refused. The default dates
    // 6/44 and 3/45 compare as 534 and 543.
    if (c.startYear * 12 + c.startMonth > c.endYear * 12 + c.endMonth)
        return "the campaign ends (" + DateText(c.endMonth, c.endYear) + ") before it starts (" +
               DateText(c.startMonth, c.startYear) + ")";
    for (int p = 0; p < 4; ++p) {
        // Tests each nation at both ends of the campaign, so the message can concern one nation.
        // The months between are left to the shared window below.
        error = CheckNationFights(c.nation[p], c.startMonth, c.startYear);
        if (error.empty()) error = CheckNationFights(c.nation[p], c.endMonth, c.endYear);
        if (!error.empty()) return error;
    }
    int16_t nations[4];
    for (int p = 0; p < 4; ++p)
        nations[p] = int16_t(c.nation[p]);
    // The window is common to all four nations, so the whole campaign must fit in it and not just
    // its first and last month for each nation alone.
    const ServicePeriod w = CommonServiceWindow(nations);
    if (!IsRangeInsideWindow(w.firstMonth, w.firstYear, w.lastMonth, w.lastYear, c.startMonth,
                             c.startYear, c.endMonth, c.endYear))
        return "the dates " + DateText(c.startMonth, c.startYear) + "-" +
               DateText(c.endMonth, c.endYear) + " leave the months all four nations fought in (" +
               DateText(w.firstMonth, w.firstYear) + "-" + DateText(w.lastMonth, w.lastYear) + ")";
    return "";
}

void WriteCampaignChoices(const HeadlessCampaign& c) {
    if (c.longCampaign) {
        // Writes the dates, battle count, difficulty and player 1's nation, and clears the three
        // opponents.
        StoreLongCampaignSetup(
            LongCampaignChoices{c.nation[0], c.startMonth, c.startYear, c.battles, c.difficulty});
        // The stored front and zone are passed in because a preset may keep either of them; the
        // result then replaces both.
        const LongCampaignFrontZone preset =
            PresetLongCampaignFront(c.nation[0], c.startMonth, c.startYear,
                                    gScenario.longCampaignFront, gScenario.longCampaignZone);
        gScenario.longCampaignFront = int16_t(preset.front);
        gScenario.longCampaignZone = int16_t(preset.zone);
        gScenario.timedObjective = 0;
        return;
    }
    WriteCampaignDates(c.startMonth, c.startYear, c.endMonth, c.endYear, c.battles);
    // Player 1 goes to entry 0 and the opponents to 1..3, the entries ChooseCampaignOpponent draws
    // from.
    for (int p = 0; p < 4; ++p)
        gScenario.campaignChoice[p] = int16_t(c.nation[p]);
    gScenario.fixedLocationChoice = kDefaultLocation;
    gScenario.difficulty = int8_t(c.difficulty);
    gScenario.timedObjective = 0;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
}

std::string CampaignBattleLine(int turnsPlayed) {
    // A mission number outside 0..3 prints as "?" and does not index past the names.
    const auto mission = [](int side) {
        const int m = gScenario.mission[side];
        return m >= 0 && m < 4 ? kMissionNames[m] : "?";
    };
    char line[400];
    // A battlesFought of 0 prints as battle 1. The text for a special battle is a temporary that
    // lives until the call has returned, so its c_str() may be passed directly. The place name is
    // cut at 30 characters, and snprintf ends the line within the buffer whatever the other
    // lengths are.
    std::snprintf(line, sizeof line,
                  "battle %3d  %2d/%02d  %-12s %s  location %d: %.30s  %s v %s  turns %d  %s  "
                  "lost %d v %d units, %d v %d men  points %u v %u",
                  gScenario.battlesFought + 1, gScenario.month, gScenario.year,
                  NationNameOrUnused(gScenario.nation[1]),
                  gSpecialBattle ? ("special " + Num(gSpecialBattle)).c_str() : "regular",
                  int(gScenario.location), gScenario.locationName, mission(0), mission(1),
                  turnsPlayed, VictoryLevelName(gScenario.resultLevel[0]), UnitsLostSoFar(0),
                  UnitsLostSoFar(1), int(gScenario.battleMenLost[0]),
                  int(gScenario.battleMenLost[1]), unsigned(gScenario.score[0]),
                  unsigned(gScenario.score[1]));
    return line;
}

std::string CampaignTallies(int lastMonth, int lastYear) {
    // Adds up the ten loss categories of one side.
    const auto units = [](int side) {
        long lost = 0;
        for (int category = 0; category < 10; ++category)
            lost += gScenario.campaignLosses[side][category];
        return lost;
    };
    std::string t;
    // Appends a line to t with the label padded to 26 columns, so that the values stand under each
    // other.
    const auto row = [&t](const char* label, const std::string& value) {
        char line[160];
        std::snprintf(line, sizeof line, "%-26s %s\n", label, value.c_str());
        t += line;
    };
    // The results are those of side 0, so victories and defeats are seen from player 1.
    row("Battles fought", Num(gScenario.battlesFought));
    row("Decisive victories", Num(gScenario.decisiveVictories[0]));
    row("Marginal victories", Num(gScenario.marginalVictories[0]));
    row("Draws", Num(gScenario.draws[0]));
    row("Marginal defeats", Num(gScenario.marginalDefeats[0]));
    row("Decisive defeats", Num(gScenario.decisiveDefeats[0]));
    row("Units lost", Num(units(0)) + " v " + Num(units(1)));
    row("Men lost", Num(gScenario.campaignMenLost[0]) + " v " + Num(gScenario.campaignMenLost[1]));
    // A run that only loaded a finished campaign scored no battle.
    row("Last battle's date", lastYear > 0 ? DateText(lastMonth, lastYear) : "-");
    row("Core force", Num(CountUnits(0)) + " units worth " + Num(SideCostTotal(0)));
    row("Campaign points", Num(gMoney));
    return t;
}

std::string CheckLoadedCampaignOobs() {
    // In the new battle phase the header's two nations are left out of the check; in every other
    // phase both must load.
    if (gScenario.phase != kCampaignNewBattle)
        for (int side = 0; side < 2; ++side)
            if (std::string error = CheckNationOob(gScenario.nation[side]); !error.empty())
                return error;
    // Any of the three opponents may be drawn for a later battle, so all of them are checked along
    // with player 1's nation.
    if (gCampNum == kGeneratedCampaign)
        for (int p = 0; p < 4; ++p)
            if (std::string error = CheckNationOob(gScenario.campaignChoice[p]); !error.empty())
                return error;
    // The read comes first because CheckUserCampaignOobs works on gUserCampaign. When it fails, no
    // error is reported here.
    if (gCampNum == kUserCampaign && ReadUserCampaign(gScenario.userCampaignNumber))
        return CheckUserCampaignOobs();
    return "";
}

// The values of the two campaign set-up screens and what their buttons do
// to them, as plain steps a test can call without a screen: the date
// steppers that keep the dates inside the months the chosen nations fought
// in, the battle count, the difficulty level, the timed objectives, the
// battle location, and the campaign fields written on CONTINUE. The two
// screens differ only in the few things of CampaignSetupKind.
#pragma once

#include <cstddef>
#include <cstdint>

// A nation button whose help text differs from the battle set-up's.
struct NationHelpText {
    int16_t id;
    const char* help;
};

// What the generated campaign's screen and the PBEM campaign's screen do
// differently.
struct CampaignSetupKind {
    const char* title;
    int16_t titleX;
    int players;        // 4, or 2 when players 3 and 4 take player 2's nation
    int16_t nations[4]; // on entry
    int16_t startMonth, startYear, endMonth, endYear, battles;
    int16_t fewestBattles, mostBattles;
    bool tenBattleSteps;         // buttons 302 and 303
    const char* moreBattlesHelp; // button 300
    const char* fewerBattlesHelp;
    bool computerPlaysPlayer2; // else both players are human
    bool rollsComputerPaths;   // gMech of each side drawn on entry
    // Years wrap round 1930..1946 instead of stopping at the shared window,
    // a month step keeps the start no later than the end within one year,
    // and the dates are zeroed with the other campaign records on every
    // redraw.
    bool pbem;
    uint8_t campaignRunning; // written on CONTINUE; 0 leaves the byte alone
    const NationHelpText* nationHelp;
    int nationHelpCount;
};

extern const CampaignSetupKind kGeneratedCampaignSetup;
extern const CampaignSetupKind kPbemCampaignSetup;

// The screen's values besides the nations, which live in gSetupNations,
// and the timed objective value, which lives in the scenario header.
struct CampaignSetupValues {
    int16_t startMonth, startYear, endMonth, endYear;
    int16_t battles;
    int16_t difficulty; // -3 .. 3
    int16_t location;   // 999 the default map, 0..4 a map type
    int slot;           // the player the nation buttons set, 0..3
};

// Button ids of the steppers.
enum : int16_t {
    kSetupPrevEndMonthId = 201,
    kSetupNextEndMonthId = 202,
    kSetupPrevStartMonthId = 211,
    kSetupNextStartMonthId = 212,
    kSetupPrevStartDecadeId = 227,
    kSetupNextStartDecadeId = 228,
    kSetupPrevStartYearId = 229,
    kSetupNextStartYearId = 230,
    kSetupPrevEndDecadeId = 237,
    kSetupNextEndDecadeId = 238,
    kSetupPrevEndYearId = 239,
    kSetupNextEndYearId = 240,
    kSetupMoreBattlesId = 300,
    kSetupFewerBattlesId = 301,
    kSetupTenMoreBattlesId = 302,
    kSetupTenFewerBattlesId = 303,
    kSetupHarderId = 400,
    kSetupEasierId = 401,
    kSetupTimedObjectivesId = 1404,
    kSetupLocationId = 2000,
};

constexpr int16_t kDefaultMapLocation = 999;

// The kind's nations into gSetupNations and its other values as the screen
// opens them: difficulty 0, timed objectives off, the default map, player 1.
CampaignSetupValues OpenCampaignSetup(const CampaignSetupKind& kind);
// On the PBEM screen players 3 and 4 take player 2's nation, so the shared
// window is that of the two players.
void ShareSetupNations(const CampaignSetupKind& kind);
// What every redraw sets: the side the computer plays, the battle date from
// the start date and, on the PBEM screen, the campaign counters, dates,
// nations and loss records zeroed and the nations shared.
void RefreshSetupState(const CampaignSetupKind& kind, const CampaignSetupValues& v);
// Acts on a stepper's id; false for an id that is no stepper. The timed
// objective value and the location go into the scenario header at once.
bool StepCampaignSetup(const CampaignSetupKind& kind, CampaignSetupValues& v, int16_t id);
// The next battle location: 999, 0, 1, 2, 3, 4, then 999 again.
int16_t NextBattleLocation(int16_t location);
// The level's name ("Normal" for a value outside -3..3).
const char* DifficultyName(int level);
// The months of the campaign's span times 100 over the battles: the
// hundredths of a month the date moves on after each battle; 0 for a span
// of no month or less.
int16_t CampaignDateStep(const CampaignSetupValues& v);
// When a chosen nation did not fight at the start or the end date (such as
// two nations whose years never meet), the reason in the words the message
// line shows, and true; else false.
bool CampaignDatesRefused(const CampaignSetupValues& v, char* why, std::size_t size);
// CONTINUE: the campaign fields of the scenario header from the values and
// gSetupNations.
void WriteCampaignSetup(const CampaignSetupKind& kind, const CampaignSetupValues& v);

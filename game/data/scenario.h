// The scenario header: the state of the battle being prepared or played and
// of the campaign around it. It is stored raw in every game file, so its
// layout is fixed byte for byte (little-endian, nothing aligned). Beside it,
// the scenario's name and notes number.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kObjectiveCount = 21;

// The missions of the two sides (ScenarioHeader::mission).
enum Mission : uint8_t {
    kMissionAssault = 0,
    kMissionAdvance = 1,
    kMissionDelay = 2,
    kMissionDefend = 3,
};

// The battle driver's phase at the start of a two-human scenario or a
// tournament, before the first exchange is saved (ScenarioHeader::phase).
constexpr uint8_t kPhaseTournamentStart = 222;

#pragma pack(push, 1)
struct ScenarioHeader {
    uint8_t agreedEnd;                       // 0: agreed-end code of a PBEM campaign
    uint8_t climate;                         // 1: 3 jungle
    uint16_t location;                       // 2: row of the region table, 999 none
    uint8_t month;                           // 4: 1..12
    uint8_t year;                            // 5: year of the 1900s
    uint8_t season;                          // 6: 0 desert, 1 summer, 2 winter
    uint8_t campaignRunning;                 // 7
    uint8_t phase;                           // 8: phase of the battle driver
    uint8_t nation[2];                       // 9, 10: nation codes of player 1 and player 2
    uint8_t header11[2];                     // 11: kept as loaded
    uint8_t mission[2];                      // 13: 0 assault, 1 advance, 2 delay, 3 defend
    uint8_t gameLength;                      // 15
    uint8_t turn;                            // 16: 0 before play, 99 ends the battle
    uint8_t objectiveX[kObjectiveCount];     // 17
    uint8_t objectiveY[kObjectiveCount];     // 38
    uint8_t objectiveValue[kObjectiveCount]; // 59
    uint8_t objectiveOwner[kObjectiveCount]; // 80
    uint8_t mapEdge[2];                      // 101: 0 left, 1 right
    uint8_t visibility;                      // 103: in hexes
    uint8_t wind;                            // 104: direction 0..5
    int16_t pbemMarkerA;                     // 105
    int16_t pbemInitialPassword;             // 107: 9788 while P2 must prove it
    int16_t resultLevel[2];                  // 109: -2 .. 2
    int16_t userCampaignNode;                // 113
    int16_t battlesFought;                   // 115: battles already fought, 0 in the first
    int16_t decisiveDefeats[2];              // 117
    int16_t marginalDefeats[2];              // 121
    int16_t draws[2];                        // 125
    int16_t marginalVictories[2];            // 129
    int16_t decisiveVictories[2];            // 133
    char locationName[110];                  // 137
    int16_t airControlCopy;                  // 247
    int16_t computerFlagCopy[2];             // 249
    int16_t campaignBattles;                 // 253: the battle limit chosen at set-up
    int16_t campaignStartMonth;              // 255
    int16_t campaignStartYear;               // 257
    int16_t campaignEndMonth;                // 259
    int16_t campaignEndYear;                 // 261
    int16_t dateStep;                        // 263: hundredths of a month per battle
    int16_t dateAccumulator;                 // 265
    int16_t campaignChoice[4];               // 267
    uint16_t campaignMenLost[2];             // 275
    int32_t campaignLosses[2][10];           // 279: by class category, 8 aircraft, 9 air transports
    int32_t battleMenLost[2];                // 359
    int32_t battleLosses[2][10];             // 367
    int16_t recorderSide;                    // 447
    int16_t fixedLocationChoice;             // 449
    uint32_t score[2];                       // 451
    uint8_t scrambled;                       // 459
    int16_t longCampaignFront;               // 460: 1 Europe, 2 Asia
    int16_t longCampaignZone;                // 462: the zone of the war
    int16_t userCampaignNumber;              // 464
    uint8_t specialBattleRoll;               // 466
    int16_t userCampaignBattle[2];           // 467
    uint8_t preparedScenario;                // 471: 1 for a prepared scenario or tournament
    uint8_t header472;                       // 472
    int16_t mapBattlesFought;                // 473
    int8_t difficulty;                       // 475: -3 .. 3
    int32_t artilleryPenalty[2];             // 476
    uint8_t timedObjective;                  // 484
    int32_t timedObjectivePoints[2];         // 485
    // 493: where the game's dice stood when a campaign battle was scored (0
    // none), so that the steps between two battles draw the same whether
    // the game goes on or a game saved there is loaded.
    uint64_t drawsAfterScoring;
    uint8_t rest[594 - 501]; // 501..593: kept as loaded
};
#pragma pack(pop)

static_assert(sizeof(ScenarioHeader) == 594);
static_assert(offsetof(ScenarioHeader, month) == 4);
static_assert(offsetof(ScenarioHeader, year) == 5);
static_assert(offsetof(ScenarioHeader, nation) == 9);
static_assert(offsetof(ScenarioHeader, mission) == 13);
static_assert(offsetof(ScenarioHeader, turn) == 16);
static_assert(offsetof(ScenarioHeader, objectiveOwner) == 80);
static_assert(offsetof(ScenarioHeader, mapEdge) == 101);
static_assert(offsetof(ScenarioHeader, visibility) == 103);
static_assert(offsetof(ScenarioHeader, locationName) == 137);
static_assert(offsetof(ScenarioHeader, campaignLosses) == 279);
static_assert(offsetof(ScenarioHeader, recorderSide) == 447);
static_assert(offsetof(ScenarioHeader, scrambled) == 459);
static_assert(offsetof(ScenarioHeader, preparedScenario) == 471);
static_assert(offsetof(ScenarioHeader, difficulty) == 475);
static_assert(offsetof(ScenarioHeader, timedObjectivePoints) == 485);
static_assert(offsetof(ScenarioHeader, drawsAfterScoring) == 493);
static_assert(offsetof(ScenarioHeader, rest) == 501);

extern ScenarioHeader gScenario;
// The scenario's name and notes number beside the header, written by the
// scenario editor and carried in game files (chunks 31 and 32).
extern char gScenName[100];
extern int16_t gScenNotes;

// True when the date lies inside the window, first and last month included.
bool IsDateInWindow(int month, int year, int month1, int year1, int month2, int year2);
// The same for the battle date (gScenario's month and year).
bool IsDateBetween(int month1, int year1, int month2, int year2);
// Sets the nations and date of a new battle from the settings file's [game]
// section as last read.
void SetBattleDefaultsFromSettings();

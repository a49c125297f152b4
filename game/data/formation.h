// Formations: a side's units grouped under a headquarters unit, shown to the
// players by letters. 400 records stored raw in every game file.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMaxFormations = 400;
constexpr int kMaxFormationsPerSide = 200;
constexpr int kWayPoints = 125;

#pragma pack(push, 1)
struct FormationRecord {
    char name[16];        // 0: first byte 0 when cleared
    int16_t oobFormation; // 16: formation number in the order of battle
    int16_t higherHq;     // 18: unit commanding from above, -1 none
    int16_t hq;           // 20: headquarters unit in command, -1 none
    int16_t commandLink;  // 22
    int16_t deployState;  // 24
    int16_t designatedHq; // 26
    int16_t side;         // 28
    int16_t number;       // 30: unique within its side, shown as letters
    uint8_t campMode;     // 32
    uint8_t reactTurn;    // 33
    uint8_t pad34;        // 34
    uint8_t inUse;        // 35
    uint8_t rallyX;       // 36
    uint8_t rallyY;       // 37
    uint8_t pad38[2];     // 38
    uint8_t byte40;       // 40
    uint8_t pad41[7];     // 41
    int16_t word48;       // 48
    uint8_t level;        // 50
    uint8_t purchase51;   // 51
    uint8_t purchase52;   // 52
    int16_t word53;       // 53
    int16_t word55;       // 55
    uint8_t pad57[3];     // 57..59
};
struct WayPoint {
    int16_t x;
    int16_t y;
};
#pragma pack(pop)

static_assert(sizeof(FormationRecord) == 60);
static_assert(offsetof(FormationRecord, oobFormation) == 16);
static_assert(offsetof(FormationRecord, higherHq) == 18);
static_assert(offsetof(FormationRecord, hq) == 20);
static_assert(offsetof(FormationRecord, designatedHq) == 26);
static_assert(offsetof(FormationRecord, side) == 28);
static_assert(offsetof(FormationRecord, number) == 30);
static_assert(offsetof(FormationRecord, inUse) == 35);
static_assert(offsetof(FormationRecord, byte40) == 40);
static_assert(offsetof(FormationRecord, level) == 50);
static_assert(offsetof(FormationRecord, word55) == 55);
static_assert(sizeof(WayPoint) * kWayPoints * kMaxFormations == 200000);

extern FormationRecord gForm[kMaxFormations];
extern WayPoint gWay[kMaxFormations][kWayPoints];
extern uint8_t gFormCon[kMaxFormations];
// 1 while a bombardment, air-landing or spotting-run phase runs: no leader popups.
extern uint8_t gBatchPhase;

inline bool IsFormationSlot(int slot) {
    return slot >= 0 && slot < kMaxFormations;
}

int16_t AllocateFormation(int side);
// The lowest formation number 0..399 not in `taken`.
int16_t LowestFreeFormationNumber(const bool (&taken)[kMaxFormations]);
void ClearFormation(int slot);
// The letters of a formation ("A", ..., "Z", "AA", ...), empty when not in use.
const char* FormationLetters(int slot);
// The letters of a formation number.
const char* FormationNumberLetters(int number);
int16_t NextFormationOfSide(int from, int side);
int16_t PrevFormationOfSide(int from, int side);
int CountFormationsOfSide(int side);
void FixFormationLeader(int slot);

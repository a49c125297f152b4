// The scenario header: the state of the battle being prepared or played and
// of the campaign around it. It is stored raw in every game file, so its
// layout is fixed byte for byte (little-endian, nothing aligned).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ScenarioHeader {
    uint8_t agreedEnd;        // 0: agreed-end code of a PBEM campaign
    uint8_t climate;          // 1
    uint16_t location;        // 2: row of the region table, 999 none
    uint8_t month;            // 4: 1..12
    uint8_t year;             // 5: year of the 1900s
    uint8_t season;           // 6: 0 desert, 1 summer, 2 winter
    uint8_t campaignRunning;  // 7
    uint8_t phase;            // 8: phase of the battle driver
    uint8_t nation[2];        // 9, 10: nation codes of player 1 and player 2
    uint8_t rest[594 - 11];   // 11..593
};
#pragma pack(pop)

static_assert(sizeof(ScenarioHeader) == 594);
static_assert(offsetof(ScenarioHeader, month) == 4);
static_assert(offsetof(ScenarioHeader, year) == 5);
static_assert(offsetof(ScenarioHeader, nation) == 9);

extern ScenarioHeader gScenario;

// Leaders: one per unit slot, stored raw in every game file.
#pragma once

#include <cstddef>
#include <cstdint>

// Leader records share the numbering of unit slots: CreateUnitLeader fills the record at the
// unit's own index.
constexpr int kMaxLeaders = 1000;

#pragma pack(push, 1)
// Packing to one byte keeps the file layout. With normal alignment kills would move from 27 to 28
// and push every later field along.
struct LeaderRecord {
    char name[16];            // 0
    int16_t unit;             // 16
    uint8_t titleNation;      // 18: nation whose rank titles apply
    uint8_t rank;             // 19: 0..10
    uint8_t rally;            // 20
    uint8_t infantryCommand;  // 21
    uint8_t artilleryCommand; // 22
    uint8_t armourCommand;    // 23
    uint8_t reserved24;       // 24
    uint8_t campaignCounter;  // 25
    uint8_t rallyUsed;        // 26
    int16_t kills;            // 27
    uint8_t inUse;            // 29: the leader is alive
    uint8_t reserved30[10];   // 30
};
#pragma pack(pop)

// These checks stop the build if a changed field would shift the stored layout.
static_assert(sizeof(LeaderRecord) == 40);
static_assert(offsetof(LeaderRecord, unit) == 16);
static_assert(offsetof(LeaderRecord, titleNation) == 18);
static_assert(offsetof(LeaderRecord, rank) == 19);
static_assert(offsetof(LeaderRecord, armourCommand) == 23);
static_assert(offsetof(LeaderRecord, kills) == 27);
static_assert(offsetof(LeaderRecord, inUse) == 29);

extern LeaderRecord gLeader[kMaxLeaders];

// Checks only the index range; whether the slot holds a living leader is told by inUse.
inline bool IsLeaderSlot(int slot) {
    return slot >= 0 && slot < kMaxLeaders;
}

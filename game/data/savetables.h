// The battle-state tables that travel in game files besides the records of
// units, formations, leaders, map objects and hexes: counters and flags of
// the battle and the campaign, per-hex byte layers, player control and PBEM
// passwords, the turn recorder's channels and the battle work block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/maprecords.h"
#include "data/unitrecord.h"

#pragma pack(push, 1)
// Player control and PBEM passwords (27 bytes). A password is kept as a keyed
// digest of 10 bytes; the first byte 0 means no password.
struct EmailBlock {
    uint16_t compSide;          // 0: copy of gCompSide
    uint8_t sideIsComputer[2];  // 2: copies of gSideIsComputer
    uint8_t password[2][10];    // 4: player 1, 14: player 2
    uint8_t passwordEntered[2]; // 24
    uint8_t controlSet;         // 26
};

// One channel of the turn recorder (18 bytes, stored raw). The buffer field
// is meaningless in a file; the live buffer is gRecBuffer.
struct RecorderChannel {
    int32_t capacity;  // 0
    int32_t writePos;  // 4
    int32_t readPos;   // 8
    uint32_t buffer;   // 12
    uint8_t open;      // 16
    uint8_t recording; // 17
};

// A priority target hex of the computer side (6 bytes).
struct PriorityHex {
    int16_t x, y, value;
};
#pragma pack(pop)
static_assert(sizeof(EmailBlock) == 27);
static_assert(offsetof(EmailBlock, password) == 4);
static_assert(offsetof(EmailBlock, passwordEntered) == 24);
static_assert(offsetof(EmailBlock, controlSet) == 26);
static_assert(sizeof(RecorderChannel) == 18);
static_assert(offsetof(RecorderChannel, open) == 16);
static_assert(sizeof(PriorityHex) == 6);

constexpr int kRecorderChannels = 4;
constexpr int32_t kRecorderBufferSize = 6000000;
constexpr int32_t kExtraBlockSize = 986002;
constexpr int kMapTextSize = 6400;
constexpr int32_t kPbemModeBasic = 333;

// Tile layers, 16-bit per hex [x * 200 + y].
extern int16_t gTerrain[kMapHexes];  // base ground tile
extern int16_t gRiver[kMapHexes];    // river and stream tile
extern int16_t gRoad[kMapHexes];     // road tile
extern int16_t gPaved[kMapHexes];    // paved road tile
extern int16_t gField[kMapHexes];    // field and vegetation tile
extern int16_t gSmoke[kMapHexes];    // smoke sprite
extern int16_t gTerId[kMapHexes];    // terrain id
extern uint8_t gMine[kMapHexes];     // mines present
extern int16_t gMineBuy2[2];         // mines and obstacles each side may still lay
extern uint8_t gLosList[1000][1000]; // visibility matrix
extern int16_t gMineBuy;
extern int16_t gAllowed;           // purchase points allowed
extern int16_t gSpent;             // purchase points spent
extern uint8_t gCampNum;           // game and campaign kind
extern uint8_t gMech[2];           // computer path option per side
extern uint8_t gNameUsed[99][100]; // leader names given, per nation
extern uint8_t gLeadExp[kMaxUnitsPerSide][8];
extern int16_t gUnitExp[kMaxUnitsPerSide];
extern int32_t gMoney;         // campaign purchase points
extern int16_t gSpecialBattle; // pending special battle
extern char gMapName[100];
extern char gScenName[100];
extern int16_t gScenNotes;
extern EmailBlock gEmail;
extern uint8_t gHQ[780]; // carried through files unchanged
extern PriorityHex gPri[2][10];
extern uint8_t gCompDeploy[2];     // the computer deploys the side
extern uint8_t gCompBuy[2];        // the computer buys the side's force
extern uint8_t gSideIsComputer[2]; // live: the computer plays the player
extern RecorderChannel gRecChannel[kRecorderChannels];
extern uint8_t* gRecBuffer[kRecorderChannels]; // live buffers (pool blocks)
extern uint8_t gRecorderEnabled;
extern uint8_t gAirControl[2];
extern uint8_t gDragon[kMapHexes];     // dragon's teeth
extern int16_t gUsrCampNum;            // user campaign slot
extern uint8_t gMapText[kMapTextSize]; // map text labels
extern uint8_t gWire[kMapHexes];       // barbed wire
extern uint8_t gMineDetect[kMapHexes]; // mines detected
extern int32_t gPBEMMode;              // 333: basic security
extern uint8_t gExtraBlock[kExtraBlockSize];
extern int32_t gMoney2[2];

// Recorder channels (a minimal form until the turn recorder is built): a
// channel 0-3 gets a zeroed pool block; closing returns it.
bool OpenRecorderChannel(int32_t capacity, int channel, uint8_t recording);
void CloseRecorderChannel(int channel);

// Clears every table above (recorder channels closed).
void ClearSaveTables();

/*
 * Defines the global tables that hold the battle and campaign state, opens and closes the memory
 * buffers of the recorder channels, and resets the state to zero. A channel is split in two: its
 * record in gRecChannel and its buffer's address in gRecBuffer under the same index, so both must
 * change together. Clearing closes the channels first, then wipes the tables in place.
 */
#include "data/savetables.h"

#include "platform/mempool.h"

#include <cstring>
#include <initializer_list>

int16_t gTerrain[kMapHexes];
int16_t gRiver[kMapHexes];
int16_t gRoad[kMapHexes];
int16_t gPaved[kMapHexes];
int16_t gField[kMapHexes];
int16_t gSmoke[kMapHexes];
int16_t gTerId[kMapHexes];
uint8_t gMine[kMapHexes];
int16_t gMineBuy2[2];
uint8_t gLosList[1000][1000];
int16_t gMineBuy;
int16_t gAllowed;
int16_t gSpent;
uint8_t gCampNum;
uint8_t gMech[2];
uint8_t gNameUsed[99][100];
uint8_t gLeadExp[kMaxUnitsPerSide][8];
int16_t gUnitExp[kMaxUnitsPerSide];
int32_t gMoney;
int16_t gSpecialBattle;
char gMapName[100];
char gScenName[100];
int16_t gScenNotes;
EmailBlock gEmail;
uint8_t gHQ[780];
PriorityHex gPri[2][10];
uint8_t gCompDeploy[2];
uint8_t gCompBuy[2];
uint8_t gSideIsComputer[2];
RecorderChannel gRecChannel[kRecorderChannels];
uint8_t* gRecBuffer[kRecorderChannels];
// The one table here with a starting value; the others begin as zeros, as static storage does.
// ClearSaveTables leaves it alone.
uint8_t gRecorderEnabled = 1;
uint8_t gAirControl[2];
uint8_t gDragon[kMapHexes];
int16_t gUsrCampNum;
uint8_t gMapText[kMapTextSize];
uint8_t gWire[kMapHexes];
uint8_t gMineDetect[kMapHexes];
int32_t gPBEMMode;
uint8_t gExtraBlock[kExtraBlockSize];
int32_t gMoney2[2];

bool OpenRecorderChannel(int32_t capacity, int channel, uint8_t recording) {
    if (channel < 0 || channel >= kRecorderChannels) return false;
    RecorderChannel& c = gRecChannel[channel];
    // A channel already open keeps its buffer, positions, capacity and recording flag; the
    // arguments are ignored, so a larger capacity takes effect only after a close.
    if (c.open && gRecBuffer[channel]) return true;
    // Must precede the unsigned cast below, which would turn -1 into 4294967295 bytes.
    if (capacity <= 0) return false;
    auto* buffer = static_cast<uint8_t*>(PoolAllocZeroed(static_cast<uint32_t>(capacity), 1));
    // Nothing has been changed yet, so a failed allocation leaves the channel as it was.
    if (!buffer) return false;
    gRecBuffer[channel] = buffer;
    c.capacity = capacity;
    c.writePos = 0;
    c.readPos = 0;
    c.buffer = 0;
    c.recording = recording;
    c.open = 1;
    return true;
}

void CloseRecorderChannel(int channel) {
    if (channel < 0 || channel >= kRecorderChannels) return;
    // The null test lets a channel be closed twice or without ever being opened.
    if (gRecBuffer[channel]) PoolFree(gRecBuffer[channel]);
    gRecBuffer[channel] = nullptr;
    // Capacity, positions and the recording flag survive a close; the next successful open
    // overwrites them.
    gRecChannel[channel].open = 0;
    gRecChannel[channel].buffer = 0;
}

void ClearSaveTables() {
    for (int c = 0; c < kRecorderChannels; ++c)
        CloseRecorderChannel(c);
    for (int16_t* layer : {gTerrain, gRiver, gRoad, gPaved, gField, gSmoke, gTerId})
        std::memset(layer, 0, sizeof(int16_t) * kMapHexes);
    std::memset(gMine, 0, sizeof gMine);
    std::memset(gMineBuy2, 0, sizeof gMineBuy2);
    std::memset(gLosList, 0, sizeof gLosList);
    gMineBuy = gAllowed = gSpent = 0;
    gCampNum = 0;
    std::memset(gMech, 0, sizeof gMech);
    std::memset(gNameUsed, 0, sizeof gNameUsed);
    std::memset(gLeadExp, 0, sizeof gLeadExp);
    std::memset(gUnitExp, 0, sizeof gUnitExp);
    gMoney = 0;
    gSpecialBattle = 0;
    std::memset(gMapName, 0, sizeof gMapName);
    std::memset(gScenName, 0, sizeof gScenName);
    gScenNotes = 0;
    std::memset(&gEmail, 0, sizeof gEmail);
    std::memset(gHQ, 0, sizeof gHQ);
    std::memset(gPri, 0, sizeof gPri);
    std::memset(gCompDeploy, 0, sizeof gCompDeploy);
    std::memset(gCompBuy, 0, sizeof gCompBuy);
    // Wipes what closing left in the records, such as capacity and positions.
    std::memset(gRecChannel, 0, sizeof gRecChannel);
    std::memset(gAirControl, 0, sizeof gAirControl);
    std::memset(gDragon, 0, sizeof gDragon);
    gUsrCampNum = 0;
    std::memset(gMapText, 0, sizeof gMapText);
    std::memset(gWire, 0, sizeof gWire);
    std::memset(gMineDetect, 0, sizeof gMineDetect);
    gPBEMMode = 0;
    std::memset(gExtraBlock, 0, sizeof gExtraBlock);
    std::memset(gMoney2, 0, sizeof gMoney2);
}

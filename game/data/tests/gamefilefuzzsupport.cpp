#include "data/tests/gamefilefuzzsupport.h"

#include "data/battlestate.h"
#include "data/filekeys.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/recordertables.h"
#include "data/savechunks.h"
#include "data/tests/gamefiletestsupport.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstring>

FuzzLoadCase FuzzLoadCaseOf(uint8_t selector) {
    FuzzLoadCase c;
    c.kind = 1 + (selector & 7) % 7;
    c.recorderOff = (selector & 0x10) != 0;
    return c;
}

uint8_t FuzzLoadSelector(const FuzzLoadCase& c) {
    return static_cast<uint8_t>((c.kind - 1) | (c.recorderOff ? 0x10 : 0));
}

const SaveChunkList* FuzzLoadChunkList(int kind) {
    static const SaveChunkList saved = SavedGameChunkList();
    static const SaveChunkList pbem = PbemGameChunkList();
    static const SaveChunkList map = MapLoadChunkList();
    static const SaveChunkList campaignMap = CampaignMapChunkList();
    switch (kind) {
    case kSaveKindSavedGame:
        return &saved;
    case kSaveKindPbemGame:
        return &pbem;
    case kSaveKindMap:
        return &map;
    case kSaveKindCampaignBattleMap:
        return &campaignMap;
    default:
        return nullptr;
    }
}

void MakeFuzzBattle(const zrtest::TempDir& dir) {
    SetGameFolder(dir.path());
    if (!PoolExists()) PoolCreate(40000000);
    ClearBattleState();
    gMaxX = 100;
    gMaxY = 80;
    std::memset(gPref, 0, sizeof(int16_t) * kPrefSlots);
    std::memset(&gPbemState, 0, sizeof gPbemState);
    std::memset(&gPbemBlock, 0, sizeof gPbemBlock);
    gRecorderEnabled = 1;
    gSideIsComputer[0] = gSideIsComputer[1] = 0;
    gScramblerKey = DefaultScramblerKey();
    MakeBattleWithUnits(dir);
}

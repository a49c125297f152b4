#include "data/tests/gamefilefuzzsupport.h"

#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/gamefiletestsupport.h"

#include <cstdlib>

FuzzLoadCase FuzzLoadCaseOf(uint8_t selector) {
    FuzzLoadCase c;
    c.kind = 1 + (selector & 7) % 7;
    c.recorderOff = (selector & 0x10) != 0;
    c.digestOff = (selector & 0x20) != 0;
    return c;
}

uint8_t FuzzLoadSelector(const FuzzLoadCase& c) {
    return static_cast<uint8_t>((c.kind - 1) | (c.recorderOff ? 0x10 : 0) |
                                (c.digestOff ? 0x20 : 0));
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
    if (!StartGameFileState(dir.path())) std::abort();
    MakeBattleWithUnits(dir);
}

void UsePbemFuzzSides(const zrtest::TempDir& dir) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 16;
    dir.Write("game data/OObs/zrob012.obf", "the first side's order of battle");
    dir.Write("game data/OObs/zrob016.obf", "the second side's order of battle");
}

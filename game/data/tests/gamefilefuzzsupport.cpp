/*
 * Builds the battle that fuzz inputs start from and translates between a selector byte and the
 * load case it stands for. The selector functions are inverses for kinds 1 to 7, so a seed written
 * with one is read back as the same case by the other. The list functions serve the two ends of a
 * file: one trims what a seed writes, the other gives what the load is told to expect.
 */
#include "data/tests/gamefilefuzzsupport.h"

#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/gamefiletestsupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The chunks a file of any kind must bring (the map's size, base tiles, hex
// records and terrain ids, the scenario header and the units).
constexpr uint32_t kNeededChunks[] = {1, 2, 8, 29, 37, 38, 39};

// Comparing the table with itself shifted by one byte asks whether each byte equals the next: 5 5
// 5 7 compares 5 5 5 with 5 5 7 and fails. A table of one byte compares nothing and counts as
// uniform.
bool HoldsOneByte(const SaveChunkDescriptor& d) {
    const auto* bytes = static_cast<const uint8_t*>(d.address);
    const auto n = static_cast<std::size_t>(d.sizeRule);
    return d.address && d.sizeRule > 0 && std::memcmp(bytes, bytes + 1, n - 1) == 0;
}

} // namespace

// The list without the chunks of tables that hold one byte throughout,
// except those every file needs.
SaveChunkList CompactFuzzChunkList(const SaveChunkList* list) {
    const SaveChunkList whole = list ? *list : DefaultChunkList();
    SaveChunkList compact;
    for (uint32_t id : whole.ids) {
        const int row = FindSaveChunk(static_cast<int>(id));
        // An id without a row in the chunk table is dropped, since there is no table to look at.
        if (row < 0) continue;
        if (std::ranges::find(kNeededChunks, id) != std::end(kNeededChunks) ||
            !HoldsOneByte(gSaveChunkTable[row]))
            AddChunkToList(compact, id);
    }
    return compact;
}

FuzzLoadCase FuzzLoadCaseOf(uint8_t selector) {
    FuzzLoadCase c;
    // The low three bits give 0 to 7 and the remainder folds 7 onto 0, so every byte yields a kind
    // from 1 to 7. 0x26 gives 1 + 6 = 7 with the digest off; bits 0x08, 0x40 and 0x80 are ignored.
    c.kind = 1 + (selector & 7) % 7;
    c.recorderOff = (selector & 0x10) != 0;
    c.digestOff = (selector & 0x20) != 0;
    return c;
}

uint8_t FuzzLoadSelector(const FuzzLoadCase& c) {
    // The kind must be 1 to 7: the default 0 would become -1 and set every bit.
    return static_cast<uint8_t>((c.kind - 1) | (c.recorderOff ? 0x10 : 0) |
                                (c.digestOff ? 0x20 : 0));
}

const SaveChunkList* FuzzLoadChunkList(int kind) {
    // Built once on the first call, so the returned pointers stay valid between inputs.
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
    // The state is cleared first, as clearing it later would wipe the units.
    if (!StartGameFileState(dir.path())) std::abort();
    MakeBattleWithUnits(dir);
}

void UsePbemFuzzSides(const zrtest::TempDir& dir) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 16;
    dir.Write("game data/OObs/zrob012.obf", "the first side's order of battle");
    dir.Write("game data/OObs/zrob016.obf", "the second side's order of battle");
}

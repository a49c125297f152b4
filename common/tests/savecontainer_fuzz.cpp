// libFuzzer target of the game-file container reader: any input is staged
// against a chunk table of its own; the reader must never read or write out
// of bounds, and a refused input must leave the tables untouched.
#include "common/savecontainer.h"

#include <cstdlib>
#include <cstring>

namespace {

uint8_t gSmall[4];
uint8_t gMiddle[600];
uint8_t gLarge[70000];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static SaveChunkDescriptor table[kSaveChunkSlots] = {
        MakeChunkRow(1, gSmall, sizeof gSmall, "small"),
        MakeChunkRow(2, gMiddle, sizeof gMiddle, "middle"),
        MakeChunkRow(3, gLarge, sizeof gLarge, "large"),
        MakeChunkRow(49, nullptr, kChunkSizeNothing, "recording", 100000),
    };
    static const SaveChunkList list = MakeChunkList({1, 2, 3, 49});
    std::memset(gSmall, 0xA1, sizeof gSmall);
    std::memset(gMiddle, 0xA2, sizeof gMiddle);
    std::memset(gLarge, 0xA3, sizeof gLarge);
    std::vector<StagedChunk> staged;
    GameFileReadError e =
        StageGameFileImage(std::span<const uint8_t>(data, size), table, list, staged);
    if (e != GameFileReadError::None) {
        for (uint8_t b : gSmall)
            if (b != 0xA1) std::abort();
        for (uint8_t b : gMiddle)
            if (b != 0xA2) std::abort();
        return 0;
    }
    for (const StagedChunk& s : staged)
        if (s.produced < 0 || static_cast<std::size_t>(s.produced) > s.bytes.size()) std::abort();
    CommitStagedChunks(staged, table);
    return 0;
}

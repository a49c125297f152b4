#include "data/scrambler.h"

#include "common/safefile.h"
#include "common/savecontainer.h"
#include "data/filekeys.h"
#include "data/gamefilekinds.h"
#include "platform/gamefolder.h"

#include <string>

namespace {

// A PBEM or tournament file is never larger than this.
constexpr std::size_t kLargestScrambledFile = 64u * 1024 * 1024;

int RecodeFile(int16_t slot, int tournament) {
    std::string rel;
    if (!MakeGameFilePath(rel, tournament ? kSaveKindTournament : kSaveKindPbemGame, slot))
        return 0;
    auto path = GamePath(rel);
    auto bytes = zr::ReadFileBytes(path, kLargestScrambledFile);
    if (!bytes) return 0;
    ScrambleBytes(*bytes, slot);
    return zr::WriteFileAtomic(path, *bytes) ? 1 : 0;
}

} // namespace

uint8_t PbemScrambler(uint8_t byte, uint32_t position, int16_t slot) {
    const ScramblerKey& k = gScramblerKey;
    int32_t s = slot;
    int row = ((s % 5) + 5) % 5;
    int32_t key = k.table[row][position % 5];
    int64_t period = 2 * int64_t{s} + k.periodAddend;
    if (period > 0 && position % static_cast<uint64_t>(period) == 0)
        key = (position & 1) ? k.periodKey[0] : k.periodKey[1];
    int64_t pos = position;
    if (int64_t{s} + k.windowLow < pos && pos < int64_t{key} - s + k.windowHigh) key = k.windowKey;
    if (position < k.threshold)
        return static_cast<uint8_t>(byte ^ ((2 * position + k.positionAddend) & 0xFF));
    return static_cast<uint8_t>(byte ^ key);
}

void ScrambleBytes(std::span<uint8_t> bytes, int16_t slot, uint32_t start) {
    uint32_t position = start;
    for (uint8_t& b : bytes)
        b = PbemScrambler(b, position++, slot);
}

int ScramblePbemFile(int16_t slot, int tournament) {
    return RecodeFile(slot, tournament);
}
int UnscramblePbemFile(int16_t slot, int tournament) {
    return RecodeFile(slot, tournament);
}

bool IsGameFileScrambled(const char* path) {
    uint8_t head[kGameFileHeaderSize];
    int n = ReadGameFileHead(path, head);
    if (n <= 0) return false;
    return GameFileHeaderLengthOf(std::span<const uint8_t>(head, static_cast<std::size_t>(n))) < 0;
}

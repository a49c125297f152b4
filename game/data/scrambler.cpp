#include "data/scrambler.h"

#include "common/safefile.h"
#include "common/savecontainer.h"
#include "data/filekeys.h"
#include "data/gamefilekinds.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstring>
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

// Codes bytes with a key that repeats every five bytes (`key` holds the key
// of the first five): eight repeats, 40 bytes, as five words at a time.
void XorFiveByteKey(std::span<uint8_t> bytes, const uint8_t (&key)[5]) {
    uint8_t block[40];
    for (std::size_t j = 0; j < sizeof block; ++j)
        block[j] = key[j % 5];
    uint64_t words[5];
    std::memcpy(words, block, sizeof words);
    uint8_t* p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (; i + sizeof block <= n; i += sizeof block) {
        for (std::size_t k = 0; k < 5; ++k) {
            uint64_t w;
            std::memcpy(&w, p + i + 8 * k, sizeof w);
            w ^= words[k];
            std::memcpy(p + i + 8 * k, &w, sizeof w);
        }
    }
    for (std::size_t j = 0; i < n; ++i, ++j)
        p[i] ^= block[j];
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
    // The window's bounds are numbers with a sign: a high slot whose upper
    // end falls below zero has no window.
    int64_t pos = position;
    if (int64_t{s} + k.windowLow < pos && pos < int64_t{key} - s + k.windowHigh) key = k.windowKey;
    if (position < k.threshold)
        return static_cast<uint8_t>(byte ^ ((2 * position + k.positionAddend) & 0xFF));
    return static_cast<uint8_t>(byte ^ key);
}

// The same key bytes as PbemScrambler. Past the head of a file a byte takes
// its column of the slot's key row, or the period key on the period's
// multiples: every byte is coded so, the key row a word at a time and the
// period's bytes mended afterwards ten at a time, so no byte pays for a
// division. Then the head is mended: below the threshold a byte takes its
// position's key, and inside the window (which ends before the largest key
// byte minus the slot plus its high end) the window's key.
void ScrambleBytes(std::span<uint8_t> bytes, int16_t slot, uint32_t start) {
    const ScramblerKey& k = gScramblerKey;
    const int64_t s = slot;
    const uint8_t* row = k.table[((s % 5) + 5) % 5];
    uint8_t rowFromStart[5];
    for (uint64_t j = 0; j < 5; ++j)
        rowFromStart[j] = row[(start + j) % 5];
    XorFiveByteKey(bytes, rowFromStart);

    const int64_t period = 2 * s + k.periodAddend;
    const auto step = static_cast<uint64_t>(std::max<int64_t>(period, 0));
    uint8_t* b = bytes.data();
    const std::size_t n = bytes.size();
    if (step > 0) {
        const uint64_t first = (uint64_t{start} + step - 1) / step * step;
        // A multiple's column and parity come round again ten multiples on.
        uint8_t mend[10];
        for (uint64_t j = 0; j < 10; ++j) {
            const uint64_t p = first + j * step;
            mend[j] = row[p % 5] ^ ((p & 1) ? k.periodKey[0] : k.periodKey[1]);
        }
        std::size_t q = static_cast<std::size_t>(first - start);
        for (; q + 9 * step < n; q += 10 * step)
            for (std::size_t j = 0; j < 10; ++j)
                b[q + j * step] ^= mend[j];
        for (std::size_t j = 0; q < n; q += step, ++j)
            b[q] ^= mend[j];
    }

    auto rowOrPeriodKey = [&](uint64_t p) -> uint8_t {
        if (step > 0 && p % step == 0) return (p & 1) ? k.periodKey[0] : k.periodKey[1];
        return row[p % 5];
    };
    const uint64_t end = uint64_t{start} + n;
    const uint64_t positionKeysEnd = std::min<uint64_t>(k.threshold, end);
    for (uint64_t p = start; p < positionKeysEnd; ++p)
        b[p - start] ^= rowOrPeriodKey(p) ^ static_cast<uint8_t>(2 * p + k.positionAddend);
    const int64_t windowFrom =
        std::max({int64_t{k.threshold}, s + k.windowLow + 1, int64_t{start}});
    const int64_t windowEnd = std::min(255 - s + k.windowHigh, static_cast<int64_t>(end));
    for (int64_t p = windowFrom; p < windowEnd; ++p) {
        const uint8_t key = rowOrPeriodKey(static_cast<uint64_t>(p));
        if (p < int64_t{key} - s + k.windowHigh) b[p - start] ^= key ^ k.windowKey;
    }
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

#include "common/rlepack.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace {

// The pack buffer of PackChunk and its room.
std::unique_ptr<uint8_t[]> gPackBuffer;
int32_t gPackBufferRoom = 0;

// A token covers at most 127 bytes.
constexpr int32_t kTokenBytes = 127;
// A packed form that passes the chunk is given up within one token.
constexpr int32_t kPackSlack = kTokenBytes + 1;

// The scans read the input a word at a time; the lowest byte of a word is the
// first in memory.
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t kByteOnes = 0x0101010101010101ull;
constexpr uint64_t kByteHighs = 0x8080808080808080ull;

uint64_t WordAt(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The number of bytes from `at` on that equal the byte at `at`, up to `end`.
int32_t RunLength(const uint8_t* in, int32_t at, int32_t end) {
    const uint64_t pattern = kByteOnes * in[at];
    int32_t i = at + 1;
    for (; i + 8 <= end; i += 8) {
        if (uint64_t differ = WordAt(in + i) ^ pattern)
            return i + std::countr_zero(differ) / 8 - at;
    }
    while (i < end && in[i] == in[at])
        ++i;
    return i - at;
}

// The first position from `from` on where three equal bytes start and end
// before `end`, or `end` when there is none.
int32_t FirstRunOfThree(const uint8_t* in, int32_t from, int32_t end) {
    int32_t j = from;
    for (; j + 10 <= end; j += 8) {
        // A zero byte k of `differ`: the bytes j + k, j + k + 1 and j + k + 2
        // are equal. The lowest zero byte is found exactly; a borrow may only
        // mark bytes above it.
        const uint64_t w = WordAt(in + j);
        const uint64_t differ = (w ^ WordAt(in + j + 1)) | (w ^ WordAt(in + j + 2));
        if (uint64_t zero = (differ - kByteOnes) & ~differ & kByteHighs)
            return j + std::countr_zero(zero) / 8;
    }
    for (; j + 2 < end; ++j)
        if (in[j] == in[j + 1] && in[j] == in[j + 2]) return j;
    return end;
}

// The room PackBytes is given for a chunk of n bytes. A packed form that
// would pass it has already reached the chunk's own length, so it would not
// be stored in any case.
int32_t PackCapacity(int32_t n) {
    return n > kPackBufferSize - kPackSlack ? kPackBufferSize : n + kPackSlack;
}

} // namespace

int32_t PackBytes(const uint8_t* in, int32_t n, uint8_t* out, int32_t outCapacity) {
    int32_t p = 0;
    int32_t o = 0;
    while (p < n) {
        // One token from p, over at most 127 bytes: a run of three or more
        // equal bytes that starts at p is one token; otherwise the literal
        // bytes before the first such run (or all 127). `scanned` counts the
        // bytes a byte-by-byte scan looks at to decide, the byte that ends a
        // run and the three that start the next one included.
        const int32_t end = n - p > kTokenBytes ? p + kTokenBytes : n;
        const int32_t run = RunLength(in, p, end);
        if (run >= 3) {
            const int32_t scanned = p + run < end ? run + 1 : run;
            if (scanned + o + 1 >= outCapacity) return -1;
            out[o++] = static_cast<uint8_t>(128 + run);
            out[o++] = in[p];
            p += run;
            continue;
        }
        const int32_t runStart = FirstRunOfThree(in, p + run, end);
        const int32_t literal = runStart - p;
        const int32_t scanned = runStart < end ? literal + 3 : literal;
        if (scanned + o + 1 >= outCapacity) return -1;
        out[o++] = static_cast<uint8_t>(literal);
        std::memcpy(out + o, in + p, static_cast<std::size_t>(literal));
        o += literal;
        p += literal;
    }
    return o;
}

std::size_t StoredChunkRoom(int32_t n) {
    return static_cast<std::size_t>(std::max(n, 0)) + kPackSlack;
}

int32_t StoreChunk(const void* data, int32_t n, uint8_t* out, uint8_t* packed) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    const int32_t o = PackBytes(bytes, n, out, PackCapacity(n));
    if (o >= 0 && o < n) {
        *packed = 1;
        return o;
    }
    *packed = 0;
    std::memcpy(out, bytes, static_cast<std::size_t>(n));
    return n;
}

const uint8_t* PackChunk(int32_t* length, uint8_t* packed, const void* data) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    *packed = 0;
    const int32_t room = PackCapacity(*length);
    if (room > gPackBufferRoom) {
        gPackBuffer.reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(room)]);
        gPackBufferRoom = gPackBuffer ? room : 0;
    }
    if (!gPackBuffer) return bytes;
    int32_t o = PackBytes(bytes, *length, gPackBuffer.get(), room);
    if (o < 0 || o >= *length) return bytes;
    *length = o;
    *packed = 1;
    return gPackBuffer.get();
}

void FreePackBuffer() {
    gPackBuffer.reset();
    gPackBufferRoom = 0;
}

namespace {

// The word of four whole-token runs (127 bytes each) of the byte `b`: a long
// stretch of equal bytes, such as an empty table, packs to nothing else.
constexpr uint64_t kFullRunTokens = 0x00FF00FF00FF00FFull;
constexpr uint64_t kFullRunBytes = 0x0100010001000100ull;
constexpr int32_t kFullRunsOfAWord = 4 * kTokenBytes;

// True when the `kWords` words from `at` all equal `pattern`.
template <int kWords> bool WordsEqual(const uint8_t* at, uint64_t pattern) {
    uint64_t differ = 0;
    for (int k = 0; k < kWords; ++k)
        differ |= WordAt(at + 8 * k) ^ pattern;
    return differ == 0;
}

// The bytes that whole-token runs of one byte from `p` on give, 64 tokens at
// a time over a long stretch, then four, while they fit in the room left;
// `p` is moved past them.
int32_t FullRunsAt(const uint8_t* in, int32_t n, int32_t& p, int32_t room) {
    int32_t bytes = 0;
    if (p + 8 > n) return 0;
    const uint64_t pattern = kFullRunTokens | kFullRunBytes * in[p + 1];
    constexpr int kLongStep = 16; // words
    while (p + 8 * kLongStep <= n && room - bytes >= kLongStep * kFullRunsOfAWord &&
           WordsEqual<kLongStep>(in + p, pattern)) {
        bytes += kLongStep * kFullRunsOfAWord;
        p += 8 * kLongStep;
    }
    while (p + 8 <= n && room - bytes >= kFullRunsOfAWord && WordsEqual<1>(in + p, pattern)) {
        bytes += kFullRunsOfAWord;
        p += 8;
    }
    return bytes;
}

int32_t Unpack(const uint8_t* in, int32_t n, uint8_t* out, int32_t capacity, bool checked) {
    int32_t p = 0;
    int32_t o = 0;
    while (p < n && o < capacity) {
        uint8_t control = in[p];
        // Runs of whole tokens are laid out together: the bytes and the
        // positions are those of one token at a time.
        if (control == 128 + kTokenBytes) {
            if (const int32_t run = FullRunsAt(in, n, p, capacity - o)) {
                std::memset(out + o, in[p - 1], static_cast<std::size_t>(run));
                o += run;
                continue;
            }
        }
        ++p;
        if (control < 128) {
            int32_t count = control;
            if (checked && (count == 0 || count > n - p || count > capacity - o)) return -1;
            if (count > n - p) count = n - p;
            if (count > capacity - o) count = capacity - o;
            std::memcpy(out + o, in + p, static_cast<std::size_t>(count));
            o += count;
            p += control; // the bytes cut at the capacity are passed over
        } else {
            int32_t count = control - 128;
            if (checked && (count < 3 || p >= n || count > capacity - o)) return -1;
            if (p >= n) break;
            if (count > capacity - o) count = capacity - o;
            std::memset(out + o, in[p++], static_cast<std::size_t>(count));
            o += count;
        }
    }
    if (checked && p < n) return -1; // tokens left over past the capacity
    return o;
}

} // namespace

int32_t UnpackChunk(const uint8_t* stored, int32_t storedLength, void* table, int32_t capacity) {
    return Unpack(stored, storedLength, static_cast<uint8_t*>(table), capacity, false);
}

int32_t UnpackChunkChecked(const uint8_t* stored, int32_t storedLength, void* table,
                           int32_t capacity) {
    return Unpack(stored, storedLength, static_cast<uint8_t*>(table), capacity, true);
}

int64_t UnpackedLength(const uint8_t* stored, int32_t storedLength) {
    int64_t total = 0;
    int32_t p = 0;
    while (p < storedLength) {
        uint8_t control = stored[p++];
        if (control < 128) {
            if (control == 0 || control > storedLength - p) return -1;
            p += control;
            total += control;
        } else {
            if (control - 128 < 3 || p >= storedLength) return -1;
            ++p;
            total += control - 128;
        }
    }
    return total;
}

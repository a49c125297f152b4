#include "common/rlepack.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::vector<uint8_t> Pack(const std::vector<uint8_t>& in, uint8_t* flag = nullptr) {
    int32_t length = static_cast<int32_t>(in.size());
    uint8_t packed = 0;
    const uint8_t* out = PackChunk(&length, &packed, in.data());
    std::vector<uint8_t> result(out, out + length);
    FreePackBuffer();
    if (flag) *flag = packed;
    return result;
}

// Packing as a scan that looks at one byte at a time: the definition the
// packer must keep, to the byte and to the point where it gives up.
int32_t PackByteByByte(const uint8_t* in, int32_t n, uint8_t* out, int32_t outCapacity) {
    int32_t p = 0;
    int32_t o = 0;
    while (p < n) {
        int runByte = -1;
        int32_t runCount = 0;
        int32_t runStart = p;
        int32_t scanned = 0;
        for (int32_t i = p; i < n && scanned < 127; ++i) {
            ++scanned;
            if (runByte < 0 || in[i] == runByte) {
                if (runByte < 0) runStart = i;
                ++runCount;
                runByte = in[i];
                if (runCount >= 3 && runCount < scanned) break;
            } else {
                if (runCount >= 3) break;
                runByte = in[i];
                runCount = 1;
                runStart = i;
            }
        }
        if (scanned + o + 1 >= outCapacity) return -1;
        int32_t take = runCount < 3 ? scanned : runStart == p ? runCount : runStart - p;
        if (runCount >= 3 && runStart == p) {
            out[o++] = static_cast<uint8_t>(128 + runCount);
            out[o++] = static_cast<uint8_t>(runByte);
        } else {
            out[o++] = static_cast<uint8_t>(take);
            std::memcpy(out + o, in + p, static_cast<std::size_t>(take));
            o += take;
        }
        p += take;
    }
    return o;
}

// Seeded chunks of the shapes that decide tokens: noise, pairs and triples,
// runs about the 127-byte token length, and runs at the very end.
std::vector<uint8_t> SeededChunk(std::mt19937& rng, int shape) {
    std::vector<uint8_t> in(1 + rng() % 700);
    std::size_t i = 0;
    while (i < in.size()) {
        std::size_t run = shape == 0   ? 1
                          : shape == 1 ? 1 + rng() % 4
                          : shape == 2 ? 120 + rng() % 20
                                       : 1 + rng() % 400;
        uint8_t b = static_cast<uint8_t>(shape == 0 ? rng() : rng() % 3);
        for (std::size_t k = 0; k < run && i < in.size(); ++k)
            in[i++] = b;
    }
    return in;
}

// Unpacking one token at a time: the definition the unpacker must keep, to
// the byte, the length and the point where it refuses.
int32_t UnpackTokenByToken(const uint8_t* in, int32_t n, uint8_t* out, int32_t capacity,
                           bool checked) {
    int32_t p = 0;
    int32_t o = 0;
    while (p < n && o < capacity) {
        uint8_t control = in[p++];
        if (control < 128) {
            int32_t count = control;
            if (checked && (count == 0 || count > n - p || count > capacity - o)) return -1;
            count = std::min({count, n - p, capacity - o});
            std::memcpy(out + o, in + p, static_cast<std::size_t>(count));
            o += count;
            p += control;
        } else {
            int32_t count = control - 128;
            if (checked && (count < 3 || p >= n || count > capacity - o)) return -1;
            if (p >= n) break;
            count = std::min(count, capacity - o);
            std::memset(out + o, in[p++], static_cast<std::size_t>(count));
            o += count;
        }
    }
    if (checked && p < n) return -1;
    return o;
}

} // namespace

// Long runs of whole tokens are unpacked four and 64 at a time. Stored chunks
// of such runs (of one byte and of several), cut at every point and mixed
// with other tokens and bad ones, unpack to the same bytes and lengths and
// are refused where a token-by-token unpacker refuses them, into any room.
TEST(RlePack, UnpackingMatchesATokenByTokenReading) {
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> stored;
        const int tokens = 1 + static_cast<int>(rng() % 24);
        const uint8_t runByte = static_cast<uint8_t>(rng() % 3);
        for (int t = 0; t < tokens; ++t) {
            switch (rng() % 8) {
            case 0: // a literal
                stored.push_back(static_cast<uint8_t>(1 + rng() % 5));
                for (int k = stored.back(); k > 0; --k)
                    stored.push_back(static_cast<uint8_t>(rng()));
                break;
            case 1: // a shorter run
                stored.push_back(static_cast<uint8_t>(131 + rng() % 96));
                stored.push_back(runByte);
                break;
            case 2: // a bad token
                stored.push_back(static_cast<uint8_t>(rng() % 2 ? 0 : 129));
                break;
            case 3: // a whole-token run of another byte
                stored.push_back(255);
                stored.push_back(static_cast<uint8_t>(runByte + 1));
                break;
            default: // whole-token runs of the chunk's byte
                for (int k = static_cast<int>(rng() % 150); k >= 0; --k) {
                    stored.push_back(255);
                    stored.push_back(runByte);
                }
            }
        }
        const std::size_t cut = rng() % 4 == 0 ? rng() % 3 : 0; // an end inside a token
        stored.resize(stored.size() - std::min(cut, stored.size()));
        const auto n = static_cast<int32_t>(stored.size());
        const auto length = static_cast<int32_t>(UnpackedLength(stored.data(), n));
        const int32_t capacity = static_cast<int32_t>(rng() % 3) == 0
                                     ? static_cast<int32_t>(rng() % 2000)
                                     : std::max(length, 0) - static_cast<int32_t>(rng() % 300);
        const std::size_t room = static_cast<std::size_t>(std::max(capacity, 0)) + 8;
        for (bool checked : {false, true}) {
            std::vector<uint8_t> want(room, 0xEE), got(room, 0xEE);
            const int32_t expect =
                UnpackTokenByToken(stored.data(), n, want.data(), std::max(capacity, 0), checked);
            const int32_t unpacked =
                checked ? UnpackChunkChecked(stored.data(), n, got.data(), std::max(capacity, 0))
                        : UnpackChunk(stored.data(), n, got.data(), std::max(capacity, 0));
            ASSERT_EQ(unpacked, expect) << "round " << round << (checked ? " checked" : "");
            ASSERT_EQ(got, want) << "round " << round << (checked ? " checked" : "");
        }
    }
}

// The packer scans several bytes at a time; its tokens, its lengths and the
// point where it gives up for lack of room are those of a byte-by-byte scan.
TEST(RlePack, PackingMatchesAByteByByteScan) {
    std::mt19937 rng(2026);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> in = SeededChunk(rng, round % 4);
        const int32_t n = static_cast<int32_t>(in.size());
        std::vector<uint8_t> expect(static_cast<std::size_t>(n) * 2 + 256);
        const int32_t full = PackByteByByte(in.data(), n, expect.data(), n * 2 + 256);
        ASSERT_GT(full, 0);
        // Every capacity, so that each token's point of giving up is met.
        for (int32_t capacity = 1; capacity <= full + 1; ++capacity) {
            std::vector<uint8_t> want(static_cast<std::size_t>(n) * 2 + 256);
            const int32_t wantLength = PackByteByByte(in.data(), n, want.data(), capacity);
            // Guard bytes past the capacity must stay as they are.
            std::vector<uint8_t> got(static_cast<std::size_t>(capacity) + 16, 0xEE);
            const int32_t gotLength = PackBytes(in.data(), n, got.data(), capacity);
            ASSERT_EQ(gotLength, wantLength) << "round " << round << ", capacity " << capacity;
            for (int32_t k = 0; k < gotLength; ++k)
                ASSERT_EQ(got[k], want[k]) << "round " << round << ", byte " << k;
            for (std::size_t k = static_cast<std::size_t>(capacity); k < got.size(); ++k)
                ASSERT_EQ(got[k], 0xEE) << "round " << round << ": wrote past the capacity";
        }
        // A chunk stored in its room: the form PackChunk gives, and no byte past the room.
        std::vector<uint8_t> room(StoredChunkRoom(n) + 16, 0xEE);
        uint8_t packed = 9;
        const int32_t stored = StoreChunk(in.data(), n, room.data(), &packed);
        uint8_t flag = 9;
        EXPECT_EQ(std::vector<uint8_t>(room.begin(), room.begin() + stored), Pack(in, &flag))
            << "round " << round;
        EXPECT_EQ(packed, flag) << "round " << round;
        for (std::size_t k = StoredChunkRoom(n); k < room.size(); ++k)
            ASSERT_EQ(room[k], 0xEE) << "round " << round << ": wrote past the room";
    }
}

TEST(RlePack, PackingExamples) {
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        uint8_t flag;
        std::vector<uint8_t> stored;
    };
    std::vector<uint8_t> tenThenFive = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7, 7, 7, 7, 7};
    std::vector<Case> cases = {
        {"200 equal bytes: runs of 127 and 73",
         std::vector<uint8_t>(200, 0x42),
         1,
         {255, 0x42, 201, 0x42}},
        {"three different bytes stay unpacked", {1, 2, 3}, 0, {1, 2, 3}},
        {"ten literals then a run of five",
         tenThenFive,
         1,
         {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 128 + 5, 7}},
        {"two equal bytes are no run", {5, 5, 6, 6, 6, 6}, 1, {2, 5, 5, 128 + 4, 6}},
    };
    for (const Case& c : cases) {
        uint8_t flag = 9;
        EXPECT_EQ(Pack(c.in, &flag), c.stored) << c.what;
        EXPECT_EQ(flag, c.flag) << c.what;
    }
}

TEST(RlePack, RoundTripsSeededData) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> in(1 + rng() % 5000);
        for (std::size_t i = 0; i < in.size();) {
            std::size_t run = 1 + rng() % (round % 2 ? 400 : 4);
            uint8_t b = static_cast<uint8_t>(rng() % 4);
            for (std::size_t k = 0; k < run && i < in.size(); ++k)
                in[i++] = b;
        }
        uint8_t flag = 0;
        std::vector<uint8_t> stored = Pack(in, &flag);
        std::vector<uint8_t> out(in.size(), 0xEE);
        if (flag) {
            int32_t n = UnpackChunkChecked(stored.data(), static_cast<int32_t>(stored.size()),
                                           out.data(), static_cast<int32_t>(out.size()));
            ASSERT_EQ(n, static_cast<int32_t>(in.size()));
        } else {
            out = stored;
        }
        ASSERT_EQ(out, in) << "round " << round;
    }
}

TEST(RlePack, UnpackIsBoundedByCapacity) {
    std::vector<uint8_t> stored = {255, 9, 3, 1, 2, 3};
    std::vector<uint8_t> table(100, 0);
    // The plain form cuts at the capacity.
    EXPECT_EQ(UnpackChunk(stored.data(), 6, table.data(), 100), 100);
    EXPECT_EQ(table[99], 9);
    EXPECT_EQ(UnpackedLength(stored.data(), 6), 127 + 3);
    // The checked form refuses what passes the capacity or the stored bytes.
    struct Case {
        const char* what;
        std::vector<uint8_t> stored;
        int32_t capacity;
        int32_t expect;
    };
    std::vector<Case> cases = {
        {"run past capacity", {255, 9}, 100, -1},
        {"literal past capacity", {3, 1, 2, 3}, 2, -1},
        {"literal past stored bytes", {5, 1, 2}, 100, -1},
        {"run without its byte", {130 + 3}, 100, -1},
        {"run shorter than three", {129, 4}, 100, -1},
        {"zero control byte", {0}, 100, -1},
        {"tokens left after the table is full", {2, 1, 2, 1, 3}, 2, -1},
        {"exact fit", {2, 1, 2, 131, 4}, 5, 5},
        {"shorter than the table", {2, 1, 2}, 10, 2},
    };
    for (const Case& c : cases) {
        int64_t length = UnpackedLength(c.stored.data(), static_cast<int32_t>(c.stored.size()));
        if (length >= 0) {
            EXPECT_LE(c.expect, length) << c.what;
        }
        std::vector<uint8_t> out(static_cast<std::size_t>(c.capacity) + 8, 0);
        EXPECT_EQ(UnpackChunkChecked(c.stored.data(), static_cast<int32_t>(c.stored.size()),
                                     out.data(), c.capacity),
                  c.expect)
            << c.what;
        for (std::size_t i = static_cast<std::size_t>(c.capacity); i < out.size(); ++i)
            ASSERT_EQ(out[i], 0) << c.what << ": wrote past the capacity";
    }
}

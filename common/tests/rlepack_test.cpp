#include "common/rlepack.h"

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

} // namespace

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

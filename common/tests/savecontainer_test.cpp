/*
 * Checks the save container by building images from small chunk tables and reading them back,
 * whole, edited or damaged. Most tests fill a TestTables from a seed, build an image with
 * BuildGameFileImage, load it into a second TestTables and compare snapshots. Loading has two
 * steps: staging gathers bytes in a vector of StagedChunk, and the commit into the tables runs
 * only when staging returned None, so a refused file must leave the tables alone. Edits to an
 * image rely on its layout, a 20-byte header and then chunks of a 4-byte id, a 4-byte length, a
 * packed flag byte and the stored bytes.
 */
#include "common/savecontainer.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// A small chunk table of its own: tables of several sizes.
struct TestTables {
    uint8_t a[300];
    int32_t b;
    uint8_t c[5000];
    // The rows are made from the addresses of a, b and c in the same object, so a copied
    // TestTables would have rows that still refer to the tables of the original.
    SaveChunkDescriptor rows[kSaveChunkSlots];
    // Zeroing the tables gives a known start: the test of unlisted chunks takes a zero in a and c
    // as the sign that a load did not touch them.
    TestTables() {
        std::memset(a, 0, sizeof a);
        b = 0;
        std::memset(c, 0, sizeof c);
        rows[0] = MakeChunkRow(1, a, sizeof a, "a");
        rows[1] = MakeChunkRow(2, &b, sizeof b, "b");
        rows[2] = MakeChunkRow(3, c, sizeof c, "c");
    }
    // The generator gives the same sequence for a seed on every platform, so contents can be
    // repeated. Table a draws from three values and c is zero about nine times in ten, so both are
    // rich in repeated bytes, while b is one full random word.
    void Fill(uint32_t seed) {
        std::mt19937 rng(seed);
        for (auto& x : a)
            x = static_cast<uint8_t>(rng() % 3);
        b = static_cast<int32_t>(rng());
        for (auto& x : c)
            x = static_cast<uint8_t>(rng() % 100 < 90 ? 0 : rng());
    }
    // Joins the tables into 300 + 4 + 5000 = 5304 bytes, with b at offset 300 in memory order, so
    // one comparison covers everything a load can change.
    std::vector<uint8_t> Snapshot() const {
        std::vector<uint8_t> s(a, a + sizeof a);
        auto* pb = reinterpret_cast<const uint8_t*>(&b);
        s.insert(s.end(), pb, pb + 4);
        s.insert(s.end(), c, c + sizeof c);
        return s;
    }
    // Stages and, on success, commits; the result of the stage.
    GameFileReadError Load(const std::vector<uint8_t>& image, const SaveChunkList& list) {
        std::vector<StagedChunk> staged;
        GameFileReadError e = StageGameFileImage(image, rows, list, staged);
        if (e == GameFileReadError::None) CommitStagedChunks(staged, rows);
        return e;
    }
};

const SaveChunkList kAll = MakeChunkList({1, 2, 3});

// Offsets of the chunk headers of an image.
std::vector<std::size_t> ChunkOffsets(const std::vector<uint8_t>& image) {
    std::vector<std::size_t> offsets;
    std::size_t pos = kGameFileHeaderSize;
    // Stops when fewer than 9 bytes, a chunk header, are left. It needs undamaged, non-negative
    // lengths, so tests take the offsets before they edit the image. An image of chunk 2 alone has
    // its chunk at 20, and the next position, 20 + 9 + 4 = 33, is the end.
    while (pos + 9 <= image.size()) {
        offsets.push_back(pos);
        int32_t len;
        std::memcpy(&len, &image[pos + 4], 4);
        pos += 9 + static_cast<std::size_t>(len);
    }
    return offsets;
}

} // namespace

TEST(SaveContainer, ChunkListsAddOnceAndFill) {
    SaveChunkList list;
    EXPECT_EQ(AddChunkToList(list, 5), 1);
    // An id that is already listed reports 1 like a new one but takes no second place.
    EXPECT_EQ(AddChunkToList(list, 5), 1);
    EXPECT_TRUE(ChunkInList(list, 5));
    // Most places of the list are still unused here, and they must not make 0 look like a listed
    // id.
    EXPECT_FALSE(ChunkInList(list, 0));
    // Id 5 and the 58 ids from 100 to 157 take 59 places, which fills the list, so 999 is turned
    // away with 0.
    for (uint32_t id = 100; id < 158; ++id)
        EXPECT_EQ(AddChunkToList(list, id), 1);
    EXPECT_EQ(AddChunkToList(list, 999), 0);
    EXPECT_EQ(list.ids[0], 5u);
}

TEST(SaveContainer, WritesHeaderAndChunksInListOrder) {
    TestTables t;
    t.Fill(1);
    // The list runs against the order of the rows, to show that the list decides the order in the
    // image; 44 has no row in these tables.
    auto image = BuildGameFileImage(t.rows, MakeChunkList({3, 44, 2, 1}));
    ASSERT_GE(image.size(), 20u);
    // The text has 15 characters and five zero bytes follow it. memcmp compares those too, where a
    // string comparison would stop at the first zero.
    EXPECT_EQ(std::memcmp(image.data(), "ZRQTS_SAVE_V100\0\0\0\0\0", 20), 0);
    auto offsets = ChunkOffsets(image);
    // This must end the test on failure, because the loop below indexes three offsets.
    ASSERT_EQ(offsets.size(), 3u) << "the id without a row is skipped";
    uint32_t ids[3];
    for (int i = 0; i < 3; ++i)
        std::memcpy(&ids[i], &image[offsets[i]], 4);
    EXPECT_EQ(ids[0], 3u);
    EXPECT_EQ(ids[1], 2u);
    EXPECT_EQ(ids[2], 1u);
}

// Room kept from one build to the next, through larger and smaller images and
// images coded in place after they were built (as the PBEM scrambler does),
// gives each image the bytes a build of its own gives.
TEST(SaveContainer, KeptImageRoomGivesTheBytesOfAFreshBuild) {
    TestTables t;
    GameFileImage kept;
    const SaveChunkList lists[] = {kAll, MakeChunkList({2}), MakeChunkList({3, 1}), kAll};
    // Eight rounds pass through the four lists twice with new contents each time, so the kept room
    // meets a shrinking image, a growing one and two full ones in a row.
    for (uint32_t round = 0; round < 8; ++round) {
        t.Fill(round);
        const SaveChunkList& list = lists[round % 4];
        ASSERT_TRUE(BuildGameFileImage(t.rows, list, kept));
        std::span<const uint8_t> bytes = kept.Bytes();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                  BuildGameFileImage(t.rows, list))
            << "round " << round;
        // Spoils the kept bytes, the header included, so a later build that relied on anything
        // left from the round before would differ from the fresh one.
        for (uint8_t& b : kept.Bytes())
            b ^= 0x5A;
    }
}

TEST(SaveContainer, RoundTripAndHeaderOnlyFile) {
    TestTables t;
    t.Fill(2);
    auto before = t.Snapshot();
    auto image = BuildGameFileImage(t.rows, kAll);
    TestTables u;
    ASSERT_EQ(u.Load(image, kAll), GameFileReadError::None);
    EXPECT_EQ(u.Snapshot(), before);

    // u still holds the tables loaded above, so a reader that cleared the tables a file leaves out
    // would be noticed here.
    std::vector<uint8_t> headerOnly(image.begin(), image.begin() + 20);
    ASSERT_EQ(u.Load(headerOnly, kAll), GameFileReadError::None);
    EXPECT_EQ(u.Snapshot(), before) << "a header-only file changes no table";
}

// A chunk that stores fewer bytes than its table, plain or packed, once or
// named twice: the stored bytes lie over the start of the table, the rest
// keeps what the table held.
TEST(SaveContainer, AShortChunkKeepsTheRestOfTheTable) {
    struct Piece {
        bool packed;
        std::vector<uint8_t> bytes;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<uint8_t> expectedStart; // the rest is the table's own
    };
    const std::vector<uint8_t> ten(10, 0xAB), thirty(30, 0x11);
    // In packed bytes a code above 128 repeats the byte after it, code minus 128 times: 148 - 128
    // = 20.
    const Piece packedTwenty{true, {148, 0x5A}}; // a run of 20 bytes 0x5A
    const std::vector<uint8_t> twenty(20, 0x5A);
    // The second chunk covers bytes 0 to 9 of the thirty that the first one laid down. Bytes 10 to
    // 29 stay 0x11, so a repeated id builds on the earlier chunk and does not start again from the
    // table.
    std::vector<uint8_t> tenOverThirty = ten;
    tenOverThirty.insert(tenOverThirty.end(), 20, 0x11);
    const Case cases[] = {
        {"plain", {{false, ten}}, ten},
        {"packed", {packedTwenty}, twenty},
        {"plain then packed", {{false, ten}, packedTwenty}, twenty},
        {"long then short", {{false, thirty}, {false, ten}}, tenOverThirty},
    };
    TestTables t;
    const std::vector<uint8_t> header = BuildGameFileImage(t.rows, MakeChunkList({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> image(header.begin(), header.begin() + kGameFileHeaderSize);
        for (const Piece& p : c.pieces) {
            // Id and length are copied in the machine's byte order, which on a little-endian
            // machine matches the chunks spelled out byte by byte in other tests, such as 3, 0, 0,
            // 0.
            const int32_t id = 3, length = int32_t(p.bytes.size());
            const uint8_t* idBytes = reinterpret_cast<const uint8_t*>(&id);
            const uint8_t* lengthBytes = reinterpret_cast<const uint8_t*>(&length);
            image.insert(image.end(), idBytes, idBytes + 4);
            image.insert(image.end(), lengthBytes, lengthBytes + 4);
            image.push_back(p.packed ? 1 : 0);
            image.insert(image.end(), p.bytes.begin(), p.bytes.end());
        }
        TestTables u;
        // Own contents other than zero are needed to tell a kept rest from a cleared one.
        u.Fill(9);
        const std::vector<uint8_t> own(u.c, u.c + sizeof u.c);
        ASSERT_EQ(u.Load(image, kAll), GameFileReadError::None);
        std::vector<uint8_t> expected = c.expectedStart;
        // The start offset is worked out before insert makes expected longer: after ten stored
        // bytes, own supplies bytes 10 to 4999, which gives 5000 again.
        expected.insert(expected.end(), own.begin() + long(expected.size()), own.end());
        EXPECT_EQ(std::vector<uint8_t>(u.c, u.c + sizeof u.c), expected);
    }
}

TEST(SaveContainer, StagingKeptFromAnEarlierFileGivesWhatAFreshOneGives) {
    // The kept buffers hold the bytes of the file read before; none of them
    // may show through where the next file is shorter or leaves a table out.
    TestTables full;
    full.Fill(1);
    const std::vector<uint8_t> whole = BuildGameFileImage(full.rows, kAll);
    std::vector<uint8_t> shortC(whole.begin(), whole.begin() + kGameFileHeaderSize);
    // A plain chunk 3 of length 10; its ten bytes of 0xAB follow below.
    for (uint8_t x : {3, 0, 0, 0, 10, 0, 0, 0, 0})
        shortC.push_back(x);
    shortC.insert(shortC.end(), 10, 0xAB);
    const std::vector<uint8_t> onlyB = BuildGameFileImage(full.rows, MakeChunkList({2}));
    // Chunk 1 stored as two packed bytes: 168 - 128 = 40 bytes of 0x77 over the start of the
    // 300-byte table a.
    const std::vector<uint8_t> packedA = [&] {
        std::vector<uint8_t> image(whole.begin(), whole.begin() + kGameFileHeaderSize);
        for (uint8_t x : {1, 0, 0, 0, 2, 0, 0, 0, 1, 128 + 40, 0x77})
            image.push_back(x);
        return image;
    }();
    // The order puts short and partial files right after whole ones, and also a packed file after
    // a plain short one, so leftovers of either kind have a chance to show.
    const std::vector<uint8_t>* order[] = {&whole,   &shortC, &onlyB,  &whole,
                                           &packedA, &whole,  &shortC, &packedA};
    // Nothing is committed to u in this test, so the kept and the fresh staging start from the
    // same table contents in each round.
    TestTables u;
    u.Fill(9);
    std::vector<StagedChunk> kept;
    for (std::size_t n = 0; n < std::size(order); ++n) {
        SCOPED_TRACE(n);
        std::vector<StagedChunk> fresh;
        ASSERT_EQ(StageGameFileImage(*order[n], u.rows, kAll, kept), GameFileReadError::None);
        ASSERT_EQ(StageGameFileImage(*order[n], u.rows, kAll, fresh), GameFileReadError::None);
        ASSERT_EQ(kept.size(), fresh.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].id, fresh[i].id);
            EXPECT_EQ(kept[i].produced, fresh[i].produced);
            EXPECT_EQ(kept[i].bytes, fresh[i].bytes) << "chunk " << kept[i].id;
        }
    }
}

TEST(SaveContainer, ReadsTheOlderHeader) {
    TestTables t;
    t.Fill(3);
    auto image = BuildGameFileImage(t.rows, kAll);
    // "ZRQTS_SAVE_" and one more byte, then the chunks.
    std::vector<uint8_t> old(image.begin(), image.begin() + 11);
    old.push_back('X');
    // Leaves out the 20-byte header, so the same chunks now start at offset 12.
    old.insert(old.end(), image.begin() + 20, image.end());
    EXPECT_EQ(GameFileHeaderLengthOf(old), 12);
    TestTables u;
    ASSERT_EQ(u.Load(old, kAll), GameFileReadError::None);
    EXPECT_EQ(u.Snapshot(), t.Snapshot());
    // A file that differs within the first 11 characters is refused.
    old[3] = 'x';
    EXPECT_EQ(u.Load(old, kAll), GameFileReadError::BadHeader);
}

TEST(SaveContainer, UnlistedChunksAreDroppedAndNegativeLengthsRead) {
    TestTables t;
    t.Fill(4);
    auto image = BuildGameFileImage(t.rows, kAll);
    // A negative stored length is read as its absolute value.
    auto offsets = ChunkOffsets(image);
    int32_t len;
    std::memcpy(&len, &image[offsets[0] + 4], 4);
    // The negated length belongs to chunk 1, which is not in the list below. The reader must still
    // take its absolute value to step over the chunk and find chunk 2.
    len = -len;
    std::memcpy(&image[offsets[0] + 4], &len, 4);
    TestTables u;
    ASSERT_EQ(u.Load(image, MakeChunkList({2})), GameFileReadError::None);
    EXPECT_EQ(u.b, t.b);
    EXPECT_EQ(u.a[0], 0);
    EXPECT_EQ(u.c[0], 0);
}

TEST(SaveContainer, BadChunksFailWithoutChangingTables) {
    TestTables t;
    t.Fill(5);
    auto good = BuildGameFileImage(t.rows, kAll);
    auto offsets = ChunkOffsets(good);
    auto setU32 = [](std::vector<uint8_t>& v, std::size_t at, uint32_t x) {
        std::memcpy(&v[at], &x, 4);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
        GameFileReadError expect;
    };
    std::vector<Case> cases;
    // The id is changed in the second chunk, so the first has already been read when the error
    // comes and must not reach its table either.
    for (uint32_t id : {0u, 44u, 45u, 46u, 47u, 61u, 0xFFFFFFFFu}) {
        auto v = good;
        setU32(v, offsets[1], id);
        cases.push_back({"id without a row", v, GameFileReadError::UnknownChunk});
    }
    {
        auto v = good;
        // Keeps 5 of the 9 header bytes, which cuts the last chunk inside its length.
        v.resize(offsets[2] + 5);
        cases.push_back({"cut inside a chunk header", v, GameFileReadError::ShortRead});
    }
    {
        auto v = good;
        v.resize(v.size() - 1);
        cases.push_back({"cut inside the stored bytes", v, GameFileReadError::ShortRead});
    }
    {
        // Chunk 2 (4 bytes, unpacked) claims 8 bytes: longer than its table.
        auto v = good;
        // The length sits 4 bytes into the chunk, and its stored bytes run from 9 to 13. Four more
        // bytes go in at 13 so that the claimed 8 are really there and the next chunk stays in
        // line, leaving the table size as the only fault.
        setU32(v, offsets[1] + 4, 8);
        v.insert(v.begin() + static_cast<long>(offsets[1] + 13), {1, 2, 3, 4});
        cases.push_back({"chunk longer than its table", v, GameFileReadError::TooLong});
    }
    {
        // A packed chunk 2 whose run passes its 4 bytes.
        std::vector<uint8_t> v(good.begin(), good.begin() + 20);
        // The stored length of 2 fits the table; only unpacking shows that 137 - 128 = 9 bytes are
        // wanted where there is room for 4.
        std::vector<uint8_t> chunk = {2, 0, 0, 0, 2, 0, 0, 0, 1, 128 + 9, 7};
        v.insert(v.end(), chunk.begin(), chunk.end());
        cases.push_back({"unpacked run past its table", v, GameFileReadError::BadPacking});
    }
    {
        auto v = good;
        // The absolute value would be 2147483648, one more than an int32_t can hold.
        int32_t minLength = INT32_MIN;
        std::memcpy(&v[offsets[0] + 4], &minLength, 4);
        cases.push_back({"length without an absolute value", v, GameFileReadError::TooLong});
    }
    for (const Case& c : cases) {
        TestTables u;
        // The seed differs from that of the image, so a partly loaded table would not match the
        // snapshot.
        u.Fill(99);
        auto before = u.Snapshot();
        EXPECT_EQ(u.Load(c.image, kAll), c.expect) << c.what;
        EXPECT_EQ(u.Snapshot(), before) << c.what;
    }
}

TEST(SaveContainer, ReaderStopsAfter59Chunks) {
    TestTables t;
    t.Fill(6);
    SaveChunkList list = MakeChunkList({2});
    std::vector<uint8_t> image(20, 0);
    std::memcpy(image.data(), kGameFileHeaderText, 15);
    // Sixty chunks for the same table carry the values 0 to 59, so the final b tells which one was
    // read last.
    for (int i = 0; i < 60; ++i) {
        int32_t value = i;
        std::vector<uint8_t> chunk = {2, 0, 0, 0, 4, 0, 0, 0, 0};
        chunk.insert(chunk.end(), reinterpret_cast<uint8_t*>(&value),
                     reinterpret_cast<uint8_t*>(&value) + 4);
        image.insert(image.end(), chunk.begin(), chunk.end());
    }
    // Two bytes are too few for a chunk header, so a reader without the limit would end in
    // ShortRead instead of None.
    image.insert(image.end(), {0xFF, 0xFF}); // never looked at
    TestTables u;
    ASSERT_EQ(u.Load(image, list), GameFileReadError::None);
    EXPECT_EQ(u.b, 58) << "the 59th chunk is the last one read";
}

// Seeded damage of every kind: the reader never crashes and, whenever it
// refuses a file, leaves the tables as they were.
TEST(SaveContainer, DamagedImagesNeverCrashOrHalfLoad) {
    TestTables t;
    t.Fill(7);
    auto good = BuildGameFileImage(t.rows, kAll);
    auto offsets = ChunkOffsets(good);
    std::mt19937 rng(12345);
    for (int round = 0; round < 4000; ++round) {
        auto v = good;
        switch (round % 4) {
        case 0: { // truncated inside a chunk
            // The cut lies from 20 to one byte short of the full size.
            std::size_t cut = 20 + rng() % (v.size() - 20);
            bool boundary = false;
            for (std::size_t o : offsets)
                boundary = boundary || o == cut;
            // A cut exactly where a chunk starts, the first one at 20 included, would leave a
            // shorter but valid file. One byte more puts the cut inside a chunk header.
            if (boundary) ++cut;
            v.resize(cut);
            break;
        }
        case 1: // oversized: garbage after the chunks
            for (int i = 0, n = 1 + static_cast<int>(rng() % 40); i < n; ++i)
                v.push_back(static_cast<uint8_t>(rng()));
            break;
        case 2: { // a damaged chunk header
            // Picks one of the 9 header bytes. The new value may equal the old, so this image can
            // still be good.
            std::size_t at = offsets[rng() % offsets.size()] + rng() % 9;
            v[at] = static_cast<uint8_t>(rng());
            break;
        }
        case 3: // bytes flipped anywhere
            // The mask is 1 to 255 and never 0, so a flip does change the byte it hits.
            for (int i = 0, n = 1 + static_cast<int>(rng() % 8); i < n; ++i)
                v[rng() % v.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
            break;
        }
        TestTables u;
        u.Fill(1000 + static_cast<uint32_t>(round));
        auto before = u.Snapshot();
        GameFileReadError e = u.Load(v, kAll);
        // Only a truncated file is sure to be refused. The other kinds of damage may leave one
        // that still loads, for instance with different bytes in b.
        if (round % 4 == 0) {
            ASSERT_NE(e, GameFileReadError::None) << "round " << round;
        }
        if (e != GameFileReadError::None) {
            ASSERT_EQ(u.Snapshot(), before) << "round " << round;
        }
    }
}

// A chunk without a table (a recording) is staged at the size it expands to,
// also when a file names it twice.
TEST(SaveContainer, RecordingChunksTakeTheRoomTheyNeed) {
    // The row has no table and gives 1000 as the room a recording may take.
    SaveChunkDescriptor rows[] = {MakeChunkRow(49, nullptr, kChunkSizeNothing, "NULL", 1000)};
    std::vector<uint8_t> image(kGameFileHeaderText, kGameFileHeaderText + 15);
    image.resize(20, 0);
    auto add = [&](std::vector<uint8_t> chunk) {
        image.insert(image.end(), chunk.begin(), chunk.end());
    };
    add({49, 0, 0, 0, 2, 0, 0, 0, 1, 128 + 10, 5});         // 10 bytes of 5
    add({49, 0, 0, 0, 3, 0, 0, 0, 0, 1, 2, 3});             // 3 bytes laid over them
    add({49, 0, 0, 0, 4, 0, 0, 0, 1, 255, 6, 128 + 50, 7}); // 177 bytes
    std::vector<StagedChunk> staged;
    ASSERT_EQ(StageGameFileImage(image, rows, MakeChunkList({49}), staged),
              GameFileReadError::None);
    // Three chunks with the same id share one staged entry.
    ASSERT_EQ(staged.size(), 1u);
    // The size is that of the longest expansion, 127 + 50 = 177 from the third chunk, and not the
    // sum of the three.
    EXPECT_EQ(staged[0].bytes.size(), 177u);
    EXPECT_EQ(staged[0].produced, 177);
    EXPECT_EQ(staged[0].bytes[176], 7);
    // Past the room of the row: refused.
    add({49,  0, 0,   0, 16,  0, 0,   0, 1,   255, 1,   255, 1,
         255, 1, 255, 1, 255, 1, 255, 1, 255, 1,   255, 1});
    // The last chunk holds eight runs of 127 bytes, 1016 in all, against a room of 1000. The
    // answer is TooLong, whereas a run past a table of fixed size gives BadPacking.
    EXPECT_EQ(StageGameFileImage(image, rows, MakeChunkList({49}), staged),
              GameFileReadError::TooLong);
}

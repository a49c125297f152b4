/*
 * Checks the fixed-size memory pool and the file readers that can allocate from it. The fixture
 * gives each test a fresh pool of 1000 bytes, so block sizes, totals and addresses can be worked
 * out exactly: a request of n bytes needs n + 13, for a 12-byte header, the data and one guard
 * byte. The tests split, merge, damage and exhaust that pool, then read files from a temporary
 * game folder. Pool, hook and game folder are global state, so set-up and release must pair up.
 */
#include "common/testsupport/tempdir.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The hook is cleared on both sides of a test, so that a lambda installed by one test is not asked
// by the requests of another. A failed assertion in SetUp keeps the test body from running without
// its pool.
class Pool : public ::testing::Test {
  protected:
    void SetUp() override {
        PoolSetOutOfMemoryHook(nullptr);
        ASSERT_TRUE(PoolCreate(1000));
    }
    void TearDown() override {
        PoolDestroy();
        PoolSetOutOfMemoryHook(nullptr);
    }
};

} // namespace

TEST_F(Pool, NewPoolIsOneFreeBlock) {
    EXPECT_EQ(PoolFreeTotal(), 1000);
    EXPECT_EQ(PoolUsedTotal(), 0);
    EXPECT_TRUE(PoolCreate(5)); // a pool exists already: nothing changes
    EXPECT_EQ(PoolSize(), 1000);
    EXPECT_EQ(PoolAlloc(0), nullptr);
}

// Both requests sit on the edge of the split rule. 976 bytes need 989 and leave 11, too few for a
// header; 975 need 988 and leave 12, which is a free block with a header and no data.
TEST_F(Pool, SplitsOnlyWhenTheRestHoldsAHeader) {
    // 1000 = need + 11: the rest stays inside the block as slack.
    void* a = PoolAlloc(1000 - 13 - 11);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PoolBlockSize(a), 1000);
    EXPECT_EQ(PoolFreeTotal(), 0);
    PoolFree(a);
    // 1000 = need + 12: the rest becomes a free block of its own.
    void* b = PoolAlloc(1000 - 13 - 12);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PoolBlockSize(b), 1000 - 12);
    EXPECT_EQ(PoolFreeTotal(), 12);
}

TEST_F(Pool, BestFitTakesTheSmallestBlockThatFits) {
    void* a = PoolAlloc(100);
    // The one-byte separators stay allocated so that the holes cannot merge with each other or
    // with the tail. The holes measure 113 and 63 bytes; 40 bytes need 53, and the 10 left over
    // are too few to split off.
    void* sep1 = PoolAlloc(1);
    void* b = PoolAlloc(50);
    void* sep2 = PoolAlloc(1);
    ASSERT_TRUE(a && b && sep1 && sep2);
    PoolFree(a);
    PoolFree(b);
    // The 50-byte hole is the best fit for 40 bytes, not the 100-byte hole or the tail.
    void* c = PoolAlloc(40);
    EXPECT_EQ(c, b);
    EXPECT_TRUE(PoolCheck());
}

TEST_F(Pool, DoubleFreeAndForeignPointersAreIgnored) {
    void* a = PoolAlloc(10);
    void* keep = PoolAlloc(10);
    ASSERT_TRUE(a && keep);
    PoolFree(a);
    int32_t freeAfter = PoolFreeTotal();
    PoolFree(a);
    EXPECT_EQ(PoolFreeTotal(), freeAfter);
    int local = 0;
    PoolFree(&local);
    PoolFree(static_cast<char*>(keep) + 3); // inside a block, not its start
    PoolFree(nullptr);
    EXPECT_EQ(PoolFreeTotal(), freeAfter);
    EXPECT_TRUE(PoolCheck());
}

TEST_F(Pool, ThreeNeighboursMergeInAnyOrder) {
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        void* blocks[3] = {PoolAlloc(20), PoolAlloc(30), PoolAlloc(40)};
        // Keeps the merged hole apart from the rest of the pool. The three blocks take 33 + 43 +
        // 53 = 129 bytes, so the request for 116 fills the hole exactly and best fit prefers it to
        // the larger rest.
        void* tail = PoolAlloc(5);
        int32_t sum = 0;
        for (void* p : blocks)
            sum += PoolBlockSize(p);
        for (int i : order)
            PoolFree(blocks[i]);
        // The three freed blocks are one block: a request of their whole size fits there.
        void* big = PoolAlloc(static_cast<uint32_t>(sum - 13));
        EXPECT_EQ(big, blocks[0]);
        PoolFree(big);
        PoolFree(tail);
        // All space is one block again, so the next order starts from the same state.
        EXPECT_EQ(PoolFreeTotal(), 1000);
    }
}

TEST_F(Pool, ADamagedGuardFailsTheCheckAndEveryLaterRequest) {
    void* a = PoolAlloc(16);
    ASSERT_NE(a, nullptr);
    static_cast<char*>(a)[16] = 'x'; // one byte past the data: the guard
    EXPECT_FALSE(PoolBlockIntact(a));
    EXPECT_FALSE(PoolCheck());
    EXPECT_EQ(PoolUsedTotal(), -1);
    // Refused although 971 bytes are free: the damage decides, not the room.
    EXPECT_EQ(PoolAlloc(8), nullptr);
    PoolFree(a); // a damaged block is not released
    EXPECT_FALSE(PoolCheck());
}

TEST_F(Pool, TheHookFreesUntilTheRequestFits) {
    // Static because a lambda without captures can reach no local variables of the test.
    static void* held[3];
    for (void*& p : held)
        p = PoolAlloc(280);
    ASSERT_TRUE(held[0] && held[1] && held[2]);
    static int calls;
    calls = 0;
    PoolSetOutOfMemoryHook([](int16_t* retries) {
        ++calls;
        for (void*& p : held)
            if (p) {
                PoolFree(p);
                p = nullptr;
                return true;
            }
        ++*retries;
        return false;
    });
    // 500 bytes need 513, but three blocks of 293 leave a tail of 121. The first release opens a
    // hole of 293, the second widens it to 586, hence two calls.
    void* big = PoolAlloc(500);
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(calls, 2);
    // Needs 913 bytes, while the 513 held by big leave at most 487 even with the last block
    // released.
    EXPECT_EQ(PoolAlloc(900), nullptr); // the hook can free nothing more
}

TEST_F(Pool, FullPoolFailsAtOnceWithoutTheHook) {
    void* all = PoolAlloc(1000 - 13);
    ASSERT_NE(all, nullptr);
    static int calls;
    calls = 0;
    PoolSetOutOfMemoryHook([](int16_t*) {
        ++calls;
        return true;
    });
    // The hook claims success on each call without freeing anything, so the request must fail
    // before asking it.
    EXPECT_EQ(PoolAlloc(1), nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(Pool, ReadFileWholeRespectsItsCapacity) {
    zrtest::TempDir dir;
    dir.Write("game data/a.txt", "0123456789");
    dir.Write("game data/empty.txt", "");
    SetGameFolder(dir.path());
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(ReadFileWhole("game data\\A.TXT", buffer, 9), nullptr); // too large: not read
    EXPECT_EQ(buffer[0], '#');
    // A capacity equal to the size is enough, since no terminator is added: buffer[10] keeps its
    // mark.
    EXPECT_EQ(ReadFileWhole("game data\\a.txt", buffer, 10), buffer);
    EXPECT_EQ(std::memcmp(buffer, "0123456789", 10), 0);
    EXPECT_EQ(buffer[10], '#');

    // Without a buffer the reader takes a pool block that the caller must free. The equal totals
    // show that the empty and the absent file leave no block behind.
    int32_t before = PoolFreeTotal();
    void* block = ReadFileWhole("game data/a.txt");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0);
    PoolFree(block);
    EXPECT_EQ(PoolFreeTotal(), before);
    EXPECT_EQ(ReadFileWhole("game data/empty.txt"), nullptr);
    EXPECT_EQ(ReadFileWhole("game data/none.txt"), nullptr);
    EXPECT_EQ(PoolFreeTotal(), before);
    EXPECT_EQ(GameFileSize("game data/a.txt"), 10);
    EXPECT_EQ(GameFileSize("game data/none.txt"), -1);
}

// A pipe named like a game file is no file of the game: nothing waits on it.
TEST_F(Pool, APipeNamedLikeAGameFileIsNotRead) {
    zrtest::TempDir dir;
    // Also creates the folder, which mkfifo would not do. Opening a pipe for reading normally
    // blocks until a writer appears, so a reader that simply opened it would hang the test.
    dir.Write("game data/a.txt", "x");
    ASSERT_EQ(::mkfifo((dir.path() / "game data/b.txt").c_str(), 0600), 0);
    SetGameFolder(dir.path());
    EXPECT_EQ(ReadFileWhole("game data/b.txt"), nullptr);
    EXPECT_EQ(GameFileSize("game data/b.txt"), -1);
    EXPECT_EQ(OpenGameDataFile("game data/%s", "b.txt"), nullptr);
    std::FILE* f = OpenGameDataFile("game data/%s", "a.txt");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    SetGameFolder(".");
}

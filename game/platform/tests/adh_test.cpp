#include "platform/adh.h"

#include "common/shapefile.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A cache over malloc whose "files" are named by their handle and read as
// small blocks; it counts reads and frees.
int gReads = 0;
int gFrees = 0;

void* Alloc(uint32_t n) {
    return std::calloc(n, 1);
}
void Free(void* p) {
    ++gFrees;
    std::free(p);
}
int32_t Size(const char*) {
    return 4;
}
void Path(int32_t group, int32_t index, char* buffer) {
    std::snprintf(buffer, 260, "g%d-%d", group, index);
}
void* Read(const char* path) {
    ++gReads;
    if (std::strncmp(path, "g", 1) != 0) return nullptr;
    return std::calloc(4, 1);
}

class Cache : public ::testing::Test {
  protected:
    void SetUp() override {
        gReads = gFrees = 0;
        ASSERT_EQ(AdhInit(10, Alloc, Free, Size, Path, Read), 10);
        group_ = AdhReserve(4, -1, slots_, 1);
        ASSERT_EQ(group_, 0);
    }
    void TearDown() override {
        for (void*& p : slots_)
            std::free(p), p = nullptr;
        AdhShutdown();
    }
    void* slots_[4] = {};
    int32_t group_ = -1;
};

} // namespace

TEST_F(Cache, LoadsOnceAndEvictsTheOldestUnpinned) {
    ASSERT_TRUE(AdhLoad(group_, 0));
    ASSERT_TRUE(AdhLoad(group_, 1));
    ASSERT_TRUE(AdhLoad(group_, 0)); // resident: only stamped
    EXPECT_EQ(gReads, 2);
    AdhPin(group_, 1); // 1 is the oldest but pinned
    ASSERT_TRUE(AdhEvictOldest(-1));
    EXPECT_EQ(slots_[0], nullptr);
    EXPECT_NE(slots_[1], nullptr);
    EXPECT_FALSE(AdhEvictOldest(-1)); // only the pinned one is left
    AdhUnpin(group_, 1);
    int16_t counter = 0;
    EXPECT_TRUE(EvictForPool(&counter));
    EXPECT_FALSE(EvictForPool(&counter));
    EXPECT_EQ(counter, 1);
}

TEST_F(Cache, EqualOldestStampsReleaseTheHigherHandleFirst) {
    ASSERT_TRUE(AdhLoad(group_, 1));
    ASSERT_TRUE(AdhLoad(group_, 2));
    gAdhClock = 0; // the next stamps restart: handle 3 gets 0 like handle 1
    ASSERT_TRUE(AdhLoad(group_, 3));
    ASSERT_TRUE(AdhEvictOldest(-1));
    EXPECT_EQ(slots_[3], nullptr);
    EXPECT_NE(slots_[1], nullptr);
    ASSERT_TRUE(AdhEvictOldest(-1));
    EXPECT_EQ(slots_[1], nullptr); // then the other of stamp 0
    EXPECT_NE(slots_[2], nullptr);
}

TEST_F(Cache, TheClockWrappingOnALoadResetsEveryStamp) {
    ASSERT_TRUE(AdhLoad(group_, 0));
    ASSERT_TRUE(AdhLoad(group_, 1));
    EXPECT_EQ(uint32_t(AdhHandle(1)->stamp), 1u);
    gAdhClock = 0xFFFFFFFFu;
    ASSERT_TRUE(AdhLoad(group_, 2)); // takes the last stamp; the clock wraps to 0
    EXPECT_EQ(gAdhClock, 0u);
    for (int h = 0; h < 4; ++h)
        EXPECT_EQ(uint32_t(AdhHandle(h)->stamp), 0u) << h;
}

TEST_F(Cache, HandlesOutsideTheirGroupOrTheTableLoadNothing) {
    void* other[3] = {};
    ASSERT_EQ(AdhReserve(3, -1, other, 1), 4);
    EXPECT_FALSE(AdhLoad(group_, 4)); // beyond its group, inside the next
    EXPECT_FALSE(AdhLoad(group_, 10));
    EXPECT_FALSE(AdhLoad(group_, -1));
    EXPECT_FALSE(AdhLoad(9, 0)); // not registered
    EXPECT_EQ(gReads, 0);
    AdhPin(99, 0); // ignored
    // A run longer than the free handles changes nothing.
    void* many[4] = {};
    EXPECT_EQ(AdhReserve(4, -1, many, 1), -1);
    EXPECT_FALSE(AdhHandle(7)->registered);
    EXPECT_EQ(AdhReserve(0, -1, many, 1), -1);
    EXPECT_EQ(AdhReserve(1, 0, many, 1), -1);
    EXPECT_EQ(AdhReserve(1, -1, nullptr, 1), -1);
    EXPECT_EQ(AdhInit(5, Alloc, Free, Size, Path, Read), -1); // already started
}

namespace {

// Files read as sprite archives: handle 0 a sound one, 1 one whose index
// runs past its end, 2 three bytes; each read is a new block of its size.
std::map<const void*, int32_t> gReadSizes;

void* ReadArchive(const char* path) {
    std::vector<uint8_t> bytes;
    std::string error;
    const std::vector<uint8_t> pixels(6, 7);
    const auto sound =
        *zr::BuildShapeArchive({zr::EncodeShapeFrame(pixels.data(), 3, 2)}, {}, error);
    if (std::strcmp(path, "g0-0") == 0) bytes = sound;
    if (std::strcmp(path, "g0-1") == 0) {
        bytes = sound;
        zr::WriteLe32(bytes.data() + 4, 1000);
    }
    if (std::strcmp(path, "g0-2") == 0) bytes = {'1', '.', '1'};
    void* block = std::malloc(bytes.size());
    std::memcpy(block, bytes.data(), bytes.size());
    gReadSizes[block] = int32_t(bytes.size());
    return block;
}

int32_t ReadSize(const void* block) {
    return gReadSizes.at(block);
}

} // namespace

// The index of a loaded archive is read once, when the file comes in; a
// damaged archive or other data gets none; a released file loses its index,
// and the release count tells whoever kept one.
TEST(CacheArchives, AnArchiveIsIndexedOnceWhenItIsLoaded) {
    ASSERT_EQ(AdhInit(10, Alloc, Free, Size, Path, ReadArchive, ReadSize), 10);
    void* slots[3] = {};
    ASSERT_EQ(AdhReserve(3, -1, slots, 1), 0);
    EXPECT_EQ(AdhArchive(0, 0), nullptr); // not loaded yet
    ASSERT_TRUE(AdhLoad(0, 0));
    const zr::ShapeArchive* archive = AdhArchive(0, 0);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->FrameCount(), 1);
    EXPECT_EQ(archive->Bytes().data(), slots[0]);
    ASSERT_TRUE(AdhLoad(0, 0));
    EXPECT_EQ(AdhArchive(0, 0), archive);
    for (int index : {1, 2}) {
        ASSERT_TRUE(AdhLoad(0, index)); // loaded, but not as an archive
        EXPECT_EQ(AdhArchive(0, index), nullptr) << index;
    }
    EXPECT_EQ(AdhArchive(0, 3), nullptr);  // not registered
    EXPECT_EQ(AdhArchive(0, 99), nullptr); // beyond the table
    const uint32_t releases = AdhReleases();
    ASSERT_TRUE(AdhEvictOldest(-1));
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(AdhArchive(0, 0), nullptr);
    EXPECT_NE(AdhReleases(), releases);
    AdhShutdown();
    for (void* p : slots)
        std::free(p);
    gReadSizes.clear();
}

TEST(CacheGroups, GraphicsPathsFollowGroupAndIndex) {
    ASSERT_EQ(AdhInit(4550, Alloc, Free, Size, GraphicsGroupPath, Read), 4550);
    ReserveGraphicsGroups();
    char path[260] = "untouched";
    GraphicsGroupPath(gIconGroup, 7, path);
    EXPECT_STREQ(path, "Game Data\\Graphics\\icon0007.shp");
    GraphicsGroupPath(gZoomGroup[5], 42, path);
    EXPECT_STREQ(path, "Game Data\\Graphics\\ter42z5.shp");
    std::strcpy(path, "untouched");
    GraphicsGroupPath(4549, 0, path);
    EXPECT_STREQ(path, "untouched");
    EXPECT_EQ(gZoomGroup[5] + kTerrainHandles, 300 + 6 * 700);
    AdhShutdown();
}

#include "common/gamepaths.h"
#include "common/safefile.h"
#include "common/savecontainer.h"
#include "common/testsupport/tempdir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(GamePaths, MatchesComponentsWithoutCase) {
    zrtest::TempDir dir;
    dir.Write("Game Data/OOBs/zrob012.obf", "x");
    const auto root = dir.path();
    struct Case {
        const char* relative;
        const char* expected;
    } cases[] = {
        {"\\game data\\oobs\\ZROB012.OBF", "Game Data/OOBs/zrob012.obf"},
        {"game data/oobs/zrob012.obf", "Game Data/OOBs/zrob012.obf"},
        {"GAME DATA\\new\\file.txt", "Game Data/new/file.txt"},     // missing part keeps its name
        {"game data\\..\\..\\etc\\passwd", "Game Data/etc/passwd"}, // never leaves the folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::ResolvePath(root, c.relative), root / c.expected) << c.relative;
}

TEST(SafeFile, AtomicWriteReplacesWholeOrNothing) {
    zrtest::TempDir dir;
    auto file = dir.Write("a.bin", "old");
    ASSERT_TRUE(zr::WriteFileAtomic(file, std::vector<uint8_t>{'n', 'e', 'w'}));
    EXPECT_EQ(zrtest::ReadText(file), "new");
    EXPECT_FALSE(zr::WriteFileAtomic(dir.path() / "missing/a.bin", "x", 1));
    // No temporary files are left behind.
    int count = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        (void)e, ++count;
    EXPECT_EQ(count, 1);
}

// A pipe, a folder or a device is never read: a pipe without a writer would
// block the read, a device may never end.
TEST(SafeFile, OnlyRegularFilesAreRead) {
    zrtest::TempDir dir;
    const auto pipe = dir.path() / "save01.sav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() / "folder.sav");
    for (const std::filesystem::path& p :
         {pipe, dir.path() / "folder.sav", std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(p.string());
        EXPECT_EQ(zr::OpenRegularFile(p), nullptr);
        EXPECT_FALSE(zr::ReadFileBytes(p, 100).has_value());
        uint8_t head[kGameFileHeaderSize];
        EXPECT_EQ(ReadGameFileHead(p.c_str(), head), -1);
    }
    std::FILE* f = zr::OpenRegularFile(dir.Write("a.bin", "12345"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), '1');
    std::fclose(f);
}

TEST(SafeFile, ReadIsBoundedByCapacity) {
    zrtest::TempDir dir;
    auto file = dir.Write("a.bin", "12345");
    EXPECT_TRUE(zr::ReadFileBytes(file, 5).has_value());
    EXPECT_FALSE(zr::ReadFileBytes(file, 4).has_value());
    EXPECT_FALSE(zr::ReadFileBytes(dir.path() / "none", 100).has_value());
    // Files larger than one read come back whole and in order, up to the
    // capacity and not a byte over; an empty file is an empty read.
    std::string big(200000, 0);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 % 251);
    file = dir.Write("big.bin", big);
    const auto whole = zr::ReadFileBytes(file, big.size());
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(std::string(whole->begin(), whole->end()), big);
    EXPECT_TRUE(zr::ReadFileBytes(file, 1u << 20).has_value());
    EXPECT_FALSE(zr::ReadFileBytes(file, big.size() - 1).has_value());
    const auto empty = zr::ReadFileBytes(dir.Write("empty.bin", ""), 10);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

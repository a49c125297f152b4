#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"
#include "platform/keptfiles.h"
#include "platform/mempool.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

class KeptFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        PoolSetOutOfMemoryHook(nullptr);
        ASSERT_TRUE(PoolCreate(4000));
        SetGameFolder(dir_.path());
    }
    void TearDown() override {
        ReleaseKeptGameFiles();
        PoolDestroy();
        SetGameFolder(".");
    }
    // The text of a kept block; "none" for no block.
    static std::string Text(const void* block) {
        if (!block) return "none";
        return std::string(static_cast<const char*>(block),
                           std::size_t(PoolBlockSize(block) - kPoolBlockOverhead));
    }
    zrtest::TempDir dir_;
};

} // namespace

// A data path is resolved from the disk again wherever the disk may have
// changed under it: a file made after it was first asked for, a folder
// renamed before the folder is set again or a battle starts, another
// installation folder.
TEST_F(KeptFiles, DataPathsFollowTheDiskWhereItMayHaveChanged) {
    using Change = std::function<void(const fs::path& dir, const fs::path& other)>;
    const Change renameData = [](const fs::path& dir, const fs::path&) {
        fs::rename(dir / "Game Data", dir / "GAME DATA");
    };
    struct Case {
        const char* name;
        const char* asked;
        Change change;
        bool inOther;         // found in the other folder
        const char* expected; // below its folder
    } cases[] = {
        {"a file made under another case after a first look", "game data\\new.txt",
         [](const fs::path& dir, const fs::path&) {
             std::ofstream(dir / "Game Data/NEW.TXT") << "3";
         },
         false, "Game Data/NEW.TXT"},
        {"the folder set again after its data folder was renamed", "game data\\a.txt",
         [&](const fs::path& dir, const fs::path& other) {
             renameData(dir, other);
             SetGameFolder(dir);
         },
         false, "GAME DATA/a.txt"},
        {"a battle starting after the data folder was renamed", "game data\\a.txt",
         [&](const fs::path& dir, const fs::path& other) {
             renameData(dir, other);
             ReleaseKeptGameFiles();
         },
         false, "GAME DATA/a.txt"},
        {"another installation folder", "game data\\a.txt",
         [](const fs::path&, const fs::path& other) { SetGameFolder(other); }, true,
         "game data/A.txt"},
        {"the folder's name written over in place", "game data\\a.txt",
         [](const fs::path&, const fs::path& other) {
             std::snprintf(gGameFolder, sizeof gGameFolder, "%s", other.c_str());
         },
         true, "game data/A.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zrtest::TempDir dir, other;
        dir.Write("Game Data/a.txt", "1");
        other.Write("game data/A.txt", "2");
        SetGameFolder(dir.path());
        (void)GamePath(c.asked);
        c.change(dir.path(), other.path());
        EXPECT_EQ(GamePath(c.asked), (c.inOther ? other.path() : dir.path()) / c.expected);
    }
}

// A kept file is read once: later asks give the same block and take nothing
// more from the pool. A battle starting gives the block back and reads the
// file as it is then; a missing file is looked for again at every ask; a
// new installation folder or a new pool reads the file there.
TEST_F(KeptFiles, AFileIsReadOnceUntilABattleOrTheFolderOrThePoolChanges) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& other)> change;
        const char* expected;
    } cases[] = {
        {"nothing changed but the file", [](const fs::path&) {}, "old"},
        {"a battle starting", [](const fs::path&) { ReleaseKeptGameFiles(); }, "new!"},
        {"another folder", [](const fs::path& other) { SetGameFolder(other); }, "other"},
        {"a new pool",
         [](const fs::path&) {
             PoolDestroy();
             PoolCreate(4000);
         },
         "new!"},
    };
    zrtest::TempDir other;
    other.Write("game data/graphics/anim0000.shp", "other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGameFolder(dir_.path());
        ReleaseKeptGameFiles();
        dir_.Write("Game Data/Graphics/anim0000.shp", "old");
        void* first = KeptGameFile("game data/Graphics/anim0000.shp");
        ASSERT_EQ(Text(first), "old");
        const int32_t freeKept = PoolFreeTotal();
        EXPECT_EQ(KeptGameFile("game data/Graphics/anim0000.shp"), first);
        EXPECT_EQ(PoolFreeTotal(), freeKept);
        dir_.Write("Game Data/Graphics/anim0000.shp", "new!");
        c.change(other.path());
        EXPECT_EQ(Text(KeptGameFile("game data/Graphics/anim0000.shp")), c.expected);
        ReleaseKeptGameFiles();
        EXPECT_EQ(PoolFreeTotal(), PoolSize()); // every kept block given back
        EXPECT_TRUE(PoolCheck());
    }
    // A missing file keeps nothing and is found once it is there.
    SetGameFolder(dir_.path());
    EXPECT_EQ(KeptGameFile("game data/graphics/anim0001.shp"), nullptr);
    EXPECT_EQ(PoolFreeTotal(), PoolSize());
    dir_.Write("Game Data/Graphics/ANIM0001.SHP", "made");
    EXPECT_EQ(Text(KeptGameFile("game data/graphics/anim0001.shp")), "made");
}

/*
 * Tests how the game loads its fonts, tables, palette, names and terrain at start-up, and how it
 * builds terrain archives for the other zoom levels from the full-size set. Each test works on its
 * own copy of the starter installation, so it can delete or overwrite game files freely. Some
 * tests run the whole of LoadStartupResources, with failures that end the program caught in a
 * child process. The archive tests set up only the pool and the graphics cache through StartCache,
 * after their terrain files have been prepared. Sizes, ceilings and switches are globals, which
 * SetUp gives known values before each test.
 */
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/leadernames.h"
#include "platform/adh.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/terrainzoom.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// A copy of the starter installation on the scripted back end, with the
// screen buffers of a 640 x 480 screen.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(zrtest::GameDir(), dir_.path(), fs::copy_options::recursive);
        SetGameFolder(dir_.path());
        zr::ScriptedOptions o;
        o.log = dir_.path() / "log.txt";
        zr::SetBackend(zr::MakeScriptedBackend(o));
        gScreenWidth = 640;
        gScreenHeight = 480;
        gBuildAllTer = 0;
        gUseLargeFont = 0;
        gPoolCeiling = 0x7FFFFFFF;
        // The buffers are made for the size in gScreenWidth and gScreenHeight, so both must be set
        // first.
        CreateScreenBuffers();
    }
    // Also the only cleanup for tests that call StartCache. It runs after tests that loaded
    // nothing in this process or have already released everything, so the release must cope with
    // having nothing to free.
    void TearDown() override {
        ReleaseStartupResources();
        DestroyScreenBuffers();
        zr::SetBackend(nullptr);
        gPoolCeiling = 0x7FFFFFFF;
    }
    fs::path Data(const std::string& relative) const {
        return dir_.path() / "game data" / relative;
    }
    // The installation ships every zoom level; a test of the game's own
    // build takes a set's zoomed files away first.
    void RemoveZoomedSets(int set) const {
        // The full-size level stays because the other levels are built from it. The set number is
        // padded to two digits, so set 5 gives "ter05z2.shp". Removing a file that does not exist
        // is no error, so a set need not have every level.
        for (int level = 0; level < kZoomLevels; ++level) {
            char name[32];
            std::snprintf(name, sizeof name, "graphics/ter%2.2dz%d.shp", set, level);
            if (level != kBaseTerrainZoom) fs::remove(Data(name));
        }
    }
    zrtest::TempDir dir_;
};

// A terrain archive of `frames` frames of w x h pixels of varied colours.
void WriteTerrain(const fs::path& file, int frames, int w, int h) {
    std::vector<zr::ShapeFrame> out;
    std::vector<uint8_t> px(std::size_t(w) * h);
    for (int f = 0; f < frames; ++f) {
        // Values stay below 200 and so never reach 255, the value that stands for an empty pixel;
        // every pixel is drawn. The frame number shifts the pattern: with w = 40, pixel 41 of
        // frame 1 is (287 + 13 + 1) % 200 = 101.
        for (std::size_t i = 0; i < px.size(); ++i)
            px[i] = uint8_t((i * 7 + f * 13 + i / w) % 200);
        out.push_back(zr::EncodeShapeFrame(px.data(), w, h));
    }
    std::string error;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(zr::WriteShapeArchive(file, out, {}, error)) << error;
}

} // namespace

// The cases follow the exit codes, and each must get past the checks of the ones before it. A pool
// of 3999999 is one byte short of the first check. 4000000 passes it, but a 3840 x 2160 screen has
// 8294400 pixels, more than the pool has bytes, and ends with code 2.
TEST_F(Startup, EachMissingPieceEndsWithItsExitCodeAndMessage) {
    struct Case {
        const char* remove; // a file of the installation, or none
        int32_t poolCeiling;
        int32_t width, height;
        int code;
        const char* message;
    } cases[] = {
        {nullptr, 3999999, 640, 480, 1, "Not enough memory for game"},
        {nullptr, 4000000, 3840, 2160, 2, "screen work buffer"},
        {"fonts/zrfont6.dat", 0x7FFFFFFF, 640, 480, 3,
         "Font not loaded: game data/fonts/zrfont6.dat"},
        {"graphics/actmenu.shp", 0x7FFFFFFF, 640, 480, 4, "Shape file not loaded: actmenu.shp"},
        {"pictures/interface/palette.lbm", 0x7FFFFFFF, 640, 480, 5, "palette.lbm not loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The removal happens in the dying child; a copy puts it back after.
        const fs::path keep = dir_.path() / "kept";
        if (c.remove) fs::copy_file(Data(c.remove), keep, fs::copy_options::overwrite_existing);
        // Globals changed in the child do not reach this process, but a deleted file is gone for
        // both, hence the copy. If the load returns, exit code 0 matches no case and the check
        // fails. The message is matched as a regular expression against the error output.
        EXPECT_EXIT(
            {
                if (c.remove) fs::remove(Data(c.remove));
                gPoolCeiling = c.poolCeiling;
                gScreenWidth = c.width;
                gScreenHeight = c.height;
                LoadStartupResources();
                std::exit(0);
            },
            ::testing::ExitedWithCode(c.code), c.message);
        if (c.remove) fs::copy_file(keep, Data(c.remove), fs::copy_options::overwrite_existing);
    }
}

// With gBuildAllTer set, the start-up builds the missing zoom levels itself. The frame's canvas
// needs 2100 * 2100 = 4410000 bytes against a pool of 4000000, while the archive, with its single
// drawn pixel, still loads. The failure therefore comes at the scaling buffer and not at an
// earlier step.
TEST_F(Startup, NoRoomToScaleATerrainFrameEndsWithCode77) {
    gBuildAllTer = 1;
    RemoveZoomedSets(0);
    // A frame whose canvas is larger than the whole pool, with one pixel.
    std::vector<uint8_t> px(std::size_t(2100) * 2100, 255);
    px[5] = 40;
    std::string error;
    ASSERT_TRUE(zr::WriteShapeArchive(Data("graphics/ter00z4.shp"),
                                      {zr::EncodeShapeFrame(px.data(), 2100, 2100)}, {}, error));
    EXPECT_EXIT(
        {
            gPoolCeiling = 4000000;
            LoadStartupResources();
            std::exit(0);
        },
        ::testing::ExitedWithCode(77), "Can't create shape tranbuf");
}

TEST_F(Startup, LoadsFontsTablesAndPalette) {
    LoadStartupResources();
    EXPECT_EQ(gRecorderMemoryOk, 1);
    EXPECT_EQ(gCurrentFont.data, gFontValue.data);
    const int32_t bg = GfxFontBackground(gFontLabel);
    // In all six tables entry 0 stays 0 and the font's background colour maps to 255.
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(gTextColourTables[t][0], 0);
        EXPECT_EQ(gTextColourTables[t][bg], 255);
    }
    EXPECT_EQ(gTextColourTables[5][9], 118);
    EXPECT_EQ(gButtonStateColours[2], gTextColourTables[4]);
    // Both ends of the range 16..127 move up by 112, to 128 and 239, while 128 stays as it is.
    EXPECT_EQ(gDrawTranslation[16], 128);
    EXPECT_EQ(gDrawTranslation[127], 239);
    EXPECT_EQ(gDrawTranslation[128], 128);
    EXPECT_EQ(gShadowTable[26], 138) << "the shadows darken the ground";
    EXPECT_EQ(gGfxPalette[10].r, gPaletteTable[10].r);
    EXPECT_NE(gTargetCursor, nullptr);
    EXPECT_STREQ(gRankTitles[98][10], "Gen");
}

// Pins the limit only to between the two sizes: 7600000 is enough and 7500000 is not. The smaller
// pool still starts the game, just without the recorder.
TEST_F(Startup, TheRecorderNeedsAPoolOf7600000) {
    const std::pair<int32_t, uint8_t> cases[] = {{7600000, 1}, {7500000, 0}};
    for (auto [ceiling, expected] : cases) {
        gPoolCeiling = ceiling;
        LoadStartupResources();
        EXPECT_EQ(PoolSize(), ceiling);
        EXPECT_EQ(gRecorderMemoryOk, expected) << ceiling;
        // Each round must release its pool so that the next load makes one of the new size.
        ReleaseStartupResources();
    }
}

// The number in the file name picks the first index and the line number the second. Names are cut
// to 15 characters ("Abercrombie-Fit") and titles to 8, so "Private1" just fits and
// "Corporal-major" becomes "Corporal". A blank line still counts as a line, which puts Jones at
// index 3. Both "\n" and "\r\n" endings are removed.
TEST_F(Startup, LeaderNamesAndRankTitlesLoseTheirLineEnds) {
    fs::create_directories(Data("names"));
    fs::create_directories(Data("ranks"));
    dir_.Write("game data/names/ldr03.dat", "Smith\nAbercrombie-Fitzgerald\n\nJones\r\n");
    dir_.Write("game data/ranks/rnk07.dat", "Recruit\nPrivate1\nCorporal-major\nS\n");
    fs::remove(Data("ranks/rnk06.dat")); // a nation without a file keeps the built-in titles
    LoadLeaderNames();
    LoadRankTitles();
    EXPECT_STREQ(gLeaderNames[3][0], "Smith");
    EXPECT_STREQ(gLeaderNames[3][1], "Abercrombie-Fit");
    EXPECT_STRNE(gLeaderNames[3][2], ""); // a blank line keeps the built-in name
    EXPECT_STREQ(gLeaderNames[3][3], "Jones");
    EXPECT_STREQ(gRankTitles[7][0], "Recruit");
    EXPECT_STREQ(gRankTitles[7][1], "Private1");
    EXPECT_STREQ(gRankTitles[7][2], "Corporal");
    EXPECT_STREQ(gRankTitles[7][3], "S");
    EXPECT_STREQ(gRankTitles[7][4], "2Lt"); // fewer lines keep the rest
    EXPECT_STREQ(gRankTitles[6][0], "Rec");
}

namespace {

// The cache over a pool of `poolSize` bytes, as the start-up makes it.
void StartCache(int32_t poolSize) {
    // The pool comes first because the cache is given PoolAlloc and PoolFree to work with. The
    // hook goes in last, once there is a cache to evict from.
    ASSERT_TRUE(PoolCreate(poolSize));
    ASSERT_GT(AdhInit(4550, PoolAlloc, PoolFree, GameFileSize, GraphicsGroupPath,
                      [](const char* p) { return ReadFileWhole(p); }),
              0);
    ReserveGraphicsGroups();
    PoolSetOutOfMemoryHook(EvictForPool);
}

} // namespace

TEST_F(Startup, ZoomedTerrainIsBuiltOnceFromTheFullSizeSet) {
    WriteTerrain(Data("graphics/ter05z4.shp"), 3, 40, 30);
    RemoveZoomedSets(5);
    StartCache(4000000);
    ASSERT_TRUE(BuildZoomedTerrainArchive(5, 2));
    const fs::path built = Data("graphics/TER05z2.shp");
    ASSERT_TRUE(fs::exists(built));
    GfxShape s = ShapeOfBlock(gTerrainShapes[2][5]);
    ASSERT_EQ(GfxShapeFrameCount(s), 3);
    // The second level scales by 45000/65536 and rounds down: 40 becomes 27 and 30 becomes 20.
    EXPECT_EQ(GfxShapeFrameSize(s, 1).width, 40 * 45000 / 65536);
    EXPECT_EQ(GfxShapeFrameSize(s, 1).height, 30 * 45000 / 65536);
    // With the file deleted, a second build would show as a new file. None appears, so the call
    // was answered from the archive in memory.
    fs::remove(built);
    EXPECT_TRUE(BuildZoomedTerrainArchive(5, 2)); // resident: nothing is built again
    EXPECT_FALSE(fs::exists(built));
    EXPECT_FALSE(BuildZoomedTerrainArchive(699, 2)); // no full-size set
    EXPECT_FALSE(fs::exists(Data("graphics/TER699z2.shp")));
}

// A failed build must leave neither a file nor a table entry, since a later call would take either
// for a finished archive.
TEST_F(Startup, NoRoomForTheZoomedArchiveWritesNothing) {
    WriteTerrain(Data("graphics/ter01z4.shp"), 10, 100, 100);
    RemoveZoomedSets(1);
    StartCache(400000); // the table, the set and one frame's buffer fit; the archive not
    EXPECT_FALSE(BuildZoomedTerrainArchive(1, 5));
    // Shows that the build got as far as loading its source, so the failure is about room and not
    // about a missing set.
    EXPECT_NE(gTerrainShapes[4][1], nullptr); // the full-size set was there
    EXPECT_FALSE(fs::exists(Data("graphics/TER01z5.shp")));
    EXPECT_EQ(gTerrainShapes[5][1], nullptr);
}

TEST_F(Startup, TheInstalledZoomLevelsAreWhatTheGameBuilds) {
    // Water (fully drawn tiles), roads (pieces and empty frames) and
    // buildings (one-pixel placeholders that scale to nothing).
    const int sets[] = {22, 24, 25};
    // Only the test's copy loses these files; the shipped ones are read from the installation
    // itself.
    for (int set : sets)
        RemoveZoomedSets(set);
    StartCache(8000000);
    for (int set : sets) {
        for (int level = 0; level < kZoomLevels; ++level) {
            if (level == kBaseTerrainZoom) continue;
            SCOPED_TRACE(testing::Message() << "set " << set << " level " << level);
            char name[32];
            std::snprintf(name, sizeof name, "graphics/ter%2.2dz%d.shp", set, level);
            const auto shipped = zr::ReadFileBytes(zrtest::GameDir() / "game data" / name, 1 << 24);
            ASSERT_TRUE(shipped);
            // Proves that the file compared below comes from the build and was not left over from
            // the copy.
            ASSERT_FALSE(fs::exists(Data(name)));
            ASSERT_TRUE(BuildZoomedTerrainArchive(set, level));
            // This longer name takes 30 characters and the closing zero, 31 of the 32 bytes;
            // snprintf would cut anything longer without a word.
            std::snprintf(name, sizeof name, "Game Data\\Graphics\\TER%2.2dz%d.shp", set, level);
            const auto built = zr::ReadFileBytes(GamePath(name), 1 << 24);
            ASSERT_TRUE(built);
            // The archives must agree in every byte, so a change to the scaling or the encoding
            // also needs the installed files built anew. The trace names the set and level that
            // differ.
            EXPECT_TRUE(*built == *shipped);
        }
    }
}

#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/savetables.h"
#include "platform/adh.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/mapview/tests/golden.h"
#include "platform/mempool.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The fixture map's screen (the zoom levels the tests draw are built into
// the suite's installation once).
class MapDrawing : public zrtest::FixtureScreenTest {
  protected:
    // The map pane's picture in the installation's palette.
    static zr::IndexedImage MapPicture() {
        const PaneRect& r = gPaneRect[0];
        return zrtest::BackBufferPicture(r.x0, r.y0, r.x1, r.y1);
    }
};

struct GoldenCase {
    int zoom, centreX, centreY;
    const char* name;
};

TEST_F(MapDrawing, TheFixtureMapMatchesItsGoldenPictures) {
    const GoldenCase cases[] = {
        {0, 24, 29, "map_fixture_zoom0.png"},
        {4, 18, 14, "map_fixture_zoom4.png"},
        {5, 16, 12, "map_fixture_zoom5.png"},
    };
    for (const GoldenCase& c : cases) {
        SetZoom(c.zoom);
        CentreMapOn(c.centreX, c.centreY, 1, 0);
        zrtest::ExpectGolden(MapPicture(), c.name);
    }
}

TEST_F(MapDrawing, WithDisplayDelaysOffTheMapKeepsItsPicture) {
    SetZoom(4);
    CentreMapOn(13, 13, 0, 0);
    const auto before = MapPicture().pixels;
    gDisplayDelays = 0;
    gTerrain[13 * kMapMaxY + 13] = -1;
    RedrawMap(0, 0);
    gDisplayDelays = 1;
    EXPECT_EQ(MapPicture().pixels, before);
    RedrawMap(0, 0);
    EXPECT_NE(MapPicture().pixels, before);
}

// When there is no room for the units' icon archive halfway through a
// redraw, the terrain set released to make room is loaded again for the
// passes that still draw from it: the picture is the one drawn with room to
// spare.
TEST_F(MapDrawing, ASetReleasedDuringARedrawIsLoadedAgain) {
    SetZoom(4);
    CentreMapOn(18, 14, 0, 0);
    // Trees from set 0, the set looked up first (and so released first),
    // drawn after the units' shadows.
    gField[18 * kMapMaxY + 14] = 0;
    RedrawMap(0, 0);
    const auto roomy = MapPicture().pixels;
    auto releaseAll = [] {
        while (AdhEvictOldest(-1)) {
        }
    };
    // What the terrain sets take, drawn without units.
    releaseAll();
    const int32_t empty = PoolFreeTotal();
    const int16_t units = gUnitCount;
    gUnitCount = 0;
    RedrawMap(0, 0);
    const int32_t sets = empty - PoolFreeTotal();
    gUnitCount = units;
    releaseAll();
    // Room for every set, and one byte too little for the icon archive.
    const int32_t icons = GameFileSize("Game Data\\Graphics\\icon0299.shp") + kPoolBlockOverhead;
    void* filler = PoolAlloc(uint32_t(empty - sets - icons + 1 - kPoolBlockOverhead));
    ASSERT_NE(filler, nullptr);
    const uint32_t releases = AdhReleases();
    RedrawMap(0, 0);
    EXPECT_NE(AdhReleases(), releases); // the icon archive did need room
    EXPECT_EQ(MapPicture().pixels, roomy);
    PoolFree(filler);
}

// A unit's turned picture is made again once its icon archive was released
// and read anew, here with the blue and the red hull changed round.
TEST_F(MapDrawing, UnitPicturesFollowTheirArchiveWhenItIsReadAgain) {
    SetZoom(4);
    gViewOriginX = gViewOriginY = 0;
    auto draw = [](int frame) {
        GfxFill(gPaneTable[0], 3);
        DrawUnitSprite(4, 4, zrtest::FixtureSprite(frame), 30, 0, 1);
        return MapPicture().pixels;
    };
    const auto blue = draw(1), red = draw(3);
    ASSERT_NE(blue, red);
    const fs::path file = GamePath("Game Data\\Graphics\\icon0299.shp");
    const auto original = zr::ReadFileBytes(file, 1 << 20);
    ASSERT_TRUE(original);
    auto swapped = *original;
    std::swap_ranges(swapped.begin() + 8 + 8 * 1, swapped.begin() + 8 + 8 * 2,
                     swapped.begin() + 8 + 8 * 3);
    while (AdhEvictOldest(-1)) {
    }
    ASSERT_TRUE(zr::WriteFileAtomic(file, swapped));
    EXPECT_EQ(draw(1), red);
    ASSERT_TRUE(zr::WriteFileAtomic(file, *original));
}

// Black pixels (the gun) of a turret drawn alone at a facing, counted in
// the pane's halves around the stack point.
struct GunSides {
    int right = 0, left = 0, below = 0, above = 0;
};

TEST_F(MapDrawing, UnitsFacingWestAreMirroredAndOthersTurned) {
    SetZoom(4);
    gViewOriginX = gViewOriginY = 0;
    auto draw = [&](int facing) {
        GfxFill(gPaneTable[0], 3);
        DrawUnitSprite(4, 4, zrtest::FixtureSprite(2), facing, 0, 1);
        int sx, sy, px, py;
        HexToScreen(4, 4, &sx, &sy);
        StackPoint(sx, sy, 0, 1, &px, &py);
        GunSides g;
        for (int y = 0; y < 420; ++y)
            for (int x = 0; x < 534; ++x)
                if (GfxGetPixel(gPaneTable[0], x, y) == 0) {
                    if (x > px + 8) ++g.right;
                    if (x < px - 8) ++g.left;
                    if (y > py + 8) ++g.below;
                    if (y < py - 8) ++g.above;
                }
        return g;
    };
    const GunSides east = draw(0), west = draw(180), south = draw(90), north = draw(270);
    EXPECT_GT(east.right, 10);
    EXPECT_EQ(east.left, 0);
    EXPECT_GT(west.left, 10);
    EXPECT_EQ(west.right, 0);
    EXPECT_GT(south.below, 10);
    EXPECT_EQ(south.above, 0);
    EXPECT_GT(north.above, 10);
}

TEST_F(MapDrawing, HiddenEnemiesAndAircraftShadowsFollowTheirRules) {
    SetZoom(4);
    // The hidden tank of side 1 at (19, 15) draws nothing for side 0 and
    // shows for its own side.
    CentreMapOn(19, 15, 0, 0);
    const auto forSide0 = MapPicture().pixels;
    gLoc[8].x = -1;
    RedrawMap(0, 0);
    EXPECT_EQ(MapPicture().pixels, forSide0);
    gLoc[8].x = 19;
    RedrawMap(0, 1);
    EXPECT_NE(MapPicture().pixels, forSide0);
    // A helicopter on the ground casts no shadow of its own.
    CentreMapOn(16, 15, 0, 0);
    const auto aloft = MapPicture().pixels;
    gLoc[10].altitude = 0;
    RedrawMap(0, 0);
    EXPECT_NE(MapPicture().pixels, aloft);
}

// Marked hexes (a movement radius, say) draw their ground, edges, streams,
// roads and fields through the mark table: colours 16..127 move up by 112.
TEST_F(MapDrawing, MarkedHexesDrawThroughTheMarkTable) {
    SetZoom(4);
    CentreMapOn(18, 14, 0, 0);
    int sx, sy;
    HexToScreen(17 - gViewOriginX, 12 - gViewOriginY, &sx, &sy); // road, stream, grass
    auto hexPixels = [&] {
        std::vector<int> v;
        for (int y = sy + 16; y < sy + 40; ++y)
            for (int x = sx + 10; x < sx + 42; ++x)
                v.push_back(GfxGetPixel(gPaneTable[0], x, y));
        return v;
    };
    const auto plain = hexPixels();
    gLoc[5].x = -1; // the tank standing there
    RedrawMap(0, 0);
    const auto bare = hexPixels();
    gBlock[17 * kMapMaxY + 12].mark = 1;
    RedrawMap(0, 0);
    const auto marked = hexPixels();
    ASSERT_EQ(bare.size(), marked.size());
    int moved = 0;
    for (std::size_t i = 0; i < bare.size(); ++i) {
        if (bare[i] == 83) continue; // shadows keep the shadow colour
        if (bare[i] >= 16 && bare[i] < 128) {
            EXPECT_EQ(marked[i], bare[i] + 112);
            ++moved;
        } else {
            EXPECT_EQ(marked[i], bare[i]);
        }
    }
    EXPECT_GT(moved, 100);
    EXPECT_NE(plain, bare);
}

// A road piece on a hex whose only flag is 4 is drawn in the late pass,
// without a shadow; tile values name set and tile.
TEST_F(MapDrawing, RoadTilesOfTheLatePassCastNoShadow) {
    SetZoom(4);
    CentreMapOn(26, 30, 0, 0);
    int sx, sy;
    HexToScreen(26 - gViewOriginX, 30 - gViewOriginY, &sx, &sy);
    const int index = 26 * kMapMaxY + 30;
    gRoad[index] = 24 * 250 + 0; // a straight east-west road
    gBlock[index].flags = 0x4;
    RedrawMap(0, 0);
    const int roadPixel = GfxGetPixel(gPaneTable[0], sx + 26, sy + 28);
    const int belowRoad = GfxGetPixel(gPaneTable[0], sx + 26, sy + 28 + 9);
    EXPECT_NE(roadPixel, GfxGetPixel(gPaneTable[0], sx + 26, sy + 10));
    EXPECT_NE(belowRoad, 83);         // no shadow under it
    gBlock[index].flags = 0x40 | 0x8; // a road over a stream casts one
    RedrawMap(0, 0);
    EXPECT_EQ(GfxGetPixel(gPaneTable[0], sx + 26 - 2, sy + 28 + 8), 83);
}

} // namespace

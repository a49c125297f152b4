#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/tilelayers.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "install/artcanvas.h"
#include "platform/adh.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/groundpicture.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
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
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The fixture map's screen (the zoom levels the tests draw are built into
// the suite's installation once).
class MapDrawing : public zrtest::FixtureScreenTest {
  protected:
    static zr::IndexedImage MapPicture() { return zrtest::MapPanePicture(); }
};

// The map drawn whole with every tile drawn, not copied from the kept
// ground.
std::vector<uint8_t> TileByTilePicture() {
    gKeptGroundOn = false;
    RedrawMap(0, 0);
    gKeptGroundOn = true;
    return zrtest::MapPanePicture().pixels;
}

std::size_t PixelsDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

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

// The woods north-east of the village at every zoom level: crowns of trees
// over the ground and their shadows darkening it, from the smallest level
// to the largest.
TEST_F(MapDrawing, TheWoodsAreDrawnAtEveryZoom) {
    for (int zoom = 0; zoom < 6; ++zoom) {
        SetZoom(zoom);
        CentreMapOn(36, 10, 1, 0);
        zrtest::ExpectGolden(MapPicture(), "map_woods_zoom" + std::to_string(zoom) + ".png");
    }
}

// A golden picture with the right indexes but another palette fails, naming
// the entries that differ with the colour drawn and the golden's colour.
TEST(GoldenPictures, APictureInAnotherPaletteFails) {
    if (const char* update = std::getenv("ZR_UPDATE_GOLDEN"); update && std::string(update) == "1")
        GTEST_SKIP() << "goldens are being rewritten";
    zrtest::TempDir dir;
    zr::IndexedImage image{3, 1, {7, 200, 9}, {}};
    for (int i = 0; i < 256; ++i)
        image.palette.push_back({uint8_t(i), uint8_t(i), uint8_t(i)});
    ASSERT_TRUE(zr::WritePng(dir.path() / "grey.png", image));
    zrtest::ExpectGoldenPicture(image, dir.path() / "grey.png");
    image.palette[7] = {1, 2, 3};
    image.palette[200].b = 201;
    EXPECT_NONFATAL_FAILURE(
        zrtest::ExpectGoldenPicture(image, dir.path() / "grey.png"),
        "in entries: 7 (1,2,3) not (7,7,7) 200 (200,200,201) not (200,200,200)");
}

// The pane's pixels in the square of half-width `r` around (cx, cy) that are
// not `colour`.
int PixelsOtherThan(int colour, int cx, int cy, int r) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            n += GfxGetPixel(gPaneTable[0], x, y) != colour;
    return n;
}

// The pane pixel where the k-th of n things on hex (x, y) stands, offset by
// (dx, dy).
int StackPixel(int x, int y, int k, int n, int dx = 0, int dy = 0) {
    int sx, sy, px, py;
    HexToScreen(x - gViewOriginX, y - gViewOriginY, &sx, &sy);
    StackPoint(sx, sy, k, n, &px, &py);
    return GfxGetPixel(gPaneTable[0], px + dx, py + dy);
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
    // Redrawn, the hex without ground shows the cleared pane's black.
    int sx, sy;
    HexToScreen(13 - gViewOriginX, 13 - gViewOriginY, &sx, &sy);
    const int cx = sx + CentreOffset(), cy = sy + CentreOffset();
    EXPECT_NE(PixelsOtherThan(0, cx, cy, 6), 0);
    RedrawMap(0, 0);
    EXPECT_EQ(PixelsOtherThan(0, cx, cy, 6), 0);
}

// What is written on the ground (a crater, a building destroyed, a road
// taken up, a bridge laid, an edge cleared, a hex marked, a shadow table
// changed) shows in the next redraw as drawing every tile shows it: whole,
// of the changed parts, and in a view left and come back to, at the
// smallest, the full-size and the largest zoom.
TEST_F(MapDrawing, GroundWrittenShowsInTheNextRedrawAsTileByTile) {
    // A hex of the view whose layer holds a tile, and one whose terrain is
    // not that of `other`.
    const auto find = [](const auto& holds) {
        for (int x = gViewOriginX + 1; x < gViewOriginX + gViewColumns - 1; ++x)
            for (int y = gViewOriginY + 1; y < gViewOriginY + gViewRows - 1; ++y)
                if (holds(HexIndex(x, y))) return HexIndex(x, y);
        return -1;
    };
    const int road = HexIndex(17, 12);
    struct Case {
        const char* what;
        std::function<bool()> write; // false when the view holds no such hex
    };
    const Case cases[] = {
        {"a crater",
         [&] {
             const int a = find([](int i) { return gTerrain[i] >= 0; });
             const int b =
                 find([&](int i) { return gTerrain[i] >= 0 && gTerrain[i] != gTerrain[a]; });
             if (a < 0 || b < 0) return false;
             gTerrain[a] = gTerrain[b];
             return true;
         }},
        {"a building destroyed",
         [&] {
             const int i = find([](int i) { return gField[i] >= 0; });
             if (i < 0) return false;
             gField[i] = -1;
             return true;
         }},
        {"a road taken up",
         [&] {
             const int i = find([](int i) { return gRoad[i] >= 0; });
             if (i < 0) return false;
             gRoad[i] = -1;
             return true;
         }},
        {"a bridge laid",
         [&] {
             // Over a stream with no road, else over any hex with no road.
             int i = find([](int i) { return gRoad[i] < 0 && gRiver[i] >= 0; });
             if (i < 0) i = find([](int i) { return gRoad[i] < 0; });
             if (i < 0) return false;
             gRoad[i] = 24 * 250 + 0;
             gBlock[i].flags = 0x40 | 0x8;
             return true;
         }},
        {"an edge cleared",
         [&] {
             const int i = find([](int i) { return gEdge[i].count > 0; });
             if (i < 0) return false;
             gEdge[i].count = 0;
             return true;
         }},
        {"a hex marked",
         [&] {
             gBlock[road].mark = 1;
             return true;
         }},
        {"a shadow table changed",
         [&] {
             for (int v = 16; v < 128; ++v)
                 gShadowTable[v] = uint8_t(gShadowTable[v] ^ 1);
             return true;
         }},
    };
    for (const int zoom : {0, 4, 5})
        for (const bool away : {false, true}) {
            // The cases write one after another on the fixture's ground.
            TearDown();
            SetUp();
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.what << " at zoom " << zoom << (away ? ", come back to" : ""));
                SetZoom(zoom);
                CentreMapOn(18, 14, 0, 0);
                const auto before = TileByTilePicture();
                RedrawMap(0, 0);
                ASSERT_EQ(MapPicture().pixels, before);
                const int16_t originX = gViewOriginX, originY = gViewOriginY;
                if (away) {
                    CentreMapOn(40, 40, 0, 0);
                    gViewOriginX = originX;
                    gViewOriginY = originY;
                }
                ASSERT_TRUE(c.write());
                RedrawChangedMap(0, 0);
                const auto parts = MapPicture().pixels;
                RedrawMap(0, 0);
                const auto whole = MapPicture().pixels;
                const auto tiles = TileByTilePicture();
                EXPECT_GT(PixelsDiffering(tiles, before), 0u);
                EXPECT_EQ(PixelsDiffering(parts, tiles), 0u);
                EXPECT_EQ(PixelsDiffering(whole, tiles), 0u);
            }
        }
}

// What lies over the units' shadows (trees, buildings, the roads under
// trees, paving, the grid) is laid from the kept ground over the units'
// shadows as drawing every tile lays it: a tank stepping under trees and
// onto paving, the passes' tiles written, a wooded hex marked, the grid hidden and
// shown, at four zooms, whole and by the changed parts.
TEST_F(MapDrawing, WhatLiesOverTheUnitsShadowsShowsAsTileByTile) {
    // A hex of the view whose records hold what is asked.
    const auto find = [](const auto& holds) {
        for (int x = gViewOriginX + 1; x < gViewOriginX + gViewColumns - 1; ++x)
            for (int y = gViewOriginY + 1; y < gViewOriginY + gViewRows - 1; ++y)
                if (holds(HexIndex(x, y))) return HexIndex(x, y);
        return -1;
    };
    const auto moveTo = [](int unit, int index) {
        gLoc[unit].x = int16_t(index / kMapMaxY);
        gLoc[unit].y = int16_t(index % kMapMaxY);
    };
    struct Case {
        const char* what;
        std::function<bool()> write; // false when the view holds no such hex
        bool shownAtZoom0 = true;    // the grid is not drawn at the smallest zoom
    };
    const Case cases[] = {
        {"a tank under trees",
         [&] {
             const int i = find([](int i) { return gField[i] >= 0; });
             if (i < 0) return false;
             moveTo(3, i);
             return true;
         }},
        {"paving laid",
         [&] {
             // A paved road's piece from wherever the map has one.
             int from = 0;
             while (from < kMapMaxX * kMapMaxY && gPaved[from] < 0)
                 ++from;
             const int i = find([](int i) { return gPaved[i] < 0 && gField[i] < 0; });
             if (i < 0 || from == kMapMaxX * kMapMaxY) return false;
             gPaved[i] = gPaved[from];
             gBlock[i].flags = gBlock[from].flags;
             return true;
         }},
        {"a tank on paving",
         [&] {
             const int i = find([](int i) { return gPaved[i] >= 0; });
             if (i < 0) return false;
             moveTo(3, i);
             return true;
         }},
        {"a wooded hex marked",
         [&] {
             const int i = find([](int i) { return gField[i] >= 0 && gBlock[i].mark == 0; });
             if (i < 0) return false;
             gBlock[i].mark = 1;
             return true;
         }},
        {"paving taken up",
         [&] {
             const int i = find([](int i) { return gPaved[i] >= 0; });
             if (i < 0) return false;
             gPaved[i] = -1;
             return true;
         }},
        {"a road laid under trees",
         [&] {
             const int i = find([](int i) { return gRoad[i] < 0 && gField[i] < 0; });
             if (i < 0) return false;
             gRoad[i] = 24 * 250 + 0;
             gBlock[i].flags = 0x4;
             return true;
         }},
        {"the trees of a hex felled",
         [&] {
             const int i = find([](int i) { return gField[i] >= 0; });
             if (i < 0) return false;
             gField[i] = -1;
             return true;
         }},
        {"the grid hidden",
         [&] {
             gPref[kPrefHexGrid] = 0;
             return true;
         },
         false},
        {"the grid shown",
         [&] {
             gPref[kPrefHexGrid] = 1;
             return true;
         },
         false},
    };
    for (const int zoom : {0, 2, 4, 5}) {
        // The cases write one after another on the fixture's ground.
        TearDown();
        SetUp();
        ForgetKeptGround();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at zoom " << zoom);
            SetZoom(zoom);
            CentreMapOn(18, 14, 0, 0);
            const auto before = TileByTilePicture();
            RedrawMap(0, 0);
            ASSERT_EQ(PixelsDiffering(MapPicture().pixels, before), 0u);
            ASSERT_TRUE(c.write());
            RedrawChangedMap(0, 0);
            const auto parts = MapPicture().pixels;
            RedrawMap(0, 0);
            const auto whole = MapPicture().pixels;
            const auto tiles = TileByTilePicture();
            if (zoom != 0 || c.shownAtZoom0) {
                EXPECT_GT(PixelsDiffering(tiles, before), 0u);
            }
            EXPECT_EQ(PixelsDiffering(parts, tiles), 0u);
            EXPECT_EQ(PixelsDiffering(whole, tiles), 0u);
        }
    }
}

// A view moved a few hexes at a time, every way, shows what drawing every
// tile shows, and so does ground written where the views moved to: the
// kept ground is drawn as far as the views have shown it, and further as
// they move on.
TEST_F(MapDrawing, AViewMovedAFewHexesAtATimeShowsWhatTileByTileDrawingShows) {
    struct Move {
        int dx, dy;
    };
    const Move moves[] = {{1, 0},   {0, 1},  {2, 1},  {-1, 0}, {0, -2},
                          {-3, -1}, {1, -1}, {-1, 2}, {4, 3}};
    // Each view's picture, drawn by the changed parts (kept ground) or
    // whole (tile by tile); the last is drawn after writing a crater in
    // the view's bottom right hex.
    const auto pictures = [&](int zoom, bool kept) {
        TearDown();
        SetUp();
        ForgetKeptGround();
        gKeptGroundOn = kept;
        SetZoom(zoom);
        CentreMapOn(18, 14, 0, 0);
        std::vector<std::vector<uint8_t>> shown;
        for (const Move& m : moves) {
            gViewOriginX = int16_t(gViewOriginX + m.dx);
            gViewOriginY = int16_t(gViewOriginY + m.dy);
            kept ? RedrawChangedMap(0, 0) : RedrawMap(0, 0);
            shown.push_back(MapPicture().pixels);
        }
        const int corner = HexIndex(gViewOriginX + gViewColumns - 1, gViewOriginY + gViewRows - 1);
        gTerrain[corner] = gTerrain[HexIndex(gViewOriginX, gViewOriginY)] == gTerrain[corner]
                               ? int16_t(gTerrain[corner] + 1)
                               : gTerrain[HexIndex(gViewOriginX, gViewOriginY)];
        kept ? RedrawChangedMap(0, 0) : RedrawMap(0, 0);
        shown.push_back(MapPicture().pixels);
        gKeptGroundOn = true;
        return shown;
    };
    for (const int zoom : {0, 2, 4, 5}) {
        const auto tiles = pictures(zoom, false);
        const auto kept = pictures(zoom, true);
        ASSERT_EQ(kept.size(), tiles.size());
        for (std::size_t i = 0; i < tiles.size(); ++i)
            EXPECT_TRUE(kept[i] == tiles[i]) << "view " << i << " at zoom " << zoom;
    }
}

// A view left with boxes drawn over its picture (a dialog, a burst) and
// come back to starts from the picture it left, the boxes on it: they are
// drawn again with what changed, and the view shows what drawing the whole
// map shows.
TEST_F(MapDrawing, AViewComeBackToDrawsAgainWhatLayOverItWhenItWasLeft) {
    struct Step {
        int dx, dy;   // the view moved by, in hexes, from the first view
        bool overMap; // a box is drawn over the map before
        bool redrawn; // the view is drawn again by its changes before it moves
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"away and back", {{30, 20, true, false}, {0, 0, false, false}}},
        {"a box drawn again, another over it when left",
         {{0, 0, true, true}, {30, 20, true, false}, {0, 0, false, false}}},
        {"back and forth, a box over each",
         {{30, 20, true, false}, {0, 0, true, false}, {30, 20, false, false}, {0, 0, false, true}}},
        {"scrolled a little and back", {{2, 1, true, false}, {0, 0, true, false}}},
        {"scrolled, away and back",
         {{2, 1, true, false}, {30, 20, true, false}, {0, 0, false, false}}},
    };
    for (const int zoom : {0, 4})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at zoom " << zoom);
            TearDown();
            SetUp();
            SetZoom(zoom);
            CentreMapOn(18, 14, 0, 0);
            const int16_t originX = gViewOriginX, originY = gViewOriginY;
            RedrawMap(0, 0);
            gMapRedrawCheck = {true, 0, 0};
            int box = 0;
            long parts = 0;
            for (const Step& s : c.steps) {
                if (s.overMap) {
                    const GfxPane* map = MapPane();
                    const int x = map->x0 + 20 + 30 * box, y = map->y0 + 15 + 20 * box++;
                    GfxPane* over = GfxCreatePane(gBackBufferWindow, x, y, x + 90, y + 50);
                    GfxFill(over, 15);
                    GfxDestroyPane(over);
                }
                if (s.redrawn) RedrawChangedMap(0, 0);
                gViewOriginX = int16_t(originX + s.dx);
                gViewOriginY = int16_t(originY + s.dy);
                parts = gMapRedrawCounts.parts;
                RedrawChangedMap(0, 0);
            }
            const MapRedrawCheck check = gMapRedrawCheck;
            gMapRedrawCheck = {};
            EXPECT_EQ(gMapRedrawCounts.parts, parts + 1) << "the picture left was taken again";
            EXPECT_EQ(check.pixelsOtherwise, 0) << "pixels left otherwise than the whole map";
        }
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

// A unit whose icon archive is missing is drawn as nothing, and the file is
// not looked for at every redraw; once the sprite cache releases anything,
// an archive that came back is drawn again.
TEST_F(MapDrawing, AMissingIconArchiveIsDrawnAgainOnceItComesBack) {
    SetZoom(4);
    gViewOriginX = gViewOriginY = 0;
    auto draw = [](bool unit) {
        GfxFill(gPaneTable[0], 3);
        if (unit) DrawUnitSprite(4, 4, zrtest::FixtureSprite(1), 30, 0, 1);
        return MapPicture().pixels;
    };
    const auto drawn = draw(true), empty = draw(false);
    ASSERT_NE(drawn, empty);
    const fs::path file = GamePath("Game Data\\Graphics\\icon0299.shp");
    const fs::path aside = file.string() + ".aside";
    while (AdhEvictOldest(-1)) {
    }
    fs::rename(file, aside);
    EXPECT_EQ(draw(true), empty);
    fs::rename(aside, file);
    EXPECT_EQ(draw(true), empty); // nothing was released since it was missed
    ASSERT_TRUE(AdhLoad(gZoomGroup[4], 0));
    ASSERT_TRUE(AdhEvictOldest(-1));
    EXPECT_EQ(draw(true), drawn);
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

// A Sherman of the starter installation, its hull facing east and its
// turret turned to the south-west: the map draws the hull from the icon
// slot table's first sprite at the hull's facing and the turret over it from
// the second at the turret's.
TEST_F(MapDrawing, ATurretTurnedAwayFromItsHullIsDrawnAtItsOwnFacing) {
    int16_t saved[kIconSlots][2];
    std::memcpy(saved, gIconSlotTable, sizeof saved);
    std::string error;
    ASSERT_TRUE(LoadInstalledIconSlotTable(error)) << error;
    ASSERT_TRUE(LoadNationOob(12));
    int icon = -1;
    for (int row = 1; row < zr::kOobUnitTypes && icon < 0; ++row) {
        const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, row);
        if (std::string(u.name, strnlen(u.name, sizeof u.name)) == "M4 Sherman") icon = u.icon;
    }
    ASSERT_GE(icon, 0);
    ASSERT_NE(gIconSlotTable[icon][1], -1);
    const int tank = 3; // of side 0, alone at (15, 11)
    gLoc[tank].sprite[0] = gIconSlotTable[icon][0];
    gLoc[tank].sprite[1] = gIconSlotTable[icon][1];
    gUnit[tank].hullFacing = 0;
    gUnit[tank].turretFacing = 135;
    std::memcpy(gIconSlotTable, saved, sizeof saved);
    SetZoom(5);
    CentreMapOn(15, 11, 1, 0);
    int sx, sy, px, py;
    HexToScreen(15 - gViewOriginX, 11 - gViewOriginY, &sx, &sy);
    StackPoint(sx, sy, gLoc[tank].stackIndex, gLoc[tank].stackSize, &px, &py);
    const PaneRect& pane = gPaneRect[0];
    zrtest::ExpectGolden(zrtest::BackBufferPicture(pane.x0 + px - 48, pane.y0 + py - 48,
                                                   pane.x0 + px + 48, pane.y0 + py + 48),
                         "map_turret_turned.png");
}

// The view switched to the other side, and back, draws again only the
// parts that side sees otherwise (the hidden tank of side 1 at (19, 15)):
// the pictures are those of the whole map drawn for each side.
TEST_F(MapDrawing, ASideSwitchDrawsWhatTheOtherSideSeesInParts) {
    SetZoom(4);
    CentreMapOn(19, 15, 0, 0);
    for (const int side : {1, 0, 1}) {
        SCOPED_TRACE(testing::Message() << "for side " << side);
        const long parts = gMapRedrawCounts.parts;
        RedrawChangedMap(0, side);
        EXPECT_EQ(gMapRedrawCounts.parts, parts + 1);
        const auto changed = MapPicture().pixels;
        RedrawMap(0, side);
        EXPECT_EQ(MapPicture().pixels, changed);
    }
    EXPECT_EQ(StackPixel(19, 15, 0, 1), art::kRampRed + 12) << "the red turret";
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
    EXPECT_EQ(StackPixel(19, 15, 0, 1), art::kRampRed + 12) << "the red turret";
    // A helicopter aloft casts its shadow away from its hex; on the ground
    // it casts none: every pixel it changes is its body.
    CentreMapOn(16, 15, 0, 0);
    const uint8_t* shade = ShadowTable();
    int dx, dy;
    AircraftShadowOffset(gLoc[10].altitude, HexAt(16, 15).height, gZoom, &dx, &dy);
    const int shadowed = StackPixel(16, 15, 0, 1, dx, dy);
    gLoc[10].x = -1;
    RedrawMap(0, 0);
    const auto without = MapPicture().pixels;
    EXPECT_EQ(shadowed, shade[StackPixel(16, 15, 0, 1, dx, dy)]) << "the ground there, darkened";
    gLoc[10].x = 16;
    gLoc[10].altitude = 0;
    RedrawMap(0, 0);
    const auto grounded = MapPicture().pixels;
    int changed = 0, darkened = 0;
    for (std::size_t i = 0; i < grounded.size(); ++i)
        if (grounded[i] != without[i]) {
            ++changed;
            darkened += grounded[i] == shade[without[i]];
        }
    EXPECT_GT(changed, 100);
    EXPECT_LT(darkened, changed / 10) << "a grounded helicopter casts no shadow";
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
        // Shadows darken whatever lies below: on a marked hex the marked
        // ground.
        if (bare[i] >= 128 && bare[i] < 240) continue;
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
    // The ground where a road's shadow would fall, with no road.
    const int shadowX = sx + 26 - 2, shadowY = sy + 28 + 8;
    RedrawMap(0, 0);
    const int ground = GfxGetPixel(gPaneTable[0], shadowX, shadowY);
    ASSERT_NE(gShadowTable[ground], ground);
    gRoad[index] = 24 * 250 + 0; // a straight east-west road
    gBlock[index].flags = 0x4;
    RedrawMap(0, 0);
    const int roadPixel = GfxGetPixel(gPaneTable[0], sx + 26, sy + 28);
    EXPECT_NE(roadPixel, GfxGetPixel(gPaneTable[0], sx + 26, sy + 10));
    EXPECT_EQ(GfxGetPixel(gPaneTable[0], shadowX, shadowY), ground); // no shadow under it
    gBlock[index].flags = 0x40 | 0x8; // a road over a stream casts one
    RedrawMap(0, 0);
    EXPECT_EQ(GfxGetPixel(gPaneTable[0], shadowX, shadowY), gShadowTable[ground]);
}

// The cursor is drawn on a hex of the drawing range that lies on the map;
// the map's border hexes, where no unit stands, count as off the map.
TEST_F(MapDrawing, TheCursorShowsOnlyOnAShownHexInsideTheBorder) {
    SetZoom(4);
    CentreMapOn(3, 4, 0, 0);
    ASSERT_EQ(gViewOriginX, 0);
    ASSERT_EQ(gViewOriginY, 0);
    const struct {
        int x, y, hidden;
        bool drawn;
    } cases[] = {
        {5, 6, 0, true},   {5, 6, 1, false}, // hidden
        {0, 6, 0, false},                    // the border column
        {5, 0, 0, false},                    // the border row
        {5, 13, 0, false},                   // past the drawing range
    };
    for (const auto& c : cases) {
        RedrawMap(0, 0);
        const auto before = MapPicture().pixels;
        gCursorX = int16_t(c.x);
        gCursorY = int16_t(c.y);
        gCursorHidden = uint8_t(c.hidden);
        DrawCursorHex();
        EXPECT_EQ(MapPicture().pixels != before, c.drawn) << c.x << "," << c.y;
    }
    gCursorHidden = 0;
}

} // namespace

// A redraw lists the units, effects, tags, markers and objects on hexes of
// its drawing range once; the pictures are those of a walk over every slot,
// with things just inside and just outside each edge of the range, and
// after a unit and its tag moved between two redraws of one view.
TEST_F(MapDrawing, TheListedSlotsDrawWhatAWalkOverEverySlotDraws) {
    const int object = zrtest::kFixtureIconArchive * 100 + 1;
    const auto place = [](int index, int x, int y, int sprite) {
        gLoc[index] = gLoc[3];
        gLoc[index].x = int16_t(x);
        gLoc[index].y = int16_t(y);
        gLoc[index].sprite[0] = int16_t(sprite);
        gLoc[index].sprite[1] = -1;
        gLoc[index].hidden = 0;
    };
    place(kEffectObjectBase + 3, 15, 11, object);
    place(kIdTagBase + 5, 17, 12, object);
    place(kFireMarkerBase + 2, 12, 14, object);
    place(kMineObjectBase + 7, 10, 16, object);
    place(kDecorationBase + 900, 22, 11, object);
    // The first and last decoration slots, and one given up (off the map,
    // its other bytes as they were).
    place(kDecorationBase, 14, 13, object);
    place(kMaxObjects - 1, 18, 9, object);
    place(kDecorationBase + 40, 13, 10, object);
    gLoc[kDecorationBase + 40].x = -1;
    gLoc[kIdTagBase + 3].x = -1; // a tag taken off the map, till the end
    gPref[kPrefIdTags] = 1;
    const auto sameAsWholeWalk = [](const std::string& what) {
        RedrawMap(0, 0);
        const auto listed = MapPicture().pixels;
        gMapFullWalks = true;
        RedrawMap(0, 0);
        gMapFullWalks = false;
        EXPECT_EQ(MapPicture().pixels, listed) << what;
    };
    for (int zoom : {0, 4, 5}) {
        SetZoom(zoom);
        for (int x = 8 - gViewColumns - 3; x <= 23; ++x) {
            gViewOriginX = x;
            gViewOriginY = 6;
            sameAsWholeWalk("zoom " + std::to_string(zoom) + ", origin x " + std::to_string(x));
        }
        for (int y = 9 - gViewRows - 3; y <= 17; ++y) {
            gViewOriginX = 8;
            gViewOriginY = y;
            sameAsWholeWalk("zoom " + std::to_string(zoom) + ", origin y " + std::to_string(y));
        }
    }
    SetZoom(4);
    gViewOriginX = 8;
    gViewOriginY = 8;
    gLoc[3].x = 40;
    RedrawMap(0, 0);
    const auto withoutTank = MapPicture().pixels;
    gLoc[3].x = 12; // a tank moves in from beyond the view, and its tag shows again
    gLoc[3].y = 12;
    place(kIdTagBase + 3, 12, 13, object);
    sameAsWholeWalk("a unit moved between redraws");
    EXPECT_NE(MapPicture().pixels, withoutTank);
    gPref[kPrefIdTags] = 0;
}

// The cursor's picture, made once and copied, leaves the pixels its scaled
// draw leaves, at every zoom and where the pane cuts it.
TEST_F(MapDrawing, TheKeptCursorPictureDrawsAsTheScaledDraw) {
    static uint8_t work[40000];
    gCursorHidden = 0;
    for (int zoom = 0; zoom < kZoomCount; ++zoom) {
        SetZoom(zoom);
        gViewOriginX = gViewOriginY = 1;
        const int x1 = gViewOriginX + gViewColumns, y1 = gViewOriginY + gViewRows;
        const struct {
            int x, y;
        } cases[] = {{4, 5}, {1, 4}, {x1, 6}, {x1 + 1, 6}, {5, 1}, {5, y1}, {x1, y1}, {2, y1 + 1}};
        for (const auto& c : cases) {
            gCursorX = int16_t(c.x);
            gCursorY = int16_t(c.y);
            RedrawMap(0, 0);
            const auto kept = MapPicture().pixels;
            gCursorHidden = 1;
            RedrawMap(0, 0);
            gCursorHidden = 0;
            const GfxShape shape = TerrainSetOfZoom(gCursorTile / 250);
            const int tile = gCursorTile % 250;
            const GfxFrameSize size = GfxShapeFrameSize(shape, tile);
            int cx, cy;
            HexCentreToScreen(c.x - gViewOriginX, c.y - gViewOriginY, &cx, &cy);
            // The border hexes and those past the drawing range show none.
            if (!IsOffMap(c.x, c.y) && c.x - gViewOriginX <= gViewColumns + 1 &&
                c.y - gViewOriginY <= gViewRows + 1)
                GfxDrawFrameScaled(gPaneTable[0], shape, tile, cx - size.width / 2,
                                   cy - size.height / 2, work, 0, 65536, 65536, 0);
            EXPECT_EQ(MapPicture().pixels, kept)
                << "zoom " << zoom << ", cursor at " << c.x << "," << c.y;
        }
    }
}

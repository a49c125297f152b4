#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/backends/null_backend.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A back end whose Shift key the test holds down.
class ShiftBackend : public zr::NullBackend {
  public:
    bool shift = false;
    bool IsShiftDown() override { return shift; }
};

// The map view of the 640 x 480 layout (a 534 x 420 map pane) over an
// empty 160 x 200 map, with redraws that draw nothing (no map pane).
class MapView : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gMaxX = 160;
        gMaxY = 200;
        gPaneRect[0] = {0, 0, 534, 420};
        gDisplayDelays = 0; // redraws and scroll pauses return at once
        SetZoom(4);
        gViewOriginX = gViewOriginY = 0;
    }
    void TearDown() override {
        gDisplayDelays = 1;
        gShiftQueries = 0;
        ClearBattleState();
        zr::SetBackend(nullptr);
    }
};

TEST_F(MapView, ZoomLevelsGiveTheirViewSizes) {
    EXPECT_EQ(gViewColumns, 9);
    EXPECT_EQ(gViewRows, 9);
    SetZoom(0);
    EXPECT_EQ(gViewColumns, 48);
    EXPECT_EQ(gViewRows, 59);
    EXPECT_EQ(gScrollStep, 16);
    SetZoom(7);
    EXPECT_EQ(gZoom, 4);
    EXPECT_EQ(gZoomScale, 65536);
    SetZoom(5);
    EXPECT_EQ(gZoomScale, 98304);
}

TEST_F(MapView, HexesMapToPixelsWithTheOddRowShift) {
    SetZoom(0);
    int x, y;
    HexToScreen(2, 1, &x, &y);
    EXPECT_EQ(x, 28);
    EXPECT_EQ(y, 7);
    gViewOriginY = 1; // view row 1 is now the even map row 2
    HexToScreen(2, 1, &x, &y);
    EXPECT_EQ(x, 22);
    gViewOriginY = -1; // a negative odd row shifts left
    HexToScreen(2, 0, &x, &y);
    EXPECT_EQ(x, 16);
    gViewOriginY = 0;
    SetZoom(4);
    HexCentreToScreen(1, 1, &x, &y);
    EXPECT_EQ(x, 52 + 26 + 26);
    EXPECT_EQ(y, 44 + 26);
    int hx, hy;
    gViewOriginX = 158;
    ViewToHex(1, 0, &hx, &hy);
    EXPECT_EQ(hx, 159);
    ViewToHex(2, 0, &hx, &hy);
    EXPECT_EQ(hx, -1);
    EXPECT_EQ(hy, -1);
}

TEST_F(MapView, CentringClampsTheOrigin) {
    CentreMapOn(5, 5, 0, 0);
    EXPECT_EQ(gViewOriginX, 1);
    EXPECT_EQ(gViewOriginY, 1);
    CentreMapOn(2, 2, 0, 0);
    EXPECT_EQ(gViewOriginX, 0);
    EXPECT_EQ(gViewOriginY, 0);
    CentreMapOn(159, 199, 0, 0);
    EXPECT_EQ(gViewOriginX, 160 - 9 - 1);
    EXPECT_EQ(gViewOriginY, 200 - 9 - 1);
    // A map narrower than the view ends with a negative origin.
    gMaxX = 20;
    gViewColumns = 30;
    gViewOriginX = 0;
    ClampViewOrigin();
    EXPECT_EQ(gViewOriginX, -11);
}

// An area is shown whole at the most detailed zoom up to the one asked for
// that holds it; one no zoom holds is shown from the smallest, the view
// inside the area.
TEST_F(MapView, ShowingAnAreaZoomsOutUntilItFits) {
    struct Case {
        const char* what;
        int width, height, x0, y0, x1, y1;
        bool fits;
    };
    const Case cases[] = {
        {"a few hexes", 160, 200, 20, 30, 24, 34, true},
        {"the low-x half of a small map", 20, 20, 1, 1, 10, 18, true},
        {"the high-x part of a small map", 20, 20, 14, 1, 18, 18, true},
        {"the low-x part of a middle map", 60, 40, 1, 1, 18, 38, true},
        {"a whole map's height", 160, 200, 1, 1, 80, 198, false},
        {"the high-x half of the largest map", 160, 200, 80, 1, 158, 198, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gMaxX = int16_t(c.width);
        gMaxY = int16_t(c.height);
        ShowMapArea(c.x0, c.y0, c.x1, c.y1, kFullSizeZoom, 0, 0);
        const int zoom = gZoom;
        ASSERT_GE(zoom, 0);
        ASSERT_LE(zoom, kFullSizeZoom);
        const int right = gViewOriginX + gViewColumns - 1, bottom = gViewOriginY + gViewRows - 1;
        if (c.fits) {
            EXPECT_LE(gViewOriginX, c.x0);
            EXPECT_GE(right, c.x1);
            EXPECT_LE(gViewOriginY, c.y0);
            EXPECT_GE(bottom, c.y1);
            if (zoom < kFullSizeZoom) {
                SetZoom(zoom + 1);
                EXPECT_TRUE(c.x1 - c.x0 + 1 > gViewColumns || c.y1 - c.y0 + 1 > gViewRows)
                    << "zoom " << zoom + 1 << " holds the area too";
            }
        } else {
            EXPECT_EQ(zoom, 0);
            EXPECT_GE(gViewOriginX, c.x0);
            EXPECT_LE(right, c.x1);
            EXPECT_GE(gViewOriginY, c.y0);
            EXPECT_LE(bottom, c.y1);
        }
    }
}

TEST_F(MapView, ScrollingTakesOneStepPerRequest) {
    gViewOriginX = gViewOriginY = 10;
    gArrowPresses[kArrowRight] = 3;
    EXPECT_TRUE(ScrollMapByRequest());
    EXPECT_EQ(gViewOriginX, 12);
    EXPECT_EQ(gArrowPresses[kArrowRight], 0);
    EXPECT_TRUE(ScrollView(-200, 0));
    EXPECT_EQ(gViewOriginX, 0);
    EXPECT_FALSE(ScrollView(-2, 0)); // at the map's edge
}

// A back end whose clock runs on by the pauses asked of it, counting the
// game's timed waits.
class WaitCountingBackend : public zr::NullBackend {
  public:
    uint32_t now = 0;
    int waits = 0;
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { now += ms; }
    void LogWait(uint32_t) override { ++waits; }
};

// A pointer resting on the screen's border scrolls the map with a pause per
// step; where the view already stands at the map's end there, the request
// returns at once, so a waiting screen stays idle. In the corner both
// directions are tried.
TEST_F(MapView, ThePointerAtTheBorderPausesOnlyWhileTheViewMoves) {
    struct Case {
        int pointerX, pointerY, originX, originY;
        bool moved;
        int waits;
    } cases[] = {
        {0, 200, 0, 10, false, 0},    {0, 200, 10, 10, true, 1}, {0, 0, 0, 0, false, 0},
        {0, 0, 10, 0, true, 1},       {300, 0, 10, 0, false, 0}, {300, 0, 10, 10, true, 1},
        {300, 200, 10, 10, false, 0},
    };
    auto owned = std::make_unique<WaitCountingBackend>();
    WaitCountingBackend& be = *owned;
    zr::SetBackend(std::move(owned));
    const int32_t speed = gScrollSpeed;
    gDisplayDelays = 1;
    gScrollSpeed = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointerX << "," << c.pointerY << " from " << c.originX
                                        << "," << c.originY);
        gPointerX = c.pointerX;
        gPointerY = c.pointerY;
        gViewOriginX = int16_t(c.originX);
        gViewOriginY = int16_t(c.originY);
        be.waits = 0;
        EXPECT_EQ(ScrollMapByRequest(), c.moved);
        EXPECT_EQ(be.waits, c.waits);
    }
    gScrollSpeed = speed;
    gPointerX = gPointerY = 0;
}

TEST_F(MapView, KeepingTheCursorInViewMovesOrCentres) {
    gViewOriginX = 10;
    gViewOriginY = 10;
    gCursorX = 11;
    gCursorY = 14;
    ShowCursorHex();
    EXPECT_EQ(gViewOriginX, 8);
    EXPECT_EQ(gViewOriginY, 10);
    gCursorX = 30;
    ShowCursorHex();
    EXPECT_EQ(gViewOriginX, 30 - 4);
    gCursorX = gCursorY = 0;
    MoveCursorHex(4, 0, 0, 1);
    EXPECT_EQ(gCursorX, 0);
    EXPECT_EQ(gCursorY, 0);
    MoveCursorHex(0, 0, 0, 3);
    EXPECT_EQ(gCursorX, 3);
}

// Three units in hex (5, 5); the view at the origin, zoom 4.
class Picking : public MapView {
  protected:
    void SetUp() override {
        MapView::SetUp();
        zr::SetBackend(std::make_unique<ShiftBackend>());
        shift_ = static_cast<ShiftBackend*>(&zr::Backend());
        gUnitCount = 3;
        for (int u = 0; u < 3; ++u) {
            gUnit[u].inUse = 1;
            gLoc[u] = {5, 5, 0, {-1, -1}, {0, 0}, 0, 0, uint8_t(u), 3};
        }
        gViewingSide = 0;
        gLastPick = {-1, -1, -1};
        gPickedUnit = -1;
        int sx, sy;
        HexToScreen(5, 5, &sx, &sy);
        top_ = sy;
        centreX_ = sx + 26;
    }
    bool ClickAt(int depth) {
        gPointerX = centreX_;
        gPointerY = top_ + depth * 52 / 100 + 1;
        gLeftClick = 1;
        return PickAtPointer();
    }
    ShiftBackend* shift_ = nullptr;
    int top_ = 0, centreX_ = 0;
};

TEST_F(Picking, ThirdsOfTheHexPickTheStack) {
    EXPECT_TRUE(ClickAt(10));
    EXPECT_EQ(gPickedUnit, 0);
    EXPECT_EQ(gCursorX * 100 + gCursorY, 505);
    EXPECT_EQ(gLeftClick, 0);
    EXPECT_TRUE(ClickAt(45));
    EXPECT_EQ(gPickedUnit, 1);
    EXPECT_TRUE(ClickAt(80));
    EXPECT_EQ(gPickedUnit, 2);
    // The same spot again keeps the selection.
    gPickedUnit = 0;
    EXPECT_TRUE(ClickAt(80));
    EXPECT_EQ(gPickedUnit, 0);
}

TEST_F(Picking, ShiftMovesTheCursorButSelectsNothing) {
    shift_->shift = true;
    gShiftQueries = 1;
    EXPECT_TRUE(ClickAt(10));
    EXPECT_EQ(gPickedUnit, -1);
    EXPECT_EQ(gCursorX * 100 + gCursorY, 505);
}

TEST_F(Picking, AHiddenEnemyIsNotPicked) {
    for (int u = 0; u < 3; ++u) {
        gLoc[u].side = 1;
        gLoc[u].hidden = 1;
    }
    EXPECT_TRUE(ClickAt(10));
    EXPECT_EQ(gPickedUnit, -1);
    gLastPick = {-1, -1, -1};
    gLoc[1].hidden = 0;
    EXPECT_TRUE(ClickAt(10)); // the band of unit 0 holds nobody visible: the first visible one
    EXPECT_EQ(gPickedUnit, 1);
}

TEST_F(Picking, AClickOutsideTheMapPanePicksNothing) {
    gPointerX = 600;
    gPointerY = 100;
    gLeftClick = 1;
    gCursorX = gCursorY = 3;
    EXPECT_FALSE(PickAtPointer());
    EXPECT_EQ(gCursorX, 3);
    EXPECT_EQ(gLeftClick, 0);
}

// While the computer moves, the view ignores the pointer: no pick, no
// mini-map click, no scrolling at the screen's edge; the click stays.
TEST_F(Picking, ABusyMapIgnoresThePointer) {
    gMapBusy = 1;
    gCursorX = gCursorY = 3;
    EXPECT_FALSE(ClickAt(10));
    EXPECT_EQ(gPickedUnit, -1);
    EXPECT_EQ(gCursorX * 100 + gCursorY, 303);
    gRightClick = 1;
    EXPECT_FALSE(PickAtPointerRight(-1));
    const ScreenRect& box = gScreenRegions[kMiniMapRegion];
    gPointerX = box.x0 + 2;
    gPointerY = box.y0 + 2;
    EXPECT_EQ(MiniMapClick(0, 1), 0);
    gPointerX = gScreenWidth - 1;
    gPointerY = 200;
    const int16_t originX = gViewOriginX;
    EXPECT_FALSE(ScrollMapByRequest());
    EXPECT_EQ(gViewOriginX, originX);
    gMapBusy = 0;
    EXPECT_TRUE(ScrollMapByRequest()); // the same pointer scrolls an idle map
    gLeftClick = gRightClick = 0;
}

TEST(MapUnits, SpriteNumbersFollowTheirOwnRules) {
    int archive, frame;
    UnitSpriteFrame(199, &archive, &frame);
    EXPECT_EQ(archive * 100 + frame, 200);
    ObjectSpriteFrame(199, &archive, &frame);
    EXPECT_EQ(archive * 100 + frame, 199);
    UnitSpriteFrame(29900, &archive, &frame);
    EXPECT_EQ(archive, 299);
    EXPECT_EQ(frame, 1);
}

TEST(MapUnits, AHigherAircraftCastsItsShadowFurther) {
    int dx, dy;
    AircraftShadowOffset(40, 0, 4, &dx, &dy);
    EXPECT_EQ(dx, -9);
    EXPECT_EQ(dy, 21);
    AircraftShadowOffset(80, 20, 4, &dx, &dy);
    EXPECT_EQ(dx, -17);
    EXPECT_EQ(dy, 31);
    AircraftShadowOffset(40, 0, 0, &dx, &dy);
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, 1);
}

TEST(TerrainTypes, RowsCarryTheirFamilyLevelAndSet) {
    struct Row {
        int id, family, level, set, tiles;
    };
    const Row rows[] = {
        {1, 1, 0, 0, 35},     {4, 1, 3, 1, 35},       {57, 1, 4, 1, 35},    {68, 1, 15, 1, 35},
        {9, -1, 0, 4, 5},     {171, 9, 3, 39, 5},     {43, 40, 3, 22, 5},   {45, -1, 45, 26, 9},
        {415, -1, 0, 74, 40}, {430, 415, 15, 75, 30}, {433, 431, 0, 78, 5}, {549, 534, 15, 96, 35},
        {56, 26, 0, 34, 5},   {517, -1, 0, 92, 18},   {54, -1, 0, 97, 30},
    };
    for (const Row& r : rows) {
        const TerrainType& t = TerrainTypeOf(r.id);
        EXPECT_EQ(t.family, r.family) << r.id;
        EXPECT_EQ(t.level, r.level) << r.id;
        EXPECT_EQ(t.tileSet, r.set) << r.id;
        EXPECT_EQ(t.tileCount, r.tiles) << r.id;
    }
    // Every used row has a set in 0..97, and none the smoke set 32, whose
    // tiles are smoke and fires (shell-holed ground, 54, has 97 of its own);
    // the empty rows and ids outside the table draw no edges.
    for (int id = 0; id < kTerrainTypesUsed; ++id) {
        EXPECT_LE(TerrainTypeOf(id).tileSet, 97) << id;
        EXPECT_NE(TerrainTypeOf(id).tileSet, 32) << id;
    }
    EXPECT_LT(TerrainTypeOf(600).edgeRank, 0);
    EXPECT_LT(TerrainTypeOf(-3).edgeRank, 0);
    EXPECT_LT(TerrainTypeOf(700).edgeRank, 0);
    EXPECT_EQ(EdgePassOf(46), 15);
}

TEST(TerrainTypes, LineCodesBecomeTilesOfTheSeasonsSet) {
    ClearBattleState();
    EXPECT_EQ(TileOfSet24(936), 24 * 250);
    EXPECT_EQ(TileOfSet24(988), 24 * 250 + 52); // paved pieces follow the secondary ones
    gScenario.season = 1;
    EXPECT_EQ(TileOfSeasonSet(133), 6 * 250);
    EXPECT_EQ(TileOfSeasonSet(160), 6 * 250 + 14);
    EXPECT_EQ(TileOfSet50(168), 50 * 250 + 22);
    gScenario.season = 2;
    gScenario.month = 1;
    EXPECT_EQ(TileOfSeasonSet(160), 77 * 250 + 14); // snow in January
    gScenario.month = 3;
    EXPECT_EQ(TileOfSeasonSet(160), 6 * 250 + 14);
    EXPECT_EQ(TileOfSet50(133), 51 * 250);
    EXPECT_EQ(TileOfSet52(133), 53 * 250);
    EXPECT_EQ(gTextColourTables[0][9], 14);
    gScenario.season = 0;
    EXPECT_EQ(TileOfSet52(133), 54 * 250);
    EXPECT_EQ(gTextColourTables[0][9], 10);
    ClearBattleState();
}

// Edges on a 20 x 20 map of level clear ground.
class HexEdges : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gMaxX = gMaxY = 20;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                gTerId[x * kMapMaxY + y] = 1;
    }
    void TearDown() override { ClearBattleState(); }
    static void Set(int x, int y, int type) { gTerId[x * kMapMaxY + y] = int16_t(type); }
    static const HexEdge& Edge(int x, int y) { return gEdge[x * kMapMaxY + y]; }
};

TEST_F(HexEdges, HigherTerrainSpillsOverTheSharedSides) {
    for (int d = 0; d < 6; ++d) {
        int x = 8, y = 8;
        StepHex(d, 1, &x, &y);
        Set(x, y, 2); // a ring of level 1 around (8, 8)
    }
    BuildHexEdges();
    ASSERT_EQ(Edge(8, 8).count, 1);
    EXPECT_EQ(int(Edge(8, 8).tile[0]), 1 * 250 + 30); // set 1, all six sides
    EXPECT_EQ(gBlock[8 * kMapMaxY + 8].height, 5);
    EXPECT_TRUE(gBlock[8 * kMapMaxY + 8].flags & kHexSlope);
    // A ford below the rise keeps its depth but is a slope all the same.
    gBlock[8 * kMapMaxY + 8].height = -1;
    gBlock[8 * kMapMaxY + 8].flags = 0;
    BuildHexEdges();
    EXPECT_EQ(gBlock[8 * kMapMaxY + 8].height, -1);
    EXPECT_TRUE(gBlock[8 * kMapMaxY + 8].flags & kHexSlope);
}

TEST_F(HexEdges, ShapesCoverTheSidesLargestFirstAndLowerRankFirst) {
    // Level-1 ground east, south-east and west of (8, 8): sides {0, 1} and {3}.
    for (int d : {0, 1, 3}) {
        int x = 8, y = 8;
        StepHex(d, 1, &x, &y);
        Set(x, y, 2);
    }
    BuildHexEdges();
    ASSERT_EQ(Edge(8, 8).count, 2);
    EXPECT_EQ(int(Edge(8, 8).tile[0]), 250 + 11);
    EXPECT_EQ(int(Edge(8, 8).tile[1]), 250 + 1);
    // Water to the north-west of (4, 4) and a level-1 hill to its south-west:
    // the water (lower rank) first, with the shore of its own set.
    int x = 4, y = 4;
    StepHex(4, 1, &x, &y);
    Set(x, y, kTerrainWater);
    x = 4, y = 4;
    StepHex(2, 1, &x, &y);
    Set(x, y, 2);
    BuildHexEdges();
    ASSERT_EQ(Edge(4, 4).count, 2);
    EXPECT_EQ(int(Edge(4, 4).tile[0]), 22 * 250 + 2); // single side NW
    EXPECT_EQ(int(Edge(4, 4).tile[1]), 1 * 250 + 0);  // single side SW
    // Plain ground of one rank meets without edges; the border gets none
    // from outside the map.
    Set(10, 10, 9);
    BuildHexEdges();
    EXPECT_EQ(Edge(10, 10).count, 0);
    EXPECT_EQ(Edge(0, 0).count, 0);
}

} // namespace

// The tools of the game's MAP EDIT screen on the scripted back end: what a
// line laid between two clicked hexes leaves on the map and in the screen's
// tool, and the buildings of a painted hex as the screen finishes the map.
#include <gtest/gtest.h>
#include <vector>

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/screens/mapedittools.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "mapgen/tests/mapscreentestsupport.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapview.h"
#include "platform/random.h"

namespace {

constexpr uint32_t kBuilding = kHexStoneBuilding | kHexWoodenBuilding;

class MapEditTools : public MapScreens {
  protected:
    // A cleared summer map and the game screen's tools with the tool of
    // button `id` chosen.
    EditTools Open(int16_t id) {
        Start("");
        ClearMap();
        EditTools t;
        t.gameScreen = true;
        SelectToolForId(t, id);
        return t;
    }
    // A click with the current tool on hex (x, y); the screen's redraw then
    // takes the buildings from their tiles.
    static void Click(EditTools& t, int x, int y) {
        gCursorX = int16_t(x);
        gCursorY = int16_t(y);
        ApplyToolAtCursor(t);
        ApplyBuildingFootprints();
    }
    static void PlaceHouse(int x, int y) {
        gBuildingPlacerMode = 1;
        SetHexTerrain(int16_t(x), int16_t(y), kToolWoodenHouse);
        ASSERT_TRUE(HexAt(x, y).flags & kBuilding);
    }
};

// A hedgerow planted from a house to a house: both houses come down, and no
// house tile is left under the hedgerow's end.
TEST_F(MapEditTools, AHedgerowLineClearsTheHousesOfItsEndHexes) {
    EditTools t = Open(308);
    ASSERT_EQ(t.tool, kToolHedgerow);
    PlaceHouse(20, 20);
    PlaceHouse(20, 26);
    Click(t, 20, 20);
    Click(t, 20, 26);
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{20, 26}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(HexAt(x, y).flags & kHexHedgerow);
        EXPECT_FALSE(HexAt(x, y).flags & kBuilding);
        EXPECT_EQ(gPaved[HexIndex(x, y)], -1);
    }
}

// A road begun on a building of a city grid is cut short at once; the road
// tool stays chosen, so the next click begins another road.
TEST_F(MapEditTools, ALineCutShortKeepsItsTool) {
    EditTools t = Open(14);
    PlaceHouse(30, 30);
    gCityGridMark[HexIndex(30, 30)] = 1;
    Click(t, 30, 30);
    Click(t, 36, 30);
    EXPECT_EQ(t.tool, kToolSecondaryRoad);
}

// A click that answers the water question chooses deep water and is used
// up: the map under it stays as it was.
TEST_F(MapEditTools, AClickThatAnswersTheWaterQuestionPaintsNothing) {
    Start(Pace() + "click 300 240\n");
    WatchButtonDowns(true);
    EditTools t;
    t.gameScreen = true;
    SelectToolForId(t, 12);
    EXPECT_EQ(t.tool, 12);
    const std::vector<uint8_t> before = MapTablesImage();
    EXPECT_FALSE(PaintByClicks(t, false));
    EXPECT_TRUE(MapTablesImage() == before);
    WatchButtonDowns(false);
}

// A hex clicked at the right edge of the view is painted and the view
// follows it: the map is centred on it.
TEST_F(MapEditTools, TheViewFollowsAHexPaintedAtItsEdge) {
    EditTools t = Open(7);
    const int x = gViewOriginX + gViewColumns - 1, y = gViewOriginY + gViewRows / 2;
    t.appliedByClick = true;
    gCursorX = int16_t(x);
    gCursorY = int16_t(y);
    ApplyToolAtCursor(t);
    EXPECT_EQ(gViewOriginX, x - gViewColumns / 2);
}

// The buildings are taken from their tiles before the map's water is
// finished: clearing the anchor hex of a building of several hexes leaves
// no building on the hexes it covered for the finishing to roll obstacle
// heights for, so the clear takes the draws of a clear on open ground.
TEST_F(MapEditTools, ClearingABuildingsAnchorRollsNothingForTheHexesItCovered) {
    EditTools t = Open(7);
    ResetRandomDrawCount();
    Click(t, 10, 10);
    const uint64_t openGround = RandomDrawCount();
    SelectToolForId(t, 18);
    gBuildingPlacerMode = 2;
    Click(t, 30, 30);
    ASSERT_TRUE(HexAt(31, 30).flags & kHexStoneBuilding) << "a building of several hexes";
    SelectToolForId(t, 7);
    ResetRandomDrawCount();
    Click(t, 30, 30);
    EXPECT_FALSE(HexAt(31, 30).flags & kBuilding);
    EXPECT_EQ(RandomDrawCount(), openGround);
}

} // namespace

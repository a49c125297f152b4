// The way-point screen on the fixture map, driven by a script: side 0's
// squad (formation 2) at (5, 13) is the anchor of the route.
#include "ai/rules/waypoints.h"
#include "ai/screens/waypointsscreen.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "orders/tests/ordermapscreen.h"
#include "platform/mapview/mapview.h"
#include "platform/screenlayout.h"

#include <string>

namespace {

using zrtest::kSquad;
constexpr int kScreenFormation = 2;
// The screen draws its routes before its menu stands: pointer moves let the
// first input wait for the menu.
const std::string kSettle = "move 300 200\nmove 300 200\nmove 300 200\nmove 300 200\n";

class WayPointsScreenTest : public zrtest::OrderMapScreen {
  protected:
    void Open(const std::string& script) {
        Begin(kSettle + script);
        ClearWayPoints(kScreenFormation);
        WayPointsScreen(kScreenFormation);
    }
    // The screen point of hex (x, y) while the view is centred on (cx, cy),
    // computed on a fixture of its own before the run.
    std::string ClickAt(int x, int y, int cx, int cy) {
        Begin("");
        // The view as the screen lays it out.
        ComputeScreenLayout(1);
        SetZoom(gZoom);
        const std::string click = ClickOn(x, y, cx, cy);
        TearDown();
        return click;
    }
    static std::string Prompt(int n) { return "MOVE CURSOR TO WAY-POINT " + std::to_string(n); }
    static bool At(int k, int x, int y) {
        return gWay[kScreenFormation][k].x == x && gWay[kScreenFormation][k].y == y;
    }
    // Side 0's routes for the pictures: the squad's three way-points and
    // formation 1's two. The screen runs the steps, then its picture is taken.
    zr::IndexedImage PictureAfter(const std::string& steps, const std::filesystem::path& shot) {
        Begin(kSettle + "await #10\n" + steps + kSettle + "await #10\n" + kSettle + "shot " +
              shot.string() + "\npress #10\n");
        ClearWayPoints(1);
        ClearWayPoints(kScreenFormation);
        gWay[kScreenFormation][0] = {8, 12};
        gWay[kScreenFormation][1] = {10, 15};
        gWay[kScreenFormation][2] = {9, 18};
        gWay[1][0] = {17, 14};
        gWay[1][1] = {20, 18};
        WayPointsScreen(kScreenFormation);
        auto picture = zr::ReadPng(shot);
        if (!picture) ADD_FAILURE() << "no picture " << shot;
        return picture ? *picture : zr::IndexedImage{};
    }
};

TEST_F(WayPointsScreenTest, AClickLaysTheNextWayPoint) {
    // The screen opens centred on the route's last way-point, (9, 15).
    struct Case {
        int x, y;
    } cases[] = {{12, 17}, {7, 14}, {9, 15}};
    for (const Case& c : cases) {
        const std::string click = ClickAt(c.x, c.y, 9, 15);
        Begin(kSettle + click + "press #10\n");
        ClearWayPoints(kScreenFormation);
        gWay[kScreenFormation][0] = {7, 12};
        gWay[kScreenFormation][1] = {9, 15};
        WayPointsScreen(kScreenFormation);
        EXPECT_TRUE(At(2, c.x, c.y)) << c.x << "," << c.y;
        EXPECT_TRUE(At(1, 9, 15));
        EXPECT_TRUE(At(3, -1, -1));
        EXPECT_NE(Log().find(Prompt(4)), std::string::npos);
        TearDown();
    }
    Begin("");
}

TEST_F(WayPointsScreenTest, ClearAllEmptiesTheRouteAndStartsAgainAtTheAnchor) {
    const std::string again = ClickAt(7, 12, 5, 13);
    Begin(kSettle + "press #9\n" + kSettle + again + "press #10\n");
    for (int k = 0; k < 3; ++k)
        gWay[kScreenFormation][k] = {int16_t(10 + k), 20};
    WayPointsScreen(kScreenFormation);
    EXPECT_NE(LogAfter("press #9").find(Prompt(1)), std::string::npos);
    EXPECT_TRUE(At(0, 7, 12));
    EXPECT_TRUE(At(1, -1, -1));
    EXPECT_TRUE(At(2, -1, -1));
}

TEST_F(WayPointsScreenTest, KeysMoveTheCursorAndEnterPlaces) {
    struct Case {
        const char* keys; // typed one by one, then Enter
        int x, y;         // the way-point Enter places, from the anchor (5, 13)
    } cases[] = {
        {"6", 6, 13},
        {"4", 4, 13},
        {"8", 5, 12},
        {"2", 5, 14},
        {"m", 5, 23},
        {"kk", 25, 13},
        {"i2", 5, 4},
        // The border column and the top row take no way-point.
        {"j", 0, 13},
        {"ii", 0, 0},
    };
    for (const Case& c : cases) {
        if (&c != cases) TearDown();
        std::string keys;
        for (const char* k = c.keys; *k; ++k)
            keys += std::string("key ") + *k + "\n" + kSettle;
        Begin(kSettle + keys + "key Enter\npress #10\n");
        ClearWayPoints(kScreenFormation);
        WayPointsScreen(kScreenFormation);
        if (c.x == 0)
            EXPECT_TRUE(At(0, -1, -1)) << c.keys;
        else
            EXPECT_TRUE(At(0, c.x, c.y)) << c.keys << " " << gWay[kScreenFormation][0].x << ","
                                         << gWay[kScreenFormation][0].y;
    }
}

TEST_F(WayPointsScreenTest, AFullRouteReplacesItsLastEntry) {
    Begin(kSettle + "key 6\n" + kSettle + "key Enter\npress #10\n");
    for (int k = 0; k < kWayPoints - 1; ++k)
        gWay[kScreenFormation][k] = {int16_t(5 + k % 30), int16_t(20 + k / 30)};
    WayPointsScreen(kScreenFormation);
    // 124 entries: the prompt asks for way-point 125, which goes east of the
    // last one; the full route still asks for 125.
    EXPECT_TRUE(At(kWayPoints - 1, 5 + 123 % 30 + 1, 20 + 123 / 30));
    EXPECT_TRUE(At(kWayPoints - 2, 5 + 123 % 30, 20 + 123 / 30));
    EXPECT_EQ(Log().find(Prompt(126)), std::string::npos);
    EXPECT_NE(LogAfter("key Enter").find(Prompt(125)), std::string::npos);
}

TEST_F(WayPointsScreenTest, ZoomStopsAtItsEnds) {
    const struct { int from, button, to; } cases[] = {{5, 2, 5}, {0, 3, 0}, {2, 2, 3}, {2, 3, 1}};
    for (const auto& c : cases) {
        if (&c != cases) TearDown();
        Begin(kSettle + "press #" + std::to_string(c.button) + "\n" + kSettle + "press #10\n");
        SetZoom(c.from);
        WayPointsScreen(kScreenFormation);
        EXPECT_EQ(gZoom, c.to);
    }
}

TEST_F(WayPointsScreenTest, EscLeavesAndRoutesOfAllFormationsCount) {
    Open("key Esc\n");
    EXPECT_NE(Log().find(Prompt(1)), std::string::npos);
    EXPECT_EQ(DrawWayPoints(5, 13, -1), 0);
    gWay[1][3] = {9, 9};
    EXPECT_EQ(DrawWayPoints(5, 13, 1), 4);
    EXPECT_EQ(DrawWayPoints(5, 13, kScreenFormation), 0);
}

// The picture a player judges: both formations' routes of side 0 (the
// squad's on top), the rubber line from the last way-point to the cursor
// one step east, the five buttons and the prompt.
TEST_F(WayPointsScreenTest, RoutesRubberLineAndPromptGolden) {
    zrtest::ExpectGoldenPicture(PictureAfter("key 6\n", dir_.path() / "waypoints.png"),
                                zrtest::SourceDir() / "game/ai/tests/golden/waypoints.png");
}

// Zooming out and clearing the route recentre the map: the routes still
// standing (after clearing, formation 1's only) are drawn on it at once, not
// only after the next key.
TEST_F(WayPointsScreenTest, RecentringKeepsTheRoutesGolden) {
    const struct {
        const char* steps;
        const char* picture;
    } cases[] = {{"press #3\n", "waypoints_zoomed.png"}, {"press #9\n", "waypoints_cleared.png"}};
    for (const auto& c : cases) {
        if (&c != cases) TearDown();
        zrtest::ExpectGoldenPicture(PictureAfter(c.steps, dir_.path() / c.picture),
                                    zrtest::SourceDir() / "game/ai/tests/golden" / c.picture);
    }
}

} // namespace

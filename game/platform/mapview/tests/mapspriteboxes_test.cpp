// A part of a redraw skips exactly the sprites the measuring pass found
// outside it, and only while it meets the sprites the measuring pass met.
#include "platform/mapview/mapspriteboxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pane at (10, 20) of a 200 x 150 window, its part from pane point
// (40, 30) to (79, 59) held.
struct HeldPane {
    GfxWindow* window = GfxCreateWindow(200, 150);
    GfxPane* pane = GfxCreatePane(window, 10, 20, 189, 139);
    HeldPane() { GfxHoldDrawingTo(pane, 50, 50, 89, 79); }
    ~HeldPane() {
        GfxReleaseDrawing(pane);
        GfxDestroyPane(pane);
        GfxDestroyWindow(window);
    }
    HeldPane(const HeldPane&) = delete;
    HeldPane& operator=(const HeldPane&) = delete;
};

MapSpriteCall Sprite(int k) {
    return {k, 2, 0, false, 98304, 10 * k, 5, nullptr};
}

} // namespace

TEST(MapSpriteBoxes, APartSkipsTheSpritesMeasuredOutsideIt) {
    struct Case {
        const char* what;
        bool drawn;
        MapPaneBox box;
        bool skipped;
    };
    const Case cases[] = {
        {"inside the part", true, {50, 40, 60, 50}, false},
        {"over its left edge", true, {20, 40, 40, 50}, false},
        {"touching its right edge", true, {79, 40, 90, 50}, false},
        {"touching its top edge", true, {45, 10, 55, 30}, false},
        {"touching its bottom edge", true, {45, 59, 55, 70}, false},
        {"left of it by a pixel", true, {20, 40, 39, 50}, true},
        {"right of it by a pixel", true, {80, 40, 90, 50}, true},
        {"above it by a pixel", true, {45, 10, 55, 29}, true},
        {"below it by a pixel", true, {45, 60, 55, 70}, true},
        {"far off", true, {150, 100, 170, 110}, true},
        {"drawing nothing", false, {150, 100, 170, 110}, false},
    };
    HeldPane held;
    ForgetMapSpriteBoxes();
    {
        const MapSpritePass measuring(held.pane, MapLogMode::kMeasure);
        for (int k = 0; k < int(std::size(cases)); ++k) {
            EXPECT_FALSE(MapSpriteMissesPart(Sprite(k)));
            NoteMapSpriteBox(Sprite(k), cases[k].drawn ? &cases[k].box : nullptr);
        }
    }
    const MapSpritePass part(held.pane, MapLogMode::kOff);
    for (int k = 0; k < int(std::size(cases)); ++k)
        EXPECT_EQ(MapSpriteMissesPart(Sprite(k)), cases[k].skipped) << cases[k].what;
}

// Nothing is skipped once a part meets a sprite other than the one measured
// at its place, in a pass that draws the whole pane or logs it, or after the
// redraw forgot what it measured.
TEST(MapSpriteBoxes, NothingIsSkippedWithoutTheSameMeasuredSprite) {
    const MapPaneBox far{150, 100, 170, 110};
    struct Case {
        const char* what;
        MapLogMode mode;
        bool forget;
        std::vector<MapSpriteCall> met;
        std::vector<bool> skipped;
    };
    MapSpriteCall moved = Sprite(1);
    moved.x += 1;
    MapSpriteCall throughTable = Sprite(1);
    static const uint8_t table[256] = {};
    throughTable.table = table;
    const Case cases[] = {
        {"the sprites measured",
         MapLogMode::kOff,
         false,
         {Sprite(0), Sprite(1), Sprite(2)},
         {true, true, true}},
        {"one moved", MapLogMode::kOff, false, {Sprite(0), moved, Sprite(2)}, {true, false, false}},
        {"one drawn through a table",
         MapLogMode::kOff,
         false,
         {Sprite(0), throughTable, Sprite(2)},
         {true, false, false}},
        {"one more than measured",
         MapLogMode::kOff,
         false,
         {Sprite(0), Sprite(1), Sprite(2), Sprite(3)},
         {true, true, true, false}},
        {"a logged pass", MapLogMode::kLog, false, {Sprite(0), Sprite(1)}, {false, false}},
        {"after the redraw forgot", MapLogMode::kOff, true, {Sprite(0), Sprite(1)}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeldPane held;
        ForgetMapSpriteBoxes();
        {
            const MapSpritePass measuring(held.pane, MapLogMode::kMeasure);
            for (int k = 0; k < 3; ++k)
                NoteMapSpriteBox(Sprite(k), &far);
        }
        if (c.forget) ForgetMapSpriteBoxes();
        const MapSpritePass part(held.pane, c.mode);
        for (std::size_t k = 0; k < c.met.size(); ++k) {
            const bool skipped = MapSpriteMissesPart(c.met[k]);
            EXPECT_EQ(skipped, c.skipped[k]) << "sprite " << k;
            if (!skipped) NoteMapSpriteBox(c.met[k], &far);
        }
    }
    // Outside any pass nothing is skipped either.
    EXPECT_FALSE(MapSpriteMissesPart(Sprite(0)));
}

// The map redraw's log: the boxes of the pictures found in one log only
// (each picture as many times as it is drawn), and the joining of those
// boxes into the few parts drawn again.
#include "platform/mapview/mapdrawlog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<MapLogEntry> Logged(const std::vector<std::pair<uint64_t, MapPaneBox>>& pictures) {
    StartMapLog(MapLogMode::kMeasure);
    for (const auto& [key, box] : pictures)
        EXPECT_TRUE(LogMapPicture({key}, box)) << "measured, not drawn";
    StartMapLog(MapLogMode::kOff);
    return MapLogNow();
}

bool Covers(const MapPaneBox& outer, const MapPaneBox& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 &&
           inner.y1 <= outer.y1;
}

} // namespace

TEST(MapDrawLog, ChangesAreThePicturesOfOneLogOnly) {
    const MapPaneBox a{0, 0, 9, 9}, b{20, 0, 29, 9}, c{40, 0, 49, 9};
    struct Case {
        const char* what;
        std::vector<std::pair<uint64_t, MapPaneBox>> before, after;
        std::size_t changes;
    };
    const Case cases[] = {
        {"the same pictures", {{1, a}, {2, b}}, {{1, a}, {2, b}}, 0},
        {"in another order", {{1, a}, {2, b}}, {{2, b}, {1, a}}, 0},
        {"a picture moved", {{1, a}, {2, b}}, {{1, a}, {2, c}}, 2},
        {"a picture drawn otherwise in place", {{1, a}}, {{3, a}}, 2},
        {"a picture gone", {{1, a}, {2, b}}, {{1, a}}, 1},
        {"a picture drawn once more", {{1, a}}, {{1, a}, {1, a}}, 1},
        {"a picture drawn once less", {{1, a}, {1, a}, {2, b}}, {{1, a}, {2, b}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<MapLogEntry> before = Logged(c.before), after = Logged(c.after);
        EXPECT_EQ(MapLogChanges(before, after).size(), c.changes);
    }
}

TEST(MapDrawLog, NothingIsLoggedWhileLoggingIsOff) {
    Logged({{1, {0, 0, 1, 1}}});
    EXPECT_FALSE(LogMapPicture({2}, {0, 0, 1, 1})) << "drawn";
    EXPECT_EQ(MapLogNow().size(), 1u) << "the log of the last drawing kept";
}

TEST(MapDrawLog, JoinedBoxesCoverEveryBoxInFewParts) {
    const std::vector<MapPaneBox> boxes = {
        {0, 0, 9, 9},         {12, 3, 20, 8},   // near each other: one part
        {200, 200, 209, 209},                   // far from all
        {400, 0, 409, 9},     {430, 0, 439, 9}, // two far ones...
        {400, 300, 409, 309},                   // ...and a third
    };
    for (std::size_t most : {6u, 3u, 1u}) {
        SCOPED_TRACE(most);
        const std::vector<MapPaneBox> parts = JoinMapBoxes(boxes, most, 4);
        EXPECT_LE(parts.size(), most);
        for (const MapPaneBox& b : boxes) {
            bool covered = false;
            for (const MapPaneBox& p : parts)
                covered = covered || Covers(p, b);
            EXPECT_TRUE(covered) << b.x0 << "," << b.y0;
        }
    }
    EXPECT_EQ(JoinMapBoxes(boxes, 6, 4).size(), 5u) << "only the near ones joined";
}

#include "data/stateranges.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct WayPointTable {
    WayPoint rows[kMaxFormations][kWayPoints];
};

// Every formation's way-points cleared with -1, -1.
std::unique_ptr<WayPointTable> ClearedWayPoints() {
    auto table = std::make_unique<WayPointTable>();
    for (auto& row : table->rows)
        for (WayPoint& w : row)
            w = {-1, -1};
    return table;
}

} // namespace

// Each formation's row is passed or named whole: a row cleared throughout,
// a row of zeros where unset points count as cleared, and a row with one
// point off the map anywhere in it, first to last, among cleared ones.
TEST(StateRanges, WayPointsOffTheMapAreFoundAnywhereInARow) {
    struct Case {
        const char* what;
        int formation, from, to; // points from..to-1 of the formation set to `at`
        WayPoint at;
        bool unsetClear;
        const char* line; // "" none
    } const cases[] = {
        {"all cleared", 0, 0, 0, {0, 0}, false, ""},
        {"zeros, unset cleared", 7, 0, kWayPoints, {0, 0}, true, ""},
        {"zeros",
         7,
         0,
         kWayPoints,
         {0, 0},
         false,
         "formation 7 has 125 way-points neither on the map nor -1,-1, the first (0) at 0,0"},
        {"first point",
         0,
         0,
         1,
         {40, 5},
         false,
         "formation 0 has 1 way-points neither on the map nor -1,-1, the first (0) at 40,5"},
        {"last point",
         399,
         kWayPoints - 1,
         kWayPoints,
         {3, 29},
         true,
         "formation 399 has 1 way-points neither on the map nor -1,-1, the first (124) at 3,29"},
        {"last point, half cleared",
         12,
         kWayPoints - 1,
         kWayPoints,
         {-1, 4},
         false,
         "formation 12 has 1 way-points neither on the map nor -1,-1, the first (124) at -1,4"},
        {"on the map", 5, 60, 61, {38, 28}, false, ""},
    };
    for (const Case& c : cases) {
        auto table = ClearedWayPoints();
        for (int k = c.from; k < c.to; ++k)
            table->rows[c.formation][k] = c.at;
        StateTables t;
        t.wayPoints = table->rows;
        t.maxX = 40;
        t.maxY = 30;
        t.unsetWayPointsClear = c.unsetClear;
        StateBreaches out;
        CheckWayPoints(t, out);
        if (std::string(c.line).empty()) {
            EXPECT_TRUE(out.Empty()) << c.what << ": " << out.Lines().front();
        } else {
            ASSERT_EQ(out.Lines().size(), 1u) << c.what;
            EXPECT_EQ(out.Lines().front(), c.line) << c.what;
        }
    }
}

// A formation's route on a plain 40 x 40 map: way-point 0 at (20, 20) and
// its units in the same row, so that a unit's column gives its distance.
#include "ai/rules/waypoints.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kFormation = 3;
constexpr int kRow = 20;

struct RouteUnit {
    int distance;   // from way-point 0, along row 20
    bool onField;   // the unit's hex is a crop field
    bool carried;   // off the map in a carrier
    uint8_t speed;  // 5 or less: does not count
    uint8_t status; // kStatusDestroyed: does not count
    int side = 0;
};

class WayPointRoute : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gMaxX = gMaxY = 40;
        gForm[kFormation].inUse = 1;
        gForm[kFormation].side = 0;
        gForm[kFormation].designatedHq = -1;
        ClearWayPoints(kFormation);
        for (int k = 0; k < 4; ++k)
            gWay[kFormation][k] = {int16_t(20 + k), int16_t(kRow - k)};
        gActiveSide = 0;
    }
    void AddUnits(const std::vector<RouteUnit>& units) {
        for (const RouteUnit& r : units) {
            const int u = gUnitCount++;
            UnitRecord& unit = gUnit[u];
            unit.inUse = 1;
            unit.side = uint8_t(r.side);
            unit.formation = kFormation;
            unit.unitClass = 0; // rifle infantry: moves on foot
            unit.speed = r.speed;
            unit.status = r.status;
            unit.carrier = r.carried ? 0 : -1;
            PlaceObject(u, r.carried ? -1 : 20 + r.distance, kRow);
            if (r.onField && !r.carried) MutableHex(20 + r.distance, kRow).flags |= kHexFields;
        }
    }
    static bool MovedUp() { return gWay[kFormation][0].x == 21; }
};

struct ArrivalCase {
    const char* name;
    std::vector<RouteUnit> units;
    int activeSide;
    bool movesUp;
};

TEST_F(WayPointRoute, MovesUpOnceTheFormationHasGathered) {
    const ArrivalCase cases[] = {
        {"3 and 8 hexes: gathered", {{3, false, false, 10, 0}, {8, false, false, 10, 0}}, 0, true},
        {"3 and 9 hexes: not yet", {{3, false, false, 10, 0}, {9, false, false, 10, 0}}, 0, false},
        {"3 and 9 hexes, one on a field",
         {{3, false, false, 10, 0}, {9, true, false, 10, 0}},
         0,
         true},
        {"the far unit is carried", {{3, false, false, 10, 0}, {12, false, true, 10, 0}}, 0, true},
        {"the far unit is too slow", {{12, false, false, 5, 0}}, 0, true},
        {"the far unit is destroyed", {{12, false, false, 10, kStatusDestroyed}}, 0, true},
        {"a far unit that counts", {{12, false, false, 10, kStatusAbandoned}}, 0, false},
        // The other side's turn leaves the route as the player laid it.
        {"the other side acts", {{0, false, false, 10, 0}}, 1, false},
        {"the other side acts, nobody counts", {}, 1, false},
    };
    for (const ArrivalCase& c : cases) {
        SetUp();
        AddUnits(c.units);
        gActiveSide = int16_t(c.activeSide);
        AiFollowWayPoints(kFormation);
        EXPECT_EQ(MovedUp(), c.movesUp) << c.name;
    }
}

TEST_F(WayPointRoute, MovingUpShiftsEveryEntryAndClearsTheLast) {
    gWay[kFormation][kWayPoints - 1] = {30, 30};
    AiFollowWayPoints(kFormation); // nobody counts: the route moves up
    EXPECT_EQ(gWay[kFormation][0].x, 21);
    EXPECT_EQ(gWay[kFormation][0].y, kRow - 1);
    EXPECT_EQ(gWay[kFormation][2].x, 23);
    EXPECT_EQ(gWay[kFormation][3].x, -1);
    EXPECT_EQ(gWay[kFormation][kWayPoints - 2].x, 30);
    EXPECT_EQ(gWay[kFormation][kWayPoints - 1].x, -1);
    EXPECT_EQ(gWay[kFormation][kWayPoints - 1].y, -1);
}

TEST_F(WayPointRoute, WithoutWayPointZeroNothingChanges) {
    for (const WayPoint first : {WayPoint{-1, -1}, WayPoint{0, 5}, WayPoint{5, 0}}) {
        SetUp();
        gWay[kFormation][0] = first;
        AiFollowWayPoints(kFormation);
        EXPECT_EQ(gWay[kFormation][0].x, first.x);
        EXPECT_EQ(gWay[kFormation][1].x, 21);
    }
}

TEST_F(WayPointRoute, CountIsOnePastTheLastDrawableEntry) {
    struct CountCase {
        std::vector<std::pair<int, WayPoint>> entries; // set after clearing
        int count;
    } cases[] = {
        {{}, 0},
        {{{0, {5, 5}}, {4, {6, 6}}}, 5},          // gaps are counted
        {{{0, {5, 5}}, {2, {39, 5}}}, 1},         // the border is no drawable entry
        {{{0, {5, 5}}, {2, {5, 39}}}, 1},         // nor the last row
        {{{kWayPoints - 1, {5, 5}}}, kWayPoints}, // a full route
    };
    for (const CountCase& c : cases) {
        ClearWayPoints(kFormation);
        for (const auto& [k, w] : c.entries)
            gWay[kFormation][k] = w;
        EXPECT_EQ(WayPointCount(kFormation), c.count);
    }
    EXPECT_EQ(WayPointCount(-1), 0);
    EXPECT_EQ(WayPointCount(kMaxFormations), 0);
}

TEST_F(WayPointRoute, AnchorIsTheHeadquartersOrItsCarrier) {
    gUnitCount = 10;
    gForm[kFormation].designatedHq = 4;
    gUnit[4].carrier = -1;
    EXPECT_EQ(WayPointAnchor(kFormation), 4);
    gUnit[4].carrier = 7;
    EXPECT_EQ(WayPointAnchor(kFormation), 7);
    gUnit[4].carrier = 0; // the carrier index must be above 0
    EXPECT_EQ(WayPointAnchor(kFormation), 4);
    gForm[kFormation].designatedHq = -1;
    EXPECT_EQ(WayPointAnchor(kFormation), -1);
    gForm[kFormation].designatedHq = kMaxUnits;
    EXPECT_EQ(WayPointAnchor(kFormation), -1);
}

} // namespace

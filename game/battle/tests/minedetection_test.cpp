// What a unit finds at the end of a turn: enemy mines around it and enemy
// demolition charges near it.
#include "battle/rules/minedetection.h"

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tests/unittestsupport.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

using zrtest::DrawScript;

constexpr int kEngineer = 20, kDetectionSquad = 1, kDemolition = 228;

class MineDetection : public BattleTest {
  protected:
    // A Ready unit of side 0 at (10, 10) with men and experience.
    int Searcher(int unitClass) {
        const int u = MakeUnit(0, unitClass, 10, 10);
        gUnit[u].men = 8;
        gUnit[u].experience = 60;
        return u;
    }
    // An enemy mine object (hidden) on the hex `distance` hexes east.
    int Mine(int distance, int row = 10) {
        const int m = kMineObjectBase + mines_++;
        gLoc[m].side = 1;
        gLoc[m].hidden = 1;
        PlaceObject(m, 10 + distance, row);
        return m;
    }
    // A hidden enemy demolition charge `distance` hexes east.
    int Charge(int distance) {
        const int d = MakeUnit(1, kDemolition, 10 + distance, 10);
        gLoc[d].hidden = 1;
        return d;
    }
    static bool Found(int mine) {
        return gLoc[mine].hidden == 0 && gMineDetect[HexIndex(gLoc[mine].x, gLoc[mine].y)] == 1;
    }
    int mines_ = 0;
};

TEST_F(MineDetection, AnEngineerStandingStillFindsEveryMineWithinThree) {
    const int e = Searcher(kEngineer);
    const int m1 = Mine(1), m2 = Mine(2), m3 = Mine(3), m4 = Mine(4);
    const int wired = Mine(2, 12);
    gWire[HexIndex(12, 12)] = 1;
    const int known = Mine(1, 11);
    gMineDetect[HexIndex(11, 11)] = 1;
    const int own = Mine(1, 9);
    gLoc[own].side = 0;
    DetectMines(e); // chance 75 + 25 = 100: no draw can fail
    EXPECT_TRUE(Found(m1));
    EXPECT_TRUE(Found(m2));
    EXPECT_TRUE(Found(m3));
    EXPECT_FALSE(Found(m4)); // distance 4 is out of reach
    EXPECT_EQ(+gLoc[m4].hidden, 1);
    EXPECT_EQ(+gLoc[wired].hidden, 1); // wire hides it
    EXPECT_EQ(+gMineDetect[HexIndex(12, 12)], 0);
    EXPECT_EQ(+gLoc[known].hidden, 1); // already known: not shown again
    EXPECT_EQ(+gLoc[own].hidden, 1);
}

TEST_F(MineDetection, RangeAndChanceFollowMovementAndTraining) {
    struct Case {
        const char* what;
        int unitClass, status, moved;
        std::vector<zrtest::ScriptedDraw> draws; // search rolls, then one per mine in reach
        bool nearFound, farFound;                // mines 1 and 2 hexes away
    };
    const Case cases[] = {
        // Moved more than 2: range 2 (only distance 1), chance 75 / 3 = 25.
        {"engineer moved, draw 24", kEngineer, kStatusReady, 3, {{100, 24}}, true, false},
        {"engineer moved, draw 25", kEngineer, kStatusReady, 3, {{100, 25}}, false, false},
        {"engineer pinned", kEngineer, kStatusPinned, 0, {}, false, false},
        {"squad pinned detects nothing", kDetectionSquad, kStatusPinned, 0, {}, false, false},
        // A squad must pass suppression, men and experience; then range 2 at 50.
        {"squad standing still",
         kDetectionSquad,
         kStatusReady,
         0,
         {{20, 0}, {10, 8}, {100, 60}, {100, 49}},
         true,
         false},
        {"squad fails its experience roll",
         kDetectionSquad,
         kStatusReady,
         0,
         {{20, 0}, {10, 8}, {100, 61}},
         false,
         false},
        // The first roll that fails ends the search: no further roll is drawn.
        {"squad fails its men roll",
         kDetectionSquad,
         kStatusReady,
         0,
         {{20, 0}, {10, 9}},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        mines_ = 0;
        const int u = Searcher(c.unitClass);
        gUnit[u].status = uint8_t(c.status);
        gUnit[u].hexesMoved = uint8_t(c.moved);
        const int near = Mine(1), far = Mine(2);
        DrawScript draws(c.draws);
        DetectMines(u);
        EXPECT_EQ(Found(near), c.nearFound);
        EXPECT_EQ(Found(far), c.farFound);
    }
}

TEST_F(MineDetection, HiddenChargesNearbyMayBeFound) {
    struct Case {
        const char* what;
        int unitClass, moved, motorised, distance;
        std::vector<zrtest::ScriptedDraw> draws;
        bool found;
    };
    const Case cases[] = {
        // An engineer standing still: 100 halved to 50, range 2.
        {"engineer, draw 49", kEngineer, 0, 0, 1, {{100, 49}}, true},
        {"engineer, draw 50", kEngineer, 0, 0, 1, {{100, 50}}, false},
        {"engineer, two hexes is out of range", kEngineer, 0, 0, 2, {{100, 0}}, false},
        // From a vehicle: only its own hex, the chance halved again to 25.
        {"motorised engineer, draw 24", kEngineer, 0, 1, 0, {{100, 24}}, true},
        {"motorised engineer, draw 25", kEngineer, 0, 1, 0, {{100, 25}}, false},
        {"motorised engineer, next hex", kEngineer, 0, 1, 1, {{100, 0}}, false},
        // A squad's chance is held to 15 once its rolls pass.
        {"squad, draw 14", kDetectionSquad, 0, 0, 1, {{20, 0}, {10, 0}, {100, 0}, {100, 14}}, true},
        {"squad, draw 15",
         kDetectionSquad,
         0,
         0,
         1,
         {{20, 0}, {10, 0}, {100, 0}, {100, 15}},
         false},
        // Far moved: chance 1, its own hex only.
        {"engineer moved 10, draw 1", kEngineer, 10, 0, 0, {{100, 1}}, false},
        {"engineer moved 10, draw 0", kEngineer, 10, 0, 0, {{100, 0}}, true},
        // Moved 3: chance 2.
        {"engineer moved 3, draw 1", kEngineer, 3, 0, 1, {{100, 1}}, true},
        {"engineer moved 3, draw 2", kEngineer, 3, 0, 1, {{100, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        const int u = Searcher(c.unitClass);
        gUnit[u].hexesMoved = uint8_t(c.moved);
        gUnit[u].motorised = uint8_t(c.motorised);
        const int d = Charge(c.distance);
        DrawScript draws(c.draws);
        DetectMines(u);
        EXPECT_EQ(gLoc[d].hidden == 0, c.found);
    }
}

TEST_F(MineDetection, AnAirborneUnitLooksForMinesOnly) {
    const int e = Searcher(kEngineer);
    gUnit[e].airborne = 1;
    const int d = Charge(1);
    DrawScript none{};
    DetectMines(e);
    EXPECT_EQ(+gLoc[d].hidden, 1);
}

} // namespace

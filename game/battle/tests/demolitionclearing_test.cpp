// Engineers working on enemy demolition charges at the end of their turn.
#include "battle/rules/demolitionclearing.h"

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/tests/movetestsupport.h"

#include <cstdio>

namespace {

using zrtest::DrawScript;

constexpr int kClearingEngineer = 20, kClearingDemolition = 228;

class Demolitions : public MoveScreenTest {
  protected:
    // An engineer of side 0 at (10, 10) facing east (its front hex is (11, 10)).
    int Engineer() {
        const int e = Make(kClearingEngineer, kMoveFoot, 10, 10);
        std::snprintf(gUnit[e].name, sizeof gUnit[e].name, "Pioneers");
        gLoc[e].dir[0] = 0;
        return e;
    }
    // A live charge of side 1, found (not hidden) unless `hidden`.
    int Charge(int x, int y, bool hidden = false) {
        const int d = Mover(1, kClearingDemolition, kMoveFoot, x, y);
        gUnit[d].men = 1;
        gUnit[d].fireEnabled[0] = 1;
        gLoc[d].hidden = hidden ? 1 : 0;
        return d;
    }
};

TEST_F(Demolitions, AFoundChargeIsClearedByTheChanceOfTheEngineer) {
    struct Case {
        const char* what;
        int x, moved, status;
        std::vector<zrtest::ScriptedDraw> draws;
        bool cleared;
    };
    const Case cases[] = {
        // Its own hex, standing still: 15 + 10.
        {"own hex, draw 24", 10, 0, kStatusReady, {{100, 24}}, true},
        {"own hex, draw 25", 10, 0, kStatusReady, {{100, 25}, {100, 5}}, false},
        // The hex in front: 15.
        {"front hex, draw 14", 11, 0, kStatusReady, {{100, 14}}, true},
        {"front hex, draw 15", 11, 0, kStatusReady, {{100, 15}, {100, 5}}, false},
        // Moved or Pinned: 5, and no bonus in its own hex after moving.
        {"moved, own hex, draw 4", 10, 2, kStatusReady, {{100, 4}}, true},
        {"moved, own hex, draw 5", 10, 2, kStatusReady, {{100, 5}, {100, 5}}, false},
        {"pinned, own hex, draw 14", 10, 0, kStatusPinned, {{100, 14}}, true},
        {"pinned, own hex, draw 15", 10, 0, kStatusPinned, {{100, 15}, {100, 5}}, false},
        // Behind the engineer: out of its reach, no draw.
        {"hex behind", 9, 0, kStatusReady, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        ClearLines();
        const int e = Engineer();
        gUnit[e].hexesMoved = uint8_t(c.moved);
        gUnit[e].status = uint8_t(c.status);
        const int d = Charge(c.x, 10);
        {
            DrawScript draws(c.draws);
            ResolveDemolitions(0);
        }
        EXPECT_EQ(gUnit[d].status == kStatusDestroyed, c.cleared);
        EXPECT_EQ(gLoc[d].x == -1, c.cleared);
        EXPECT_EQ(gUnit[d].fireEnabled[0] == 0, c.cleared);
        EXPECT_EQ(Printed("Pioneers CLEARS A DEMOLITION"), c.cleared);
    }
}

TEST_F(Demolitions, AChargeNotYetFoundIsNeverTouched) {
    Engineer();
    const int hidden = Charge(10, 10, true);
    DrawScript none{};
    ResolveDemolitions(0);
    EXPECT_EQ(+gUnit[hidden].status, kStatusReady);
    EXPECT_EQ(+gLoc[hidden].x, 10);
}

TEST_F(Demolitions, OnlyEngineersOfTheSideWork) {
    Make(1, kMoveFoot, 10, 10); // a squad, not an engineer
    const int d = Charge(10, 10);
    const int own = Mover(0, kClearingDemolition, kMoveFoot, 11, 10); // a charge of its own side
    DrawScript none{};
    ResolveDemolitions(0);
    ResolveDemolitions(1); // side 1 has no engineer
    EXPECT_EQ(+gUnit[d].status, kStatusReady);
    EXPECT_EQ(+gUnit[own].status, kStatusReady);
}

} // namespace

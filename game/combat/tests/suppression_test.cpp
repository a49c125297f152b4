/*
 * Checks how suppression builds up on a unit and how, weighed against morale, it sets the unit's
 * status: 0 Ready, 1 Pinned, 2 Retreating, 3 Routed. Most cases make a unit with a given morale
 * and suppression, call AddSuppression and read both figures back from the global unit table; an
 * amount of 0 makes the rule judge the status again without changing the figure. The later tests
 * cover AddSuppressionIfReady, which adds only under conditions, and RocketSalvoShock, whose
 * random draws are scripted.
 */
#include "combat/rules/suppression.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

class Suppression : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Without this preference units stay Ready whatever their suppression. It is set again for
        // each test because some tests switch it off.
        gPref[kPrefMorale] = 1;
    }
    int Unit(int unitClass, int morale, int suppression) {
        const int u = MakeUnit(0, unitClass, 5, 5);
        gUnit[u].morale = static_cast<uint8_t>(morale);
        gUnit[u].suppression = static_cast<uint8_t>(suppression);
        return u;
    }
};

} // namespace

TEST_F(Suppression, StatusBandsForMorale50) {
    const struct {
        int suppression, status;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {16, 1}, {17, 2}, {25, 2}, {26, 3}, {99, 3}};
    for (const auto& c : cases) {
        const int u = Unit(1, 50, c.suppression);
        AddSuppression(u, 0); // re-evaluates only
        // The unary plus widens the byte to int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(+gUnit[u].status, +c.status) << c.suppression;
        EXPECT_EQ(+gUnit[u].suppression, +c.suppression);
    }
}

TEST_F(Suppression, RulesOfTheRecord) {
    // A suppressed unit never drops to 0 through the rule.
    const int a = Unit(1, 50, 30);
    // 30 - 60 would be -30; the figure stops at 1, which is inside the Ready band of morale 50 (0
    // to 5).
    AddSuppression(a, -60);
    EXPECT_EQ(+gUnit[a].suppression, 1);
    EXPECT_EQ(+gUnit[a].status, 0);
    // Pinned foot troops count as stationary; a pinned tank keeps its moves.
    const int foot = Unit(1, 50, 10), tank = Unit(13, 50, 10);
    gUnit[tank].motorised = 1;
    gUnit[foot].hexesMoved = gUnit[tank].hexesMoved = 3;
    // At morale 50 a suppression of 10 lies in the Pinned band, 6 to 16, so judging the status
    // again is enough to clear the hexes moved.
    AddSuppression(foot, 0);
    AddSuppression(tank, 0);
    EXPECT_EQ(+gUnit[foot].hexesMoved, 0);
    EXPECT_EQ(+gUnit[tank].hexesMoved, 3);
    // Aircraft, gliders, demolitions, the destroyed and morale switched off.
    const int plane = Unit(44, 50, 40);
    // The 20 is not added: an aircraft's 40 falls to 1 instead of rising to 60.
    AddSuppression(plane, 20);
    EXPECT_EQ(+gUnit[plane].suppression, 1);
    EXPECT_EQ(+gUnit[plane].status, 0);
    const int glider = Unit(47, 50, 90);
    // 90 would rout foot troops of morale 50, whose Retreating band ends at 25.
    AddSuppression(glider, 0);
    EXPECT_EQ(+gUnit[glider].status, 0);
    const int charge = Unit(228, 50, 0), wreck = Unit(13, 50, 0);
    gUnit[wreck].status = kStatusDestroyed;
    AddSuppression(charge, 50);
    AddSuppression(wreck, 50);
    // These two indexes lie just outside either end of the units in use, so there is no record to
    // compare afterwards.
    AddSuppression(-1, 50);
    AddSuppression(gUnitCount, 50);
    EXPECT_EQ(+gUnit[charge].suppression, 0);
    EXPECT_EQ(+gUnit[wreck].suppression, 0);
    gPref[kPrefMorale] = 0;
    const int calm = Unit(1, 50, 90);
    AddSuppression(calm, 0);
    EXPECT_EQ(+gUnit[calm].status, 0);
}

TEST_F(Suppression, StatusBandsByMorale) {
    // The highest suppression of each status: Ready, Pinned, Retreating; above
    // the last the unit routs.
    const struct {
        int morale, ready, pinned, retreating;
    } bands[] = {{20, 2, 7, 10}, {50, 5, 16, 25}, {75, 8, 23, 38}, {100, 10, 31, 50}};
    // Ready ends at a tenth of the morale and Retreating at half of it, rounded up: 75 gives 8 and
    // 38. The Pinned limit is no fixed fraction, 7 at morale 20 but 31 at morale 100, so a change
    // to the rule must be checked against each row.
    for (const auto& b : bands) {
        const struct {
            int suppression, status;
        } edges[] = {{0, 0},
                     {b.ready, 0},
                     {b.ready + 1, 1},
                     {b.pinned, 1},
                     {b.pinned + 1, 2},
                     {b.retreating, 2},
                     {b.retreating + 1, 3},
                     {99, 3}};
        for (const auto& e : edges) {
            const int u = Unit(1, b.morale, e.suppression);
            AddSuppression(u, 0);
            EXPECT_EQ(+gUnit[u].status, +e.status) << b.morale << " / " << e.suppression;
        }
    }
    // Morale 0: any suppression at all routs.
    const struct { int suppression, status; } zero[] = {{0, 0}, {1, 3}, {99, 3}};
    // A suppression of 1 goes straight to Routed, with no Pinned or Retreating band in between.
    for (const auto& z : zero) {
        const int u = Unit(1, 0, z.suppression);
        AddSuppression(u, 0);
        EXPECT_EQ(+gUnit[u].status, +z.status) << z.suppression;
    }
}

TEST_F(Suppression, EdgesOfTheRule) {
    const struct {
        const char* name;
        int unitClass, suppression, status, amount, morale;
        int wantSuppression, wantStatus;
    } cases[] = {
        {"1 - 5 stays 1", 1, 1, 0, -5, 50, 1, 0},
        {"0 - 5 stays 0", 1, 0, 0, -5, 50, 0, 0},
        {"lowering restores a routed unit", 1, 40, 3, -38, 50, 2, 0},
        {"a glider at 99 stays Ready", 47, 99, 0, 0, 50, 99, 0},
        {"a fixed-wing aircraft keeps 0 and its status", 62, 0, 2, 30, 50, 0, 2},
        {"a fixed-wing aircraft keeps 1 and its status", 243, 7, 1, 30, 50, 1, 1},
    };
    // The floor of 1 holds only for a unit that already had suppression; one at 0 is not raised to
    // it. Lowering can skip bands: 40 - 38 = 2 takes a routed unit directly back to Ready. For the
    // two aircraft the status is not judged at all, so 2 survives even with a suppression of 0.
    for (const auto& c : cases) {
        const int u = Unit(c.unitClass, c.morale, c.suppression);
        gUnit[u].status = uint8_t(c.status);
        AddSuppression(u, c.amount);
        EXPECT_EQ(+gUnit[u].suppression, +c.wantSuppression) << c.name;
        EXPECT_EQ(+gUnit[u].status, +c.wantStatus) << c.name;
    }
    // With morale statuses off a unit stays Ready even at 99.
    gPref[kPrefMorale] = 0;
    const int u = Unit(1, 50, 99);
    AddSuppression(u, 0);
    EXPECT_EQ(+gUnit[u].status, 0);
    // The preference governs the status only; the figure itself is kept.
    EXPECT_EQ(+gUnit[u].suppression, 99);
}

TEST_F(Suppression, OnlyAReadyArrivedUnitTakesSuppressionIfReady) {
    const struct {
        const char* name;
        int status, reinforceTurn, x;
        int want;
    } cases[] = {{"Ready on the map", 0, 0, 5, 1},
                 {"Ready and carried, off the map", 0, 0, -1, 1},
                 {"Pinned", 1, 0, 5, 7},
                 {"a reinforcement still to come", 0, 3, 5, 0}};
    // Being off the map does not matter in itself, as the carried unit shows. What holds the
    // reinforcement back is its reinforceTurn of 3, although it stands on the map here. The pinned
    // unit starts at 7, a figure that fits its status, and stays there.
    for (const auto& c : cases) {
        const int u = Unit(1, 50, c.status == 1 ? 7 : 0);
        gUnit[u].status = uint8_t(c.status);
        gUnit[u].reinforceTurn = uint8_t(c.reinforceTurn);
        if (c.x < 0) PlaceObject(u, -1, -1);
        AddSuppressionIfReady(u, 1);
        EXPECT_EQ(+gUnit[u].suppression, +c.want) << c.name;
    }
    AddSuppressionIfReady(-1, 1);
    AddSuppressionIfReady(gUnitCount, 1);
}

// A rocket salvo or an aircraft shakes its target; a dug-in target takes
// only the first shock, also from a rocket launcher. Every draw of the
// morale rule answers 299, so good troops never halve it.
TEST_F(Suppression, ASalvoShakesATargetInTheOpenMore) {
    const struct {
        const char* name;
        int firerClass;
        bool dugIn;
        std::vector<zrtest::ScriptedDraw> draws;
        int suppression;
    } cases[] = {
        {"rockets at a dug-in target", 137, true, {{2, 1}, {300, 299}}, 6},
        {"rockets in the open",
         137,
         false,
         {{2, 0}, {300, 299}, {300, 299}, {2, 1}, {300, 299}},
         14},
        {"an aircraft in the open", 44, false, {{2, 0}, {300, 299}, {300, 299}}, 8},
        {"an aircraft at a dug-in target", 243, true, {{2, 0}, {300, 299}}, 5},
    };
    // Each shock takes one draw of 300, and the first adds a draw of 2 to the 5 passed in. In the
    // open a second shock of 3 follows, so the aircraft reaches 5 + 0 + 3 = 8. Rockets add a
    // third, 5 + 1 = 6, which makes 14. Dug in, the rockets' target takes just 5 + 1 = 6.
    for (const auto& c : cases) {
        const int firer = MakeUnit(1, c.firerClass, 8, 5);
        // Starting at suppression 0 makes the final figure the plain sum of the shocks.
        const int target = Unit(1, 90, 0);
        gUnit[target].dugIn = c.dugIn ? 1 : 0;
        zrtest::DrawScript draws(c.draws);
        RocketSalvoShock(firer, target, 5, 3);
        EXPECT_EQ(+gUnit[target].suppression, c.suppression) << c.name;
    }
}

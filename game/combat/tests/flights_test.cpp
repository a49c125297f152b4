// The flights of spotters, bombers, gliders and paratroop transports on the
// open test map, and the landing of jumpers: the orbits, the entry walk,
// going down and crashing, aborts, the landing risks and the casualties.
#include "battle/rules/battleopening.h"
#include "combat/rules/bombruns.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/gliderlanding.h"
#include "combat/rules/landingcasualties.h"
#include "combat/rules/paradrop.h"
#include "combat/rules/spottingruns.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/drawscript.h"
#include "combat/tests/flightfixture.h"
#include "data/aitables.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::ScriptedDraw;

constexpr int kFlightLightAircraft = 50, kLevelBomber = 62, kGlider = 47, kTransport = 60;
constexpr int kRifles = 1, kParatroops = 96, kAmmoCarrier = 56, kTank = 13;
constexpr int kCrashSound = 4;

// The draws that leave the observation point, aim point or landing point on
// the mission hex: the spotter's four Random(5), the bomber's and the
// landing's scatter roll beaten by the pilot (visibility 20).
const std::vector<ScriptedDraw> kSpotterOnTheHex = {{5, 0}, {5, 0}, {5, 0}, {5, 0}};
// Each pair is the n of a Random(n) call and the answer it gets. RollDie(n) is one more than the
// draw, so {2, 0} stands for a die of 1.
const std::vector<ScriptedDraw> kBomberOnTheHex = {{60, 59}, {4, 0}, {4, 0}, {4, 0}, {4, 0}};
const std::vector<ScriptedDraw> kLandingOnTheHex = {{60, 59}};

// The speeds sit on both sides of the two thresholds: 20 and 21, 89 and 90. In each case the legs
// of the second circle are 3 hexes longer than those of the first.
TEST_F(FlightTest, ASpotterCirclesTwiceAtARadiusSetByItsSpeed) {
    struct Case {
        int speed, first, second;
    } const cases[] = {{20, 4, 7}, {21, 8, 11}, {89, 8, 11}, {90, 12, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // The framework runs SetUp once for the whole test, so each case tears down and sets up
        // again to start from fresh units, settings and stored positions. The framework's own
        // TearDown then closes the last case.
        TearDown();
        SetUp();
        MapSize(100, 100);
        const int u = Aircraft(kFlightLightAircraft, 50, 50);
        gUnit[u].speed = uint8_t(c.speed);
        {
            DrawPrefix draws(kSpotterOnTheHex, 0);
            FlySpottingRun(u);
        }
        // In from the west along row 50, six legs of the first circle turning
        // clockwise from south-east, seven of the wider one, out to the east.
        const std::vector<Run> runs = Runs();
        // One run in, 6 + 7 legs and one run out make 15. Neighbouring runs differ in direction,
        // otherwise Runs would have joined them and the count would fall short.
        ASSERT_EQ(runs.size(), 15u);
        EXPECT_EQ(runs[0].direction, 0);
        // The entry hex is x 3 and the mission hex x 50, which makes 47 steps.
        EXPECT_EQ(runs[0].length, 47);
        for (int leg = 0; leg < 13; ++leg) {
            // Leg 0 flies direction 1 and leg 5 direction 0. Leg 6 opens the wider circle with
            // direction 1 again, and leg 12, the extra seventh one, is direction 1 as well, so the
            // way out to the east starts a new run.
            EXPECT_EQ(runs[std::size_t(1 + leg)].direction, (leg + 1) % 6) << leg;
            EXPECT_EQ(runs[std::size_t(1 + leg)].length, leg < 6 ? c.first : c.second) << leg;
        }
        EXPECT_EQ(runs[14].direction, 0);
        const Said* done = Find("Flyer completes spotting run");
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(Count("performing spotting run"), 1);
        // A finished mission leaves the spotter ready and waiting off the map, with its target and
        // mission hex cleared, so the same order is not still standing.
        EXPECT_EQ(+gUnit[u].offMapNow, 1);
        EXPECT_EQ(+gUnit[u].status, +kStatusReady);
        EXPECT_EQ(+gLoc[u].x, -1);
        EXPECT_EQ(+gUnit[u].target, -1);
        EXPECT_EQ(+gUnit[u].missionX, 0);
    }
}

// The entry hex is found by walking from the mission hex towards the entry zone. Path starts with
// that hex, so its first position shows where the walk stopped. In the 100-wide case the walk from
// x 80 would need 77 steps to reach x 3, but it ends after 60, at x 20.
TEST_F(FlightTest, TheEntryWalkStopsThreeHexesFromTheBorderOrAfterSixtySteps) {
    struct Case {
        int width, mx, my, zone;
        int x, y; // the entry hex
    } const cases[] = {
        {40, 5, 20, 6, 3, 20},    // west: two steps to x 3
        {40, 35, 20, 2, 37, 20},  // east: to width - 3
        {40, 3, 20, 6, 3, 20},    // already at the edge: no step
        {100, 80, 50, 6, 20, 50}, // sixty steps and no further
        {40, 20, 5, 1, 21, 3},    // north-east: rows 4 and 3
    };
    for (const Case& c : cases) {
        // The number tells the cases apart in a failure message: mission column 80 with zone 6
        // reads 8006.
        SCOPED_TRACE(c.mx * 100 + c.zone);
        TearDown();
        SetUp();
        MapSize(c.width, c.width);
        const int u = Aircraft(kFlightLightAircraft, c.mx, c.my);
        gUnit[u].entryDir = uint8_t(c.zone);
        {
            DrawPrefix draws(kSpotterOnTheHex, 0);
            FlySpottingRun(u);
        }
        const std::vector<Fix> path = Path();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path[0].x, c.x);
        EXPECT_EQ(path[0].y, c.y);
    }
}

// The step counts follow from the entry hex. The bomber bound for x 90 enters at x 30 and comes
// down 50 steps later at x 80, short of its target. On the 40-wide map it enters at x 3 and stands
// on x 39 after 36 steps, so it leaves the map before its 50 steps are used up and no crash is
// heard.
TEST_F(FlightTest, AStrickenAircraftCrashesAfterItsBudgetUnlessItLeavesTheMapFirst) {
    struct Case {
        const char* what;
        int unitClass, width, mx;
        bool crashes;
        int steps, goingDown;  // steps flown, GOING DOWN lines
        bool offBoard, offMap; // afterwards: a bomber's wreck, too, waits off the map
    } const cases[] = {
        {"spotter", kFlightLightAircraft, 100, 50, true, 12, 1, false, false},
        {"bomber", kLevelBomber, 100, 90, true, 50, 50, true, true},
        {"bomber off a small map", kLevelBomber, 40, 30, false, 36, 36, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MapSize(c.width, c.width);
        const int u = Aircraft(c.unitClass, c.mx, c.width / 2);
        gUnit[u].damage = 10; // its toughness
        // This differs from the 2 that SetUp gives, so the check after the flight can tell the
        // caller's own value being put back from a fixed one being written.
        gPref[kPrefDelay] = 4;
        {
            DrawPrefix draws(c.unitClass == kLevelBomber ? kBomberOnTheHex : kSpotterOnTheHex, 0);
            if (c.unitClass == kLevelBomber)
                FlyBombRun(u);
            else
                FlySpottingRun(u);
        }
        EXPECT_EQ(Steps(), c.steps);
        // The spotter prints the line once for its whole fall, the bomber once for each step it
        // flies.
        EXPECT_EQ(Count("Flyer GOING DOWN ***"), c.goingDown);
        EXPECT_EQ(Heard(kCrashSound), c.crashes);
        // The aircraft counts as destroyed even when it leaves the map before it crashes.
        EXPECT_EQ(+gUnit[u].status, +kStatusDestroyed);
        EXPECT_EQ(+gLoc[u].x, -1);
        EXPECT_EQ(gUnit[u].offMapClass != 0, c.offBoard);
        EXPECT_EQ(gUnit[u].offMapNow != 0, c.offMap);
        // A going-down spotter flies straight out and never completes its orbit.
        EXPECT_EQ(Runs().size(), 1u);
        EXPECT_EQ(Count("completes spotting run"), 0);
        EXPECT_EQ(gPref[kPrefDelay], 4);
        EXPECT_EQ(+gCursorHidden, 0);
    }
}

// With one shot in the slot and a rate of fire of 1, a stick uses one round. Two rounds therefore
// go on columns 20 and 21, and the bomber turns at 22. With an empty bay it still flies to the
// target hex and turns there.
TEST_F(FlightTest, ABomberDropsAStickOnEachHexWhileItHasBombsThenTurnsForHome) {
    struct Case {
        int bombs;      // HE rounds in its bomb bay
        int homeX;      // where it turns for home
        int bombsAfter; // HE rounds left
    } const cases[] = {{0, 20, 0}, {2, 22, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bombs);
        TearDown();
        SetUp();
        const int u = Aircraft(kLevelBomber, 20, 20);
        const int bomb = Weapon(5, 30, 50, 1, 20);
        gWeaponCache[bomb].kill[kAmmoHe] = 10;
        Arm(u, 0, bomb, c.bombs);
        gUnit[u].slotShots[0] = 1;
        gUnit[u].rateOfFire = 1;
        // The exit zone counts eight compass points, with 2 for east and 3 for south-east, while a
        // run's direction counts six hex sides, with 0 for east and 1 for south-east. That is why
        // zone 3 is checked as direction 1 below.
        gUnit[u].exitDir = 3; // south-east
        {
            DrawPrefix draws(kBomberOnTheHex, 99);
            FlyBombRun(u);
        }
        const Said* home = Find("Flyer returns to base ");
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->x, c.homeX);
        EXPECT_EQ(home->y, 20);
        EXPECT_EQ(Count("begins bomb run for target hex 20:20"), 1);
        EXPECT_EQ(+gUnit[u].ammo[0][kAmmoHe], c.bombsAfter);
        // It leaves south-east; a bomber ends its run with at least 1 damage.
        EXPECT_EQ(Runs().back().direction, 1);
        EXPECT_EQ(+gUnit[u].damage, 1);
        EXPECT_EQ(+gUnit[u].offMapNow, 1);
        EXPECT_EQ(+gUnit[u].offMapClass, 1);
    }
}

TEST_F(FlightTest, AGliderOnWaterAlwaysCrashesWithItsLoadAboard) {
    const int g = Aircraft(kGlider, 20, 20);
    const int p = Passenger(g, kRifles);
    MutableHex(20, 20).flags |= kHexWater;
    {
        // The best landing roll and the pilot's softening: water all the same.
        // The crash still takes the pilot's roll for the passengers to get
        // out, and the best one lets none out on water.
        zrtest::DrawScript draws({{60, 59}, {100, 0}, {100, 99}, {100, 0}});
        FlyGliderLanding(g);
    }
    EXPECT_EQ(Count("Flyer crash lands!"), 1);
    // Statuses are compared with >= here, so a status that ranks above kStatusDestroyed passes as
    // lost too.
    EXPECT_GE(+gUnit[g].status, +kStatusDestroyed);
    EXPECT_EQ(+gLoc[g].x, -1);
    EXPECT_EQ(+gLoc[p].x, -1);
    EXPECT_GE(+gUnit[p].status, +kStatusDestroyed);
}

// At visibility 20 open ground gives 10, and each other row shows what its condition adds: water
// 85, wire 60, teeth of strength 10 add 190, and two points of damage add 20. The sum is not
// capped at 100, as the 120 and the 200 show.
TEST_F(FlightTest, TheGlidersLandingRiskAddsUpTheHexItsDamageAndItsFall) {
    struct Case {
        const char* what;
        int visibility;
        uint32_t flags;
        int teeth; // strength, -1 none
        bool wire;
        int damage;
        bool down;
        int risk;
    } const cases[] = {
        {"open ground", 20, 0, -1, false, 0, false, 10},
        {"night", 5, 0, -1, false, 0, false, 30},
        {"dusk", 8, 0, -1, false, 0, false, 15},
        {"clear day", 30, 0, -1, false, 0, false, 5},
        {"water", 20, kHexWater, -1, false, 0, false, 95},
        {"dragon's teeth of 10", 20, 0, 10, false, 0, false, 200},
        {"wire", 20, 0, -1, true, 0, false, 70},
        {"trees on a slope", 20, kHexTrees | kHexSlope, -1, false, 0, false, 120},
        {"two damage points", 20, 0, -1, false, 2, false, 30},
        {"going down", 20, kHexHedgerow, -1, false, 0, true, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The visibility has to be set after SetUp and before the call, because the risk is worked
        // out from the scenario's current value.
        gScenario.visibility = uint8_t(c.visibility);
        const int g = Aircraft(kGlider, 20, 20);
        gUnit[g].damage = int16_t(c.damage);
        MutableHex(20, 20).flags |= c.flags;
        if (c.teeth >= 0) Teeth(20, 20, c.teeth);
        // Wire and teeth lie in layers of their own, indexed by HexIndex, while water, trees,
        // slopes and hedgerows are flags of the hex.
        if (c.wire) gWire[HexIndex(20, 20)] = 1;
        EXPECT_EQ(GliderLandingRisk(gUnit[g], 20, 20, c.down), c.risk);
    }
}

// The mission column is 90 so that the approach gets its full 60 steps, from x 30, and the slow
// descent has room to show.
TEST_F(FlightTest, AnUndamagedGliderDescendsOneStepEveryEightHexes) {
    MapSize(100, 100);
    const int g = Aircraft(kGlider, 90, 50);
    {
        DrawPrefix draws(kLandingOnTheHex, 99);
        FlyGliderLanding(g);
    }
    const std::vector<Fix> path = Path();
    ASSERT_EQ(path.size(), 61u); // the entry hex 60 steps out, then 60 steps in
    EXPECT_EQ(path[0].altitude, 500);
    EXPECT_EQ(path[1].altitude, 500);
    // Each hex shows the height the glider had on the one before.
    for (std::size_t k = 2; k < path.size(); ++k)
        EXPECT_EQ(path[k].altitude, 100 - int(k - 2) / 8) << k;
    EXPECT_EQ(Count("Flyer on finals for LZ 90:50"), 1);
    EXPECT_EQ(Count("Flyer lands OK"), 1);
    EXPECT_EQ(+gLoc[g].x, 90);
    // The landing sets the height to 0 on the hex where the glider already stands. Path leaves out
    // a repeat on the same hex, so this 0 appears in gLoc but not in the path.
    EXPECT_EQ(+gLoc[g].altitude, 0);
    // The glider stays as an empty, immobile hulk.
    EXPECT_EQ(+gUnit[g].status, +kStatusAbandoned);
    EXPECT_EQ(+gUnit[g].men, 0);
    // The two are the crew that Aircraft put aboard. The damage checked below equals the glider's
    // toughness of 10.
    EXPECT_EQ(+gUnit[g].menLost, 2);
    EXPECT_EQ(+gUnit[g].speed, 0);
    EXPECT_EQ(+gUnit[g].airborne, 0);
    EXPECT_EQ(+gUnit[g].damage, 10);
}

// For the far glider, 12 steps cost 96 and the eighth step 1 more, which leaves 3 of the 100, so
// the 13th step brings it down. The near one flies from x 3 to x 8 in 5 steps, loses about 40 and
// reaches its point still in the air. The transport's 450 lasts exactly 30 steps of 15.
TEST_F(FlightTest, AStrickenGliderOrTransportIsSeenGoingDownAtEveryStep) {
    struct Case {
        const char* what;
        int unitClass, mx;
        int steps;
        bool crashesInTheAir;
    } const cases[] = {
        {"glider far out", kGlider, 90, 13, true},       // 100 less 8 a step, 1 every 8th
        {"glider near its point", kGlider, 8, 5, false}, // lands first
        {"transport", kTransport, 90, 30, true},         // 450 less 15 a step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MapSize(100, 100);
        const int a = Aircraft(c.unitClass, c.mx, 50);
        gUnit[a].damage = 10;
        {
            DrawPrefix draws(kLandingOnTheHex, 0);
            if (c.unitClass == kGlider)
                FlyGliderLanding(a);
            else
                FlyParadrop(a);
        }
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(Count("Flyer GOING DOWN ***"), c.steps);
        EXPECT_EQ(Heard(kCrashSound), true);
        EXPECT_GE(+gUnit[a].status, +kStatusDestroyed);
        // The crash sound is heard in all three cases, but the "crash lands!" line belongs to the
        // glider that reaches its landing point; the two that fall on the way do not print it.
        EXPECT_EQ(Count("crash lands!"), c.crashesInTheAir ? 0 : 1);
    }
}

// The transport aborts when its damage is greater than the die. Damage 2 aborts on a 1 but not on
// a 2, damage 0 or 1 can't exceed even the lowest die, and damage 3 or more exceeds both.
TEST_F(FlightTest, ADamagedTransportAbortsByItsDamage) {
    struct Case {
        int damage, die; // RollDie(2) at the first check
        bool aborts;
    } const cases[] = {{0, 1, false}, {1, 1, false}, {2, 1, true},
                       {2, 2, false}, {3, 2, true},  {9, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage * 10 + c.die);
        TearDown();
        SetUp();
        const int t = Aircraft(kTransport, 20, 20);
        gUnit[t].damage = int16_t(c.damage);
        {
            // The fill of 1 makes later RollDie(2) checks come out as 2. The case of damage 2 with
            // a die of 2 needs this, since a later 1 would abort the flight after all.
            DrawPrefix draws({{60, 59}, {2, c.die - 1}}, 1);
            FlyParadrop(t);
        }
        const Said* abort = Find("Flyer aborts ");
        EXPECT_EQ(abort != nullptr, c.aborts);
        if (abort) {
            // With the mission hex at x 20 the transport enters at x 3, so the first check falls
            // on x 4.
            EXPECT_EQ(abort->x, 4); // at the first step in from x 3
            EXPECT_EQ(+gUnit[t].missionX, 0);
        }
        EXPECT_EQ(+gUnit[t].offMapNow, 1);
    }
}

// The second passenger hangs on the first in the chain, so the first jump has to hand the rest of
// the chain to the transport. The first stick goes at column 20, the next point lies 2 on at 22,
// and the one after that at 24 finds nobody left, so the transport turns for home there.
TEST_F(FlightTest, TheTransportDropsItsSticksAlongItsCourseAndTurnsForHome) {
    const int t = Aircraft(kTransport, 20, 20);
    const int first = Passenger(t, kParatroops);
    const int second = Passenger(t, kParatroops);
    gUnit[t].exitDir = 3; // south-east
    {
        // RollDie(3) = 2 after each stick: the next point lies 1 + 1 on.
        DrawPrefix draws({{60, 59}}, 1);
        FlyParadrop(t);
    }
    EXPECT_EQ(Count("Flyer on finals for DZ 20:20"), 1);
    // One hex behind the transport as it passed 20 and 22.
    EXPECT_EQ(+gLoc[first].x, 19);
    EXPECT_EQ(+gLoc[second].x, 21);
    for (int j : {first, second}) {
        // A jumper that has left the aircraft is not down yet: landingState 1 and altitude 2 mark
        // it as hanging until ResolveLandingCasualties deals with it.
        EXPECT_EQ(+gUnit[j].landingState, 1);
        EXPECT_EQ(+gUnit[j].carrier, -1);
        EXPECT_EQ(+gLoc[j].altitude, 2);
        EXPECT_GE(+gLoc[j].sprite[0], 2129);
        EXPECT_LE(+gLoc[j].sprite[0], 2131);
        // The jumper's own picture, the 7 that Passenger gave it, is kept aside while one of the
        // pictures 2129 to 2131 stands in its place.
        EXPECT_EQ(+gUnit[j].keptSprite[0], 7);
        EXPECT_EQ(+gUnit[j].offMapNow, 0);
        EXPECT_EQ(+gUnit[j].unloadedThisTurn, 1);
    }
    const Said* home = Find("Flyer returns to base ");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->x, 24);
    EXPECT_EQ(+gUnit[t].passenger, -1);
    // The flight itself leaves 1 damage on a transport that started with none, as a bomb run does
    // on a bomber.
    EXPECT_EQ(+gUnit[t].damage, 1);
    EXPECT_EQ(+gUnit[t].offMapNow, 1);
}

// A passenger index is valid from 0 to gUnitCount - 1. For an index outside that range DropStick
// reports 0 jumped and leaves the field as it was.
TEST_F(FlightTest, DropStickLetsOnlyAValidCarriedUnitJump) {
    struct Case {
        const char* what;
        int passenger; // -2: a real one
        int jumped;
    } const cases[] = {
        {"a carried unit", -2, 1},
        {"nobody aboard", -1, 0},
        {"the first slot past the units", 0, 0}, // set to gUnitCount below
        {"far past the units", 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int t = Aircraft(kTransport, 20, 20);
        // The transport is put straight onto the map and given a heading, because DropStick is
        // called here without a flight. Flying east from (10, 10), the hex behind it is (9, 10).
        PlaceObject(t, 10, 10);
        gLoc[t].dir[0] = 0; // flying east
        int p = -1;
        if (c.passenger == -2)
            p = Passenger(t, kParatroops);
        else
            gUnit[t].passenger = int16_t(c.passenger == 0 ? gUnitCount : c.passenger);
        const int16_t before = gUnit[t].passenger;
        int jumped;
        {
            DrawPrefix draws({}, 0);
            jumped = DropStick(t, 450);
        }
        EXPECT_EQ(jumped, c.jumped);
        if (p >= 0) {
            EXPECT_EQ(+gLoc[p].x, 9); // one hex behind
            EXPECT_EQ(+gLoc[p].y, 10);
            EXPECT_EQ(+gUnit[t].passenger, -1);
        } else {
            EXPECT_EQ(+gUnit[t].passenger, +before);
        }
    }
}

// The opening {60, 0} is the scatter roll the pilot loses, so the four Random(5) after it move the
// point: in each pair the first draw is added and the second taken away. In the first case that is
// 1 + 0 - 4 = -3 for both column and row. A point off the map is then drawn anew near the centre
// (10, 10) with two Random(12) and two Random(8), and the result is kept between 2 and 18, so -1
// becomes 2 and 24 becomes 18.
TEST_F(FlightTest, ADropPointOffASmallMapIsBroughtInsideIt) {
    struct Case {
        int mx, my;
        std::vector<ScriptedDraw> draws;
        const char* line;
    } const cases[] = {
        // Scattered 4 left and up of (1, 1); near the centre 10 - 11 + 0,
        // 10 + 7 + 7: clamped to 2 and 18.
        {1,
         1,
         {{60, 0}, {5, 0}, {5, 4}, {5, 0}, {5, 4}, {12, 11}, {12, 0}, {8, 7}, {8, 7}},
         "Flyer on finals for DZ 2:18"},
        // Scattered 4 right of (17, 10): near the centre 10 - 0 + 11, 10 + 0 + 0.
        {17,
         10,
         {{60, 0}, {5, 4}, {5, 0}, {5, 0}, {5, 0}, {12, 0}, {12, 11}, {8, 0}, {8, 0}},
         "Flyer on finals for DZ 18:10"},
        {10, 10, {{60, 59}}, "Flyer on finals for DZ 10:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TearDown();
        SetUp();
        MapSize(20, 20);
        const int t = Aircraft(kTransport, c.mx, c.my);
        {
            DrawPrefix draws(c.draws, 1);
            FlyParadrop(t);
        }
        EXPECT_EQ(Count(c.line), 1);
    }
}

TEST_F(FlightTest, AGliderPointOffTheMapIsRecentredAndTheGliderLands) {
    MapSize(20, 20);
    const int g = Aircraft(kGlider, 1, 18);
    {
        // The scatter moves the point from (1, 18) to column 1 + 0 - 4 = -3 and row 18 + 4 - 0 =
        // 22, both off the map. The zeros that follow put the new point exactly on the centre,
        // 10:10.
        DrawPrefix draws(
            {{60, 0}, {5, 0}, {5, 4}, {5, 4}, {5, 0}, {12, 0}, {12, 0}, {8, 0}, {8, 0}}, 99);
        FlyGliderLanding(g);
    }
    EXPECT_EQ(Count("Flyer on finals for LZ 10:10"), 1);
    EXPECT_EQ(Count("Flyer lands OK"), 1);
    EXPECT_EQ(+gLoc[g].x, 10);
    EXPECT_EQ(+gLoc[g].y, 10);
    EXPECT_EQ(+gUnit[g].status, +kStatusAbandoned);
}

TEST_F(FlightTest, AGliderReachesALandingPointOnTheSecondRingFromEveryZone) {
    // The landing points nearest the border that a glider keeps: each side's
    // second ring and its corners, on a map of 20 x 20 (columns and rows 2
    // and 18).
    struct Point {
        int x, y;
    } const points[] = {{2, 10}, {18, 10}, {10, 2},  {10, 18}, {2, 2},
                        {18, 2}, {2, 18},  {18, 18}, {2, 5},   {18, 15}};
    // Ten points and eight zones make 80 flights, each on a fresh map.
    for (const Point& p : points)
        for (int zone = 0; zone < 8; ++zone) {
            SCOPED_TRACE(testing::Message() << p.x << ":" << p.y << " zone " << zone);
            TearDown();
            SetUp();
            MapSize(20, 20);
            const int g = Aircraft(kGlider, p.x, p.y);
            gUnit[g].entryDir = uint8_t(zone);
            const int troops = Passenger(g, kParatroops);
            {
                DrawPrefix draws(kLandingOnTheHex, 99);
                FlyGliderLanding(g);
            }
            EXPECT_EQ(Count("Flyer lands OK"), 1);
            EXPECT_EQ(+gLoc[g].x, p.x);
            EXPECT_EQ(+gLoc[g].y, p.y);
            EXPECT_EQ(+gUnit[g].status, +kStatusAbandoned);
            // The troops have left the glider: the links are cut on both sides, and the unit
            // stands on the landing hex itself.
            EXPECT_LT(gUnit[g].passenger, 0);
            EXPECT_LT(gUnit[troops].carrier, 0);
            EXPECT_EQ(+gLoc[troops].x, p.x);
            EXPECT_EQ(+gLoc[troops].y, p.y);
            // Stops at the first bad pair, so that one fault does not repeat itself through the
            // remaining flights.
            if (HasFailure()) return;
        }
}

// Paratroops in the open start at 5 from visibility 10, go to 15 at 9 and to 30 at 5. At
// visibility 20 riflemen start at 20 and a tank at 40. The ground comes on top: trees add 70 to
// the paratroops' 5, a hedgerow with a slope 15, and teeth of strength 10 add 190.
TEST_F(FlightTest, AJumpersRiskStartsFromTheVisibilityItsClassAndTheGround) {
    struct Case {
        const char* what;
        int unitClass, men, visibility;
        uint32_t flags;
        int teeth;
        int risk;
    } const cases[] = {
        {"paratroops in the open", kParatroops, 5, 10, 0, -1, 5},
        {"paratroops at dusk", kParatroops, 5, 9, 0, -1, 15},
        {"paratroops at night", kParatroops, 5, 5, 0, -1, 30},
        {"riflemen", kRifles, 5, 20, 0, -1, 20},
        {"a tank", kTank, 4, 20, 0, -1, 40},
        {"paratroops in trees", kParatroops, 5, 20, kHexTrees, -1, 75},
        {"paratroops by a hedgerow on a slope", kParatroops, 5, 20, kHexHedgerow | kHexSlope, -1,
         20},
        {"paratroops on teeth of 10", kParatroops, 5, 20, 0, 10, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        gScenario.visibility = uint8_t(c.visibility);
        const int j = Unit(0, c.unitClass, 20, 20);
        gUnit[j].men = uint8_t(c.men);
        MutableHex(20, 20).flags |= c.flags;
        if (c.teeth >= 0) Teeth(20, 20, c.teeth);
        EXPECT_EQ(JumpLandingRisk(gUnit[j], 20, 20), c.risk);
    }
}

// A draw of 99 makes RollDie(100) the highest, 100, and still every man is lost on water. The lone
// ammo carrier keeps its one man under the lowest roll. The vehicle has no men to lose, so the
// water destroys the unit itself and another line is printed.
TEST_F(FlightTest, JumpersLandWithinOneCall) {
    struct Case {
        const char* what;
        int unitClass, men;
        uint32_t flags;
        bool abandonedVehicle;
        int menAfter;
        const char* line;
        bool destroyed;
        int draws; // what every draw answers (clamped to n - 1)
    } const cases[] = {
        {"paratroops", kParatroops, 5, 0, false, 5, "Jumper lands ", false, 99},
        // The worst draws: RollDie(100) = 1 under every risk.
        {"a lone ammo carrier", kAmmoCarrier, 1, 0, false, 1, "Jumper lands ", false, 0},
        {"paratroops on water", kParatroops, 5, kHexWater, false, 0,
         "Jumper takes 5 casualties on landing", true, 99},
        {"a jeep dropped on water", kTank, 0, kHexWater, true, 0, "Jumper was destroyed on landing",
         true, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int j = Unit(0, c.unitClass, 20, 20);
        std::memcpy(gUnit[j].name, "Jumper", 7);
        gUnit[j].men = uint8_t(c.men);
        // These fields put the unit into the state in which a drop leaves a jumper, so that the
        // landing can be tested without a flight.
        gUnit[j].landingState = 1;
        gUnit[j].keptSprite[0] = 7;
        gUnit[j].keptSprite[1] = -1;
        gLoc[j].sprite[0] = 2130;
        gLoc[j].altitude = 2;
        if (c.abandonedVehicle) {
            gUnit[j].status = kStatusAbandoned;
            gUnit[j].motorised = 1;
        }
        MutableHex(20, 20).flags |= c.flags;
        {
            DrawPrefix draws({}, c.draws);
            ResolveLandingCasualties(0);
        }
        EXPECT_EQ(Count(c.line), 1);
        EXPECT_EQ(+gUnit[j].men, c.menAfter);
        EXPECT_EQ(+gUnit[j].landingState, 0);
        EXPECT_EQ(+gUnit[j].airborne, 0);
        EXPECT_EQ(+gLoc[j].altitude, 0);
        // After the landing the hanging picture is gone and its keeping place is back to 0,
        // whether the unit survived or not.
        EXPECT_FALSE(gLoc[j].sprite[0] >= 2129 && gLoc[j].sprite[0] <= 2131);
        EXPECT_EQ(+gUnit[j].keptSprite[0], 0);
        EXPECT_EQ(gUnit[j].status >= kStatusDestroyed, c.destroyed);
    }
}

// A jumper that loses every man in the water is still rolled for the mines
// and the wire of its hex, as every jumper is; the rolls find nobody left.
TEST_F(FlightTest, AJumperLostInTheWaterIsStillRolledForItsHexsMinesAndWire) {
    struct Case {
        const char* what;
        bool mined, wired;
    } const cases[] = {{"a minefield", true, false}, {"wire", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int j = Unit(0, kParatroops, 20, 20);
        gUnit[j].landingState = 1;
        gLoc[j].altitude = 2;
        MutableHex(20, 20).flags |= kHexWater;
        gMine[HexIndex(20, 20)] = c.mined ? 1 : 0;
        gWire[HexIndex(20, 20)] = c.wired ? 1 : 0;
        // One Random(100) is listed for each obstacle, so "both" needs two, and none for the
        // water, which takes the men without a roll.
        std::vector<ScriptedDraw> rolls(size_t(c.mined) + size_t(c.wired), ScriptedDraw{100, 99});
        {
            zrtest::DrawScript draws(rolls);
            ResolveLandingCasualties(0);
        }
        EXPECT_EQ(+gUnit[j].men, 0);
    }
}

// Column 0 is the border. The unit is removed before its landing is worked out, so it keeps
// landingState 1 and its 5 men although each draw gives the lowest number.
TEST_F(FlightTest, AJumperOnTheBorderIsTakenOffTheMapStillHanging) {
    const int j = Unit(0, kParatroops, 0, 20);
    gUnit[j].landingState = 1;
    gLoc[j].altitude = 2;
    {
        DrawPrefix draws({}, 0);
        ResolveLandingCasualties(0);
    }
    EXPECT_EQ(+gLoc[j].x, -1);
    EXPECT_EQ(+gUnit[j].landingState, 1);
    EXPECT_EQ(+gUnit[j].men, 5);
}

TEST_F(FlightTest, TakingAircraftOffTheMapTakesTheirLoadsAlong) {
    const int g = Unit(0, kGlider, 12, 12);
    gUnit[g].airborne = 1;
    const int p = Passenger(g, kRifles);
    // Passenger sets offMapNow, so it is cleared here; otherwise the check below would pass
    // without the call doing anything.
    gUnit[p].offMapNow = 0;
    gUnit[p].dugIn = 1;
    const int tank = Unit(0, kTank, 14, 14);
    gUnit[tank].airborne = 1; // not an aircraft that leaves
    // The bomber is airborne too, yet it stays at column 16: being airborne is not enough to be
    // taken off by this call.
    const int bomber = Unit(1, kLevelBomber, 16, 16);
    gUnit[bomber].airborne = 1;
    gLoc[tank].hidden = gLoc[g].hidden = 0;
    gLosList[tank][bomber] = 1;
    TakeAircraftOffMap();
    EXPECT_EQ(+gLoc[g].x, -1);
    EXPECT_EQ(+gUnit[g].offMapNow, 1);
    EXPECT_EQ(+gUnit[g].offMapClass, 1);
    EXPECT_EQ(+gUnit[g].indirectFire, 1);
    EXPECT_EQ(+gUnit[p].offMapNow, 1);
    EXPECT_EQ(+gUnit[p].dugIn, 0);
    EXPECT_EQ(+gLoc[tank].x, 14);
    EXPECT_EQ(+gLoc[bomber].x, 16);
    // The call also resets what is seen: the tank started in view with the bomber on its list, and
    // ends hidden with that entry cleared.
    EXPECT_EQ(+gLoc[tank].hidden, 1);
    EXPECT_EQ(+gLosList[tank][bomber], 0);
}

// A mission is due at a delay of 5 and held at 6. Each of the other rows spoils one condition
// alone: the order, the side or the class.
TEST_F(FlightTest, OnlyDueSpottingMissionsOfTheSideFly) {
    struct Case {
        const char* what;
        int side, unitClass, target, delay;
        bool flies;
    } const cases[] = {
        {"due", 0, kFlightLightAircraft, kOrderBombard, 5, true},
        {"held", 0, kFlightLightAircraft, kOrderBombard, 6, false},
        {"no mission", 0, kFlightLightAircraft, -1, 0, false},
        {"other side", 1, kFlightLightAircraft, kOrderBombard, 0, false},
        {"not a spotter", 0, kLevelBomber, kOrderBombard, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int u = Aircraft(c.unitClass, 20, 20);
        // Aircraft creates its unit on side 0, so the side is changed afterwards.
        gUnit[u].side = uint8_t(c.side);
        gUnit[u].target = int16_t(c.target);
        gUnit[u].missionDelay = uint8_t(c.delay);
        {
            DrawPrefix draws({}, 0);
            RunSpottingRuns(0);
        }
        EXPECT_EQ(Count("Flyer performing spotting run"), c.flies ? 1 : 0);
        if (c.flies) {
            EXPECT_EQ(+gUnit[u].target, -1);
            EXPECT_EQ(+gUnit[u].missionDelay, 0);
        }
        // The flag has to be down again after the call, whether a mission flew or not.
        EXPECT_EQ(gAirMissionFlying, 0);
    }
}

// Before turn 1 the single battle's opening flies the due spotting missions;
// a campaign battle's opening flies none (they fly on their side's first
// turn), and only a generated campaign's opening rolls each side's
// road-avoidance option, which the other campaigns leave as it is.
TEST_F(FlightTest, OnlyTheSingleBattlesOpeningFliesTheSpotters) {
    constexpr uint8_t kUnrolled = 2; // no roll gives it
    struct Case {
        const char* what;
        // A lambda that captures nothing converts to a plain function pointer, which lets openings
        // with and without an argument share one table.
        void (*open)();
        bool flies, rolls;
    } const cases[] = {
        {"single battle", [] { OpenBattle(); }, true, false},
        {"generated campaign", [] { OpenCampaignBattle(true); }, false, true},
        {"other campaigns", [] { OpenCampaignBattle(false); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int u = Aircraft(kFlightLightAircraft, 20, 20);
        gUnit[u].target = kOrderBombard;
        gUnit[u].missionDelay = 0;
        // A roll gives 0 or 1, so a 2 that is still there shows that the opening did not roll.
        gMech[0] = gMech[1] = kUnrolled;
        c.open();
        EXPECT_EQ(Count("Flyer performing spotting run"), c.flies ? 1 : 0);
        // A spotter that did not fly keeps its order, which leaves the mission standing for a
        // later turn.
        EXPECT_EQ(+gUnit[u].target, c.flies ? -1 : kOrderBombard);
        for (int side = 0; side < 2; ++side) {
            if (c.rolls)
                EXPECT_LE(+gMech[side], 1) << side;
            else
                EXPECT_EQ(+gMech[side], kUnrolled) << side;
        }
        EXPECT_EQ(+gScenario.turn, 1);
    }
}

} // namespace

// Spotting: the contest of spotting value and concealment, the sight line,
// and the visibility matrix kept around one unit at a time.
#include "combat/rules/combatflags.h"
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "combat/rules/spottingcontest.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kInfantry = 1, kMediumTank = 13, kFighterBomber = 44, kLightAircraft = 50;

// What a seeded battle of 80 units on 40 x 40 hexes leaves after every unit
// has spotted once in one of the modes: the visibility matrix, the hidden
// flags and the random numbers drawn.
struct SpottedBattle {
    std::vector<uint8_t> matrix, hidden;
    uint64_t draws = 0;
};

// An infantry observer of side 0 at (10, 10) looking east at hidden,
// unmoved infantry of side 1 five hexes away in the open.
class Spotting : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        observer_ = Unit(0, kInfantry, 10, 10, 60);
        target_ = Unit(1, kInfantry, 15, 10, 60);
    }
    SpottedBattle SpotASeededBattle();
    int observer_ = 0, target_ = 0;
};

} // namespace

TEST_F(Spotting, ContestOfSpottingAndConcealment) {
    EXPECT_EQ(SpottingValue(observer_, target_), 9000);
    EXPECT_EQ(ConcealmentValue(observer_, target_), 9375);
    UpdateSpotting(observer_, kSpotLookOut, 1);
    EXPECT_EQ(gLosList[observer_][target_], 0);
    EXPECT_EQ(gLoc[target_].hidden, 1);

    gUnit[observer_].experience = 63;
    EXPECT_EQ(SpottingValue(observer_, target_), 9450);
    gUndoMoveUnit = observer_;
    UpdateSpotting(observer_, kSpotLookOut, 1);
    EXPECT_EQ(gLosList[observer_][target_], 1);
    EXPECT_EQ(gLoc[target_].hidden, 0);
    EXPECT_EQ(gLoc[kIdTagBase + target_].hidden, 0);
    EXPECT_EQ(gUndoMoveUnit, -1); // a move that revealed an enemy cannot be undone

    gUnit[observer_].experience = 60;
    gBlock[HexIndex(10, 10)].smoke = 50;
    EXPECT_EQ(SpottingValue(observer_, target_), 4500);
}

TEST_F(Spotting, ConcealmentEdgeCases) {
    // Seen already: nothing to search for.
    gLoc[target_].hidden = 0;
    EXPECT_EQ(ConcealmentValue(observer_, target_), 0);
    gLoc[target_].hidden = 1;
    // A unit that fired loses all concealment with HIDDEN FIRE off.
    gUnit[target_].shotsTotal = 1;
    gPref[kPrefHiddenFire] = 0;
    EXPECT_EQ(ConcealmentValue(observer_, target_), 0);
    gPref[kPrefHiddenFire] = 1;
    EXPECT_GT(ConcealmentValue(observer_, target_), 0);
    // Demolition charges are never found; slots past the units give nothing.
    gUnit[target_].unitClass = 228;
    EXPECT_EQ(ConcealmentValue(observer_, target_), 999);
    EXPECT_EQ(SpottingValue(observer_, target_), 0);
    EXPECT_EQ(ConcealmentValue(observer_, 1000), 0);
    EXPECT_EQ(SpottingValue(gUnitCount, target_), 0);
}

TEST_F(Spotting, ATurretLooksWhereItPoints) {
    // A tank with its hull turned away: with a turret drawn it looks along
    // the turret; without one it looks along the hull, a sixth as well.
    const int tank = Unit(0, kMediumTank, 10, 12, 60);
    gUnit[tank].hullFacing = 180;
    gUnit[tank].turretFacing = 0;
    const int enemy = Unit(1, kInfantry, 15, 12, 60);
    gLoc[tank].sprite[1] = 7;
    EXPECT_EQ(SpottingValue(tank, enemy), 4500); // a vehicle without passengers halves
    gLoc[tank].sprite[1] = -1;
    EXPECT_EQ(SpottingValue(tank, enemy), 750);
}

// Whether the turret counts goes by the armoured classes: an armoured
// vehicle without a traversing turret of its own (class 18) drawn with a
// turret looks along it; an unarmoured amphibian with a turret (class 33)
// looks along its hull.
TEST_F(Spotting, AnArmouredClassLooksAlongItsTurret) {
    const int vehicle = Unit(0, 18, 10, 12, 60);
    gUnit[vehicle].hullFacing = 180;
    gUnit[vehicle].turretFacing = 0;
    gLoc[vehicle].sprite[1] = 7;
    const int enemy = Unit(1, kInfantry, 15, 12, 60);
    EXPECT_EQ(SpottingValue(vehicle, enemy), 4500);
    gUnit[vehicle].unitClass = 33;
    EXPECT_EQ(SpottingValue(vehicle, enemy), 750);
}

TEST_F(Spotting, AUnitOffTheMapReadsNoHex) {
    const int away = Unit(1, kInfantry, -1, -1, 60);
    const int32_t open = ConcealmentValue(observer_, away);
    const int32_t clear = SpottingValue(away, target_);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            gBlock[HexIndex(x, y)].flags = kHexTrees;
            gBlock[HexIndex(x, y)].smoke = 50;
        }
    EXPECT_EQ(ConcealmentValue(observer_, away), open);
    EXPECT_EQ(SpottingValue(away, target_), clear);
    EXPECT_EQ(UnitEyeHeight(away), 0);
}

TEST_F(Spotting, SightRangesAndEyes) {
    gUnit[observer_].vision = 15;
    EXPECT_EQ(SightBudget(observer_), 21);
    EXPECT_EQ(VisionRange(observer_), 20);
    gUnit[observer_].vision = 40;
    EXPECT_EQ(SightBudget(observer_), 30);
    EXPECT_EQ(VisionRange(observer_), 40);
    EXPECT_TRUE(HasEnhancedSight(observer_, -3));

    gBlock[HexIndex(10, 10)].height = 7;
    EXPECT_EQ(UnitEyeHeight(observer_), 10);
    const int offMap = Unit(1, kInfantry, -1, -1);
    EXPECT_EQ(UnitEyeHeight(offMap), 0);
    EXPECT_EQ(UnitEyeHeight(gUnitCount), 0);
    gUnit[target_].airborne = 1;
    gLoc[target_].altitude = 40;
    EXPECT_EQ(UnitEyeHeight(target_), 40);
}

TEST_F(Spotting, SightLinesToUnitsAndHexes) {
    EXPECT_EQ(CanSee(observer_, target_, 0), 5);
    EXPECT_EQ(CanSee(observer_, target_, 3), 5); // a range passed for a unit is not read
    EXPECT_EQ(CanSee(observer_, -12, -10), 2);
    EXPECT_EQ(CanSee(observer_, -35, -10), kNotSeen); // beyond visibility 20
    EXPECT_EQ(CanSee(1000, target_, 0), kNotSeen);
    // One hex: 0, which counts as seen.
    const int beside = Unit(1, kInfantry, 10, 10);
    EXPECT_EQ(CanSee(observer_, beside, 0), 0);
    // A wood between them hides the target (written as a rule writes it, so
    // that the kept sight lines learn of it).
    for (int x = 12; x <= 13; ++x) {
        MutableHex(x, 10).obstacleHeight = 6;
        MutableHex(x, 10).density = 20;
    }
    EXPECT_EQ(CanSee(observer_, target_, 0), kNotSeen);
}

TEST_F(Spotting, RadarFollowsAircraftBeyondSight) {
    gScenario.visibility = 5;
    const int plane = Unit(1, kFighterBomber, 25, 10);
    gUnit[plane].airborne = 1;
    gLoc[plane].altitude = 40;
    for (int x = 12; x <= 22; ++x) { // woods and smoke under the flight
        gBlock[HexIndex(x, 10)].obstacleHeight = 6;
        gBlock[HexIndex(x, 10)].density = 20;
        gBlock[HexIndex(x, 10)].smoke = 60;
    }
    EXPECT_EQ(CanSee(observer_, plane, 0), kNotSeen);
    gUnit[observer_].fireControl = 100;
    EXPECT_EQ(CanSee(observer_, plane, 0), 15);
    MutableHex(18, 10).height = 60; // a mountain still blocks
    EXPECT_EQ(CanSee(observer_, plane, 0), kNotSeen);
}

TEST_F(Spotting, WhoSpotsAndWhoDoesNot) {
    // The target is already seen by the other side, so it has no concealment:
    // any spotter that takes part and has a sight line sees it.
    struct Case {
        int status, includeRouted, carrier;
        bool spots;
    } cases[] = {{kStatusReady, 0, -1, true},
                 {kStatusRouted, 0, -1, false},
                 {kStatusRouted, 1, -1, true},
                 {kStatusAbandoned, 1, -1, false},
                 {kStatusReady, 0, target_, false}};
    for (const Case& c : cases) {
        gUnit[observer_].status = uint8_t(c.status);
        gUnit[observer_].carrier = int16_t(c.carrier);
        gLoc[target_].hidden = 0;
        UpdateSpotting(target_, kSpotAfterFire, c.includeRouted);
        EXPECT_EQ(gLosList[observer_][target_], c.spots ? 1 : 0) << c.status;
    }
    // During the deployment screen nothing changes.
    gUnit[observer_].status = kStatusReady;
    gUnit[observer_].carrier = -1;
    gDeployScreenActive = 1;
    gLosList[observer_][target_] = 7;
    UpdateSpotting(target_, kSpotAfterFire, 1);
    EXPECT_EQ(gLosList[observer_][target_], 7);
    gDeployScreenActive = 0;
    // Busy: a nested call returns at once.
    gSpottingBusy = 1;
    UpdateSpotting(target_, kSpotAfterFire, 1);
    EXPECT_EQ(gLosList[observer_][target_], 7);
    gSpottingBusy = 0;
}

TEST_F(Spotting, ASeenUnitShowsItselfItsTagAndMarker) {
    gUnit[observer_].experience = 63;
    const int friendly = Unit(1, kInfantry, 16, 10);
    gLosList[friendly][target_] = 1;
    gLoc[kIdTagBase + target_].hidden = 1;
    gLoc[kMarkerBase + 200 + target_].hidden = 1;
    UpdateSpotting(target_, kSpotAfterFire, 0);
    EXPECT_EQ(gLosList[observer_][target_], 1);
    EXPECT_EQ(gLosList[friendly][target_], 0); // own side: never
    EXPECT_EQ(gLoc[target_].hidden, 0);
    EXPECT_EQ(gLoc[kIdTagBase + target_].hidden, 0);
    EXPECT_EQ(gLoc[kMarkerBase + 200 + target_].hidden, 0);
    // Walking out of sight hides it again (the marker keeps its flag).
    PlaceObject(target_, 38, 38);
    gLoc[target_].hidden = 1; // searched for afresh
    UpdateSpotting(target_, kSpotAfterFire, 0);
    EXPECT_EQ(gLosList[observer_][target_], 0);
    EXPECT_EQ(gLoc[target_].hidden, 1);
    EXPECT_EQ(gLoc[kIdTagBase + target_].hidden, 1);
    EXPECT_EQ(gLoc[kMarkerBase + 200 + target_].hidden, 0);
}

TEST_F(Spotting, TheContestRaisesLastTurnsMovementNearAndFar) {
    const int far = Unit(1, kInfantry, 38, 38);
    for (int u : {observer_, target_, far})
        gUnit[u].hexesMoved = 2;
    UpdateSpotting(observer_, kSpotLookOut, 1);
    for (int u : {observer_, target_, far})
        EXPECT_EQ(gUnit[u].hexesMovedLast, 2) << u;
    // A target already seen is not searched for: its figure stays.
    gLoc[far].hidden = 0;
    gUnit[far].hexesMoved = 4;
    UpdateSpotting(observer_, kSpotLookOut, 1);
    EXPECT_EQ(gUnit[far].hexesMovedLast, 2);
}

TEST_F(Spotting, AUnitWithoutMenIsDestroyedDuringThePass) {
    gUnit[observer_].men = 0;
    UpdateSpotting(target_, kSpotLookOut, 1);
    EXPECT_EQ(gUnit[observer_].status, kStatusDestroyed);
    EXPECT_EQ(gUnit[observer_].shotsTotal, 20);
    EXPECT_EQ(gLosList[target_][observer_], 0);
}

TEST_F(Spotting, FiringRevealedDrawsTwiceForEachEnemyThatSees) {
    gUnit[observer_].experience = 63;
    gPref[kPrefHiddenFire] = 1;
    gFiringRevealed = 1; // exposure 6: concealment almost nothing
    {
        // Within range 5 and within the observer's experience 63: it decides.
        zrtest::DrawScript script({{100, 5}, {100, 63}});
        UpdateSpotting(target_, kSpotAfterFire, 0);
    }
    {
        // Beyond the range on the first draw: no second draw.
        zrtest::DrawScript script({{100, 6}});
        UpdateSpotting(target_, kSpotAfterFire, 0);
    }
    gFiringRevealed = 0;
    EXPECT_EQ(gLosList[observer_][target_], 1);
}

SpottedBattle Spotting::SpotASeededBattle() {
    ClearBattleState();
    gMaxX = gMaxY = 40;
    gScenario.visibility = 20;
    std::mt19937 rng(77);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) {
            HexRecord& hex = gBlock[HexIndex(x, y)];
            hex.height = int16_t(rng() % 2);
            hex.flags = rng() % 9 == 0 ? uint32_t(kHexTrees) : 0u;
            hex.obstacleHeight = hex.flags ? 6 : 0;
            hex.density = hex.flags ? 8 : 0;
        }
    for (int i = 0; i < 80; ++i) {
        const int unitClass = i % 13 == 0 ? kLightAircraft : i % 3 == 0 ? kMediumTank : kInfantry;
        const int u =
            Unit(i % 2, unitClass, 1 + int(rng() % 38), 1 + int(rng() % 38), 40 + int(rng() % 60));
        gUnit[u].hullFacing = gUnit[u].turretFacing = int16_t(rng() % 360);
        gUnit[u].hexesMoved = uint8_t(rng() % 4);
    }
    SetRandomSeed(4242);
    ResetRandomDrawCount();
    for (int u = 0; u < gUnitCount; ++u)
        UpdateSpotting(u, u % 3 == 2 ? kSpotLookOut : u % 3, 1); // no screen for mode 2's pause
    SpottedBattle b;
    b.draws = RandomDrawCount();
    b.matrix.assign(&gLosList[0][0], &gLosList[0][0] + sizeof gLosList);
    for (int u = 0; u < gUnitCount; ++u)
        b.hidden.push_back(gLoc[u].hidden);
    return b;
}

TEST_F(Spotting, ASeededBattleSpotsTheSameTwice) {
    const SpottedBattle b1 = SpotASeededBattle(), b2 = SpotASeededBattle();
    EXPECT_EQ(b1.matrix, b2.matrix);
    EXPECT_EQ(b1.hidden, b2.hidden);
    EXPECT_EQ(b1.draws, b2.draws);
    EXPECT_GT(b1.draws, 0u);
    int seen = 0;
    for (uint8_t b : b1.matrix)
        seen += b;
    EXPECT_GT(seen, 0);
}

// The passes take the distances they measured into their contests and
// spare the walk over the column of a unit nobody noticed; with the checks
// on, every such answer is reckoned afresh as well, and the battle spots
// as it does without them.
TEST_F(Spotting, ASeededBattleSpotsAsTheCheckedReckoningDoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetSightSharesChecked(false);
            const SpottedBattle plain = SpotASeededBattle();
            SetSightSharesChecked(true);
            const SpottedBattle checked = SpotASeededBattle();
            const bool same = plain.matrix == checked.matrix && plain.hidden == checked.hidden &&
                              plain.draws == checked.draws;
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A unit at the edge of sight, and one hex beyond it, in both directions of
// a pass: the enemy that asks who sees the unit, and the unit looking out.
TEST_F(Spotting, TheEdgeOfSightHoldsInBothDirections) {
    gScenario.visibility = 8;
    gUnit[observer_].vision = gUnit[target_].vision = 0;
    struct Case {
        int distance, mode;
        int observerSees;
    } cases[] = {
        {8, kSpotAfterFire, 1}, {9, kSpotAfterFire, 0}, {8, kSpotLookOut, 1}, {9, kSpotLookOut, 0}};
    for (const Case& c : cases) {
        PlaceObject(target_, 10 + c.distance, 10);
        gLoc[target_].hidden = 0; // seen before: no concealment
        gLosList[observer_][target_] = uint8_t(1 - c.observerSees);
        UpdateSpotting(c.mode == kSpotLookOut ? observer_ : target_, c.mode, 0);
        EXPECT_EQ(gLosList[observer_][target_], c.observerSees)
            << "distance " << c.distance << ", mode " << c.mode;
    }
}

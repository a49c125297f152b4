#include "combat/rules/fireorder.h"
#include "combat/rules/firetarget.h"
#include "combat/tests/combattestsupport.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/hexorders.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The rifle duel with the rifle in slot 0 and no target yet: the squad at
// (10, 10), nine enemy riflemen three hexes east.
class FireOrderTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        d = MakeRifleDuel();
        gUnit[d.squad].morale = gUnit[d.enemy].morale = 80;
        gUnit[d.squad].rateOfFire = 6;
        gUnit[d.squad].men = 10;
        gUnit[d.squad].missionDelay = 5;
        Arm(d.squad, 0, d.rifle, 10);
        gPref[kPrefAmmo] = 1;
    }

  public:
    RifleDuel d;
};

// A shot at an enemy carried out with no screen: the squad turns to it, takes
// it as its target with the fire range to reach it, fires and reports what
// its fire did to the records.
TEST_F(FireOrderTest, AShotAtASeenEnemyFiresAndReportsItsEffect) {
    const FireReport r = FireOrder(d.squad, d.enemy);
    const UnitRecord& u = gUnit[d.squad];
    const UnitRecord& e = gUnit[d.enemy];
    EXPECT_EQ(r.refused, FireRefusal::kNone);
    EXPECT_TRUE(r.fired);
    EXPECT_GT(r.shots, 0);
    EXPECT_EQ(zrtest::ByValue(u.target), d.enemy);
    EXPECT_EQ(u.maxFireRange, 4);
    EXPECT_GT(u.shotsThisTurn, 0);
    EXPECT_LT(u.ammo[0][kAmmoHe], 10);
    EXPECT_EQ(zrtest::ByValue(u.turretFacing), BearingBetweenHexes(10, 10, 13, 10));
    EXPECT_GT(e.suppression, 0);
    EXPECT_EQ(r.menLost, 9 - e.men);
    EXPECT_EQ(r.damageDone, zrtest::ByValue(e.damage));
    EXPECT_EQ(r.targetDestroyed, e.status >= kStatusAbandoned);
    EXPECT_FALSE(r.firerLost);
}

// A fortification turns to the enemy it is ordered to fire at only when its
// picture has a turret: a turretless one (second sprite -1) keeps its
// facings, which decide the armour face a hit strikes.
TEST_F(FireOrderTest, AFortificationTurnsToFireOnlyWithATurretSprite) {
    for (const int turret : {-1, 4321}) {
        TearDown();
        SetUp();
        gUnit[d.squad].unitClass = 0;
        gLoc[d.squad].sprite[1] = int16_t(turret);
        gUnit[d.squad].turretFacing = gUnit[d.squad].hullFacing = 180;
        gLoc[d.squad].dir[0] = gLoc[d.squad].dir[1] = 3;
        FireOrder(d.squad, d.enemy);
        const bool turns = turret != -1;
        EXPECT_EQ(gUnit[d.squad].turretFacing, turns ? BearingBetweenHexes(10, 10, 13, 10) : 180)
            << turret;
        EXPECT_EQ(gLoc[d.squad].dir[1], turns ? 0 : 3) << turret;
    }
}

// A shot the rules refuse fires nothing and leaves the squad's target, its
// rounds and the enemy as they were, and says why.
TEST_F(FireOrderTest, ARefusedShotSaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(FireOrderTest&)> setUp;
        FireRefusal why;
    };
    const Case cases[] = {
        {"no weapon reaches the enemy", [](FireOrderTest& t) { gLoc[t.d.enemy].x = 25; },
         FireRefusal::kNoChance},
        {"no weapon at all", [](FireOrderTest& t) { gUnit[t.d.squad].weapon[0] = -1; },
         FireRefusal::kNoChance},
        {"out of ammunition", [](FireOrderTest& t) { gUnit[t.d.squad].ammo[0][kAmmoHe] = 0; },
         FireRefusal::kNoShots},
        {"the enemy is not seen", [](FireOrderTest&) { gScenario.visibility = 1; },
         FireRefusal::kNotSeen},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setUp(*this);
        const int rounds = gUnit[d.squad].ammo[0][kAmmoHe];
        const FireReport r = FireOrder(d.squad, d.enemy);
        EXPECT_EQ(r.refused, c.why) << c.name;
        EXPECT_FALSE(r.fired) << c.name;
        EXPECT_EQ(zrtest::ByValue(gUnit[d.squad].target), -1) << c.name;
        EXPECT_EQ(gUnit[d.squad].shotsThisTurn, 0) << c.name;
        EXPECT_EQ(gUnit[d.squad].ammo[0][kAmmoHe], rounds) << c.name;
        EXPECT_EQ(gUnit[d.enemy].men, 9) << c.name;
        EXPECT_EQ(r.menLost, 0) << c.name;
    }
}

// The orders at the unit's target word and at a planned hex: refused or
// cancelled ones fire nothing; one that went ahead leaves the firer idle
// for its next order.
TEST_F(FireOrderTest, OrdersAtTheTargetWordAndAtAPlannedHex) {
    struct Case {
        const char* name;
        std::function<FireReport(FireOrderTest&)> order;
        FireRefusal why;
        int target, delay, missionX;
    };
    const Case cases[] = {
        {"FIRE at the target",
         [](FireOrderTest& t) {
             gUnit[t.d.squad].target = int16_t(t.d.enemy);
             return FireAtTargetWord(t.d.squad, 0);
         },
         FireRefusal::kNone, -2, kMissionDelayIdle, 0},
        {"FIRE by a Retreating unit",
         [](FireOrderTest& t) {
             gUnit[t.d.squad].target = int16_t(t.d.enemy);
             gUnit[t.d.squad].status = kStatusRetreating;
             return FireAtTargetWord(t.d.squad, 0);
         },
         FireRefusal::kCannotFire, -2, 5, 0},
        {"area fire with no hex picked", [](FireOrderTest& t) { return AreaFire(t.d.squad, 0, 0); },
         FireRefusal::kCancelled, -1, 6, 41},
        {"area fire beyond the planner's reach",
         [](FireOrderTest& t) { return AreaFire(t.d.squad, 99, 0); }, FireRefusal::kCancelled, -1,
         6, 41},
        {"smoke with no hex picked",
         [](FireOrderTest& t) { return DirectFireSmoke(t.d.squad, 99, 0); },
         FireRefusal::kCancelled, -1, 5, 0},
        {"one weapon: slot 1",
         [](FireOrderTest& t) {
             gUnit[t.d.squad].target = int16_t(t.d.enemy);
             return FireSelectedSlot(t.d.squad, 1);
         },
         FireRefusal::kNone, -2, kMissionDelayIdle, 0},
        {"select and fire with no rounds",
         [](FireOrderTest& t) {
             gUnit[t.d.squad].ammo[0][kAmmoHe] = 0;
             return SelectTargetAndFire(t.d.squad, t.d.enemy);
         },
         FireRefusal::kCannotFire, -1, 5, 0},
        {"select and fire",
         [](FireOrderTest& t) { return SelectTargetAndFire(t.d.squad, t.d.enemy); },
         FireRefusal::kNone, -2, 5, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gMaxX = 40;
        const FireReport r = c.order(*this);
        const UnitRecord& u = gUnit[d.squad];
        EXPECT_EQ(r.refused, c.why) << c.name;
        EXPECT_EQ(r.fired, c.why == FireRefusal::kNone) << c.name;
        EXPECT_EQ(zrtest::ByValue(u.target), c.target == -2 ? d.enemy : c.target) << c.name;
        EXPECT_EQ(u.missionDelay, c.delay) << c.name;
        EXPECT_EQ(u.missionX, c.missionX) << c.name;
        EXPECT_EQ(r.menLost, 9 - gUnit[d.enemy].men) << c.name;
    }
}

// The fire range set on the range screen clears the unit's op-fire filter;
// copied to the formation it reaches every unit of the side in that
// formation and no other.
TEST_F(FireOrderTest, TheFireRangeReachesTheFormationOfTheSide) {
    const int mate = Unit(0, 1, 11, 11);
    const int stranger = Unit(0, 1, 12, 11);
    const int enemyMate = Unit(1, 1, 14, 11);
    for (int u : {d.squad, mate, stranger, enemyMate, d.enemy}) {
        gUnit[u].formation = 3;
        gUnit[u].maxFireRange = 9;
        OpFireFilterOf(u)->range[1] = 5;
    }
    gUnit[stranger].formation = 4;
    SetFireRange(d.squad, 2);
    EXPECT_EQ(OpFireFilterOf(d.squad)->range[1], 0);
    EXPECT_EQ(OpFireFilterOf(mate)->range[1], 5);
    CopyFireRangeToFormation(d.squad, 0);
    for (int u : {d.squad, mate})
        EXPECT_EQ(gUnit[u].maxFireRange, 2) << u;
    EXPECT_EQ(OpFireFilterOf(mate)->range[1], 0);
    for (int u : {stranger, enemyMate, d.enemy}) {
        EXPECT_EQ(gUnit[u].maxFireRange, 9) << u;
        EXPECT_EQ(OpFireFilterOf(u)->range[1], 5) << u;
    }
}

// Selecting a target reaches it with the fire range; a new target starts the
// shot count again, the same one keeps it.
TEST_F(FireOrderTest, SelectingATargetKeepsTheCountOfTheSameOne) {
    UnitRecord& u = gUnit[d.squad];
    u.shotsThisTurn = 3;
    SelectTarget(d.squad, d.enemy);
    EXPECT_EQ(zrtest::ByValue(u.target), d.enemy);
    EXPECT_EQ(u.shotsThisTurn, 0);
    EXPECT_EQ(u.maxFireRange, 4);
    u.shotsThisTurn = 3;
    u.maxFireRange = 7;
    SelectTarget(d.squad, d.enemy);
    EXPECT_EQ(u.shotsThisTurn, 3);
    EXPECT_EQ(u.maxFireRange, 7);
}

// Every draw answers the same value, clamped into its range.
class FixedDraws : public RandomSource {
  public:
    explicit FixedDraws(int32_t value) : value_(value) { SetRandomSource(this); }
    ~FixedDraws() override { SetRandomSource(nullptr); }
    FixedDraws(const FixedDraws&) = delete;
    FixedDraws& operator=(const FixedDraws&) = delete;
    int32_t Below(int32_t n) override { return n > 0 ? std::min(value_, n - 1) : 0; }

  private:
    int32_t value_;
};

// Area fire may give a hidden firer away, the likelier the nearer its
// nearest enemy that is itself in sight: above 90 of 99 within 15 hexes,
// above 95 up to 30, never further; a hidden enemy, however near, does not
// count; a firer that fired nothing stays hidden.
TEST_F(FireOrderTest, AreaFireMayRevealItsHiddenFirer) {
    constexpr int kNone = -1;
    struct Case {
        const char* name;
        int squadX, enemyX, hiddenEnemyX, rounds, draw;
        bool revealed;
    };
    const Case cases[] = {
        {"near, high draw", 10, 13, kNone, 10, 98, true},
        {"near, low draw", 10, 13, kNone, 10, 0, false},
        {"near, draw 91", 10, 13, kNone, 10, 91, true},
        {"near, draw 90", 10, 13, kNone, 10, 90, false},
        {"20 hexes, high draw", 10, 30, kNone, 10, 98, true},
        {"20 hexes, draw 96", 10, 30, kNone, 10, 96, true},
        {"20 hexes, draw 95", 10, 30, kNone, 10, 95, false},
        {"36 hexes, high draw", 2, 38, kNone, 10, 98, false},
        {"no rounds", 10, 13, kNone, 10 * 0, 98, false},
        // The hidden enemy next door is not the nearest enemy: the one in
        // sight 20 hexes away is.
        {"hidden enemy near, seen one at 20, draw 93", 10, 30, 11, 10, 93, false},
        {"hidden enemy near, seen one at 20, draw 96", 10, 30, 11, 10, 96, true},
        // With only a hidden enemy there is no nearest enemy at all.
        {"only a hidden enemy, near", 10, kNone, 13, 10, 98, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gMaxX = gMaxY = 40;
        gLoc[d.squad].x = int16_t(c.squadX);
        if (c.enemyX != kNone) {
            gLoc[d.enemy].x = int16_t(c.enemyX);
            gLoc[d.enemy].hidden = 0;
        } else {
            gLoc[d.enemy].x = int16_t(c.hiddenEnemyX);
        }
        if (c.enemyX != kNone && c.hiddenEnemyX != kNone) Unit(1, 1, c.hiddenEnemyX, 10, 70);
        gUnit[d.squad].ammo[0][kAmmoHe] = uint8_t(c.rounds);
        gUnit[d.squad].missionX = uint8_t(c.squadX + 1);
        gUnit[d.squad].missionY = 10;
        gLoc[d.squad].hidden = 1;
        // Too dark for the enemy to see the shots.
        gScenario.visibility = 1;
        const FixedDraws draws(c.draw);
        const FireReport r = AreaFire(d.squad, 1, 0);
        EXPECT_EQ(r.fired, c.rounds > 0) << c.name;
        EXPECT_EQ(r.firerRevealed, c.revealed) << c.name;
        EXPECT_EQ(gLoc[d.squad].hidden == 0, c.revealed) << c.name;
        // With no rounds the fire command lets the order go.
        EXPECT_EQ(zrtest::ByValue(gUnit[d.squad].target), c.rounds > 0 ? kOrderAreaFire : -1)
            << c.name;
    }
}

} // namespace

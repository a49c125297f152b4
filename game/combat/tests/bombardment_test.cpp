// Rounds at a hex: where they land, what a cluster load strikes, the edges of
// the map, the weapons a slot may fire and the range of area fire.
#include "combat/rules/bombardment.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/sight.h"
#include "combat/rules/smoke.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <cstring>
#include <initializer_list>

namespace {

using zrtest::DrawPrefix;

constexpr int kBombardGunClass = 19;
constexpr int kBombardInfantry = 1;
constexpr int kBombardShell = 3;

class BombardmentTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gScenario.gameLength = 30;
        gPref[kPrefMorale] = 0; // suppression never changes a status here
        gPreviousImpactX = gPreviousImpactY = 0;
        std::memset(gPri, 0, sizeof gPri);
    }
    // A gun at (x, y) with a shell of the weapon class in slot 0, ordered to
    // bombard (tx, ty) and spotting for itself.
    int Battery(int x, int y, int tx, int ty, int weaponClass = 2, int experience = 65) {
        const int w = Weapon(kBombardShell, weaponClass, 10, 30, 6);
        gWeaponCache[w].kill[kAmmoHe] = 5;
        const int u = Unit(0, kBombardGunClass, x, y, experience);
        Arm(u, 0, w, 20, 20);
        UnitRecord& r = gUnit[u];
        r.target = kOrderBombard;
        r.missionX = uint8_t(tx);
        r.missionY = uint8_t(ty);
        r.spotter = int16_t(u);
        r.morale = 60;
        return u;
    }
    static int Stepped(int x, int y, int direction, int steps, bool wantX) {
        StepHex(direction, steps, &x, &y);
        return wantX ? x : y;
    }
};

// A round at a hex 1 away and a flame weapon's round land on the hex itself,
// and each counts as the first round of its order, planned area fire too.
TEST_F(BombardmentTest, CloseAndFlameRoundsLandExactlyAsFirstRounds) {
    struct Case {
        const char* what;
        int weaponClass, tx;
        bool plannedArea;
    };
    for (const Case& c :
         {Case{"shell at 1 hex", 2, 21, false}, Case{"flame at 1 hex", 8, 21, false},
          Case{"flame at 3 hexes", 9, 23, false},
          Case{"planned area fire at 1 hex", 2, 21, true}}) {
        SCOPED_TRACE(c.what);
        const int u = Battery(20, 20, c.tx, 20, c.weaponClass);
        gUnit[u].shotsThisTurn = 1;
        gFiredThisOrder = 1; // a later round of the order
        gPreviousImpactX = gPreviousImpactY = 0;
        gFirstImpactX = gFirstImpactY = 0;
        gAreaFireActive = uint8_t(c.plannedArea);
        DrawPrefix draws({}, 0);
        BombardHex(u, 0, c.tx, 20);
        gAreaFireActive = 0;
        EXPECT_EQ(gPreviousImpactX, +c.tx);
        EXPECT_EQ(gPreviousImpactY, 20);
        EXPECT_EQ(gFirstImpactX, +c.tx);
        EXPECT_EQ(gFirstImpactY, 20);
        EXPECT_EQ(+gUnit[u].shotsThisTurn, 2);
        EXPECT_EQ(gFiredThisOrder, 1);
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// A firer whose draw beats its experience and that has no spotter in sight
// scatters its first round 6 hexes (4 on a registered hex) and moves its
// mission hex there.
TEST_F(BombardmentTest, BlindFirstRoundScattersAndMovesTheMission) {
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "registered" : "not registered");
        const int u = Battery(10, 20, 20, 20, 2, 10);
        gUnit[u].spotter = -1;
        if (registered) RegisterHex(0, 20, 20);
        ClearLines();
        DrawPrefix draws({}, 99); // every direction draw gives 5 (north-east)
        BombardHex(u, 0, 20, 20);
        const int steps = registered ? 4 : 6;
        const int ex = Stepped(20, 20, 5, steps, true), ey = Stepped(20, 20, 5, steps, false);
        EXPECT_EQ(+gUnit[u].missionX, ex);
        EXPECT_EQ(+gUnit[u].missionY, ey);
        EXPECT_EQ(gPreviousImpactX, ex);
        EXPECT_EQ(gPreviousImpactY, ey);
        EXPECT_TRUE(Printed("has no spotter"));
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
        std::memset(gPri, 0, sizeof gPri);
    }
}

// The last impact as the program starts, before any test fires: read while
// the program is set up, whatever order the tests run in.
const int16_t kImpactAtStart[2] = {gPreviousImpactX, gPreviousImpactY};

// Until a round has landed the last impact lies off the map, so that the
// first round of the run, even one thrown to the corner hex (0, 0), is not
// moved off as a repeat.
TEST(PreviousImpact, NoRoundHasLandedWhenTheProgramStarts) {
    EXPECT_EQ(kImpactAtStart[0], -1);
    EXPECT_EQ(kImpactAtStart[1], -1);
}

// However far a round is thrown, it lands one hex inside the map edge.
TEST_F(BombardmentTest, ImpactsStayOneHexInsideTheEdge) {
    struct Case {
        const char* what;
        int tx, ty, draw; // the value every draw gives: 0 east, 1 south-east, 4 north-west
        int outX, outY;   // -1: any inside value
    };
    const Case cases[] = {
        {"east edge", 37, 20, 0, 38, 20},
        {"south edge", 20, 37, 1, -1, 38},
        {"north edge", 20, 2, 4, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Battery(20, 20, c.tx, c.ty, 2, 0);
        gUnit[u].spotter = -1;
        DrawPrefix draws({}, c.draw);
        BombardHex(u, 0, c.tx, c.ty);
        EXPECT_FALSE(IsOffMap(gPreviousImpactX, gPreviousImpactY));
        EXPECT_FALSE(IsOffMap(gUnit[u].missionX, gUnit[u].missionY));
        if (c.outX >= 0) {
            EXPECT_EQ(gPreviousImpactX, +c.outX);
        }
        if (c.outY >= 0) {
            EXPECT_EQ(gPreviousImpactY, +c.outY);
        }
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// A cluster load strikes the units on the six hexes around where it lands;
// the unit on the landing hex itself is left to the blast (which, under area
// fire, passes it by on a high draw).
TEST_F(BombardmentTest, ClusterLoadStrikesTheSixNeighbours) {
    const int u = Battery(20, 20, 20, 23, 14);
    gUnit[u].target = kOrderAreaFire;
    const int centre = Unit(1, kBombardInfantry, 20, 23);
    gLoc[centre].hidden = 0;
    int around[6];
    for (int d = 0; d < 6; ++d) {
        int x = 20, y = 23;
        StepHex(d, 1, &x, &y);
        around[d] = Unit(1, kBombardInfantry, x, y);
        gLoc[around[d]].hidden = 0;
    }
    DrawPrefix draws({}, 98);
    StartBombardment(u, 0, 20, 23);
    EXPECT_EQ(gPreviousImpactX, 20);
    EXPECT_EQ(gPreviousImpactY, 23);
    EXPECT_EQ(+gUnit[centre].suppression, 0);
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(d);
        EXPECT_GT(+gUnit[around[d]].suppression, 0);
    }
    EXPECT_EQ(gBombardmentActive, 0);
}

// A slot fires only a weapon of the cache (0..499): 500 and an empty slot
// fire nothing and take no round.
TEST_F(BombardmentTest, OnlyWeaponsOfTheCacheFire) {
    struct Case {
        int weapon;
        bool fires;
    };
    for (const Case c : {Case{499, true}, Case{500, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.weapon);
        const int u = Battery(20, 20, 24, 20);
        if (c.weapon == 499) gWeaponCache[499] = gWeaponCache[kBombardShell];
        gUnit[u].weapon[0] = int16_t(c.weapon);
        gFiredThisOrder = 0;
        gPreviousImpactX = 0;
        DrawPrefix draws({}, 50);
        BombardHex(u, 0, 24, 20);
        EXPECT_EQ(gFiredThisOrder != 0, +c.fires);
        EXPECT_EQ(gUnit[u].shotsThisTurn != 0, +c.fires);
        EXPECT_EQ(gPreviousImpactX != 0, +c.fires);
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// Whatever way a round ends, fast artillery, the bombardment flag and the
// hex-bombardment flag are as they were before it.
TEST_F(BombardmentTest, RoundGivesBackItsSwitches) {
    struct Case {
        const char* what;
        int weaponClass, target, heRounds;
        uint8_t bombardment;
    };
    const Case cases[] = {
        {"area fire turns fast artillery off for the round", 2, kOrderAreaFire, 20, 0},
        {"a cluster weapon sets the bombardment flag inside", 14, kOrderBombard, 20, 0},
        {"no rounds outside a bombardment", 2, kOrderBombard, 0, 0},
        {"a bombardment fires without rounds", 2, kOrderBombard, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Battery(20, 20, 24, 20, c.weaponClass);
        gUnit[u].target = int16_t(c.target);
        gUnit[u].ammo[0][kAmmoHe] = uint8_t(c.heRounds);
        gPref[kPrefFastArt] = 1;
        gBombardmentActive = c.bombardment;
        DrawPrefix draws({}, 50);
        BombardHex(u, 0, 24, 20);
        EXPECT_EQ(gPref[kPrefFastArt], 1);
        EXPECT_EQ(gBombardmentActive, +c.bombardment);
        EXPECT_EQ(gBombardHexActive, 0);
        gBombardmentActive = 0;
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

TEST_F(BombardmentTest, AreaFireRangeByReachAndSight) {
    const int u = Battery(10, 10, 0, 0);
    gWeaponCache[kBombardShell].range = 8;
    const int near = Unit(1, kBombardInfantry, 14, 10);
    // A ridge across column 22 hides the hexes beyond it.
    for (int y = 0; y < 40; ++y)
        gBlock[22 * kMapMaxY + y].height = 40;
    struct Case {
        const char* what;
        int target, y, expected;
    };
    const Case cases[] = {
        {"its own hex", -10, 10, 0},
        {"a hex in reach", -16, 10, 6},
        {"a hex in reach asked with a negative row", -16, -10, 6},
        {"a unit in reach", near, 999, 4},
        {"beyond the longest reach", -19, 10, kNotSeen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetAreaFireRange(u, c.target, c.y), +c.expected);
    }
    gWeaponCache[kBombardShell].range = 30;
    EXPECT_EQ(GetAreaFireRange(u, -24, 10), kNotSeen) << "behind the ridge";
    EXPECT_EQ(GetAreaFireRange(u, -20, 10), 10) << "before the ridge";
    gUnit[u].ammo[0][kAmmoHe] = 0;
    EXPECT_EQ(GetAreaFireRange(u, -16, 10), kNotSeen) << "no round for an area";
    EXPECT_EQ(GetAreaFireRange(1000, -16, 10), kNotSeen) << "not a unit";
}

} // namespace

namespace {

// The top line names a gun's round a bombardment, and an infantry mortar's
// or a close round an attack on the hex.
TEST_F(BombardmentTest, FireLineNamesBombardmentOrAttack) {
    struct Case {
        const char* what;
        int unitClass, tx;
        const char* line;
    };
    const Case cases[] = {
        {"gun at 6 hexes", kBombardGunClass, 26, "firing BOMBARDMENT"},
        {"gun at 3 hexes", kBombardGunClass, 23, "attacking hex"},
        {"infantry at 6 hexes", kBombardInfantry, 26, "attacking hex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Battery(20, 20, c.tx, 20);
        gUnit[u].unitClass = uint8_t(c.unitClass);
        ClearLines();
        DrawPrefix draws({}, 50);
        BombardHex(u, 0, c.tx, 20);
        EXPECT_EQ(CountLines(c.line), 1);
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// Fast artillery queues at most 50 bursts; more overwrite the last.
TEST_F(BombardmentTest, FullExplosionQueueOverwritesItsLastEntry) {
    gExplosionQueueCount = 0;
    for (int i = 0; i < kExplosionQueueSize + 2; ++i)
        QueueExplosion(i % 40, 5, 1500 + i, 1, 0);
    EXPECT_EQ(gExplosionQueueCount, kExplosionQueueSize);
    EXPECT_EQ(+gExplosionQueue[kExplosionQueueSize - 2].anim, 1500 + kExplosionQueueSize - 2);
    EXPECT_EQ(+gExplosionQueue[kExplosionQueueSize - 1].anim, 1500 + kExplosionQueueSize + 1);
    gExplosionQueueCount = 0;
}

} // namespace

#include "combat/rules/combatflags.h"
#include "combat/rules/explosions.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/recorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawPrefix;
using zrtest::DrawScript;

namespace {

// A gun far to the west fires HE (kill 10) at hex (20, 20) of the open map;
// morale never halves suppression and leaves every unit Ready.
class BlastTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        shell = Weapon(5, 6, 20, 30, 5);
        gWeaponCache[shell].kill[kAmmoHe] = 10;
        gun = Unit(0, 6, 5, 20);
    }
    // Infantry of side 1 at (x, y), morale 0.
    int Squad(int x, int y) {
        const int u = Unit(1, 1, x, y);
        gUnit[u].morale = 0;
        gUnit[u].men = 9;
        return u;
    }
    // The blast with every draw answered 0: nothing is hit, each unit in
    // reach only suppressed.
    void QuietBlast(int excluded) {
        DrawPrefix script({}, 0);
        ApplyBlastAroundHex(20, 20, excluded, gun, shell, kAmmoHe);
    }

    int shell = 0, gun = 0;
};

struct RadiusCase {
    int warhead, draw, radius;
};

TEST_F(BlastTest, TheRadiusGrowsWithTheWarhead) {
    const RadiusCase cases[] = {{3, 4, 0},  {4, 0, 1},  {7, 4, 1}, {8, 0, 2},
                                {67, 0, 2}, {68, 3, 2}, {68, 4, 3}};
    for (const RadiusCase& c : cases) {
        DrawScript script({{5, c.draw}});
        EXPECT_EQ(WarheadBlastRadius(c.warhead), c.radius) << c.warhead << " " << c.draw;
    }
}

TEST_F(BlastTest, SoftGroundAndTheFirersOwnHexShrinkTheBlast) {
    // On the impact hex: w / 2 for the hex, 5 for being in the blast, then
    // half of w / 4 for escaping the hit. Kill 10 gives 5 + 5 + 1; on a swamp
    // kill 8 gives 4 + 5 + 1.
    const int onHex = Squad(20, 20);
    QuietBlast(-1);
    EXPECT_EQ(+gUnit[onHex].suppression, 11);
    gUnit[onHex].suppression = 0;
    gBlock[20 * kMapMaxY + 20].flags = kHexSwamp;
    QuietBlast(-1);
    EXPECT_EQ(+gUnit[onHex].suppression, 10);
    // Radius 1 reaches a unit next to the hex, unless the firer stands within
    // it: then the radius drops to 0.
    gBlock[20 * kMapMaxY + 20].flags = 0;
    gUnit[onHex].suppression = 0;
    const int next = Squad(21, 20);
    QuietBlast(-1);
    EXPECT_EQ(+gUnit[next].suppression, 6);
    gUnit[next].suppression = 0;
    gLoc[gun].x = 19;
    QuietBlast(-1);
    EXPECT_EQ(+gUnit[next].suppression, 0);
}

TEST_F(BlastTest, TheStruckUnitTheTargetAndTheFirerAreSpared) {
    const int struck = Squad(20, 20);
    const int target = Squad(20, 20);
    const int bystander = Squad(20, 20);
    gUnit[gun].target = int16_t(target);
    gLoc[gun].x = 20;
    gLoc[gun].y = 20;
    QuietBlast(struck);
    EXPECT_EQ(+gUnit[struck].suppression, 0);
    EXPECT_EQ(+gUnit[target].suppression, 0);
    EXPECT_EQ(+gUnit[gun].suppression, 0);
    EXPECT_GT(+gUnit[bystander].suppression, 0);
}

TEST_F(BlastTest, ASoftUnitIsHitAboveFiftyOnTheHexAndAboveSixtySixNextToIt) {
    struct Case {
        int x, draw;
        bool hit;
    } cases[] = {{20, 50, false}, {20, 51, true}, {21, 66, false}, {21, 67, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gLoc[gun].x = 2;
        const int squad = Squad(c.x, 20);
        gUnit[squad].hexesMoved = 1; // moved: no cover from standing still
        {
            // The radius, the suppression of the hex (on it) and of the
            // blast, then the hit draw.
            std::vector<zrtest::ScriptedDraw> draws = {{5, 0}};
            if (c.x == 20) draws.push_back({300, 299});
            draws.push_back({300, 299});
            draws.push_back({99, c.draw});
            DrawPrefix script(draws, 0);
            ApplyBlastAroundHex(20, 20, -1, gun, shell, kAmmoHe);
            EXPECT_TRUE(script.Done());
        }
        // A hit adds at least 4 more and the hits' own suppression.
        const int unhit = (c.x == 20 ? 5 : 0) + 5 + 1;
        EXPECT_EQ(gUnit[squad].suppression > unhit, c.hit) << c.x << " " << c.draw;
    }
}

TEST_F(BlastTest, AnExplosiveLoadGoesOffOncePerCharge) {
    const int charge = Weapon(6, 20, 0, 1, 4);
    gWeaponCache[charge].kill[kAmmoHe] = 6;
    for (int ammoLimit : {1, 0}) {
        TearDown();
        SetUp();
        gPref[kPrefAmmo] = int16_t(ammoLimit);
        const int sappers = Unit(0, 20, 10, 10);
        Arm(sappers, 0, charge, 3);
        const int next = Squad(11, 10);
        gUnit[next].dugIn = 1;
        {
            DrawPrefix script({}, 0);
            EXPECT_EQ(DetonateExplosiveLoad(sappers), 1);
        }
        // Warhead 4: three small blasts (sound 2), then the sappers are lost.
        EXPECT_EQ(std::count(Sounds().begin(), Sounds().end(), 2), 3) << ammoLimit;
        EXPECT_EQ(+gUnit[sappers].ammo[0][kAmmoHe], ammoLimit ? 0 : 3);
        EXPECT_EQ(+gUnit[sappers].status, kStatusDestroyed);
        EXPECT_GE(+gUnit[next].suppression, 9) << ammoLimit;
    }
}

TEST_F(BlastTest, AChargeCannotReachAHelicopterFlyingHigh) {
    const int charge = Weapon(6, 20, 0, 1, 4);
    for (int flight : {2, 1}) {
        TearDown();
        SetUp();
        const int sappers = Unit(0, 20, 10, 10);
        Arm(sappers, 0, charge, 1);
        const int heli = Unit(1, 53, 10, 10);
        gUnit[heli].flightState = int16_t(flight);
        gUnit[heli].morale = 0;
        {
            DrawPrefix script({}, 0);
            DetonateExplosiveLoad(sappers);
        }
        EXPECT_EQ(gUnit[heli].suppression > 0, flight == 1) << flight;
    }
}

TEST_F(BlastTest, NothingGoesOffOffTheMapOrWithoutCharges) {
    const int charge = Weapon(6, 20, 0, 1, 4);
    const int offMap = Unit(0, 20, -1, -1);
    Arm(offMap, 0, charge, 2);
    const int spent = Unit(0, 20, 10, 10);
    Arm(spent, 0, charge, 0);
    DrawScript script({});
    EXPECT_EQ(DetonateExplosiveLoad(offMap), 0);
    EXPECT_EQ(DetonateExplosiveLoad(spent), 0);
    EXPECT_EQ(+gUnit[offMap].status, kStatusReady);
    EXPECT_EQ(+gUnit[spent].status, kStatusReady);
}

} // namespace

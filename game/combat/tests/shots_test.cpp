// Shots per turn, rounds, and what firing costs under MOVE & SHOOT.
#include "combat/rules/combatflags.h"
#include "combat/rules/shots.h"
#include "combat/tests/combattestsupport.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"

namespace {

constexpr int kShotInfantry = 1, kShotMediumTank = 13;

class Shots : public CombatTest {
  protected:
    // A unit with one armed slot of the given warhead and rate of fire.
    int Shooter(int warhead, int rateOfFire, int experience, int weaponClass = 5) {
        const int weapon = Weapon(2, weaponClass, 10, 20, warhead);
        const int u = Unit(0, kShotInfantry, 10, 10, experience);
        Arm(u, 0, weapon, 10);
        gUnit[u].rateOfFire = uint8_t(rateOfFire);
        return u;
    }
};

} // namespace

TEST_F(Shots, ShotsFromRateWarheadExperienceAndState) {
    const struct {
        int warhead, rateOfFire, experience, damage, expected;
    } cases[] = {
        // 4 / 2 + 100 / 25 = 6: not above 6, so experience 100 adds nothing.
        {2, 4, 100, 0, 6},
        // 5 / 2 keeps its half: 2.5 + 2 - 1 x 0.5 = 4 (a whole 5 / 2 would leave 3).
        {2, 5, 50, 1, 4},
    };
    for (const auto& c : cases) {
        const int u = Shooter(c.warhead, c.rateOfFire, c.experience);
        gUnit[u].damage = int16_t(c.damage);
        EXPECT_EQ(ShotsAvailable(u, 0, false), c.expected)
            << "warhead " << c.warhead << ", rate " << c.rateOfFire << ", experience "
            << c.experience;
    }

    const int a = Shooter(2, 6, 50);
    gUnit[a].suppression = 10;
    EXPECT_EQ(ShotsAvailable(a, 0, false), 3);

    const int b = Shooter(1, 12, 100);
    EXPECT_EQ(ShotsAvailable(b, 0, false), 7);
    gPref[kPrefMoveShoot] = 1;
    gUnit[b].speed = 6;
    gUnit[b].movesUsed = 3;
    EXPECT_EQ(ShotsAvailable(b, 0, false), 5);
    EXPECT_EQ(ShotsAvailable(b, 0, true), 7);
    gUnit[b].stabiliser = 1; // a third of the base instead of a half: 7 - 7/6
    EXPECT_EQ(ShotsAvailable(b, 0, false), 5);

    // Never below 0, however many shots were fired.
    gUnit[b].shotsTotal = 40;
    EXPECT_EQ(ShotsAvailable(b, 0, false), 0);
}

TEST_F(Shots, NoShotsWithoutRoundsOrWeapon) {
    const int u = Shooter(2, 6, 50);
    gPref[kPrefAmmo] = 0;
    gUnit[u].ammo[0][kAmmoHe] = 0;
    EXPECT_EQ(ShotsAvailable(u, 0, false), 0); // AMMO LIMIT off does not give rounds
    gUnit[u].smokeRounds = 2;
    EXPECT_GT(ShotsAvailable(u, 0, false), 0);
    // Landing from the air, afloat or snorkelling: no shot (state 3 may fire).
    const struct {
        int state;
        bool fires;
    } landings[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : landings) {
        gUnit[u].landingState = uint8_t(c.state);
        EXPECT_EQ(ShotsAvailable(u, 0, false) > 0, c.fires) << "landing state " << c.state;
    }
    gUnit[u].landingState = 0;
    for (int bad : {500, -1}) {
        gUnit[u].weapon[0] = int16_t(bad);
        EXPECT_EQ(ShotsAvailable(u, 0, false), 0) << bad;
    }
    EXPECT_EQ(ShotsAvailable(u, 4, false), 0);
    EXPECT_EQ(ShotsAvailable(1000, 0, false), 0);
}

TEST_F(Shots, GuidedMissileCarrierThatMovedWithoutStabiliser) {
    const int u = Shooter(2, 12, 60, 13);
    EXPECT_EQ(ShotsAvailable(u, 0, false), 2); // at most two a turn
    gUnit[u].hexesMoved = 1;
    EXPECT_EQ(ShotsAvailable(u, 0, false), 0);
    gUnit[u].motorised = 1;
    gUnit[u].stabiliser = 4;
    EXPECT_EQ(ShotsAvailable(u, 0, false), 1);
}

TEST_F(Shots, FireCostsMovementUnderMoveAndShoot) {
    gPref[kPrefMoveShoot] = 1;
    const int u = Shooter(2, 6, 50);
    const struct {
        int speed;
        int costs[4]; // movement used after 1..4 shots
    } cases[] = {{0, {1, 1, 1, 1}},
                 {2, {1, 1, 1, 1}},
                 {4, {1, 2, 2, 2}},
                 {6, {1, 2, 3, 3}},
                 // speed 7: half of it is 3 whole points, so the fourth shot is free
                 {7, {1, 2, 3, 3}},
                 // speed 10, base shots 5: each shot costs 10 x 0.5 / 5 + 0.5 = 1.5,
                 // truncated as it is added, until half the speed is spent
                 {10, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        gUnit[u].speed = uint8_t(c.speed);
        gUnit[u].movesUsed = gUnit[u].shotsCharged = 0;
        for (int shot = 0; shot < 4; ++shot) {
            ChargeFireMovement(u, 0);
            EXPECT_EQ(+gUnit[u].movesUsed, c.costs[shot])
                << "speed " << c.speed << " shot " << shot;
            EXPECT_EQ(+gUnit[u].shotsCharged, c.costs[shot]);
        }
    }
    gPref[kPrefMoveShoot] = 0;
    gUnit[u].movesUsed = 0;
    ChargeFireMovement(u, 0);
    EXPECT_EQ(+gUnit[u].movesUsed, 0);
}

TEST_F(Shots, RecordingShots) {
    gPref[kPrefMoveShoot] = 1;
    const int u = Shooter(2, 6, 50);
    gUnit[u].speed = 0;
    RecordShotFired(u, 0, 1, true);
    EXPECT_EQ(+gUnit[u].hasFired, 1);
    EXPECT_EQ(+gUnit[u].shotsTotal, 1);
    EXPECT_EQ(+gUnit[u].slotShots[0], 1);
    EXPECT_EQ(+gUnit[u].movesUsed, 1); // speed 0 has used its one point
    // After the first shot of an order the exposure does not grow again.
    gFiredThisOrder = 1;
    RecordShotFired(u, 0, 1, true);
    EXPECT_EQ(+gUnit[u].shotsTotal, 1);
    EXPECT_EQ(+gUnit[u].slotShots[0], 2);
    // Every slot at once: counters only.
    RecordShotFired(u, -1, 4, false);
    EXPECT_EQ(+gUnit[u].slotShots[0], 6);
    EXPECT_EQ(+gUnit[u].slotShots[3], 4);
    RecordShotFired(1000, 0, 1, true); // nothing, no crash
}

TEST_F(Shots, RoundsAreSpentOnlyUnderAmmoLimit) {
    const int u = Unit(0, kShotMediumTank, 10, 10);
    Arm(u, 1, Weapon(2, 5, 10, 20, 3), 2, 1, 0, 3);
    for (int anyType : {-1, -2, -9})
        EXPECT_EQ(RoundsLeft(u, 1, anyType), 6) << anyType;
    EXPECT_EQ(RoundsLeft(u, 1, kAmmoHeat), 3);
    EXPECT_EQ(RoundsLeft(u, 4, -1), 0);
    EXPECT_EQ(RoundsLeft(u, 1, 4), 0);
    SpendRound(u, 1, kAmmoAp);
    EXPECT_EQ(RoundsLeft(u, 1, kAmmoAp), 1);
    gPref[kPrefAmmo] = 1;
    SpendRound(u, 1, kAmmoAp);
    SpendRound(u, 1, kAmmoAp); // none left: stays 0
    EXPECT_EQ(RoundsLeft(u, 1, kAmmoAp), 0);
    SpendRound(u, 1, 4);
    SpendRound(u, 7, 0);
    EXPECT_EQ(RoundsLeft(u, 1, -1), 5);
}

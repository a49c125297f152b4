#include "combat/rules/closeassault.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/morale.h"
#include "combat/rules/opfire.h"
#include "combat/rules/rout.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "combat/tests/engagementsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawPrefix;

namespace {

// Every Random (n) of one n answers `value`, every other draw 0.
class DrawsBy : public RandomSource {
  public:
    DrawsBy(int32_t n, int32_t value) : n_(n), value_(value) { SetRandomSource(this); }
    ~DrawsBy() override { SetRandomSource(nullptr); }
    int32_t Below(int32_t n) override { return n == n_ ? value_ : 0; }

  private:
    int32_t n_, value_;
};

constexpr int kAssaultTankClass = 13;
constexpr int kAssaultTruckClass = 27;
constexpr int kBunkerClass = 254;
constexpr int kAssaultJapan = 5;

// "Pioneers" (side 0, infantry, 6 movement points, a rifle in slot 0) next
// to an enemy "Panzer" (side 1, medium tank, hull sides 4, top 3).
class CloseAssaultTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefAmmo] = 1; // rounds are spent: a shot shows in the rounds
        rifle = Weapon(7, 1, 10, 8, 1);
        gWeaponCache[rifle].kill[kAmmoHe] = 5;
        a = Unit(0, 1, 10, 10);
        d = Unit(1, kAssaultTankClass, 11, 10);
        zrtest::MakeReadyToFight(a);
        UnitRecord& ar = gUnit[a];
        std::memcpy(ar.name, "Pioneers", 9);
        ar.men = 8;
        ar.speed = 6;
        ar.experience = 60;
        Arm(a, 0, rifle, 10);
        UnitRecord& dr = gUnit[d];
        std::memcpy(dr.name, "Panzer", 7);
        dr.men = 5;
        dr.speed = 6;
        dr.morale = 70;
        zrtest::ArmourAllRound(d, 8, 4, 3);
        gUnit[a].target = int16_t(d);
    }

    // d becomes a truck: no armour anywhere.
    void MakeTruck() {
        gUnit[d].unitClass = kAssaultTruckClass;
        std::memset(gUnit[d].armour, 0, sizeof gUnit[d].armour);
    }

    int rifle = -1, a = -1, d = -1;
};

// With fewer than 2 movement points the attacker never assaults: a human
// side is told, and it fires instead unless no fire is asked for.
TEST_F(CloseAssaultTest, OneMovementPointLeftFiresInstead) {
    struct Case {
        const char* name;
        int movesUsed, noFire, computerSide;
        bool told, fires;
        int movesAfter;
    };
    const Case cases[] = {
        {"a human side with 1 point", 5, 0, 2, true, true, 5},
        {"a human side, no fire", 5, 1, 2, true, false, 5},
        {"the computer's side", 5, 0, 0, false, true, 5},
        {"two points left: the assault goes on", 4, 0, 2, false, true, 6},
        // Reading: no fire holds back the call on the computer's guns too.
        {"no fire, the computer's guns opposite: no call", 5, 1, 1, true, false, 5},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        MakeTruck(); // a soft target: a going assault ends in fire too
        gUnit[a].movesUsed = uint8_t(c.movesUsed);
        gCompSide = uint16_t(c.computerSide);
        const uint64_t drawsBefore = RandomDrawCount();
        CloseAssault(a, d, c.noFire);
        if (c.noFire) {
            EXPECT_EQ(RandomDrawCount(), drawsBefore) << c.name;
        }
        EXPECT_EQ(Printed("Pioneers has insufficient MP to assault!"), +c.told) << c.name;
        EXPECT_EQ(gUnit[a].ammo[0][kAmmoHe] < 10, +c.fires) << c.name;
        EXPECT_EQ(+gUnit[a].movesUsed, +c.movesAfter) << c.name;
        EXPECT_FALSE(Printed("ASSAULTING")) << c.name;
    }
}

// A soft target is never assaulted: the attacker fires at it (or, with no
// fire, does nothing more).
TEST_F(CloseAssaultTest, SoftTargetGetsOrdinaryFire) {
    for (const int noFire : {0, 1}) {
        TearDown();
        SetUp();
        MakeTruck();
        CloseAssault(a, d, noFire);
        EXPECT_EQ(gUnit[a].ammo[0][kAmmoHe] < 10, noFire == 0) << noFire;
        EXPECT_FALSE(Printed("ASSAULTING")) << noFire;
        EXPECT_EQ(+gUnit[d].status, kStatusReady) << noFire;
    }
}

// The odds by hand: (morale + experience) / 2 - suppression / 2, then the
// additions and factors in order, each product truncated as the floating
// point unit forms it: 1.2 and 1.4 lie just below their decimals, so 70 x
// 1.2 gives 83 and 70 x 1.4 gives 97.
TEST_F(CloseAssaultTest, OddsTable) {
    struct Case {
        const char* name;
        int morale, experience, suppression, nation, defenderClass, defenderStatus;
        bool hidden, dugIn;
        int dist, top;
        bool hurt, kill;
        int odds;
    };
    const Case cases[] = {
        {"plain", 80, 60, 0, 0, kAssaultTankClass, 0, false, false, 1, 3, true, true, 83},
        {"cannot hurt, cannot kill", 80, 60, 0, 0, kAssaultTankClass, 0, false, false, 1, 3, false,
         false, 46},
        {"hidden", 80, 60, 0, 0, kAssaultTankClass, 0, true, false, 1, 3, true, true, 92},
        {"dug in next door", 80, 60, 0, 0, kAssaultTankClass, 0, false, true, 1, 3, true, true,
         155},
        {"dug in, same hex", 80, 60, 0, 0, kAssaultTankClass, 0, false, true, 0, 3, true, true, 83},
        {"open top", 80, 60, 0, 0, kAssaultTankClass, 0, false, false, 1, 0, true, true, 105},
        {"a Retreating defender", 80, 60, 0, 0, kAssaultTankClass, 2, false, false, 1, 3, true,
         true, 116},
        {"a Routed defender", 80, 60, 0, 0, kAssaultTankClass, 3, false, false, 1, 3, true, true,
         134},
        {"suppression outweighs nerve: starts at 0", 10, 10, 99, 0, kAssaultTankClass, 0, false,
         false, 1, 3, true, true, 0},
        {"Japanese, shaken", 10, 10, 99, kAssaultJapan, kAssaultTankClass, 0, false, false, 1, 3,
         false, false, 95},
        {"Japanese, plain", 80, 60, 0, kAssaultJapan, kAssaultTankClass, 0, false, false, 1, 3,
         true, true, 95},
        {"Japanese, dug in", 80, 60, 0, kAssaultJapan, kAssaultTankClass, 0, false, true, 1, 3,
         true, true, 155},
        {"a fortification", 10, 10, 99, 0, 0, 0, false, false, 1, 3, false, false, 999},
        {"a bunker", 80, 60, 0, kAssaultJapan, kBunkerClass, 0, false, false, 1, 3, true, true,
         999},
    };
    for (const Case& c : cases) {
        UnitRecord& ar = gUnit[a];
        ar.morale = uint8_t(c.morale);
        ar.experience = uint8_t(c.experience);
        ar.suppression = uint8_t(c.suppression);
        ar.nation = uint8_t(c.nation);
        ar.dugIn = c.dugIn ? 1 : 0;
        gLoc[a].hidden = c.hidden ? 1 : 0;
        gUnit[d].unitClass = uint8_t(c.defenderClass);
        gUnit[d].status = uint8_t(c.defenderStatus);
        EXPECT_EQ(AssaultOdds(a, d, c.dist, c.top, c.hurt, c.kill, false), +c.odds) << c.name;
    }
}

// The chance stays within 5 .. 90 - 3 x side before the floors.
TEST_F(CloseAssaultTest, ChanceBounds) {
    struct Case {
        int s, side;
        bool openTop, hidden, ready;
        int chance;
    };
    const Case cases[] = {
        {0, 4, false, false, true, 5},          {70 * 30, 4, false, false, true, 30},
        {70 * 100, 4, false, false, true, 78},  {70 * 100, 30, false, false, true, 5},
        {70 * 100, 25, false, false, true, 15}, {0, 4, true, false, true, 20},
        {0, 4, false, true, true, 17},          {0, 4, false, false, false, 17},
        {70 * 100, 30, true, false, true, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssaultChance(c.s, c.side, c.openTop, c.hidden, c.ready), +c.chance)
            << c.s << " " << c.side;
}

// Against a bunker the odds of 999 keep every failure test from sending the
// attacker into a failed assault: its slots count no extra shots; against
// a tank the same loss of nerve does.
TEST_F(CloseAssaultTest, BunkerOddsNeverFailTheAssault) {
    for (const auto& [defenderClass, fails] :
         {std::pair{kBunkerClass, false}, std::pair{kAssaultTankClass, true}}) {
        TearDown();
        SetUp();
        gUnit[d].unitClass = uint8_t(defenderClass);
        gUnit[a].men = 2;
        gUnit[a].damage = 3; // more damage than men: the nerve may go
        DrawPrefix draws({}, 99);
        CloseAssault(a, d, 0);
        EXPECT_EQ(gUnit[a].slotShots[1] > 0, fails) << defenderClass;
    }
}

// A failed assault counts shots on every slot (damage / 2, then one more),
// and only there: the shots that expose the unit and limit its fire stay as
// they were. The slots' counters stop at 255 instead of wrapping round to
// shots given back.
TEST_F(CloseAssaultTest, FailedAssaultCountsShotsOnTheSlotsAlone) {
    struct Case {
        int slotShots, shotsFired, damage, expectSlot;
    };
    for (const Case& c : {Case{0, 0, 4, 3}, Case{250, 250, 20, 255}, Case{254, 100, 0, 255},
                          Case{10, 240, 200, 111}}) {
        TearDown();
        SetUp();
        UnitRecord& ar = gUnit[a];
        for (uint8_t& s : ar.slotShots)
            s = uint8_t(c.slotShots);
        ar.shotsTotal = uint8_t(c.shotsFired);
        ar.damage = int16_t(c.damage);
        ar.men = 2; // no casualty roll
        DrawPrefix draws({}, 0);
        FailedAssault(a, 1, d);
        for (int s = 0; s < kWeaponSlots; ++s)
            EXPECT_EQ(+ar.slotShots[s], +c.expectSlot) << c.slotShots << " slot " << s;
        EXPECT_EQ(+ar.shotsTotal, +c.shotsFired) << c.shotsFired;
    }
}

// A failed assault with 3 or more men costs one of them when Random (100)
// comes out above 70.
TEST_F(CloseAssaultTest, FailedAssaultCasualty) {
    for (const auto& [draw, hit] : {std::pair{71, true}, std::pair{70, false}}) {
        TearDown();
        SetUp();
        DrawsBy draws(100, draw);
        FailedAssault(a, 1, d);
        EXPECT_EQ(+gUnit[a].men, hit ? 7 : 8) << draw;
        EXPECT_EQ(+gUnit[a].menLost, hit ? 1 : 0) << draw;
        EXPECT_EQ(Printed("Pioneers TAKES 1 CASUALTY FROM FAILED ASSAULT!"), hit) << draw;
    }
}

// The assault proper with a flamethrower against the Ready tank, every
// Random (100) answering v and every other draw 0. By hand: strength 8 (the
// flamer's value) x experience 60 = 480, x 1.5 unmoved = 720 (halved when v
// is above the experience), x 0.5 for the 2 points spent = 360, so the
// chance is 360 / 70 = 5: a roll below 5 destroys, below 10 immobilises
// (the tank's speed goes, its damage rises by one; its status then follows
// its suppression).
TEST_F(CloseAssaultTest, AssaultOutcomeByTheRoll) {
    struct Case {
        int v;
        const char* message;
        int statusAtLeast, speed;
    };
    const Case cases[] = {
        {0, "Panzer DESTROYED *****", kStatusDestroyed, 6},
        {4, "Panzer DESTROYED *****", kStatusDestroyed, 6},
        {5, "Panzer IMMOBILISED >>>>>", kStatusReady, 0},
        {9, "Panzer IMMOBILISED >>>>>", kStatusReady, 0},
        {10, "Assault Fails", kStatusReady, 6},
        {99, "Assault Fails", kStatusReady, 6},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int flamer = Weapon(8, 8, 10, 1, 3);
        std::memcpy(gWeaponCache[flamer].name, "Flamer", 7);
        Arm(a, 1, flamer, 2);
        DrawsBy draws(100, c.v);
        CloseAssault(a, d, 0);
        EXPECT_TRUE(Printed("Pioneers ASSAULTING")) << c.v;
        EXPECT_TRUE(Printed("with Flamer")) << c.v;
        EXPECT_TRUE(Printed(c.message)) << c.v;
        EXPECT_GE(+gUnit[d].status, +c.statusAtLeast) << c.v;
        EXPECT_EQ(+gUnit[d].speed, +c.speed) << c.v;
        if (c.speed == 0) {
            EXPECT_EQ(+gUnit[d].damage, 1) << c.v;
        }
        EXPECT_EQ(+gUnit[a].movesUsed, 3) << c.v;
        EXPECT_EQ(+gUnit[a].slotShots[0], c.v >= 10 ? 7 : 1) << c.v;
        EXPECT_EQ(gInterruptFlag, 1) << c.v;
    }
}

// A seeded turn of the fixture: the tank's op fire at the squad, the
// squad's op fire at the tank's escort and one assault. Run twice from the
// same seed it leaves the same records, the same lines and the same number
// of draws.
TEST_F(CloseAssaultTest, SeededTurnOfOpFireAnAssaultAndMoraleRepeatsExactly) {
    struct Outcome {
        std::vector<uint8_t> units;
        std::vector<std::string> lines;
        uint64_t draws;
    };
    auto run = [this]() {
        TearDown();
        SetUp();
        const int gun = Weapon(20, 3, 12, 12, 4);
        gWeaponCache[gun].pen[kAmmoHe] = 6;
        gWeaponCache[gun].pen[kAmmoAp] = 12;
        Arm(d, 0, gun, 20, 20);
        zrtest::MakeReadyToFight(d);
        const int escort = Unit(1, 1, 14, 10);
        gUnit[escort].men = 6;
        const int charge = Weapon(9, 2, 10, 1, 4);
        gWeaponCache[charge].pen[kAmmoHe] = 6;
        Arm(a, 1, charge, 3);
        SetRandomSeed(20261215);
        ResetRandomDrawCount();
        ClearLines();
        DecideOpFire(d, a);
        DecideOpFire(a, escort);
        gUnit[a].movesUsed = 0;
        CloseAssault(a, d, 0);
        // Then the end-of-turn morale steps of both sides.
        for (int side : {0, 1}) {
            MoraleRecovery(side);
            SurrenderPhase(side);
            RoutPhase(side, -1);
        }
        Outcome o;
        const auto* bytes = reinterpret_cast<const uint8_t*>(gUnit);
        o.units.assign(bytes, bytes + sizeof(UnitRecord) * gUnitCount);
        o.lines = Lines();
        o.draws = RandomDrawCount();
        return o;
    };
    const Outcome first = run();
    const Outcome second = run();
    EXPECT_GT(+first.draws, 10u);
    EXPECT_EQ(+first.draws, +second.draws);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_TRUE(first.units == second.units);
}

} // namespace

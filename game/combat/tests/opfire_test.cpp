#include "combat/rules/combatflags.h"
#include "combat/rules/opfire.h"
#include "combat/rules/opfirefilter.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "combat/tests/engagementsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawPrefix;
using zrtest::DrawScript;

namespace {

constexpr int kTankClass = 13;
constexpr int kTruckClass = 27;
constexpr int kLightAircraftClass = 50;
constexpr int kLevelBomberClass = 62;
constexpr int kSpFlakClass = 22;
constexpr int kCrewClass = 54;
constexpr int kScoutClass = 58;
constexpr int kMortarClass = 5;
constexpr int kRocketClass = 151;
constexpr int kAaTruckClass = 181;

// A visible rifle squad (side 0, at 10,10) and enemy infantry 3 hexes east:
// the squad's rifle (range 8) has shots and rounds, its fire range and
// vision reach far.
class OpFireTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefAmmo] = 1; // rounds are spent: a shot shows in the rounds
        d = MakeRifleDuel();
        F = d.squad;
        T = d.enemy;
        Ready(F);
        Arm(F, 0, d.rifle, 10);
        gUnit[T].morale = 80;
        gTank = Weapon(20, 3, 12, 12, 4);
        gWeaponCache[gTank].pen[kAmmoHe] = 6;
        gWeaponCache[gTank].pen[kAmmoAp] = 12;
        gWeaponCache[gTank].kill[kAmmoHe] = 6;
    }

  public:
    using CombatTest::Arm;
    using CombatTest::Unit;
    using CombatTest::Weapon;
    // A unit that fires well: in the open, a fair rate of fire and range.
    static void Ready(int u) { zrtest::MakeReadyToFight(u); }
    // A medium tank of the side at (x, y), armed with the tank gun.
    int Tank(int side, int x, int y) {
        const int u = Unit(side, kTankClass, x, y);
        Ready(u);
        UnitRecord& r = gUnit[u];
        r.men = 5;
        r.speed = 6;
        r.vehicle = 1;
        zrtest::ArmourAllRound(u, 8, 4, 4);
        Arm(u, 0, gTank, 20, 20);
        return u;
    }
    // The enemy moved to (x, 10) and made a unit of another class.
    void EnemyAt(int x, int unitClass = 1) {
        PlaceObjectAt(T, x, 10);
        gUnit[T].unitClass = uint8_t(unitClass);
    }
    static void PlaceObjectAt(int u, int x, int y) {
        gLoc[u].x = int16_t(x);
        gLoc[u].y = int16_t(y);
    }

    RifleDuel d;
    int F = -1, T = -1, gTank = -1;
};

struct RefusalCase {
    const char* name;
    std::function<void(OpFireTest&)> setUp;
    std::vector<zrtest::ScriptedDraw> draws; // every draw the refusal takes
    bool late = false;                       // past the hit chance: its draws all answer 0
};

// Every refusal step, each on a case that passes all the steps before it:
// the decision holds its fire after exactly the listed draws (so no later
// step refused it), leaves the firer's target alone and spends no round.
TEST_F(OpFireTest, EachRefusalStepHoldsFire) {
    const RefusalCase cases[] = {
        {"the target is of the firer's side", [](OpFireTest& t) { gUnit[t.T].side = 0; }, {}},
        {"the firer is carried", [](OpFireTest& t) { gUnit[t.F].carrier = int16_t(t.T); }, {}},
        {"the firer is still a reinforcement",
         [](OpFireTest& t) { gUnit[t.F].reinforceTurn = 4; },
         {}},
        {"the firer is landing", [](OpFireTest& t) { gUnit[t.F].landingState = 1; }, {}},
        {"the firer is a level bomber",
         [](OpFireTest& t) { gUnit[t.F].unitClass = kLevelBomberClass; },
         {}},
        {"beyond the fire range", [](OpFireTest& t) { gUnit[t.F].maxFireRange = 2; }, {}},
        {"an air attack under way counts 50 hexes",
         [](OpFireTest& t) {
             gUnit[t.F].maxFireRange = 30;
             gAirAttackUnderway = 1;
         },
         {}},
        {"beyond visibility and vision",
         [](OpFireTest& t) {
             gScenario.visibility = 2;
             gUnit[t.F].vision = 2;
         },
         {}},
        {"a concealed anti-aircraft truck lets infantry at 7 hexes pass",
         [](OpFireTest& t) {
             gUnit[t.F].unitClass = kAaTruckClass;
             gLoc[t.F].hidden = 1;
             t.EnemyAt(17);
         },
         {}},
        {"a concealed scout at 2 hexes",
         [](OpFireTest& t) {
             gUnit[t.F].unitClass = kScoutClass;
             gLoc[t.F].hidden = 1;
             t.EnemyAt(12);
         },
         {}},
        {"a concealed defender leaves a distant aircraft early in the battle",
         [](OpFireTest& t) {
             gLoc[t.F].hidden = 1;
             gScenario.mission[0] = 3;
             t.Arm(t.F, 0, t.Weapon(30, 4, 20, 40, 2), 40);
             t.EnemyAt(15, kLightAircraftClass);
             gUnit[t.T].airborne = 2;
         },
         {}},
        {"no usable slot and nothing to assault",
         [](OpFireTest& t) { gUnit[t.F].knockedOut[0] = 1; },
         {}},
        {"no shots left after moving",
         [](OpFireTest& t) {
             gPref[kPrefMoveShoot] = 1;
             gUnit[t.F].speed = 4;
             gUnit[t.F].movesUsed = 8;
         },
         {}},
        {"an armoured firer spares fleeing infantry",
         [](OpFireTest& t) {
             t.F = t.Tank(0, 10, 12);
             gUnit[t.T].status = kStatusRetreating;
         },
         {}},
        {"fleeing infantry beyond 4 hexes",
         [](OpFireTest& t) {
             gUnit[t.T].status = kStatusRouted;
             t.EnemyAt(15);
         },
         {}},
        {"a Crew at 10 hexes",
         [](OpFireTest& t) {
             gWeaponCache[t.d.rifle].range = 12;
             t.EnemyAt(20, kCrewClass);
         },
         {{5, 4}}},
        {"a concealed tank lets a loaded truck at 7 hexes pass",
         [](OpFireTest& t) {
             t.F = t.Tank(0, 10, 12);
             gLoc[t.F].hidden = 1;
             t.EnemyAt(0, kTruckClass);
             t.PlaceObjectAt(t.T, 17, 12);
             gUnit[t.T].motorised = 1;
             gUnit[t.T].passenger = int16_t(t.Unit(1, 1, 30, 30));
         },
         {}},
        {"a concealed squad leaves a loaded truck 2 hexes away to heavier weapons",
         [](OpFireTest& t) {
             gLoc[t.F].hidden = 1;
             t.EnemyAt(12, kTruckClass);
             gUnit[t.T].motorised = 1;
             gUnit[t.T].passenger = int16_t(t.Unit(1, 1, 30, 30));
         },
         {},
         true},
        {"a mortar", [](OpFireTest& t) { gUnit[t.F].unitClass = kMortarClass; }, {}, true},
        {"a rocket launcher", [](OpFireTest& t) { gUnit[t.F].unitClass = kRocketClass; }, {}, true},
        {"a bombardment under way",
         [](OpFireTest& t) { gUnit[t.F].target = kOrderBombard; },
         {},
         true},
        {"a smoke mission under way",
         [](OpFireTest& t) { gUnit[t.F].target = kOrderSmokeMission; },
         {},
         true},
    };
    for (const RefusalCase& c : cases) {
        TearDown();
        SetUp();
        c.setUp(*this);
        const int before = gUnit[F].target;
        const int rounds = gUnit[F].ammo[0][kAmmoHe];
        if (c.late) {
            DrawPrefix draws(c.draws, 0);
            EXPECT_EQ(DecideOpFire(F, T), 0) << c.name;
        } else {
            DrawScript draws(c.draws);
            EXPECT_EQ(DecideOpFire(F, T), 0) << c.name;
        }
        EXPECT_EQ(+gUnit[F].target, before) << c.name;
        EXPECT_EQ(+gUnit[F].ammo[0][kAmmoHe], rounds) << c.name;
    }
}

TEST_F(OpFireTest, BadIndexesAreRefusals) {
    const std::pair<int, int> pairs[] = {{-1, 1}, {0, -1}, {0, 999}, {gUnitCount, 1}};
    for (const auto& [f, t] : pairs) {
        DrawScript none({});
        EXPECT_EQ(DecideOpFire(f, t), 0) << f << " " << t;
    }
    gUnit[T].inUse = 0;
    DrawScript none({});
    EXPECT_EQ(DecideOpFire(F, T), 0);
}

TEST_F(OpFireTest, AVisibleSquadFiresAtInfantryInTheOpen) {
    EXPECT_EQ(DecideOpFire(F, T), 1);
    EXPECT_EQ(+gUnit[F].target, T);
    EXPECT_LT(+gUnit[F].ammo[0][kAmmoHe], 10);
}

// The armour rules of a concealed tank before a soft truck carrying a
// passenger, far from every objective: at 6 hexes it engages (and takes the
// truck as its target), at 7 it holds.
TEST_F(OpFireTest, ConcealedTankEngagesALoadedTruckUpToSixHexes) {
    for (const auto& [x, engages] : {std::pair{16, true}, std::pair{17, false}}) {
        TearDown();
        SetUp();
        F = Tank(0, 10, 12);
        gLoc[F].hidden = 1;
        EnemyAt(0, kTruckClass);
        PlaceObjectAt(T, x, 12);
        gUnit[T].motorised = 1;
        gUnit[T].passenger = int16_t(Unit(1, 1, 30, 30));
        DecideOpFire(F, T);
        EXPECT_EQ(gUnit[F].target == T, engages) << x;
    }
}

// A firer with shots fired this turn switches to a new target only when
// Random (15) is not below them; one with none always may.
TEST_F(OpFireTest, ShotsFiredThisTurnHoldTheOldTarget) {
    struct Case {
        int fired, draw;
        bool switches;
    };
    for (const Case& c : {Case{2, 1, false}, Case{2, 2, true}, Case{0, 0, true}}) {
        TearDown();
        SetUp();
        const int old = Unit(1, 1, 30, 30);
        gUnit[F].target = int16_t(old);
        gUnit[F].shotsTotal = uint8_t(c.fired);
        gUnit[F].shotsThisTurn = 3;
        DrawScript script({{15, c.draw}});
        EXPECT_EQ(RefusesNewTarget(F, T), !c.switches) << c.fired << " " << c.draw;
        EXPECT_EQ(+gUnit[F].target, c.switches ? T : old);
        EXPECT_EQ(+gUnit[F].shotsThisTurn, c.switches ? 0 : 3);
    }
}

// 15 shots fired this turn leave no shots at all: the firer never takes on
// a new target.
TEST_F(OpFireTest, FifteenShotsFiredNeverSwitch) {
    gUnit[F].shotsTotal = 15;
    const int old = Unit(1, 1, 30, 30);
    gUnit[F].target = int16_t(old);
    EXPECT_EQ(DecideOpFire(F, T), 0);
    EXPECT_EQ(+gUnit[F].target, old);
}

// Ready infantry next to an enemy tank assaults it when Random (6) comes
// out above its suppression (0 here), whether or not it has a usable slot.
TEST_F(OpFireTest, ReadyInfantryNextToATankAssaultsInsteadOfFiring) {
    for (const bool slotUsable : {true, false}) {
        for (const auto& [draw, assaults] : {std::pair{5, true}, std::pair{0, false}}) {
            TearDown();
            SetUp();
            const int tank = Tank(1, 11, 10);
            gUnit[F].speed = 6;
            gUnit[F].knockedOut[0] = slotUsable ? 0 : 1;
            DrawPrefix draws({{6, draw}}, 0);
            const int result = DecideOpFire(F, tank);
            EXPECT_EQ(Printed("ASSAULTING"), assaults) << slotUsable << " " << draw;
            if (assaults) {
                EXPECT_EQ(result, 1);
            } else if (!slotUsable) {
                EXPECT_EQ(result, 0);
            }
        }
    }
}

// The auto cannon of an anti-aircraft vehicle leaves a level bomber alone;
// its flak gun engages it.
TEST_F(OpFireTest, AutoCannonLeavesLevelBombersToTheFlak) {
    for (const auto& [weaponClass, engages] : {std::pair{19, false}, std::pair{4, true}}) {
        TearDown();
        SetUp();
        F = Unit(0, kSpFlakClass, 10, 10, 99);
        Ready(F);
        const int gun = Weapon(30, weaponClass, 20, 40, 2);
        Arm(F, 0, gun, 40);
        EnemyAt(15, kLevelBomberClass);
        gUnit[T].airborne = 2;
        DrawPrefix draws({}, 0);
        DecideOpFire(F, T);
        EXPECT_EQ(gUnit[F].target == T, engages) << weaponClass;
    }
}

// A unit whose filter holds fire at aircraft never engages one.
TEST_F(OpFireTest, AircraftHoldOfTheFilterHoldsFireAtEveryAircraft) {
    F = Unit(0, kSpFlakClass, 10, 10, 99);
    Ready(F);
    Arm(F, 0, Weapon(30, 4, 20, 40, 2), 40);
    EnemyAt(15, kLightAircraftClass);
    gUnit[T].airborne = 2;
    OpFireFilter* q = OpFireFilterOf(F);
    q->active = 1;
    q->antiAircraftHold = 1;
    DrawPrefix draws({}, 0);
    EXPECT_EQ(DecideOpFire(F, T), 0);
    EXPECT_EQ(+gUnit[F].target, -1);
    q->antiAircraftHold = 0;
    DecideOpFire(F, T);
    EXPECT_EQ(+gUnit[F].target, T);
}

// A filtered squad with every engagement range 0 and no overwatch hex still
// engages a target in its own hex, and nothing farther.
TEST_F(OpFireTest, FilterWithNoWindowsEngagesOnlyInTheOwnHex) {
    for (const auto& [x, engages] : {std::pair{10, true}, std::pair{11, false}}) {
        TearDown();
        SetUp();
        OpFireFilter* q = OpFireFilterOf(F);
        std::memset(q, 0, sizeof *q);
        q->active = 1;
        q->overwatchX = q->overwatchY = -1;
        EnemyAt(x);
        EXPECT_EQ(DecideOpFire(F, T), engages ? 1 : 0) << x;
        EXPECT_EQ(gUnit[F].target == T, engages) << x;
    }
}

// Inside the overwatch circle a window flag engages infantry beyond its range.
TEST_F(OpFireTest, OverwatchCircleWidensTheInfantryWindow) {
    for (const auto& [flag, engages] : {std::pair{1, true}, std::pair{0, false}}) {
        TearDown();
        SetUp();
        OpFireFilter* q = OpFireFilterOf(F);
        std::memset(q, 0, sizeof *q);
        q->active = 1;
        q->range[1] = 2;
        q->overwatchX = 14;
        q->overwatchY = 10;
        q->overwatchRadius = 1;
        q->engage[1] = uint8_t(flag);
        DecideFilteredOpFire(F, T);
        EXPECT_EQ(gUnit[F].target == T, engages) << flag;
    }
}

TEST_F(OpFireTest, SlotChoices) {
    // The longest reach wins; a disabled slot or one without rounds does not count.
    const int mg = Weapon(31, 5, 10, 12, 1);
    Arm(F, 2, mg, 10);
    EXPECT_EQ(LongestReachSlot(F, T), 2);
    gUnit[F].knockedOut[2] = 1;
    EXPECT_EQ(LongestReachSlot(F, T), 0);
    gUnit[F].ammo[0][kAmmoHe] = 0;
    EXPECT_EQ(LongestReachSlot(F, T), -1);
    EXPECT_EQ(LongestReachSlot(gUnitCount, T), -1);

    // Against aircraft only flak and auto cannon count, and a rifle only at
    // a helicopter within 10 hexes.
    gUnit[F].ammo[0][kAmmoHe] = 10;
    EnemyAt(15, kLightAircraftClass);
    EXPECT_EQ(AntiAircraftSlot(F, T), -1);
    EnemyAt(15, 53);
    EXPECT_EQ(AntiAircraftSlot(F, T), 0);
    const int flak = Weapon(32, 4, 10, 30, 2);
    Arm(F, 3, flak, 10);
    EXPECT_EQ(AntiAircraftSlot(F, T), 3);
}

TEST_F(OpFireTest, AnySlotPenetratesOnlyArmouredVehicles) {
    DrawScript none({});
    EXPECT_EQ(AnySlotPenetrates(F, T), 1); // infantry
    const int tank = Tank(1, 12, 10);
    // Without rounds the rifle has no shots: nothing is tested, nothing rolled.
    gUnit[F].ammo[0][kAmmoHe] = 0;
    gUnit[F].ammo[0][kAmmoAp] = 0;
    EXPECT_EQ(AnySlotPenetrates(F, tank), -1);
}

} // namespace

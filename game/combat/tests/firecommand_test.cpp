/*
 * Gives fire orders to a squad facing an enemy squad 3 hexes away and checks what comes back: the
 * result code, the order word left in the unit's target, the global flags and the printed report.
 * Most tests are tables whose loops call TearDown and SetUp before a row changes the duel, so that
 * no row inherits wounds, spent shots or cleared orders from the one before. Rules that hang on a
 * random draw are called directly with a scripted list of draws, and one test runs seeded orders
 * twice to show that they repeat exactly.
 */
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/firerchances.h"
#include "combat/rules/firesound.h"
#include "combat/rules/shots.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The rifle duel with the rifle in slot 0: "Rifles" fire at "Grenadiers"
// 3 hexes east.
class FireCommandTest : public CombatScreenTest {
  protected:
    // The base SetUp comes first, since the duel is built on the state it prepares. The byte
    // counts of the name copies include the terminating zero: 6 letters and 1 for "Rifles", 10 and
    // 1 for "Grenadiers".
    void SetUp() override {
        CombatScreenTest::SetUp();
        d = MakeRifleDuel();
        std::memcpy(gUnit[d.squad].name, "Rifles", 7);
        std::memcpy(gUnit[d.enemy].name, "Grenadiers", 11);
        gUnit[d.squad].morale = gUnit[d.enemy].morale = 80;
        gUnit[d.squad].rateOfFire = 6;
        gUnit[d.squad].men = 10;
        Arm(d.squad, 0, d.rifle, 10);
        // A unit's index in the target word is an order to fire at that unit, -1 means no target,
        // and the words from 1001 on used here are orders at a hex.
        gUnit[d.squad].target = int16_t(d.enemy);
    }
    // The range unit is a global that the fire report test leaves at 2 (hexes), so it goes back to
    // 0 here before another test can see it.
    void TearDown() override {
        gRangeCode = 0;
        CombatScreenTest::TearDown();
    }

  public:
    // Turns the duel's order into one at a hex. It is public, like the duel below, because the
    // lambdas in the tables reach both through a FireCommandTest reference, which protected access
    // would not allow from a derived test class.
    void HexOrder(int order, int x, int y) {
        UnitRecord& u = gUnit[d.squad];
        u.target = int16_t(order);
        u.missionX = uint8_t(x);
        u.missionY = uint8_t(y);
    }

    // Indices of the units and of the rifle's weapon record. SetUp assigns them anew, so a table's
    // lambda reads them through its argument when it runs and does not capture them.
    RifleDuel d;
};

// One row: setUp changes the fresh duel, result is the code that FireUnitWeapons must return, and
// targetAfter tells whether the order survives it.
struct OrderCase {
    const char* name;
    std::function<void(FireCommandTest&)> setUp;
    int result;
    int targetAfter; // -2: the order's own target word stays
};

TEST_F(FireCommandTest, OrdersAndTheirRefusals) {
    // Refusals come in two kinds. Some, such as 154 for no shots left or 177 for no smoke rounds,
    // clear the order to -1; others, such as 117 for a retreating squad or 109 for a mission not
    // yet due, leave the order standing.
    const OrderCase cases[] = {
        {"a Pinned squad fires",
         [](FireCommandTest& t) { gUnit[t.d.squad].status = kStatusPinned; }, 2, -2},
        {"a Retreating squad is refused",
         [](FireCommandTest& t) { gUnit[t.d.squad].status = kStatusRetreating; }, 117, -2},
        {"no shots left", [](FireCommandTest& t) { gUnit[t.d.squad].ammo[0][kAmmoHe] = 0; }, 154,
         -1},
        {"no target", [](FireCommandTest& t) { gUnit[t.d.squad].target = -1; }, 100, -1},
        {"explosives at a hex",
         [](FireCommandTest& t) {
             // The charge goes into slot 1 while the rifle stays in slot 0, so explosives in a
             // later slot are enough to have the whole order refused.
             Weapon(8, 20, 0, 1, 5);
             Arm(t.d.squad, 1, 8, 1);
             t.HexOrder(1001, 12, 10);
         },
         11712, -2},
        {"explosives under area fire",
         [](FireCommandTest& t) {
             Weapon(8, 20, 0, 1, 5);
             Arm(t.d.squad, 1, 8, 1);
             gAreaFireActive = 1;
         },
         11712, -2},
        {"a demolition charge without a radio",
         [](FireCommandTest& t) { gUnit[t.d.squad].unitClass = 228; }, 11713, -2},
        {"a demolition charge out of command",
         [](FireCommandTest& t) {
             gUnit[t.d.squad].unitClass = 228;
             // With a radio the unit gets past refusal 11713 of the row above and reaches the
             // command check, which answers 11714.
             gUnit[t.d.squad].radio = 1;
         },
         11714, -2},
        {"a demolition charge out of command after another unit's shot",
         [](FireCommandTest& t) {
             gUnit[t.d.squad].unitClass = 228;
             gUnit[t.d.squad].radio = 1;
             // The flag starts as if another unit had just fired. The loop expects 0 after any
             // result but 2, so the order has to clear the old value even when it is refused.
             gFiredThisOrder = 1;
         },
         11714, -2},
        {"explosives going off after another unit's shot",
         [](FireCommandTest& t) {
             Weapon(8, 20, 0, 1, 5);
             Arm(t.d.squad, 1, 8, 1);
             gFiredThisOrder = 1;
         },
         99, -1},
        {"a hex order on column 0", [](FireCommandTest& t) { t.HexOrder(1001, 0, 10); }, 103, -2},
        {"a bombardment not yet due",
         [](FireCommandTest& t) {
             t.HexOrder(1001, 12, 10);
             gUnit[t.d.squad].missionDelay = 3;
         },
         109, -2},
        {"foot smoke two hexes away",
         [](FireCommandTest& t) {
             // Smoke rounds are supplied so that the distance, and not an empty supply, is what
             // has the order refused.
             t.HexOrder(1003, 12, 10);
             gUnit[t.d.squad].smokeRounds = 3;
         },
         109, -2},
        {"smoke without smoke rounds", [](FireCommandTest& t) { t.HexOrder(1002, 12, 10); }, 177,
         -1},
        {"an unseen target within the weapon's range",
         [](FireCommandTest& t) {
             // The squad stands at x = 10, so the enemy is 6 hexes off while visibility is 1.
             gLoc[t.d.enemy].x = 16;
             gScenario.visibility = 1;
         },
         160, -1},
        {"an unseen target of a weapon without a range limit",
         [](FireCommandTest& t) {
             gLoc[t.d.enemy].x = 16;
             gScenario.visibility = 1;
             // Only the range differs from the row above: with 200 the same unseen target is fired
             // at, giving 2 in place of 160.
             gWeaponCache[t.d.rifle].range = 200;
         },
         2, -2},
        {"an aircraft's short-range bomb at a unit on the ground",
         [](FireCommandTest& t) {
             gUnit[t.d.squad].unitClass = 44;
             gWeaponCache[t.d.rifle].range = 1;
             gLoc[t.d.enemy].x = 11;
         },
         2, 1004}, // the bombing run turns the order into fire at the hex
        {"a bunker that cannot turn",
         [](FireCommandTest& t) {
             gUnit[t.d.squad].unitClass = 0;
             gLoc[t.d.enemy].x = 10;
             gLoc[t.d.enemy].y = 13;
         },
         108, -2},
    };
    // The framework has already run SetUp once, so a row tears that down first and builds its own;
    // the last row's state is left for the framework's TearDown.
    for (const OrderCase& c : cases) {
        TearDown();
        SetUp();
        c.setUp(*this);
        // Read after the row's setUp, which may have replaced the order, and before the call,
        // which may clear it.
        const int before = gUnit[d.squad].target;
        EXPECT_EQ(FireUnitWeapons(d.squad, -1), c.result) << c.name;
        EXPECT_EQ(zrtest::ByValue(gUnit[d.squad].target),
                  c.targetAfter == -2 ? before : c.targetAfter)
            << c.name;
        // Among these rows only result 2 means that a shot was fired. Explosives that go off
        // return 99 and do not count as one.
        EXPECT_EQ(gFiredThisOrder, c.result == 2 ? 1 : 0) << c.name;
    }
}

// While the computer orders the fire, a firer that broke or has no shot left
// after the order gets no more orders in the round; a player's fire never
// marks it.
TEST_F(FireCommandTest, ComputerFireMarksASpentFirerDone) {
    // Takes the allowance from the rule itself, so the test holds if the allowance changes: with 6
    // shots available the count becomes 5 and one is left.
    const auto LastShotLeft = [](FireCommandTest& t) {
        UnitRecord& u = gUnit[t.d.squad];
        u.shotsTotal = uint8_t(ShotsAvailable(t.d.squad, 0, false) - 1);
    };
    struct DoneCase {
        const char* name;
        bool computer;
        int shots;
        std::function<void(FireCommandTest&)> setUp;
        int done;
    };
    // The rows with LastShotLeft differ only in who orders the fire, and so isolate the effect of
    // gComputerFire. A count of 99 lies beyond the allowance, so that order is refused before a
    // shot.
    const DoneCase cases[] = {
        {"one shot, more left", true, 1, [](FireCommandTest&) {}, 0},
        {"the last shot fired", true, 1, LastShotLeft, 1},
        {"no shot left: refused", true, 1,
         [](FireCommandTest& t) { gUnit[t.d.squad].shotsTotal = 99; }, 1},
        {"Retreating before the order", true, 1,
         [](FireCommandTest& t) { gUnit[t.d.squad].status = kStatusRetreating; }, 1},
        {"an explosive load blows the firer up", true, 1,
         [](FireCommandTest& t) {
             Weapon(8, 20, 0, 1, 5);
             Arm(t.d.squad, 1, 8, 1);
         },
         1},
        {"no rounds left", true, 1,
         [](FireCommandTest& t) { gUnit[t.d.squad].ammo[0][kAmmoHe] = 0; }, 1},
        {"a player's unit firing its last shot", false, 1, LastShotLeft, 0},
    };
    for (const DoneCase& c : cases) {
        // The last row expects 0 right after rows that set the flag, so it depends on this rebuild
        // to start clean.
        TearDown();
        SetUp();
        c.setUp(*this);
        gComputerFire = c.computer ? 1 : 0;
        FireUnitWeapons(d.squad, c.shots);
        EXPECT_EQ(+gAiUnitDone, c.done) << c.name;
    }
}

TEST_F(FireCommandTest, AMissileSkippedAtAnAssaultBoatLeavesTheNextSlotItsShots) {
    // A missile is not fired at an assault boat: the slot after it fires
    // with the shots the survey gave it, as it would alone in slot 0. An
    // aircraft's first slot with bombs or rounds may be such a missile too.
    const int missile = Weapon(9, 13, 10, 8, 3);
    // The name serves as a marker: if it turns up in the printed lines, the missile was fired or
    // reported after all.
    std::strcpy(gWeaponCache[missile].name, "Guided");
    struct Case {
        const char* name;
        bool missileFirst;
        int firerClass, missileHe;
    } cases[] = {{"a rifle alone", false, 1, 0},
                 {"a rifle behind a missile", true, 1, 0},
                 {"an aircraft's gun behind a missile with rounds", true, 44, 2}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gUnit[d.squad].unitClass = uint8_t(c.firerClass);
        gUnit[d.enemy].unitClass = 42;
        gUnit[d.enemy].motorised = 1;
        // SetUp has put the rifle into slot 0. When a missile takes that slot the rifle moves to
        // slot 1, otherwise it is armed in slot 0 again.
        const int rifleSlot = c.missileFirst ? 1 : 0;
        if (c.missileFirst) Arm(d.squad, 0, missile, c.missileHe, 0, 0, 2);
        Arm(d.squad, rifleSlot, d.rifle, 10);
        FireUnitWeapons(d.squad, -1);
        EXPECT_EQ(+gFiredThisOrder, 1) << c.name;
        EXPECT_TRUE(Printed("Hit Chance")) << c.name;
        EXPECT_FALSE(Printed("Guided")) << c.name;
    }
}

// Slot 0 is as empty as in the row "no shots left", but the firer is off the map. Only that one
// refusal is ruled out; the order may end in another way.
TEST_F(FireCommandTest, AnOffMapFirerAlwaysHasShots) {
    gUnit[d.squad].ammo[0][kAmmoHe] = 0;
    gUnit[d.squad].offMapNow = 1;
    EXPECT_NE(FireUnitWeapons(d.squad, -1), kFireNoShots);
}

TEST_F(FireCommandTest, ASelectedSlotFiresAlone) {
    for (int s = 1; s < 4; ++s)
        Arm(d.squad, s, d.rifle, 10);
    // The selection counts from 1, so 2 picks the slot with index 1, as the shot counts below
    // show.
    gSelectedWeaponSlot = 2;
    EXPECT_EQ(FireUnitWeapons(d.squad, -1), 9);
    const UnitRecord& u = gUnit[d.squad];
    // Every slot counts the order's first shot; slot 1 also its own.
    EXPECT_EQ(u.slotShots[1], u.slotShots[0] + 1);
    EXPECT_EQ(u.slotShots[2], u.slotShots[0]);
    EXPECT_EQ(u.slotShots[3], u.slotShots[0]);
}

TEST_F(FireCommandTest, TheFireReportGivesTheRangeInTheChosenUnit) {
    // At 50 yards or metres to the hex, 7 hexes read as 350 in both units; only the third code
    // prints the hexes themselves.
    gLoc[d.enemy].x = 17; // 7 hexes
    const char* expected[] = {"range 350 yards\n\n", "range 350 metres\n\n", "range 7 hexes\n\n"};
    for (int code = 0; code < 3; ++code) {
        gRangeCode = int16_t(code);
        ClearLines();
        // The duel is not rebuilt between the codes, so the order, the shot count and the status
        // are put back by hand; a spent or broken squad would print no full report.
        gUnit[d.squad].target = int16_t(d.enemy);
        gUnit[d.squad].slotShots[0] = 0;
        gUnit[d.squad].status = kStatusReady;
        FireUnitWeapons(d.squad, -1);
        ASSERT_GE(Lines().size(), 3u) << code;
        EXPECT_EQ(Lines()[0], "Rifles firing");
        EXPECT_EQ(Lines()[1], " at Grenadiers");
        EXPECT_EQ(Lines()[2], expected[code]);
    }
}

TEST_F(FireCommandTest, ABombardmentReportsIndirectFire) {
    gWeaponCache[d.rifle].warhead = 3;
    HexOrder(1001, 12, 10);
    // A bombardment that fires returns 1, not the 2 of direct fire at a unit, and its second line
    // stands where the target's name would be.
    EXPECT_EQ(FireUnitWeapons(d.squad, -1), 1);
    ASSERT_GE(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0], "Rifles firing");
    EXPECT_EQ(Lines()[1], "indirect fire\n\n");
}

struct SoundCase {
    int weaponClass, warhead, heKill, range;
    int sound;
};

TEST_F(FireCommandTest, TheShotSoundFollowsTheWeapon) {
    // The rows of class 1 differ only in kill, which alone moves the sound from 52 at kill 4 to
    // 212 at kill 16. For class 2 the warhead matters too, and at warhead 2 kill 9 gives 100 but
    // kill 5 gives 213.
    const SoundCase cases[] = {
        {8, 1, 5, 1, 8},   {4, 2, 20, 10, 200}, {4, 3, 5, 10, 213}, {14, 5, 5, 10, 28},
        {2, 2, 9, 5, 100}, {2, 2, 5, 5, 213},   {2, 5, 10, 5, 221}, {2, 6, 5, 5, 212},
        {2, 7, 5, 5, 73},  {2, 4, 5, 5, 23},    {2, 9, 5, 5, 74},   {1, 1, 6, 8, 51},
        {1, 1, 4, 8, 52},  {1, 1, 11, 8, 209},  {1, 1, 9, 8, 206},  {1, 1, 16, 8, 212},
    };
    for (const SoundCase& c : cases) {
        const int w = Weapon(9, c.weaponClass, 10, c.range, c.warhead);
        gWeaponCache[w].kill[0] = uint8_t(c.heKill);
        Arm(d.squad, 1, w, 5);
        EXPECT_EQ(FireSoundFor(d.squad, 1), c.sound)
            << "class " << c.weaponClass << " warhead " << c.warhead << " kill " << c.heKill;
    }
}

TEST_F(FireCommandTest, TenSeededOrdersRunTheSameTwice) {
    // Both runs must start from the same state, so the lambda rebuilds the duel and sets the seed
    // last, after the units are in place.
    auto run = [&]() {
        TearDown();
        SetUp();
        gPref[kPrefAmmo] = 1;
        const int second = Unit(0, 1, 11, 11);
        Arm(second, 0, d.rifle, 10);
        gUnit[second].men = 8;
        gUnit[second].morale = 70;
        SetRandomSeed(5);
        std::vector<int> record;
        for (int i = 0; i < 10; ++i) {
            const int firer = i % 2 ? second : d.squad;
            // Given again before each order, because an earlier one may have cleared it.
            gUnit[firer].target = int16_t(d.enemy);
            record.push_back(FireUnitWeapons(firer, -1));
            record.push_back(gUnit[d.enemy].men);
            record.push_back(gUnit[d.enemy].suppression);
        }
        // One more draw after the orders: had the runs used different numbers of draws, this value
        // would most likely differ even if men and suppression agreed.
        record.push_back(RandomDraw());
        return std::make_pair(record, Lines());
    };
    const auto a = run();
    const auto b = run();
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

// The crew's draw for holding a light secondary weapon is made for every
// firer once a slot has fired; only then do its kind and the range count.
TEST_F(FireCommandTest, TheCrewDrawsBeforeItsKindDecidesTheHold) {
    struct Case {
        const char* name;
        int unitClass, slot;
        bool firedBefore;
        int pen, d;
        // The draws the rule must ask for, as the crew's experience (65) and the answer; an empty
        // list stands for no draw at all.
        std::vector<zrtest::ScriptedDraw> draws;
        bool holds;
    };
    // At 8 hexes the gun holds on 79 and fires on 80. At 3 hexes it fires even on 0, so the
    // distance is tested apart from the draw.
    const Case cases[] = {
        {"a squad's second weapon still costs the draw", 1, 1, true, 0, 3, {{65, 0}}, false},
        {"a tank's gun at 3 hexes draws and fires", 12, 1, true, 0, 3, {{65, 0}}, false},
        {"a tank's gun at 8 hexes under the draw holds", 12, 1, true, 0, 8, {{65, 79}}, true},
        {"a tank's gun at 8 hexes over the draw fires", 12, 1, true, 0, 8, {{65, 80}}, false},
        {"no draw before a slot fired", 12, 1, false, 0, 8, {}, false},
        {"no draw for slot 0", 12, 0, true, 0, 8, {}, false},
        {"no draw for a weapon that penetrates", 12, 1, true, 2, 8, {}, false},
    };
    const int w = Weapon(9, 2, 10, 10, 1);
    for (const Case& c : cases) {
        // No rebuild is needed here: the rule is called directly, and the inputs that vary are
        // written afresh for each row.
        UnitRecord& f = gUnit[d.squad];
        f.unitClass = uint8_t(c.unitClass);
        f.experience = 65;
        gWeaponCache[w].pen[0] = uint8_t(c.pen);
        zrtest::DrawScript draws(c.draws);
        EXPECT_EQ(CrewHoldsSecondaryWeapon(f, c.slot, gWeaponCache[w], c.d, c.firedBefore), c.holds)
            << c.name;
    }
}

// A hidden missile team is seen by the first draw; a "dragon" gets a second
// draw that may give it away too but never hides it again.
TEST_F(FireCommandTest, AMissileMayRevealItsHiddenTeam) {
    struct Case {
        const char* name;
        const char* weapon;
        int d;
        std::vector<zrtest::ScriptedDraw> draws;
        bool seen;
    };
    // The limits are strict: at 5 hexes 70 stays hidden and 71 is seen, while a dragon's second
    // draw needs more than 60. In the first row that second draw is 0, which must not undo the
    // first.
    const Case cases[] = {
        {"a dragon seen at once stays seen", "Dragon launcher", 5, {{99, 71}, {99, 0}}, true},
        {"a dragon's second chance", "Dragon launcher", 5, {{99, 70}, {99, 61}}, true},
        {"a dragon unseen twice", "Dragon launcher", 5, {{99, 70}, {99, 60}}, false},
        {"another missile draws once", "Wire missile", 5, {{99, 70}}, false},
        {"from 10 hexes it takes more than 90", "Wire missile", 10, {{99, 90}}, false},
        {"from 10 hexes a 91 is seen", "Wire missile", 10, {{99, 91}}, true},
    };
    const int w = Weapon(9, 13, 10, 20, 2);
    for (const Case& c : cases) {
        std::memset(gWeaponCache[w].name, 0, sizeof gWeaponCache[w].name);
        std::strncpy(gWeaponCache[w].name, c.weapon, sizeof gWeaponCache[w].name - 1);
        // Hidden again for each row, since a row that ends seen leaves 0 here.
        gLoc[d.squad].hidden = 1;
        zrtest::DrawScript draws(c.draws);
        MaybeRevealFirer(d.squad, gWeaponCache[w], c.d, false);
        EXPECT_EQ(gLoc[d.squad].hidden == 0, c.seen) << c.name;
    }
}

// The report of a missile's first shot puts the cursor on the launcher,
// also when the missile flies at men on foot; any other weapon's on the
// target.
TEST_F(FireCommandTest, TheFireReportOfAMissileShowsTheLauncher) {
    const int missile = Weapon(9, 13, 10, 8, 3);
    struct Case {
        const char* name;
        int weapon;
        bool atLauncher;
    } cases[] = {{"a missile at a squad", missile, true}, {"a rifle", d.rifle, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Arm(d.squad, 0, c.weapon, 10);
        FireUnitWeapons(d.squad, -1);
        // The cursor tells nothing about the report unless a shot was fired, so the row stops here
        // if none was.
        ASSERT_EQ(+gFiredThisOrder, 1) << c.name;
        // Launcher and target stand 3 hexes apart, at x = 10 and x = 13, so the cursor's x tells
        // which one was shown.
        const int at = c.atLauncher ? d.squad : d.enemy;
        EXPECT_EQ(gCursorX, zrtest::ByValue(gLoc[at].x)) << c.name;
        EXPECT_EQ(gCursorY, zrtest::ByValue(gLoc[at].y)) << c.name;
    }
}

// An order at a hex turns the turret of every unit but infantry and
// aircraft towards it; the hull only of a gun or a unit that moves, and
// never of a fortification or bunker, turret sprite or not.
TEST_F(FireCommandTest, AnOrderAtAHexTurnsTheHullOnlyOfUnitsThatMove) {
    struct Case {
        const char* name;
        int unitClass, turretSprite, speed;
        // The bunker has both a turret sprite and a speed, so nothing but its class can keep its
        // hull still. The mortar has neither and still turns both.
        bool hullTurns, turretTurns;
    } cases[] = {{"a mortar", 5, -1, 0, true, true},
                 {"a bunker with a turret", 0, 5, 1, false, true},
                 {"a squad on foot", 1, -1, 1, true, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        UnitRecord& u = gUnit[d.squad];
        u.unitClass = uint8_t(c.unitClass);
        u.speed = uint8_t(c.speed);
        gLoc[d.squad].sprite[1] = int16_t(c.turretSprite);
        // Both facings start at 0 and the order is at a hex whose direction is not 0, so a value
        // other than 0 afterwards proves a turn.
        gLoc[d.squad].dir[0] = gLoc[d.squad].dir[1] = 0;
        u.hullFacing = u.turretFacing = 0;
        HexOrder(1001, 10, 11);
        FireUnitWeapons(d.squad, -1);
        // The hull's facing is kept on the map object and in the unit record, and the two must
        // change together.
        EXPECT_EQ(gLoc[d.squad].dir[0] != 0, c.hullTurns) << c.name;
        EXPECT_EQ(u.hullFacing != 0, c.hullTurns) << c.name;
        EXPECT_EQ(gLoc[d.squad].dir[1] != 0, c.turretTurns) << c.name;
    }
}

} // namespace

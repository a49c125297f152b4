/*
 * Checks rallying, taking cover, end-of-turn recovery and a whole end-of-turn sequence against
 * scripted or seeded random draws. The table tests rebuild one squad for each case, alter its
 * record, then run a single rule under a DrawScript, where a pair holds the range of a draw and
 * the answer it gets. Results are read back from the global unit, leader and map records and from
 * the printed lines. The last fixture adds enemies and batteries and plays the same turn twice
 * from one seed to show that it repeats exactly.
 */
#include "battle/rules/forcestate.h"
#include "battle/rules/turnrecorder.h"
#include "combat/rules/counterbattery.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/morale.h"
#include "combat/rules/rout.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

constexpr int kMoraleInfantry = 1;

// A rifle squad of side 0 of five men and morale 50 on open ground, seen by
// the enemy, with its own leader of rally 40; both sides rally at full strength.
class MoraleTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefMorale] = 1;
        gPref[kPrefRout0] = gPref[kPrefRout0 + 1] = 100;
        // Recovery cases set a broken flag in this global, so it is cleared here as well as in
        // TearDown.
        gForceBroken[0] = gForceBroken[1] = 0;
        squad = Unit(0, kMoraleInfantry, 10, 10, 60);
        UnitRecord& s = gUnit[squad];
        std::memcpy(s.name, "Rifles", 6);
        s.morale = 50;
        // The movement allowance that the cover cases count against: 4 moves used leave 1.
        s.speed = 5;
        s.commandLink = 2;
        gLoc[squad].hidden = 0;
        GiveLeader(squad, 50);
        // The rating the rally cases start from, and what a failed attempt leaves in rallyUsed.
        gLeader[squad].rally = 40;
    }
    void TearDown() override {
        gForceBroken[0] = gForceBroken[1] = 0;
        CombatScreenTest::TearDown();
    }
    int squad = -1;
};

// The points are the chance in 100: with 40, an answer of 39 succeeds and 40 fails; retreating
// cuts them to 32, so 31 succeeds and 32 fails. Success halves the suppression, dropping the
// remainder (7 becomes 3), adds 2 to the points used and takes one more draw, out of 300. Failure
// leaves the points used at the full 40 and the suppression as it was.
TEST_F(MoraleTest, RallyHalvesSuppressionThroughALeadersPoints) {
    const struct Case {
        const char* name;
        // A leader of 0 keeps the squad's own. With show 0 nothing is printed and the attempt goes
        // ahead even at suppression 0, while with show 1 a suppression of 1 is refused before any
        // draw.
        int suppression, status, damage, rallyUsed, leader, show;
        std::vector<ScriptedDraw> draws;
        int result, wantSuppression, wantRallyUsed;
        const char* line;
    } cases[] = {
        {"silent, suppression 0, success adds 2",
         0,
         0,
         0,
         0,
         0,
         0,
         {{100, 39}, {300, 299}},
         1,
         0,
         2,
         nullptr},
        {"silent, suppression 0, failure spends all",
         0,
         0,
         0,
         0,
         0,
         0,
         {{100, 40}},
         0,
         0,
         40,
         nullptr},
        {"rally points used past the rating", 20, 2, 0, 41, 0, 1, {}, 0, 20, 41, nullptr},
        {"suppression below 2 may not rally",
         1,
         0,
         0,
         0,
         0,
         1,
         {},
         0,
         1,
         0,
         "May Not Rally if Suppression is Less than 2"},
        {"retreating: 32 points, success",
         20,
         2,
         0,
         0,
         0,
         1,
         {{100, 31}, {300, 299}},
         1,
         10,
         2,
         "reduces suppression"},
        {"retreating: 32 points, failure",
         20,
         2,
         0,
         0,
         0,
         1,
         {{100, 32}},
         0,
         20,
         40,
         "Rally Attempt Fails"},
        {"losses cut the points to 17",
         7,
         1,
         5,
         0,
         0,
         1,
         {{100, 16}, {300, 299}},
         1,
         3,
         2,
         "reduces suppression"},
        {"a leader index past the units is no leader", 20, 2, 0, 0, 999, 1, {}, 0, 20, 0, nullptr},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt by hand because the loop runs inside one test, and a case must
        // not inherit suppression, points used or printed lines from the one before.
        TearDown();
        SetUp();
        UnitRecord& u = gUnit[squad];
        u.suppression = uint8_t(c.suppression);
        u.status = uint8_t(c.status);
        u.damage = int16_t(c.damage);
        gLeader[squad].rallyUsed = uint8_t(c.rallyUsed);
        if (c.leader != 0) {
            u.leader = int16_t(c.leader);
            // The record past the units gets a full copy of the real leader, so a refusal can only
            // come from the index and not from an empty record.
            gLeader[c.leader] = gLeader[squad];
        }
        {
            DrawScript script(c.draws);
            EXPECT_EQ(Rally(squad, c.show), +c.result) << c.name;
        }
        EXPECT_EQ(+u.suppression, +c.wantSuppression) << c.name;
        // For the index past the units the points used must stay as they were set, since no
        // attempt is made.
        EXPECT_EQ(+gLeader[c.leader == 0 ? squad : c.leader].rallyUsed,
                  c.leader == 0 ? c.wantRallyUsed : c.rallyUsed)
            << c.name;
        if (c.line)
            EXPECT_TRUE(Printed(c.line)) << c.name;
        else
            EXPECT_TRUE(Lines().empty()) << c.name;
    }
}

// The roll is the answer plus one and must be below the chance, so on open ground (30 + 15 = 45)
// an answer of 43 hides the squad and 44 does not. Mounted and pinned, 15 is halved twice in whole
// numbers to 3, and a roll of 32 is still below 33. Taking cover costs 2 moves whether or not it
// hides the unit; when forced with 1 left it costs nothing.
TEST_F(MoraleTest, TakeCoverSpendsMovementAndMayHideTheUnit) {
    const struct Case {
        const char* name;
        int unitClass, status, movesUsed, force;
        uint32_t flags;
        std::vector<ScriptedDraw> draws;
        bool hidden;
        int wantMoves;
        const char* line;
    } cases[] = {
        {"exactly 1 MP left only says so",
         kMoraleInfantry,
         0,
         4,
         0,
         0,
         {},
         false,
         4,
         "Rifles has insufficient MP"},
        {"open ground: 44 below 30 + 15",
         kMoraleInfantry,
         0,
         0,
         0,
         0,
         {{200, 43}},
         true,
         2,
         "Rifles takes cover"},
        {"open ground: 45 is not below 45",
         kMoraleInfantry,
         0,
         0,
         0,
         0,
         {{200, 44}},
         false,
         2,
         "Rifles takes cover"},
        {"trees with the extra 10",
         kMoraleInfantry,
         0,
         0,
         0,
         kHexTrees,
         {{99, 51}, {200, 68}},
         true,
         2,
         "Rifles takes cover"},
        {"a sniper's 25", 45, 0, 0, 0, 0, {{3, 1}, {200, 68}}, true, 2, "Rifles takes cover"},
        {"mounted and pinned in sight: 15 / 2 / 2",
         3,
         1,
         0,
         0,
         0,
         {{200, 31}},
         true,
         2,
         "Rifles takes cover"},
        {"forced with 1 MP left",
         kMoraleInfantry,
         0,
         4,
         1,
         0,
         {{200, 0}},
         true,
         4,
         "Rifles takes cover"},
        {"retreating units do not", kMoraleInfantry, 2, 0, 0, 0, {}, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        UnitRecord& u = gUnit[squad];
        u.unitClass = uint8_t(c.unitClass);
        u.motorised = 0;
        u.status = uint8_t(c.status);
        u.movesUsed = uint8_t(c.movesUsed);
        // An arbitrary target, so that clearing it to -1 shows up in the checks.
        u.target = 7;
        MutableHex(10, 10).flags = c.flags;
        // An enemy aiming at the squad, to show that hiding makes it lose its target.
        const int enemy = Unit(1, kMoraleInfantry, 14, 10);
        gUnit[enemy].target = int16_t(squad);
        {
            DrawScript script(c.draws);
            TakeCover(squad, c.force);
        }
        // Cases that really take cover all script at least one draw, so an empty script marks the
        // ones turned away early.
        const bool acted = !c.draws.empty();
        EXPECT_EQ(gLoc[squad].hidden != 0, +c.hidden) << c.name;
        EXPECT_EQ(+u.movesUsed, +c.wantMoves) << c.name;
        EXPECT_EQ(+u.target, acted ? -1 : 7) << c.name;
        // Only a squad that ends up hidden shakes off the enemy; a failed attempt leaves it
        // targeted.
        EXPECT_EQ(+gUnit[enemy].target, c.hidden ? -1 : squad) << c.name;
        if (c.line)
            EXPECT_TRUE(Printed(c.line)) << c.name;
        else
            EXPECT_TRUE(Lines().empty()) << c.name;
    }
}

// Suppression falls by 1 this early in the game, then the case's own effect applies, and a squad
// with no friends near gains 1. Fractions are dropped as they arise: 39 x 0.5 gives 19. The order
// matters, since the factor for being dug in and hidden is applied before the 1 for being alone is
// added.
TEST_F(MoraleTest, RecoveryAtTheEndOfTheTurn) {
    const struct Case {
        const char* name;
        int suppression, leader, carried, burning, broken, dugInHidden;
        std::vector<ScriptedDraw> draws;
        int want, men;
    } cases[] = {
        // 20 - 1 (early turn) - 1 (leader) + 1 (alone) = 19.
        {"its leader steadies it", 20, 0, 0, 0, 0, 0, {{101, 39}, {300, 299}}, 19, 5},
        {"a leader index past the units is no leader",
         20,
         999,
         0,
         0,
         0,
         0,
         {{101, 0}, {300, 299}},
         20,
         5},
        // 39 x 0.5 carried = 19, - 10 carried and supported.
        {"carried off the map reads open ground", 40, -1, 1, 0, 0, 0, {{101, 0}, {300, 299}}, 9, 5},
        // 19 + 15 burning = 34, a man lost at 33, + 1 alone.
        {"a burning hex", 20, -1, 0, 1, 0, 0, {{101, 0}, {200, 33}, {300, 299}}, 35, 4},
        // 20 + 9 broken + 1 alone.
        {"a broken force", 20, -1, 0, 0, 1, 0, {{101, 0}, {300, 299}}, 30, 5},
        // 29 x 0.33 dug in and hidden = 9, + 1 alone.
        {"dug in and hidden", 30, -1, 0, 0, 0, 1, {{101, 0}, {300, 299}}, 10, 5},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        UnitRecord& u = gUnit[squad];
        u.suppression = uint8_t(c.suppression);
        // Here 0 keeps the squad's own leader, -1 leaves it without one and 999 points past the
        // units.
        if (c.leader != 0) {
            u.leader = int16_t(c.leader);
            // With a rating of 200 and an answer of 0 this leader would surely steady the squad if
            // the index were accepted, giving 19 instead of the expected 20.
            if (c.leader > 0) gLeader[c.leader].rally = 200;
        }
        if (c.carried) {
            const int truck = Unit(1, 27, 10, 10); // another side's: not recovered here
            u.carrier = int16_t(truck);
            // Being carried takes the squad off the map, so its position is -1, -1 and there is no
            // hex to read.
            PlaceObject(squad, -1, -1);
        }
        if (c.burning) MutableHex(10, 10).smoke = 101;
        gForceBroken[0] = uint8_t(c.broken);
        u.dugIn = uint8_t(c.dugInHidden);
        gLoc[squad].hidden = uint8_t(c.dugInHidden);
        {
            DrawScript script(c.draws);
            MoraleRecovery(0);
        }
        EXPECT_EQ(+u.suppression, +c.want) << c.name;
        EXPECT_EQ(+u.men, +c.men) << c.name;
    }
}

// The end-of-turn morale steps of a small battle: a routed squad next to
// Ready enemies, a retreating one under rifle fire, off-map batteries that
// fired, and a leader, all from one seed.
class EndOfTurnRun : public MoraleTest {
  protected:
    // A copy of everything the turn may change that the test compares; it has to be a copy because
    // the next run overwrites the global units.
    struct Outcome {
        std::vector<UnitRecord> units;
        std::vector<std::string> lines;
        uint64_t draws;
    };
    // Builds the battle from nothing, so that a second call starts from the same state as the
    // first, then plays the turn.
    Outcome Run() {
        TearDown();
        SetUp();
        gScenario.turn = 16;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 16;
        gUnit[squad].suppression = 60;
        gUnit[squad].status = kStatusRouted;
        const int other = Unit(0, kMoraleInfantry, 20, 20);
        gUnit[other].suppression = 20;
        gUnit[other].status = kStatusRetreating;
        gUnit[other].morale = 50;
        for (int x : {11, 9}) {
            const int e = Unit(1, kMoraleInfantry, x, 10);
            gUnit[e].morale = 60;
        }
        const int gun = Weapon(5, 7, 18, 100, 6);
        gWeaponCache[gun].kill[kAmmoHe] = 30;
        for (int side : {0, 1}) {
            const int b = Unit(side, 10, -1, -1, 95);
            // The battery stands off the map at -1, -1, and the shots recorded in its slot below
            // mark it as having fired, which gives counter-battery fire something to answer.
            gUnit[b].offMapNow = gUnit[b].offMapClass = 1;
            gUnit[b].men = 8;
            gUnit[b].slotShots[0] = 4;
            Arm(b, 0, gun, 20);
        }
        // A rifle squad of side 1 three hexes from "other" fires at it first.
        const int rifle = Weapon(7, 1, 10, 8, 1);
        gWeaponCache[rifle].kill[kAmmoHe] = 5;
        const int shooters = Unit(1, kMoraleInfantry, 23, 20);
        gUnit[shooters].men = 10;
        gUnit[shooters].morale = 70;
        gUnit[shooters].rateOfFire = 6;
        gUnit[shooters].target = int16_t(other);
        gUnit[other].men = 9;
        Arm(shooters, 0, rifle, 10);
        // Seeding comes after the battle is built, and the draw count and lines are cleared with
        // it, so the outcome covers the turn alone.
        SetRandomSeed(4242);
        ResetRandomDrawCount();
        ClearLines();
        // The rifle fire comes first, so the recovery and rout steps work on the suppression and
        // losses it causes.
        FireUnitWeapons(shooters, -1);
        // Side 0 goes through all four steps before side 1 begins, so side 1 acts on what side 0
        // left behind. Changing this order changes which draw goes to which step.
        for (int side : {0, 1}) {
            MoraleRecovery(side);
            CounterBatteryFire(side);
            SurrenderPhase(side);
            RoutPhase(side, -1);
        }
        return {std::vector<UnitRecord>(gUnit, gUnit + gUnitCount), Lines(), RandomDrawCount()};
    }
};

TEST_F(EndOfTurnRun, TheSameSeedGivesTheSameTurn) {
    const Outcome first = Run();
    const Outcome second = Run();
    // The comparison below reads first.size() records from both lists, so unequal counts must stop
    // the test here.
    ASSERT_EQ(first.units.size(), second.units.size());
    // Compares the records byte by byte, so a difference in any field counts, even one that no
    // other check looks at.
    EXPECT_EQ(std::memcmp(first.units.data(), second.units.data(),
                          first.units.size() * sizeof(UnitRecord)),
              0);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(+first.draws, +second.draws);
    // Two turns in which nothing happened would also match, so the run must have drawn numbers and
    // printed lines.
    EXPECT_GT(+first.draws, 0u);
    EXPECT_FALSE(first.lines.empty());
}

} // namespace

/*
 * Checks direct fire at soft targets in stages: how many shots a slot gets, how each shot's draw
 * becomes a hit or a near miss, and then whole calls to FireAtTarget. Small rules are tested
 * through their own functions with scripted draws. The whole calls are judged by what they leave
 * behind: printed lines, changed unit records, or the sequence of draws they asked for. Tests that
 * fire repeatedly rebuild the fixture before each run, since a shot changes both units and the
 * shared globals.
 */
#include "combat/rules/combatflags.h"
#include "combat/rules/softfire.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using zrtest::DrawScript;

namespace {

using SoftFireTest = CombatScreenTest;

struct VolleyCase {
    int chance, draw, weaponClass;
    int hits, nearMisses;
};

// A draw up to the chance hits, and a hit also counts 2 near misses. Missing by 5 (45 against 40)
// still gives 2, missing by 20 gives 1, and missing by 21 gives none. Weapon class 4 adds one near
// miss, but only where there was one already.
TEST_F(SoftFireTest, EachShotHitsNearMissesOrMisses) {
    const VolleyCase cases[] = {
        {95, 95, 1, 1, 2}, {95, 96, 1, 0, 2}, {40, 40, 1, 1, 2},
        {40, 45, 1, 0, 2}, {40, 45, 4, 0, 3}, {40, 60, 1, 0, 1},
        {40, 60, 4, 0, 2}, {40, 61, 1, 0, 0}, {40, 61, 4, 0, 0},
    };
    for (const VolleyCase& c : cases) {
        // All other fields stay zero, so the result can depend only on the class and the warhead
        // set here.
        WeaponRecord w{};
        w.weaponClass = uint8_t(c.weaponClass);
        w.warhead = 1;
        DrawScript script({{100, c.draw}});
        const VolleyResult v = RollVolley(c.chance, 1, w);
        EXPECT_EQ(v.hits, c.hits) << c.chance << " " << c.draw << " class " << c.weaponClass;
        EXPECT_EQ(v.nearMisses, c.nearMisses)
            << c.chance << " " << c.draw << " class " << c.weaponClass;
    }
}

struct ShotCountCase {
    int men, slot, range, experienceDraw; // -1: no draw
    int shots;
};

// The rifle in slot 0 makes one experience draw, and 64 instead of 65 is worth one more shot (6
// against 5). In slot 1 the same rifle fires once and draws nothing, whatever the men and range.
TEST_F(SoftFireTest, ARifleInSlotZeroFiresByItsMenAndTheRange) {
    const RifleDuel d = MakeRifleDuel();
    const ShotCountCase cases[] = {
        {10, 0, 2, 65, 5}, {10, 0, 2, 64, 6}, {9, 0, 3, 65, 2},
        {12, 0, 7, 65, 1}, {12, 1, 7, -1, 1}, {10, 1, 2, -1, 1},
    };
    for (const ShotCountCase& c : cases) {
        Arm(d.squad, c.slot, d.rifle, 10);
        gUnit[d.squad].men = uint8_t(c.men);
        // Both lists are named so that their elements outlive the conditional below; a braced list
        // cannot be written inside ?: directly.
        std::initializer_list<zrtest::ScriptedDraw> draw = {{100, c.experienceDraw}};
        std::initializer_list<zrtest::ScriptedDraw> none = {};
        DrawScript script(c.experienceDraw >= 0 ? draw : none);
        EXPECT_EQ(SlotShotCount(d.squad, c.slot, d.enemy, c.range), c.shots)
            << c.men << " men, slot " << c.slot << ", range " << c.range;
    }
}

// A missing firer, a missing target, an empty slot and an enemy with a reinforcement turn set each
// print the same line. The order must not count as having fired, so the refusal has to come before
// any shot is recorded.
TEST_F(SoftFireTest, BadFirersTargetsAndWeaponsAreRefusedOnScreen) {
    const RifleDuel d = MakeRifleDuel();
    Arm(d.squad, 0, d.rifle, 10);
    DrawScript script({});
    FireAtTarget(-1, 0, d.enemy);
    FireAtTarget(d.squad, 0, -1);
    FireAtTarget(d.squad, 1, d.enemy); // an empty slot
    gUnit[d.enemy].reinforceTurn = 3;
    FireAtTarget(d.squad, 0, d.enemy);
    EXPECT_EQ(Lines(), std::vector<std::string>(4, "BAD TARGET"));
    EXPECT_EQ(gFiredThisOrder, 0);
}

// Runs one attack twice from the same seed and compares everything that can be seen. A draw that
// depended on leftover state would make the two runs differ.
TEST_F(SoftFireTest, ASquadFiresAtAnEnemySquadTheSameWayTwice) {
    struct Outcome {
        int men, suppression, rounds, damage;
        std::vector<std::string> lines;
    };
    auto run = [&]() {
        TearDown();
        SetUp();
        const RifleDuel d = MakeRifleDuel();
        // Six bytes take in the terminating zero, so the name ends after its five letters.
        std::memcpy(gWeaponCache[d.rifle].name, "Rifle", 6);
        Arm(d.squad, 0, d.rifle, 10);
        gUnit[d.squad].men = 10;
        gUnit[d.squad].morale = gUnit[d.enemy].morale = 80;
        // Rounds are spent only with this preference on; the first shot then takes the count from
        // 10 to 9.
        gPref[kPrefAmmo] = 1;
        // Seeded after all the set-up, so draws made while building the units cannot shift the
        // sequence.
        SetRandomSeed(11);
        ClearLines();
        FireAtTarget(d.squad, 0, d.enemy);
        EXPECT_EQ(gFiredThisOrder, 1);
        EXPECT_EQ(+gUnit[d.squad].shotsThisTurn, 1);
        return Outcome{gUnit[d.enemy].men, gUnit[d.enemy].suppression,
                       gUnit[d.squad].ammo[0][kAmmoHe], gUnit[d.enemy].damage, Lines()};
    };
    const Outcome a = run();
    const Outcome b = run();
    EXPECT_EQ(a.rounds, 9);
    // Only the sign is checked, because the exact amount depends on the generator's numbers.
    EXPECT_GT(a.suppression, 0);
    ASSERT_FALSE(a.lines.empty());
    EXPECT_EQ(a.lines[0], "firing Rifle :::::::::::::::::::::::::");
    EXPECT_NE(std::find_if(a.lines.begin(), a.lines.end(),
                           [](const std::string& l) { return l.rfind("Hit Chance ", 0) == 0; }),
              a.lines.end());
    EXPECT_EQ(a.men, b.men);
    EXPECT_EQ(a.suppression, b.suppression);
    EXPECT_EQ(a.damage, b.damage);
    EXPECT_EQ(a.lines, b.lines);
}

} // namespace

namespace {

// Answers each draw by its n from a table (0 for any other n) and keeps
// the n of every draw in order.
class SoftFireFixedDraws : public RandomSource {
  public:
    explicit SoftFireFixedDraws(std::map<int, int> answers) : answers_(std::move(answers)) {
        SetRandomSource(this);
    }
    ~SoftFireFixedDraws() override { SetRandomSource(nullptr); }
    // Notes each n before answering. The answer is held to n - 1, so a table entry can never fall
    // outside the range asked for.
    int32_t Below(int32_t n) override {
        asked.push_back(n);
        const auto it = answers_.find(n);
        return it == answers_.end() ? 0 : std::min(it->second, n - 1);
    }
    std::vector<int> asked;

  private:
    std::map<int, int> answers_;
};

// The scatter draw of 249 is above both chances, 170 and 130, so chance alone would scatter both
// shots. That the one at 4 hexes stays on target must therefore come from the distance.
TEST_F(SoftFireTest, AShotThatMissesScattersOnlyBeyondFourHexes) {
    for (int range : {4, 5}) {
        TearDown();
        SetUp();
        const RifleDuel d = MakeRifleDuel();
        gWeaponCache[d.rifle].accuracy = 2; // scatter chance 170 at 4 hexes, 130 at 5
        Arm(d.squad, 0, d.rifle, 10);
        gLoc[d.enemy].x = int16_t(10 + range);
        std::vector<int> asked;
        {
            // Every shot misses, the scatter draw is the highest, no dust.
            SoftFireFixedDraws draws(std::map<int, int>{{100, 99}, {250, 249}, {3, 0}});
            FireAtTarget(d.squad, 0, d.enemy);
            // Copied out because the recorder is destroyed at the end of this block.
            asked = draws.asked;
        }
        const auto scatter = std::find(asked.begin(), asked.end(), 250);
        // Stops the test here if no scatter draw was made, since the searches below start from it.
        ASSERT_NE(scatter, asked.end()) << range;
        // Unscattered, the hidden firer's shot suppresses its target
        // (a Random (2)) before the blast draws its radius.
        const auto blast = std::find(scatter, asked.end(), 5);
        EXPECT_EQ(std::find(scatter, blast, 2) != blast, range == 4) << range;
    }
}

struct BombCase {
    int unitClass, bombs, kill;
    int shots, killAfter;
};

// For the first two classes the kill is multiplied by the bombs: 3 x 40 = 120, while 8 x 40 = 320
// is cut to 250. Class 62 ignores its 8 bombs and keeps one shot. The cap holds without bombs as
// well: 255 becomes 250.
TEST_F(SoftFireTest, AnAircraftsBombsMultiplyTheKillUpTo250) {
    const BombCase cases[] = {
        {44, 8, 40, 8, 250}, {243, 3, 40, 3, 120}, {44, 1, 40, 1, 40},
        {62, 8, 40, 1, 40},  {1, 0, 255, 1, 250},
    };
    const int plane = Unit(0, 44, 10, 10);
    for (const BombCase& c : cases) {
        gUnit[plane].unitClass = uint8_t(c.unitClass);
        gUnit[plane].ammo[2][kAmmoAp] = uint8_t(c.bombs);
        // A copy, because the function writes the new kill back through the pointer and the table
        // is const.
        int kill = c.kill;
        EXPECT_EQ(AircraftSalvoShots(plane, 2, &kill), c.shots) << c.unitClass << " " << c.bombs;
        EXPECT_EQ(kill, c.killAfter) << c.unitClass << " " << c.bombs;
    }
}

// Panic drops the steady bonus of 3 and halves the rest, rounding down: (38 - 3) / 2 = 17. For the
// rifle (8 - 3) / 2 = 2, which the floor lifts to 5.
TEST_F(SoftFireTest, APanickedFirerAtPointBlankKeepsHalfItsChanceAndAtLeastFive) {
    // A rifle's chance (8 steady) halves below the floor; a flame gun's 30
    // more halves above it.
    struct Case {
        int weaponClass, steady, panicked;
    } cases[] = {{1, 8, 5}, {8, 38, 17}};
    for (const Case& c : cases) {
        int chance[2] = {};
        for (int panics : {0, 1}) {
            TearDown();
            SetUp();
            const RifleDuel d = MakeRifleDuel();
            gWeaponCache[d.rifle].weaponClass = uint8_t(c.weaponClass);
            Arm(d.squad, 0, d.rifle, 10);
            gLoc[d.enemy].x = 11;
            gLoc[d.squad].hidden = 0;
            UnitRecord& f = gUnit[d.squad];
            // With both at 0, a draw of 200 always panics and a draw of 0 does not, so the table
            // entry alone decides.
            f.morale = f.experience = 0;
            {
                // Panic when Random (201) beats morale + experience (0).
                SoftFireFixedDraws draws(std::map<int, int>{{201, panics ? 200 : 0}});
                FireAtTarget(d.squad, 0, d.enemy);
            }
            // The chance is read from the printed line, with the number starting after the 11
            // characters of the prefix. If no such line appears it stays 0 and the checks fail.
            for (const std::string& line : Lines())
                if (line.rfind("Hit Chance ", 0) == 0)
                    chance[panics] = std::atoi(line.c_str() + 11);
            EXPECT_EQ(Printed("- Firer Panicked"), panics == 1) << c.weaponClass;
        }
        // Steady, the firer adds 3 at this range; panicked, it halves the rest.
        EXPECT_EQ(chance[0], c.steady) << c.weaponClass;
        EXPECT_EQ(chance[1], c.panicked) << c.weaponClass;
        // Repeats the rule as a formula, so a changed steady chance cannot be matched by editing
        // one table value alone.
        EXPECT_EQ(chance[1], std::max((chance[0] - 3) / 2, 5)) << c.weaponClass;
    }
}

} // namespace

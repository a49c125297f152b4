#include "combat/rules/combatflags.h"
#include "combat/rules/softfire.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawScript;

namespace {

using SoftFireTest = CombatScreenTest;

struct VolleyCase {
    int chance, draw, weaponClass;
    int hits, nearMisses;
};

TEST_F(SoftFireTest, EachShotHitsNearMissesOrMisses) {
    const VolleyCase cases[] = {
        {95, 95, 1, 1, 2}, {95, 96, 1, 0, 2}, {40, 40, 1, 1, 2},
        {40, 45, 1, 0, 2}, {40, 45, 4, 0, 3}, {40, 60, 1, 0, 1},
        {40, 60, 4, 0, 2}, {40, 61, 1, 0, 0}, {40, 61, 4, 0, 0},
    };
    for (const VolleyCase& c : cases) {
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

TEST_F(SoftFireTest, ARifleInSlotZeroFiresByItsMenAndTheRange) {
    const RifleDuel d = MakeRifleDuel();
    const ShotCountCase cases[] = {
        {10, 0, 2, 65, 5}, {10, 0, 2, 64, 6}, {9, 0, 3, 65, 2},
        {12, 0, 7, 65, 1}, {12, 1, 7, -1, 1}, {10, 1, 2, -1, 1},
    };
    for (const ShotCountCase& c : cases) {
        Arm(d.squad, c.slot, d.rifle, 10);
        gUnit[d.squad].men = uint8_t(c.men);
        std::initializer_list<zrtest::ScriptedDraw> draw = {{100, c.experienceDraw}};
        std::initializer_list<zrtest::ScriptedDraw> none = {};
        DrawScript script(c.experienceDraw >= 0 ? draw : none);
        EXPECT_EQ(SlotShotCount(d.squad, c.slot, d.enemy, c.range), c.shots)
            << c.men << " men, slot " << c.slot << ", range " << c.range;
    }
}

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

TEST_F(SoftFireTest, ASquadFiresAtAnEnemySquadTheSameWayTwice) {
    struct Outcome {
        int men, suppression, rounds, damage;
        std::vector<std::string> lines;
    };
    auto run = [&]() {
        TearDown();
        SetUp();
        const RifleDuel d = MakeRifleDuel();
        std::memcpy(gWeaponCache[d.rifle].name, "Rifle", 6);
        Arm(d.squad, 0, d.rifle, 10);
        gUnit[d.squad].men = 10;
        gUnit[d.squad].morale = gUnit[d.enemy].morale = 80;
        gPref[kPrefAmmo] = 1;
        SetRandomSeed(11);
        ClearLines();
        FireAtTarget(d.squad, 0, d.enemy);
        EXPECT_EQ(gFiredThisOrder, 1);
        EXPECT_EQ(gUnit[d.squad].shotsThisTurn, 1);
        return Outcome{gUnit[d.enemy].men, gUnit[d.enemy].suppression,
                       gUnit[d.squad].ammo[0][kAmmoHe], gUnit[d.enemy].damage, Lines()};
    };
    const Outcome a = run();
    const Outcome b = run();
    EXPECT_EQ(a.rounds, 9);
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

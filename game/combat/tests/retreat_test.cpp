/*
 * Tests how a unit picks the hex direction it falls back in: RetreatDirectionScore rates one
 * direction, and RetreatDirection turns the situation and a few random draws into a direction or
 * kNoRetreat. The fixture places one squad, and the tests then write terrain, mines, neighbours or
 * the current firer straight into the global tables before calling the rules. A DrawScript lists
 * the draws a call is to take, so the list shows which branch ran as well as the result does. The
 * last test covers the enemy counts at a single hex.
 */
#include "combat/rules/combatflags.h"
#include "combat/rules/retreat.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using zrtest::DrawScript;

namespace {

constexpr uint32_t kWater = 0x800;
constexpr int kWest = 3; // towards side 0's home edge on the left

// A Ready squad of side 0 in the middle of the open map, its home edge on the left.
class RetreatTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        squad = Unit(0, 1, 20, 20);
        gUnit[squad].morale = 60;
    }
    // Starts from 20,20, the hex where SetUp puts the squad; the two must change together or the
    // neighbours land around an empty hex.
    static void NeighbourOf(int direction, int* x, int* y) {
        *x = 20;
        *y = 20;
        StepHex(direction, 1, x, y);
    }
    int EnemyTowards(int direction) {
        int x, y;
        NeighbourOf(direction, &x, &y);
        return Unit(1, 1, x, y);
    }

    int squad = -1;
};

TEST_F(RetreatTest, OpenGroundLeadsStraightHome) {
    // The score peaks at 21 towards home, direction 3, and drops 3 for each turn away from it: 18
    // for directions 2 and 4, 15 for 1 and 5, and 12 for direction 0, straight back.
    const int expected[6] = {12, 15, 18, 21, 18, 15};
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(RetreatDirectionScore(squad, d), expected[d]) << d;
    DrawScript script({{3, 0}});
    EXPECT_EQ(RetreatDirection(squad), kWest);
}

TEST_F(RetreatTest, EnemiesOnEverySideLeaveNoWayOut) {
    for (int d = 0; d < 6; ++d)
        EnemyTowards(d);
    // With the ways blocked by enemies a second draw, out of 120, follows the first; here it ends
    // without a direction.
    DrawScript script({{3, 2}, {120, 0}});
    EXPECT_EQ(RetreatDirection(squad), kNoRetreat);
}

TEST_F(RetreatTest, AFirerWithinFourHexesBarsEveryDirectionAndHomeStays) {
    // The firer stands at 24,20, exactly 4 hexes from the squad, so this is the outer edge of the
    // rule.
    gCurrentFirer = int16_t(Unit(1, 1, 24, 20));
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(RetreatDirectionScore(squad, d), -2) << d;
    // All six directions tie at -2, yet no enemy blocks a neighbour, so the single draw is enough
    // and the way home is kept.
    DrawScript script({{3, 0}});
    EXPECT_EQ(RetreatDirection(squad), kWest);
}

TEST_F(RetreatTest, AnImpassableNeighbourDependsOnTheMovementClass) {
    // South-west is deep water that neither can enter: a foot unit scores
    // it 99, a vehicle -2.
    int x, y;
    NeighbourOf(2, &x, &y);
    gBlock[x * kMapMaxY + y].flags = kWater;
    gBlock[x * kMapMaxY + y].height = -2;
    // The 99 beats the 21 of the way home, so the foot unit picks direction 2, while the vehicle
    // keeps west.
    for (const auto& [moveClass, expected] : {std::pair{0, 2}, std::pair{1, kWest}}) {
        gUnit[squad].moveClass = uint8_t(moveClass);
        DrawScript script({{3, 0}});
        EXPECT_EQ(RetreatDirection(squad), expected) << moveClass;
    }
}

TEST_F(RetreatTest, DetectedMinesBarTheStepOnADraw) {
    int x, y;
    NeighbourOf(kWest, &x, &y);
    gMineDetect[x * kMapMaxY + y] = 1;
    // The bar falls between the two draws: 67 turns the score into -2, and 66 leaves the
    // open-ground 21 untouched.
    for (const auto& [draw, score] : {std::pair{67, -2}, std::pair{66, 21}}) {
        DrawScript script({{99, draw}});
        EXPECT_EQ(RetreatDirectionScore(squad, kWest), score) << draw;
    }
}

TEST_F(RetreatTest, AnEnemyOnTheHexCanPinTheUnit) {
    Unit(1, 1, 20, 20);
    // Morale 60 - 5 = 55: a draw above it stops the retreat.
    for (const auto& [draw, expected] : {std::pair{56, kNoRetreat}, std::pair{55, kWest}}) {
        // The scripts differ in length because a failed morale draw ends the decision, while a
        // passed one leads on to a further draw out of 99.
        if (draw == 56) {
            DrawScript script({{3, 0}, {100, draw}});
            EXPECT_EQ(RetreatDirection(squad), expected);
        } else {
            DrawScript script({{3, 0}, {100, draw}, {99, 99}});
            EXPECT_EQ(RetreatDirection(squad), expected) << "a Ready unit keeps going";
        }
    }
}

// The units on the six neighbours crowd every direction alike (fighting
// units only: 2 a friend and 30 an enemy on foot, 0 and 5 motorised), add 60
// to the way they stand in for each fighting enemy, and Ready enemies on
// the ground that are no crews block their own way once two or more do.
TEST_F(RetreatTest, TheUnitsAroundCrowdEveryWayAndBlockTheirOwn) {
    constexpr int kCrew = 54;
    struct Placed {
        int direction, side, status, unitClass;
        bool airborne;
    };
    struct Case {
        const char* name;
        bool motorised;
        std::vector<Placed> around;
        // Indexed by direction, 0 to 5. The draws below belong to RetreatDirection alone, since
        // the scores are read before the script starts.
        std::array<int, 6> scores;
        std::vector<zrtest::ScriptedDraw> draws;
        int direction;
    };
    // Crowding is taken off the open-ground scores: one friend on foot turns 12 into 10, and a
    // motorised squad loses 5 for the enemy and nothing for the friend, 12 to 7. Two enemies on
    // foot cost 60, which would leave 21 at -39, but the score reads -2. The last two cases share
    // those scores and differ only in blocking: two Ready enemies bring on the draw out of 120 and
    // direction 0, a crew and an aircraft leave the squad going home.
    const Case cases[] = {
        {"a Ready friend",
         false,
         {{0, 0, kStatusReady, 1, false}},
         {10, 13, 16, 19, 16, 13},
         {{3, 0}},
         kWest},
        {"a friend and an enemy, motorised",
         true,
         {{3, 0, kStatusReady, 1, false}, {0, 1, kStatusPinned, 1, false}},
         {7, 10, 13, 16, 13, 10},
         {{3, 0}},
         kWest},
        {"a routed enemy",
         false,
         {{0, 1, kStatusRouted, 1, false}},
         {12, 15, 18, 21, 18, 15},
         {{3, 0}},
         kWest},
        {"two Ready enemies block their ways",
         false,
         {{3, 1, kStatusReady, 1, false}, {4, 1, kStatusReady, 1, false}},
         {-2, -2, -2, -2, -2, -2},
         {{3, 0}, {120, 0}},
         0},
        {"a crew and an aircraft block nothing",
         false,
         {{3, 1, kStatusReady, kCrew, false}, {4, 1, kStatusReady, 1, true}},
         {-2, -2, -2, -2, -2, -2},
         {{3, 0}},
         kWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already been set up for the first case; later ones rebuild it so that
        // units placed earlier do not crowd the squad again.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        gUnit[squad].motorised = c.motorised;
        for (const Placed& p : c.around) {
            int x, y;
            NeighbourOf(p.direction, &x, &y);
            const int v = Unit(p.side, p.unitClass, x, y);
            gUnit[v].status = uint8_t(p.status);
            gUnit[v].airborne = p.airborne;
        }
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(RetreatDirectionScore(squad, d), c.scores[d]) << d;
        DrawScript script(c.draws);
        EXPECT_EQ(RetreatDirection(squad), c.direction);
    }
}

TEST_F(RetreatTest, EnemyCountsAtAHex) {
    const int hidden = Unit(1, 1, 30, 30);
    const int routed = Unit(1, 1, 30, 30);
    gLoc[routed].hidden = 0;
    gUnit[routed].status = kStatusRouted;
    const int pinned = Unit(1, 1, 30, 30);
    gLoc[pinned].hidden = 0;
    gUnit[pinned].status = kStatusPinned;
    const int friendly = Unit(0, 1, 30, 30);
    gLoc[friendly].hidden = 0;
    (void)hidden;
    // The third argument is the side that looks. Side 0 sees the routed and the pinned unit but
    // not the hidden one.
    EXPECT_EQ(CountVisibleEnemiesAtHex(30, 30, 0), 2);
    // Fighting counts ignore concealment but drop routed units: the hidden and the pinned one
    // remain. For side 1 the only enemy here is the friendly squad.
    EXPECT_EQ(CountFightingEnemiesAtHex(30, 30, 0), 2);
    EXPECT_EQ(CountFightingEnemiesAtHex(30, 30, 1), 1);
    EXPECT_EQ(CountVisibleEnemiesAtHex(31, 30, 0), 0);
}

} // namespace

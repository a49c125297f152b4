// The end-of-battle test: broken forces, objectives that keep a side in,
// arrivals still due, and the length of the battle.
#include "battle/rules/battleend.h"

#include "battle/rules/forcestate.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kEndInfantryClass = 20;

class BattleEndTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (uint8_t& owner : gScenario.objectiveOwner)
            owner = 2;
        gScenario.turn = 5;
        gScenario.gameLength = 20;
    }
    // `count` units of the side on the map with the status.
    void AddUnits(int side, int count, uint8_t status) {
        for (int i = 0; i < count; ++i) {
            const int u = MakeUnit(side, kEndInfantryClass, 2 + side * 30, 1 + i % 38);
            gUnit[u].status = status;
        }
    }
};

constexpr uint8_t kReady = 0, kPinned = 1, kRetreating = 2, kDestroyed = 5;

} // namespace

// A side is broken when fewer than a third of its units in play are ready or
// pinned, or when all are lost; a broken side without an objective ends the
// battle, one that holds an objective keeps it going.
TEST_F(BattleEndTest, BrokenForcesEndTheBattleUnlessTheyHoldAnObjective) {
    struct Case {
        const char* what;
        int good, retreating, destroyed, objectivesHeld;
        bool continues;
        uint8_t broken;
    } cases[] = {
        {"10 good of 30", 10, 20, 0, 0, true, 0},
        {"9 good of 30", 9, 21, 0, 0, false, 1},
        {"9 pinned or ready of 30, one objective", 9, 21, 0, 1, true, 0},
        {"all destroyed", 0, 0, 4, 0, false, 1},
        {"all destroyed, one objective", 0, 0, 4, 1, true, 1},
        {"none at all", 0, 0, 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        SetUp();
        AddUnits(0, c.good / 2, kReady);
        AddUnits(0, c.good - c.good / 2, kPinned);
        AddUnits(0, c.retreating, kRetreating);
        AddUnits(0, c.destroyed, kDestroyed);
        AddUnits(1, 5, kReady);
        for (int i = 0; i < c.objectivesHeld; ++i)
            gScenario.objectiveOwner[i] = 0;
        EXPECT_EQ(BattleContinues(), c.continues);
        EXPECT_EQ(+gForceBroken[0], +c.broken);
        EXPECT_EQ(+gForceBroken[1], 0);
    }
}

TEST_F(BattleEndTest, PlayerTwosForceIsTestedTheSameWay) {
    AddUnits(0, 5, kReady);
    AddUnits(1, 9, kReady);
    AddUnits(1, 21, kRetreating);
    EXPECT_FALSE(BattleContinues());
    EXPECT_EQ(+gForceBroken[1], 1);
    // A side with nothing ready ends the battle: player 2 at once, player 1
    // only once the length has passed.
    ClearBattleState();
    SetUp();
    AddUnits(0, 5, kReady);
    AddUnits(1, 3, kRetreating);
    EXPECT_FALSE(BattleContinues());
    ClearBattleState();
    SetUp();
    AddUnits(0, 3, kRetreating);
    AddUnits(1, 5, kReady);
    EXPECT_TRUE(BattleContinues());
    gScenario.turn = 21;
    EXPECT_FALSE(BattleContinues());
}

// A reinforcement still due or an aircraft that has yet to land keeps the
// battle going before its length, whatever the forces, and nobody is broken.
TEST_F(BattleEndTest, ArrivalsStillDueKeepTheBattleGoing) {
    AddUnits(0, 4, kDestroyed);
    AddUnits(1, 5, kReady);
    gForceBroken[0] = gForceBroken[1] = 1;
    const int late = MakeUnit(0, kEndInfantryClass);
    gUnit[late].reinforceTurn = 8;
    gUnit[late].status = kDestroyed;
    EXPECT_TRUE(BattleContinues());
    EXPECT_EQ(+gForceBroken[0], 0);
    EXPECT_EQ(+gForceBroken[1], 0);
    // Due at an earlier turn: no longer waited for.
    gUnit[late].reinforceTurn = 4;
    EXPECT_FALSE(BattleContinues());
    // An unhurt glider, even one not in use, is still to land.
    const int glider = MakeUnit(1, 47);
    gUnit[glider].inUse = 0;
    EXPECT_TRUE(BattleContinues());
    gUnit[glider].damage = 3;
    EXPECT_FALSE(BattleContinues());
    // Past the length nothing is waited for.
    gUnit[late].reinforceTurn = 30;
    gScenario.turn = 20;
    EXPECT_FALSE(BattleContinues());
}

// The length: a PBEM battle ends at its length, a prepared scenario after
// it; a forced result or a turn of 99 ends any battle.
TEST_F(BattleEndTest, TheLengthEndsTheBattle) {
    AddUnits(0, 5, kReady);
    AddUnits(1, 5, kReady);
    struct Case {
        const char* what;
        int turn, length;
        bool pbem, prepared;
        bool continues;
    } cases[] = {
        {"before the length", 19, 20, false, false, true},
        {"past the length", 21, 20, false, false, false},
        {"PBEM at the length", 20, 20, true, false, false},
        {"PBEM before it", 19, 20, true, false, true},
        {"scenario at the length", 20, 20, false, true, true},
        {"scenario past it", 21, 20, false, true, false},
        {"battle left", 99, 120, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.turn = uint8_t(c.turn);
        gScenario.gameLength = uint8_t(c.length);
        gEmail.password[0][0] = c.pbem ? 7 : 0;
        gScenario.preparedScenario = c.prepared ? 1 : 0;
        EXPECT_EQ(BattleContinues(), c.continues);
        EXPECT_EQ(+gScenario.gameLength, c.length) << "no extra turn";
    }
    gEmail.password[0][0] = 0;
    gScenario.preparedScenario = 0;
    gScenario.gameLength = 20;
    gScenario.turn = 4;
    gCheatMode = 1;
    gForcedResult = 2;
    EXPECT_FALSE(BattleContinues());
    EXPECT_EQ(+gScenario.turn, 20);
    gCheatMode = 0;
    gForcedResult = 0;
}

// A generated battle may run one turn past its length, in about a quarter
// of battles; one of length 0 ends at random between turns 22 and 31.
TEST_F(BattleEndTest, AGeneratedBattleEndsAtRandomNearItsLength) {
    AddUnits(0, 5, kReady);
    AddUnits(1, 5, kReady);
    int longer = 0, earliest = 99, latest = 0;
    SetRandomSeed(20261215);
    for (int battle = 0; battle < 200; ++battle) {
        gScenario.gameLength = 10;
        gScenario.turn = 10;
        EXPECT_TRUE(BattleContinues());
        if (gScenario.gameLength == 11) ++longer;
        gScenario.gameLength = 0;
        gScenario.turn = 21;
        EXPECT_TRUE(BattleContinues()) << "battle " << battle;
        gScenario.turn = 31;
        EXPECT_FALSE(BattleContinues()) << "battle " << battle;
        int turn = 1;
        for (; turn < 60; ++turn) {
            gScenario.turn = uint8_t(turn);
            if (!BattleContinues()) break;
        }
        earliest = std::min(earliest, turn);
        latest = std::max(latest, turn);
    }
    EXPECT_GT(longer, 20);
    EXPECT_LT(longer, 80);
    EXPECT_EQ(earliest, 22);
    EXPECT_LE(latest, 31);
}

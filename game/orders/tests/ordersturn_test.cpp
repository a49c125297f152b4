// The start and the end of a side's orders turn given with no screen: who
// is seen when the orders begin, and where the battle and an e-mail game
// stand when the turn is ended or left.
#include "battle/rules/battleend.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/ordersstart.h"
#include "orders/rules/turnend.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Each test starts on turn 4 in phase 3, so an expected 4 or 3 below means the call left that
// value alone, and any other number is one it wrote.
class OrdersTurn : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gScenario.turn = 4;
        gScenario.phase = 3;
    }
    // Places the unit already hidden, so a 0 read later can only come from the code under test.
    int Hidden(int side, int x, int y) {
        const int u = MakeUnit(side, 13, x, y);
        gLoc[u].hidden = 1;
        return u;
    }
};

TEST_F(OrdersTurn, ReinforcementsWaitOffTheMapAndWrecksAreSeenByBoth) {
    const int reinforcement = MakeUnit(0, 1, 5, 5);
    // Turn 6 is later than the fixture's turn 4, so the unit is still due: it must go off the map,
    // lose its dug-in state and become hidden.
    gUnit[reinforcement].reinforceTurn = 6;
    gUnit[reinforcement].dugIn = 1;
    const int wreck = Hidden(1, 8, 8);
    const int airborneWreck = Hidden(1, 9, 8);
    const int liveTank = Hidden(1, 10, 8);
    for (int u : {wreck, airborneWreck, liveTank})
        gUnit[u].motorised = 1;
    // The three hidden units differ in status and airborne only: the abandoned ground vehicle is
    // revealed, while the destroyed airborne one and the live one stay hidden.
    gUnit[wreck].status = kStatusAbandoned;
    gUnit[airborneWreck].status = kStatusDestroyed;
    gUnit[airborneWreck].airborne = 1;

    ReadyUnitsForOrders();

    EXPECT_EQ(+gUnit[reinforcement].offMapNow, 1);
    EXPECT_EQ(+gUnit[reinforcement].dugIn, 0);
    EXPECT_EQ(+gLoc[reinforcement].hidden, 1);
    EXPECT_EQ(+gLoc[wreck].hidden, 0);
    EXPECT_EQ(+gLoc[airborneWreck].hidden, 1);
    EXPECT_EQ(+gLoc[liveTank].hidden, 1);
}

// side 1 ends or leaves its turn.
struct EndCase {
    const char* name;
    bool handedOver, pbem;
    // The quit and suspended values are not compared when handedOver is set.
    int phase, turn, quit, suspended;
};

class TurnEnds : public OrdersTurn, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TurnEnds, TheBattleAndTheMailedFileStandWhereTheNextPlayerFindsThem) {
    const EndCase& c = GetParam();
    gPbemTurnSuspended = 0;
    // Starts at 1 so that the 0 expected for a turn kept for later shows the flag being cleared.
    gQuitBattle = 1;
    if (c.handedOver)
        HandOverPbemTurn(1);
    else
        LeaveOrdersTurn(1, c.pbem);
    EXPECT_EQ(+gScenario.phase, c.phase);
    EXPECT_EQ(+gScenario.turn, c.turn);
    if (c.handedOver) return;
    EXPECT_EQ(+gQuitBattle, c.quit);
    EXPECT_EQ(+gPbemTurnSuspended, c.suspended);
    EXPECT_EQ(gTurnEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TurnEnds,
    ::testing::Values(EndCase{"pbem_turn_ended", true, true, 3, 4, 1, 0},
                      EndCase{"pbem_turn_kept_for_later", false, true, 4, 4, 0, 1},
                      EndCase{"game_left", false, false, 3, 99, 1, 0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(OrdersTurn, AForcedResultEndsTheBattleAtOnce) {
    ForceBattleResult(3);
    EXPECT_EQ(+gScenario.turn, 99);
    EXPECT_EQ(+gForcedResult, 3);
    // The global outlives this test, so it is reset by hand.
    gForcedResult = 0;
}

} // namespace

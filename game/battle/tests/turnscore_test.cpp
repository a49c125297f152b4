// The timed objectives' points of a turn and the turn score shown to the
// players.
#include "battle/rules/turnscore.h"

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "platform/text.h"
#include "shell/tests/shelltestsupport.h"

#include <string>
#include <vector>

namespace {

// Named as ints so that they fit the int mission columns of the case table; the scenario stores
// them as uint8_t, hence the casts below.
constexpr int kAssault = kMissionAssault, kAdvance = kMissionAdvance, kDelay = kMissionDelay,
              kDefend = kMissionDefend;

class TimedObjectives : public BattleTest {};

// Scores one turn for side 0 in each row and checks three results together: the return value, the
// points of this turn and the running total. The rows sit in pairs on either side of a boundary,
// so a start or a doubling that shifts by one turn fails a row.
TEST_F(TimedObjectives, PointsByMissionAndTurn) {
    struct Case {
        const char* what;
        int mission, otherMission, length, turn;
        int result, points; // this turn's points with 2 hexes held at value 5
    };
    // With a length of 30, a defender facing an assault starts at turn 10 and doubles at 20, a
    // delaying side starts at 7, and equal missions start at 3. Two hexes at value 5 give 2 x 5 =
    // 10, or 20 when doubled.
    const Case cases[] = {
        {"defend, length 30, turn 9", kDefend, kAssault, 30, 9, 0, 0},
        {"defend from turn 10", kDefend, kAssault, 30, 10, 1, 10},
        {"defend at turn 19, single", kDefend, kAssault, 30, 19, 1, 10},
        {"defend doubles from turn 20", kDefend, kAssault, 30, 20, 1, 20},
        {"delay, length 30, turn 6", kDelay, kAssault, 30, 6, 0, 0},
        {"delay from turn 7", kDelay, kAssault, 30, 7, 1, 10},
        {"assault never", kAssault, kDefend, 30, 25, 0, 0},
        {"advance never", kAdvance, kDelay, 30, 25, 0, 0},
        {"same missions, turn 2", kAssault, kAssault, 30, 2, 0, 0},
        {"same missions from turn 3", kAssault, kAssault, 30, 3, 1, 10},
        {"turn 0", kDefend, kAssault, 30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.timedObjective = 5;
        gScenario.mission[0] = uint8_t(c.mission);
        gScenario.mission[1] = uint8_t(c.otherMission);
        gScenario.gameLength = uint8_t(c.length);
        gScenario.turn = uint8_t(c.turn);
        for (uint8_t& owner : gScenario.objectiveOwner)
            owner = 1;
        // Only these two entries belong to side 0, which fixes the count of held hexes at 2.
        gScenario.objectiveOwner[0] = gScenario.objectiveOwner[7] = 0;
        // A total that starts at 100 tells adding from overwriting: the doubled row must end at
        // 120.
        gScenario.timedObjectivePoints[0] = 100;
        // Set back for each row, so that no row starts from a multiplier that an earlier one
        // doubled.
        gTimedMultiplier = 1;
        EXPECT_EQ(TimedObjectiveScore(0), +c.result);
        EXPECT_EQ(gTimedTurnPoints, +c.points);
        EXPECT_EQ(+gScenario.timedObjectivePoints[0], 100 + c.points);
    }
    // Timed objectives off: nothing at all.
    gScenario.timedObjective = 0;
    // The last row left length 30, the assaulting opponent and both held hexes in place, so this
    // turn would earn 20 points if the value were not 0.
    gScenario.mission[0] = kDefend;
    gScenario.turn = 20;
    EXPECT_EQ(TimedObjectiveScore(0), 0);
}

// Records each text the screen draws, so that the tests can search for what a player would read.
class TurnScoreScreen : public ShellGame {
  protected:
    void SetUp() override {
        Start("");
        // The list is static and still holds the lines of the test before.
        lines_.clear();
        // The lambda captures nothing and can reach lines_ only because that is static.
        SetTextHook([](const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
            if (text && *text) lines_.emplace_back(text);
        });
        gScenario.nation[0] = 16;
        gScenario.nation[1] = 12;
        gScenario.artilleryPenalty[0] = 12;
        gScenario.artilleryPenalty[1] = 0;
        gScenario.mission[0] = kDefend;
        gScenario.mission[1] = kAssault;
        gScenario.gameLength = 30;
        for (uint8_t& owner : gScenario.objectiveOwner)
            owner = 1;
        // One held hex makes the score the plain value times the multiplier.
        gScenario.objectiveOwner[3] = 0;
        gScenario.timedObjectivePoints[0] = 0;
        // Side 1 is the computer's, so side 0 is the one that gets a screen.
        gCompSide = 1;
    }
    void TearDown() override {
        SetTextHook(nullptr);
        ShellGame::TearDown();
    }
    static bool Shown(const std::string& text) {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static inline std::vector<std::string> lines_;
};

TEST_F(TurnScoreScreen, TurnOneShowsTheOverloadToAHumanSide) {
    gScenario.turn = 1;
    gScenario.timedObjective = 0;
    ShowTurnScore(0);
    EXPECT_TRUE(Shown("Points granted to opponent for Artillery Overload:"));
    EXPECT_TRUE(Shown("Player 1: 12 Player 2: 0"));
    EXPECT_TRUE(Shown("Timed Objectives are OFF"));
    lines_.clear();
    ShowTurnScore(1); // the computer's side sees nothing
    EXPECT_TRUE(lines_.empty());
}

// Turn 21 of 30 is past the defender's doubling at turn 20: one hex x 4 x 2 = 8, and the total is
// 0 + 8.
TEST_F(TurnScoreScreen, ADoubledGrantShowsItsProduct) {
    gScenario.turn = 21;
    gScenario.timedObjective = 4;
    ShowTurnScore(0);
    EXPECT_TRUE(Shown("Timed Objective Value: 4 (x2 = 8) "));
    EXPECT_TRUE(Shown("score from held VH:   8 Total:   8 "));
    EXPECT_EQ(gTimedMultiplier, 2);
    // The next show starts from single value again.
    gScenario.turn = 5;
    // Turn 5 comes before the defender's first scoring turn, so nothing is drawn, yet the
    // multiplier must still fall back from 2 to 1.
    lines_.clear();
    ShowTurnScore(0);
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(gTimedMultiplier, 1);
}

} // namespace

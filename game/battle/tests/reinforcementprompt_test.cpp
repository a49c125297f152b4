// The reinforcement data a unit takes from the two answers of its prompt.
#include "battle/screens/reinforcementprompt.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase {
    int turn, chance; // the answers
    int wantTurn, wantChance;
};

TEST(ReinforcementPrompt, AnswersAreHeldToTheirRanges) {
    const AnswerCase cases[] = {
        {5, 50, 5, 50}, {70, 50, 50, 50}, {5, 5, 5, 100}, {5, 9, 5, 100},
        {5, 10, 5, 10}, {5, 250, 5, 100}, {0, 50, 0, 0},  {-3, 50, 0, 0},
    };
    for (const AnswerCase& c : cases) {
        const ReinforcementAnswer a = ReinforcementFromAnswers(c.turn, c.chance);
        EXPECT_EQ(a.turn, c.wantTurn) << c.turn << " " << c.chance;
        EXPECT_EQ(a.chance, c.wantChance) << c.turn << " " << c.chance;
    }
}

} // namespace

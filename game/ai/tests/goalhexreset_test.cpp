// A goal hex belongs to the map it was chosen on: loading any game file
// unsets both sides' goal hexes, and a refused load leaves them as they were.
#include "ai/rules/goalhex.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tests/gamefiletestsupport.h"

#include <string>

namespace {

struct LoadCase {
    std::string name;
    int kind;
};

class GoalHexAfterLoad : public GameFilesTest, public ::testing::WithParamInterface<LoadCase> {
  protected:
    void TearDown() override {
        ResetGoalHexes();
        GameFilesTest::TearDown();
    }
    static void ChooseSomeGoals() {
        gGoalX[0] = 30;
        gGoalY[0] = 31;
        gGoalX[1] = 8;
        gGoalY[1] = 9;
    }
};

TEST_P(GoalHexAfterLoad, LoadingAGameUnsetsBothGoalHexes) {
    MakeBattleWithUnits(dir_);
    SaveChunkList list = DefaultChunkList();
    ASSERT_EQ(WriteGameFile(GetParam().kind, 3, 0, &list), 1);
    ChooseSomeGoals();
    ASSERT_EQ(ReadGameFile(GetParam().kind, 3, 0, &list), 1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(gGoalX[side], -1);
        EXPECT_EQ(gGoalY[side], -1);
    }
}

TEST_P(GoalHexAfterLoad, RefusedLoadKeepsTheGoalHexes) {
    SaveChunkList list = DefaultChunkList();
    ChooseSomeGoals();
    ASSERT_EQ(ReadGameFile(GetParam().kind, 7, 0, &list), 0); // no such file
    EXPECT_EQ(gGoalX[0], 30);
    EXPECT_EQ(gGoalY[0], 31);
    EXPECT_EQ(gGoalX[1], 8);
    EXPECT_EQ(gGoalY[1], 9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoalHexAfterLoad,
                         ::testing::Values(LoadCase{"SavedGame", kSaveKindSavedGame},
                                           LoadCase{"Map", kSaveKindMap}),
                         [](const auto& info) { return info.param.name; });

} // namespace

// Leaders of bought units: ratings, names and their used flags.
#include "data/campaigntables.h"
#include "data/leader.h"
#include "data/leadernames.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/unitleaders.h"
#include "purchase/tests/purchasetestsupport.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The used flags outlive a call to CreateUnitLeader, so a test that repeats a seed must clear them
// to start from the same state.
void ForgetEveryName() {
    std::memset(gNameUsed, 0, sizeof gNameUsed);
}

class UnitLeaderTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        ForgetEveryName();
        // Set after the base set-up so that nothing done there can replace it.
        gScenario.nation[0] = 37; // Czechoslovakia 1943: morale 60, experience 60
    }
};

TEST_F(UnitLeaderTest, RallyAndCommandsFollowTheNationalRatings) {
    // The starting values lie at the opposite ends, so the first leader replaces both.
    int lowest = 255, highest = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        SetRandomSeed(seed);
        ForgetEveryName();
        ASSERT_EQ(CreateUnitLeader(0, 0, 2, 5), 5);
        const LeaderRecord& l = gLeader[5];
        lowest = std::min<int>(lowest, l.rally);
        highest = std::max<int>(highest, l.rally);
        // Own branch 55, the others 13, each + Random (20) - Random (10).
        EXPECT_GE(l.infantryCommand, 55 - 9);
        EXPECT_LE(l.infantryCommand, 55 + 19);
        EXPECT_GE(l.armourCommand, 13 - 9);
        EXPECT_LE(l.armourCommand, 13 + 19);
        EXPECT_EQ(l.rank, 2);
        EXPECT_EQ(l.titleNation, 37);
        EXPECT_EQ(l.inUse, 1);
    }
    EXPECT_GE(lowest, 29);
    EXPECT_LE(highest, 69);
    EXPECT_LT(lowest, 40); // the whole spread is reached
    EXPECT_GT(highest, 58);
}

TEST_F(UnitLeaderTest, HeadquartersDirectTheGuns) {
    for (int seed = 1; seed <= 50; ++seed) {
        SetRandomSeed(seed);
        ForgetEveryName();
        gUnit[5].unitClass = 1;
        CreateUnitLeader(0, 0, 2, 5);
        const int plain = gLeader[5].artilleryCommand;
        // The same seed and cleared names give both leaders the same start. Only unitClass
        // differs, so the difference in artillery command, 15 to 26, is what class 55 adds.
        SetRandomSeed(seed);
        ForgetEveryName();
        gUnit[5].unitClass = 55;
        CreateUnitLeader(0, 0, 2, 5);
        EXPECT_GE(gLeader[5].artilleryCommand - plain, 15);
        EXPECT_LE(gLeader[5].artilleryCommand - plain, 26);
    }
}

TEST_F(UnitLeaderTest, SlotsOutsideTheTableGetNoLeader) {
    // A refused slot must not consume a draw, or every later random result would shift.
    const uint64_t before = RandomDrawCount();
    EXPECT_EQ(CreateUnitLeader(0, 0, 2, 1000), -1);
    EXPECT_EQ(CreateUnitLeader(0, 0, 2, -1), -1);
    EXPECT_EQ(RandomDrawCount(), before);
}

TEST_F(UnitLeaderTest, NamesAreNotRepeatedUntilAllAreGiven) {
    // Fills all hundred names of nation 37 with distinct texts, so the hundred leaders below use
    // up the list exactly.
    for (int i = 0; i < 100; ++i)
        std::snprintf(gLeaderNames[37][i], 16, "Name%d", i);
    for (int u = 0; u < 100; ++u)
        CreateUnitLeader(0, 0, 2, u);
    for (int a = 0; a < 100; ++a)
        for (int b = a + 1; b < 100; ++b)
            ASSERT_STRNE(gLeader[a].name, gLeader[b].name);
    CreateUnitLeader(0, 0, 2, 100); // all given: a used name all the same
    // Only the prefix is checked, since any of the hundred names may be given again.
    EXPECT_EQ(std::strncmp(gLeader[100].name, "Name", 4), 0);
}

TEST_F(UnitLeaderTest, UnknownNationCodesAndTheResetOfTheFirstRows) {
    gScenario.nation[0] = 250; // beyond the name and rating tables
    // A nation code outside the tables still yields a leader, and the code is kept as it is in
    // titleNation.
    ASSERT_EQ(CreateUnitLeader(0, 1, 2, 7), 7);
    EXPECT_EQ(gLeader[7].titleNation, 250);
    // Rows 17 and 18 sit on either side of the limit: the reset clears 17 and leaves 18 alone.
    const int rows[][2] = {{0, 0}, {17, 0}, {18, 1}, {40, 1}, {98, 1}}; // code, kept
    for (const auto& r : rows)
        gNameUsed[r[0]][3] = 1;
    ResetUsedLeaderNames();
    for (const auto& r : rows)
        EXPECT_EQ(gNameUsed[r[0]][3], r[1]) << "nation code " << r[0];
}

} // namespace

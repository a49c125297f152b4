// The starter installation's landing craft: each of the four starter
// nations finds craft for a beach assault in June 1944.
#include "battle/rules/landingcraft.h"

#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "platform/gamefolder.h"

#include <gtest/gtest.h>

namespace {

// Loads a nation's order of battle from the game folder and checks which landing craft are found
// for a given month and year. Each case needs a large and a small barge of different types, while
// an amphibious craft is expected only at some dates: for nation 7 not in 6/44, but in 11/44.
struct StarterCraftCase {
    const char* name;
    int nation;
    int month, year;
    bool amphibian; // an amphibious craft of its own at that date
};

class StarterCraft : public ::testing::TestWithParam<StarterCraftCase> {
  protected:
    void SetUp() override {
        // The folder must be known before the test loads the nation's data from it.
        SetGameFolder(zrtest::GameDir());
        ClearBattleState();
    }
    void TearDown() override {
        ClearBattleState();
        ClearOobCaches();
    }
};

TEST_P(StarterCraft, BeachAssaultFindsItsCraft) {
    const StarterCraftCase& c = GetParam();
    gScenario.month = uint8_t(c.month);
    gScenario.year = uint8_t(c.year);
    const uint8_t* image = LoadNationOob(c.nation);
    // ASSERT leaves the test here, so a failed load does not pass a null image on to the search.
    ASSERT_NE(image, nullptr) << OobLoadError();
    const LandingCraftTypes t = FindLandingCraftTypes(image);
    EXPECT_NE(t.largeBarge, 0) << "a barge for the tanks";
    EXPECT_NE(t.smallBarge, 0) << "a boat for the infantry";
    EXPECT_EQ(t.amphibious != 0, c.amphibian);
    // With no large barge found, the check above has already failed, and comparing two zeros would
    // only report it again.
    if (t.largeBarge != 0) {
        EXPECT_NE(t.largeBarge, t.smallBarge);
    }
}

INSTANTIATE_TEST_SUITE_P(Starters, StarterCraft,
                         ::testing::Values(StarterCraftCase{"Germany_6_44", 16, 6, 44, true},
                                           StarterCraftCase{"Britain_6_44", 7, 6, 44, false},
                                           StarterCraftCase{"Britain_11_44", 7, 11, 44, true},
                                           StarterCraftCase{"Soviet_Union_6_44", 11, 6, 44, false},
                                           StarterCraftCase{"USA_6_44", 12, 6, 44, true},
                                           StarterCraftCase{"USA_1_43", 12, 1, 43, false}),
                         [](const ::testing::TestParamInfo<StarterCraftCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, hence the date in each.
                             return info.param.name;
                         });

} // namespace

// The starter installation's scenario slots, as the utility lists and loads
// them: four battles of different types, each for a different pair of
// nations, with one briefing.
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <algorithm>
#include <set>
#include <utility>

using namespace scurran;

namespace {
class StarterSlots : public scurrantest::ScurranInstallation {};
} // namespace

TEST_F(StarterSlots, FourBattlesOfDifferentTypesAndPairs) {
    struct Want {
        int slot;
        uint8_t mission[2]; // 0 assault, 1 advance, 3 defend
        uint8_t wideRiver, beach;
    } wants[] = {
        {1, {1, 1}, 0, 0}, // meeting engagement
        {2, {1, 3}, 0, 0}, // advance
        {3, {0, 3}, 1, 0}, // river crossing
        {4, {0, 3}, 0, 1}, // beach assault
    };
    std::set<std::pair<int, int>> pairs;
    for (const Want& w : wants) {
        SCOPED_TRACE(w.slot);
        const std::string title = ScenarioSlotTitle(w.slot);
        EXPECT_FALSE(IsUnusedTitle(title));
        ASSERT_TRUE(LoadSelectedScenario(*state_, w.slot, title).scenarioButtons);
        EXPECT_EQ(+gScenario.mission[0], w.mission[0]);
        EXPECT_EQ(+gScenario.mission[1], w.mission[1]);
        EXPECT_EQ(+gWideRiver, w.wideRiver);
        EXPECT_EQ(+gBeach, w.beach);
        const int a = gScenario.nation[0], b = gScenario.nation[1];
        pairs.insert({std::min(a, b), std::max(a, b)});
        int units[2] = {};
        for (const UnitRecord& u : gUnit)
            if (u.inUse) ++units[u.side & 1];
        EXPECT_GT(units[0], 0);
        EXPECT_GT(units[1], 0);
        // Units made from their orders of battle have no problem.
        EXPECT_FALSE(state_->problemFound);
    }
    EXPECT_EQ(pairs.size(), 4u);
    EXPECT_TRUE(Exists("scenarios/zrscn001.txt"));
    EXPECT_TRUE(IsUnusedTitle(ScenarioSlotTitle(5)));
}

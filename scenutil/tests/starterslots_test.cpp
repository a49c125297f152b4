// The starter installation's scenario slots, as the utility lists and loads
// them: nine battles of different types over the installation's nations,
// each with its briefing.
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/reportsave.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include "common/testsupport/gamefilechunks.h"

#include <cstdio>
#include <set>

using namespace scurran;

namespace {
class StarterSlots : public scurrantest::ScurranInstallation {};
} // namespace

TEST_F(StarterSlots, NineBattlesOfDifferentTypesOverTheNations) {
    struct Want {
        int slot;
        uint8_t mission[2]; // 0 assault, 1 advance, 2 delay, 3 defend
        uint8_t wideRiver, beach;
        int32_t width, height;
        int maxVisibility; // a night battle sees a few hexes only
    } wants[] = {
        {1, {1, 1}, 0, 0, 80, 60, 103},   // meeting engagement in the steppe
        {2, {1, 3}, 0, 0, 40, 40, 103},   // advance in winter woods
        {3, {0, 3}, 1, 0, 60, 60, 103},   // river crossing
        {4, {0, 3}, 0, 1, 60, 60, 103},   // beach assault
        {5, {0, 3}, 0, 0, 60, 60, 103},   // town fight on a saved map
        {6, {0, 3}, 0, 0, 60, 60, 103},   // winter defence in woods
        {7, {0, 3}, 0, 0, 60, 60, 4},     // night battle
        {8, {1, 3}, 0, 0, 160, 200, 103}, // battalion battle on the largest map
        {9, {1, 2}, 0, 0, 40, 40, 103},   // small skirmish
    };
    std::set<int> nations;
    for (const Want& w : wants) {
        SCOPED_TRACE(w.slot);
        const std::string title = ScenarioSlotTitle(w.slot);
        EXPECT_FALSE(IsUnusedTitle(title));
        ASSERT_TRUE(LoadSelectedScenario(*state_, w.slot, title).scenarioButtons);
        EXPECT_EQ(+gScenario.mission[0], w.mission[0]);
        EXPECT_EQ(+gScenario.mission[1], w.mission[1]);
        EXPECT_EQ(+gWideRiver, w.wideRiver);
        EXPECT_EQ(+gBeach, w.beach);
        EXPECT_EQ(gMaxX, w.width);
        EXPECT_EQ(gMaxY, w.height);
        EXPECT_LE(+gScenario.visibility, w.maxVisibility);
        nations.insert(gScenario.nation[0]);
        nations.insert(gScenario.nation[1]);
        int units[2] = {};
        for (const UnitRecord& u : gUnit)
            if (u.inUse) ++units[u.side & 1];
        EXPECT_GT(units[0], 0);
        EXPECT_GT(units[1], 0);
        // Units made from their orders of battle have no problem.
        EXPECT_FALSE(state_->problemFound);
        char briefing[32];
        std::snprintf(briefing, sizeof briefing, "scenarios/zrscn%3.3d.txt", w.slot);
        EXPECT_TRUE(Exists(briefing));
    }
    // USA, Germany, the Soviet Union, Britain and Canada.
    EXPECT_EQ(nations, (std::set<int>{7, 11, 12, 16, 30}));
    EXPECT_TRUE(IsUnusedTitle(ScenarioSlotTitle(10)));
}

// A starter scenario loaded and saved with no edit is written again byte for
// byte: the installation and the utility write one format through one
// writer, the file holds what a load gives back, and the save writes none of
// what the game's set-up after the load rolls or works out anew. A table
// that differs is named with its first byte that does.
TEST_F(StarterSlots, SavingAnUnchangedScenarioKeepsItsBytes) {
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 26, 27, 28, 29}) {
        SCOPED_TRACE(slot);
        char rel[32];
        std::snprintf(rel, sizeof rel, "scenarios/zrscn%3.3d.dat", slot);
        const std::string before = Bytes(rel);
        const zrtest::GameFileChunks chunksBefore = zrtest::ChunksOf(Path(rel));
        const std::string title = ScenarioSlotTitle(slot);
        ASSERT_TRUE(LoadSelectedScenario(*state_, slot, title).scenarioButtons);
        ASSERT_TRUE(SaveScenarioWithTitle(*state_, slot, title));
        const zrtest::GameFileChunks chunksAfter = zrtest::ChunksOf(Path(rel));
        for (const auto& [id, table] : chunksAfter) {
            const auto old = chunksBefore.find(id);
            if (old == chunksBefore.end()) {
                ADD_FAILURE() << "chunk " << id << " is new";
                continue;
            }
            if (old->second == table) continue;
            std::size_t at = 0;
            while (at < table.size() && at < old->second.size() && table[at] == old->second[at])
                ++at;
            ADD_FAILURE() << "chunk " << id << " differs from byte " << at << " ("
                          << old->second.size() << " -> " << table.size() << " bytes)";
        }
        EXPECT_EQ(Bytes(rel).size(), before.size());
        EXPECT_TRUE(Bytes(rel) == before);
    }
}

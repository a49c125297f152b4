// The tables the op-fire filter and the planner write (the filters and the
// barrage programmes in the battle work block, the priority target hexes)
// go through a saved game unchanged: save, load and save again give the
// same bytes.
#include "combat/rules/targetrules.h"
#include "data/airmissions.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/battleworkblock.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/gamefiletestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/opfireedits.h"
#include "orders/rules/plannerservices.h"

#include <cstring>
#include <vector>

namespace {

class PlanSaved : public GameFilesTest {};

TEST_F(PlanSaved, FiltersProgrammesAndPriorityHexesSurviveSaveLoadSave) {
    MakeBattleWithUnits(dir_);
    gScenario.turn = 0;
    gScenario.mission[0] = 0;
    gScenario.mission[1] = 3;
    ClearAllOpFireFilters();
    OpFireFilter work = LoadWorkingCopy(0);
    work.range[0] = 14;
    work.overwatchX = 12;
    work.overwatchY = 13;
    SetOverwatchRadius(work, 2);
    ApplyUnitFilterFrom(0, work);
    gBombardTurn = 5;
    PlotMission(1, 0, kOrderBombard, 20, 21, 0);
    TogglePriorityHex(0, 20, 21);

    const std::vector<uint8_t> block(gExtraBlock, gExtraBlock + kExtraBlockSize);
    PriorityTarget pri[2][kPriorityTargetsPerSide];
    std::memcpy(pri, gPri, sizeof pri);
    SaveChunkList list = DefaultChunkList();
    ASSERT_EQ(WriteGameFile(5, 1, 2, &list), 1);
    ClearBattleState();
    ASSERT_EQ(ReadGameFile(5, 1, 2, &list), 1);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), gExtraBlock));
    EXPECT_EQ(std::memcmp(pri, gPri, sizeof pri), 0);
    EXPECT_EQ(+gExtraBlock[2 + 3], 14);
    EXPECT_EQ(+gExtraBlock[25002 + 961 + 1 + 20 * 5 + 3], 1);
    ASSERT_EQ(WriteGameFile(5, 1, 3, &list), 1);
    EXPECT_TRUE(FileBytes("campaigns/C001s002.dat") == FileBytes("campaigns/C001s003.dat"));
}

} // namespace

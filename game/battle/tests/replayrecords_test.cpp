// The records a turn's replay changes: the present kept before it comes
// back byte for byte, and a recorded unit put into a slot beyond the count
// of units is counted again.
#include "battle/rules/replayrecords.h"

#include "data/tests/unittestsupport.h"

#include <cstring>

namespace {

class ReplayRecords : public BattleTest {};

TEST_F(ReplayRecords, TheKeptPresentComesBackWhole) {
    const int tank = MakeUnit(0, 1, 3, 3);
    MakeUnit(1, 1, 6, 4);
    gLeader[5].rally = 40;
    const PresentRecords kept = KeepPresentRecords();

    // What a replay does to the tables.
    gUnit[tank].men = 1;
    gUnit[30] = gUnit[tank];
    gUnitCount = 31;
    gLoc[tank].x = 9;
    gLoc[kMaxObjects - 1].y = 2;
    gLeader[5].rally = 1;
    gLeader[kMaxLeaders - 1].rank = 3;

    RestorePresentRecords(kept);
    EXPECT_EQ(std::memcmp(gUnit, kept.units.data(), sizeof gUnit), 0);
    EXPECT_EQ(std::memcmp(gLoc, kept.objects.data(), sizeof gLoc), 0);
    EXPECT_EQ(std::memcmp(gLeader, kept.leaders.data(), sizeof gLeader), 0);
    EXPECT_EQ(gUnitCount, kept.unitCount);
    EXPECT_EQ(gLeader[5].rally, 40);
}

TEST_F(ReplayRecords, ARecordedUnitBeyondTheCountIsCounted) {
    const int tank = MakeUnit(0, 1, 3, 3);
    ASSERT_LT(gUnitCount, 20);
    UnitRecord recorded = gUnit[tank];
    RestoreRecordedUnit(19, recorded);
    EXPECT_EQ(gUnitCount, 20);
    EXPECT_TRUE(IsLiveUnit(19));

    ObjectLocation marker = gLoc[tank];
    marker.x = 7;
    RestoreRecordedObject(2300, marker);
    EXPECT_EQ(gLoc[2300].x, 7);
    LeaderRecord leader{};
    leader.rally = 77;
    RestoreRecordedLeader(4, leader);
    EXPECT_EQ(gLeader[4].rally, 77);
}

} // namespace

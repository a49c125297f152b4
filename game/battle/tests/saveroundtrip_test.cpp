// The saved game's round trip: a battle the computer bought and deployed
// comes back byte for byte from its saved image, with the state no file
// carries set again; a table the load does not give back is named with its
// record; and the view side a loaded phase gets.
#include "battle/rules/saveroundtrip.h"

#include "ai/rules/goalhex.h"
#include "battle/rules/statechecker.h"
#include "battle/rules/turnrecorder.h"
#include "battle/rules/unsavedstate.h"
#include "battle/tests/boughtbattle.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/playercontrol.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/starteroobs.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mempool.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zrtest::JoinedLines;

// Germany assaults the USA on a generated 40 x 40 map, both forces bought
// and deployed by the computer, which plays both sides as the set-up screen
// records it.
class SaveRoundTripTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        CopyStarterOobs(dir_.path());
        StartBattle({16, 12, kMissionAssault, kMissionDefend, 40, 40, 7, 1200});
    }
    // A cleared battle of the computer on both sides, bought and deployed.
    void StartBattle(const zrtest::BoughtBattle& b) {
        ClearBattleState();
        gCompSide = 3;
        gSideIsComputer[0] = gSideIsComputer[1] = 1;
        gEmail.compSide = 3;
        gEmail.sideIsComputer[0] = gEmail.sideIsComputer[1] = 1;
        gEmail.controlSet = 1;
        zrtest::BuyBattleForces(b);
        zrtest::DeployBothForces();
        gViewSide = 0;
    }
};

TEST_F(SaveRoundTripTest, ADeployedBattleComesBackByteForByte) {
    const int units = CountUnits(-1);
    ASSERT_GT(units, 10);
    gGoalX[0] = gGoalY[0] = 12;
    const SaveRoundTrip r = CheckSaveRoundTrip();
    EXPECT_EQ(r.loadError, "");
    EXPECT_EQ(JoinedLines(r.differences), "");
    EXPECT_TRUE(r.Sound());
    // The battle goes on from the loaded tables.
    EXPECT_EQ(CountUnits(-1), units);
    EXPECT_EQ(gCompSide, 3);
    EXPECT_EQ(+gViewSide, 0);
    EXPECT_EQ(gGoalX[0], -1) << "a goal hex is chosen again on the loaded map";
    EXPECT_EQ(JoinedLines(CheckBattleState()), "");
    // A second round trip from the loaded state is as sound.
    EXPECT_TRUE(CheckSaveRoundTrip().Sound());
}

// The load rebuilds every unit from its order of battle but keeps the smoke
// rounds of reserves and militia, which are drawn only when they are armed:
// the check finds nothing and the battle goes on with the rounds the
// militia had.
TEST_F(SaveRoundTripTest, MilitiaKeepTheirSmokeRoundsThroughTheLoad) {
    // The Chinese Communists' militia against Japan, in place of the
    // fixture's battle.
    StartBattle({14, 5, kMissionAssault, kMissionDefend, 40, 40, 3, 1500});
    std::vector<int> militia;
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse && DrawsSmokeOnRebuild(gUnit[u].unitClass)) {
            militia.push_back(u);
            gUnit[u].smokeRounds = uint8_t(militia.size() % 2 + 1);
        }
    ASSERT_GE(militia.size(), 4u);
    const SaveRoundTrip r = CheckSaveRoundTrip();
    EXPECT_EQ(JoinedLines(r.differences), "");
    for (std::size_t i = 0; i < militia.size(); ++i)
        EXPECT_EQ(+gUnit[militia[i]].smokeRounds, int((i + 1) % 2 + 1)) << "unit " << militia[i];
}

// A battle whose turns are being recorded, with an ID tag spotted and a
// wreck's tag taken off: the recordings and the tags come back as saved,
// and the channels go on recording from where they were.
TEST_F(SaveRoundTripTest, ARecordedBattleWithSpottedTagsComesBackByteForByte) {
    const bool ownPool = !PoolExists();
    ASSERT_TRUE(PoolExists() || PoolCreate(40000000));
    gRecorderEnabled = 1;
    InstallRecorder(TurnRecorderService());
    gScenario.recorderSide = -1;
    StartTurnRecording(0);
    StartTurnRecording(1);
    const int spotted = FirstUnitOfSide(1), wreck = FirstUnitOfSide(0);
    ASSERT_GE(spotted, 0);
    ASSERT_GE(wreck, 0);
    gLoc[kIdTagBase + spotted].hidden = 0;
    gUnit[wreck].status = kStatusDestroyed;
    RemoveObject(kIdTagBase + wreck);
    const int32_t written = gRecChannel[1].writePos;
    ASSERT_GT(written, 0);
    const SaveRoundTrip r = CheckSaveRoundTrip();
    EXPECT_EQ(r.loadError, "");
    EXPECT_EQ(JoinedLines(r.differences), "");
    EXPECT_EQ(+gRecChannel[1].writePos, written);
    RecordEvent(kEventSound, 3);
    EXPECT_GT(+gRecChannel[1].writePos, written) << "the side's turn goes on being recorded";
    InstallRecorder({});
    ClearBattleState();
    if (ownPool) PoolDestroy();
}

// A passenger link outside the unit table, which the load sets to none:
// the difference names the chunk and the unit record.
TEST_F(SaveRoundTripTest, ATableTheLoadChangesIsNamedWithItsRecord) {
    const int u = FirstUnitOfSide(1);
    ASSERT_GE(u, 0);
    gUnit[u].passenger = 1200;
    const SaveRoundTrip r = CheckSaveRoundTrip();
    ASSERT_EQ(r.differences.size(), 1u) << JoinedLines(r.differences);
    const std::string expected = "chunk 1 (gUnit) differs from byte " +
                                 std::to_string(u * 261 + 129) + " (unit " + std::to_string(u) +
                                 ", byte 129): 176 saved, 255 after the load";
    EXPECT_EQ(r.differences[0], expected);
    EXPECT_EQ(gUnit[u].passenger, -1);
}

// Way-points that a scenario written from tables never cleared holds as
// zeros (the starter scenarios are such files) are loaded as cleared ones,
// which the state check accepts; a saved game with them is refused, as the
// state check finds them outside the map, and changes nothing.
TEST_F(SaveRoundTripTest, ScenarioWayPointsLeftAtZeroAreLoadedCleared) {
    for (WayPoint& w : gWay[5])
        w = {0, 0};
    EXPECT_NE(JoinedLines(CheckBattleState()), "");
    const SaveChunkList saved = SavedGameChunkList();
    GameFileLoadError why = GameFileLoadError::None;
    EXPECT_EQ(ReadGameImage(kSaveKindSavedGame, GameFileImageOf(kSaveKindSavedGame, &saved), &saved,
                            &why),
              0);
    EXPECT_EQ(std::string(GameFileLoadErrorText(why)),
              "a field is outside its range: formation 5 has 125 way-points neither on the map "
              "nor -1,-1, the first (0) at 0,0");
    EXPECT_EQ(gWay[5][0].x, 0) << "the refused load changed nothing";
    for (int kind : {kSaveKindScenario, kSaveKindTournament}) {
        for (WayPoint& w : gWay[5])
            w = {0, 0};
        gWay[6][0] = {4, 0};
        gWay[6][1] = {7, 9};
        const std::vector<uint8_t> image = GameFileImageOf(kind, nullptr);
        ASSERT_EQ(ReadGameImage(kind, image, nullptr), 1) << kind;
        EXPECT_EQ(gWay[5][0].x, -1) << kind;
        EXPECT_EQ(gWay[5][124].y, -1) << kind;
        EXPECT_EQ(gWay[6][0].x, -1) << kind;
        EXPECT_EQ(gWay[6][1].x, 7) << kind;
        EXPECT_EQ(gWay[6][1].y, 9) << kind;
    }
}

// Every order a unit may hold instead of a target comes back from the
// load: the mission planner's 1100 too, which the load used to drop.
TEST_F(SaveRoundTripTest, EveryOrderOfAUnitComesBack) {
    const int u = FirstUnitOfSide(0);
    ASSERT_GE(u, 0);
    for (int16_t order : {1001, 1002, 1003, 1004, 1005, 1006, 1100}) {
        gUnit[u].target = order;
        gUnit[u].missionX = gUnit[u].missionY = 10;
        EXPECT_EQ(JoinedLines(CheckSaveRoundTrip().differences), "") << order;
        EXPECT_EQ(gUnit[u].target, order);
    }
}

// Without the player control recorded in the file the load cannot know who
// the computer plays: the round trip says so and keeps the caller's value.
TEST_F(SaveRoundTripTest, AComputerSideTheFileDoesNotCarryIsReported) {
    gEmail.controlSet = 0;
    const SaveRoundTrip r = CheckSaveRoundTrip();
    EXPECT_EQ(JoinedLines(r.differences),
              "gCompSide 3 before the save, 65535 after the load\n"
              "gSideIsComputer[0] 1 before the save, 255 after the load\n"
              "gSideIsComputer[1] 1 before the save, 255 after the load\n");
    EXPECT_EQ(gCompSide, 3);
    EXPECT_EQ(+gSideIsComputer[1], 1);
}

// A PBEM game of two humans loaded after a battle against the computer:
// the players' flags come from the file, so the next turn file is
// scrambled as a two-human PBEM game's must be.
TEST_F(SaveRoundTripTest, APbemGameOfTwoHumansKeepsNoComputerFlagFromBefore) {
    gEmail.compSide = 2;
    gEmail.sideIsComputer[0] = gEmail.sideIsComputer[1] = 0;
    std::memcpy(gEmail.password[0], "alpha", 6);
    std::memcpy(gEmail.password[1], "bravo", 6);
    const SaveChunkList list = PbemGameChunkList();
    const std::vector<uint8_t> image = GameFileImageOf(kSaveKindPbemGame, &list);
    // The game played before was against the computer.
    gSideIsComputer[0] = 0;
    gSideIsComputer[1] = 1;
    gCompSide = 1;
    ASSERT_EQ(ReadGameImage(kSaveKindPbemGame, image, &list), 1);
    EXPECT_EQ(+gSideIsComputer[0], 0);
    EXPECT_EQ(+gSideIsComputer[1], 0);
    EXPECT_EQ(gCompSide, 2);
    GameFileImageOf(kSaveKindPbemGame, &list);
    EXPECT_EQ(+gScenario.scrambled, 1);
}

struct ViewCase {
    std::string name;
    uint16_t compSide;
    uint8_t phase;
    uint8_t viewSide;
};
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadedView : public BattleTest, public ::testing::WithParamInterface<ViewCase> {};

// The view side follows who the computer plays and whose phase it is; the
// computer side and the players' flags come from the file's copies only
// when the control was set (the computer side only when it is one of 0..3).
TEST_P(LoadedView, FollowsTheComputerSideAndThePhase) {
    const ViewCase& c = GetParam();
    gEmail.compSide = c.compSide;
    gEmail.controlSet = 1;
    gScenario.phase = c.phase;
    gCompSide = 2;
    gViewSide = 9;
    gGoalX[1] = gGoalY[1] = 30;
    RestoreUnsavedBattleState();
    EXPECT_EQ(gCompSide, c.compSide);
    EXPECT_EQ(+gViewSide, c.viewSide);
    EXPECT_EQ(gGoalX[1], -1);
    EXPECT_EQ(gGoalY[1], -1);
}

INSTANTIATE_TEST_SUITE_P(Phases, LoadedView,
                         ::testing::Values(ViewCase{"ComputerIsPlayer1", 0, 3, 1},
                                           ViewCase{"ComputerIsPlayer2", 1, 4, 0},
                                           ViewCase{"TwoHumansPlayer1sTurn", 2, 3, 0},
                                           ViewCase{"TwoHumansPlayer2sTurn", 2, 4, 1},
                                           ViewCase{"TwoHumansPlayer2Deploys", 2, 1, 1},
                                           ViewCase{"TwoHumansPlayer2DeploysByHand", 2, 10, 1},
                                           ViewCase{"TwoHumansPlayer1Deploys", 2, 2, 0},
                                           ViewCase{"ComputerPlaysBoth", 3, 4, 0}),
                         [](const auto& info) { return info.param.name; });

using UnsavedState = BattleTest;

TEST_F(UnsavedState, CopiesAreTakenOnlyWhenTheControlWasSet) {
    for (uint8_t set : {0, 1}) {
        gEmail.compSide = set ? 7 : 1;
        gEmail.sideIsComputer[0] = 1;
        gEmail.controlSet = set;
        gCompSide = 2;
        gSideIsComputer[0] = 0;
        RestoreUnsavedBattleState();
        EXPECT_EQ(gCompSide, 2) << +set;
        EXPECT_EQ(+gSideIsComputer[0], +set);
    }
}

} // namespace

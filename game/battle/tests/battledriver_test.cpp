// The battle driver on the scripted back end in a copy of the starter
// installation: a fixture force on a generated map played by the computer
// on both sides, the same battle between two players by e-mail, and a save
// in every phase read back.
#include "battle/screens/battledriver.h"

#include "battle/rules/preparebattle.h"
#include "battle/rules/turnrecorder.h"
#include "battle/tests/squadbattle.h"
#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/scrambler.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "shell/tests/shelltestsupport.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSlot = 4;

class BattleDriverTest : public ShellGame {
  protected:
    // Germany and Russia meet in July 1944 on a generated 40 x 40 map; each
    // side has six infantry squads off the map, which the placement puts
    // along its edge. The battle is a prepared one of three turns, so it
    // runs no extra turn by chance.
    void MakeFixtureBattle() {
        zrtest::MakeSquadBattle(44);
        gScenario.turn = 0;
        gScenario.gameLength = 3;
        gScenario.preparedScenario = 1;
        gScenario.phase = 7;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        // Each test says who plays: nobody is the computer until then,
        // whatever an earlier test of the program chose (a PBEM game between
        // two people saves differently when a side is marked the computer's).
        gSideIsComputer[0] = gSideIsComputer[1] = 0;
        gGameSlot = kSlot;
        PrepareBattleUnits();
    }
    // The driver's course from the log: its "battle ..." lines.
    std::vector<std::string> Course() const {
        std::vector<std::string> lines;
        std::istringstream in(Log());
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("battle ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The chunks of the slot's PBEM game file, unscrambled in memory.
    std::vector<StagedChunk> PbemFileChunks() const {
        std::string rel;
        EXPECT_TRUE(MakeGameFilePath(rel, kSaveKindPbemGame, kSlot));
        auto image = zr::ReadFileBytes(dir_.path() / rel, 24u << 20);
        std::vector<StagedChunk> staged;
        if (!image) return staged;
        ScrambleBytes(*image, kSlot);
        const SaveChunkList list = PbemGameChunkList();
        EXPECT_EQ(StageGameFileImage(*image, gSaveChunkTable, list, staged),
                  GameFileReadError::None);
        return staged;
    }
    std::vector<uint8_t> FileOf(int kind) const {
        std::string rel;
        EXPECT_TRUE(MakeGameFilePath(rel, kind, kSlot));
        auto bytes = zr::ReadFileBytes(dir_.path() / rel, 24u << 20);
        return bytes ? *bytes : std::vector<uint8_t>{};
    }
};

std::string Line(const char* what, int value, int turn) {
    return std::string("battle ") + what + " " + std::to_string(value) + " turn " +
           std::to_string(turn);
}

} // namespace

// The computer plays both sides from the placement on: player 2 and player
// 1 deploy, then the turns alternate with three end tests a turn (after
// each side's orders and before the turn counter advances) until the turn
// passes the length; player 1's orders of turn 4 run before the end is
// found. The battle ends in its report, and Continue leads to the result
// text.
TEST_F(BattleDriverTest, TheComputerPlaysBothSidesToTheEnd) {
    zrtest::TempDir shots;
    const auto shot = shots.path() / "battle_over.png";
    // The end of each turn shows its score on the map, and a waiting script
    // would hand its input over there: pointer moves outlast the battle, so
    // the shot and the keys reach the battle report.
    std::string script;
    for (int i = 0; i < 3000; ++i)
        script += "move 1 1\n";
    Start(script + "shot " + shot.string() + "\nkey Esc\npress #3\n");
    MakeFixtureBattle();
    gCompSide = 3;
    BattleDriver();

    std::vector<std::string> expected = {Line("enters phase", 7, 0), Line("phase", 1, 0),
                                         Line("phase", 2, 0), Line("phase", 3, 0)};
    for (int turn = 1; turn <= 3; ++turn) {
        expected.push_back(Line("continues", 1, turn));
        expected.push_back(Line("phase", 4, turn));
        expected.push_back(Line("continues", 1, turn));
        expected.push_back(Line("phase", 3, turn));
        expected.push_back(Line("continues", 1, turn));
    }
    expected.push_back(Line("continues", 0, 4));
    expected.push_back(Line("continues", 0, 4));
    expected.push_back(Line("phase", 5, 5));
    EXPECT_EQ(Course(), expected);
    EXPECT_EQ(+gScenario.phase, 5);
    // The computer deployed both forces on the map, each on its own half
    // (player 1's edge is the left one here).
    for (int u = 0; u < gUnitCount; ++u) {
        EXPECT_TRUE(IsInnerHex(gLoc[u].x, gLoc[u].y)) << u;
        if (gUnit[u].side == 0)
            EXPECT_LE(+gLoc[u].x, gMaxX / 2) << u;
        else
            EXPECT_GE(+gLoc[u].x, gMaxX / 2) << u;
        EXPECT_EQ(+gUnit[u].offMapNow, 0) << u;
    }
    EXPECT_NE(Log().find("BATTLE REPORT"), std::string::npos);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/battle/tests/golden/battle_over.png");
}

// The same battle between two players by e-mail: the placement saves a
// checkpoint and goes on; player 2 deploys and the game goes to player 1;
// player 1 deploys and plays his first turn; the turn file then holds the
// recorder's channel records and player 1's recording, the PBEM block and
// the security mode, no recording of player 2, and resumes at player 2's
// turn.
TEST_F(BattleDriverTest, APbemGameIsSavedAfterEachPlayersTurn) {
    // Each player proves his password at his menu: player 2 deploys, then
    // player 1 deploys and plays his turn, then player 2 plays his.
    const std::string beta = "key b\nkey e\nkey t\nkey a\nkey Enter\n";
    const std::string alpha = "key a\nkey l\nkey p\nkey h\nkey a\nkey Enter\n";
    // The end of player 1's turn shows its score on the map: pointer moves
    // outlast it, so player 2's keys reach his password prompt.
    std::string moves;
    for (int i = 0; i < 300; ++i)
        moves += "move 1 1\n";
    // The orders phase draws a few frames before its menu stands: pointer
    // moves over the map pass the time until END TURN (q, then y) reaches it.
    std::string wait;
    for (int i = 0; i < 30; ++i)
        wait += "move 300 200\n";
    const std::string endTurn = wait + "key q\n" + wait + "key y\n";
    Start(beta + "press QUIT DEPLOY\n" + alpha + "press QUIT DEPLOY\n" + alpha +
          "press START TURN\n" + endTurn + moves + beta + "press START TURN\n" + endTurn);
    MakeFixtureBattle();
    PollMenuInput(1); // the script paces itself on the menus' polls
    gCompSide = 2;
    gCompDeploy[0] = gCompDeploy[1] = 0;
    SetPbemPassword(0, "alpha");
    SetPbemPassword(1, "beta");
    gTurnEnded = 1;
    BattleDriver();
    EXPECT_EQ(+gScenario.phase, 2) << "player 2 deployed, the file goes to player 1";
    EXPECT_FALSE(FileOf(kSaveKindPbemGame).empty());

    // Player 1's turn is recorded from its start.
    gScenario.recorderSide = -1;
    StartTurnRecording(0);
    BattleDriver();
    EXPECT_EQ(+gScenario.phase, 4);
    EXPECT_EQ(+gScenario.turn, 1);
    const std::vector<StagedChunk> chunks = PbemFileChunks();
    for (uint32_t id : {48u, 49u, 55u, 58u})
        EXPECT_NE(FindStagedChunk(chunks, id), nullptr) << "chunk " << id;
    const StagedChunk* playerTwo = FindStagedChunk(chunks, 50);
    EXPECT_TRUE(playerTwo == nullptr || playerTwo->produced == 0);

    // Player 2 loads the file: it resumes at his turn, which goes back to
    // player 1 in turn 2.
    ClearBattleState();
    const SaveChunkList list = PbemGameChunkList();
    ASSERT_EQ(ReadGameFile(kSaveKindPbemGame, kSlot, 0, &list), 1);
    EXPECT_EQ(+gScenario.phase, 4);
    // What is not saved comes back as the main menu and the orders phase
    // set it.
    gCompSide = 2;
    gTurnEnded = 1;
    BattleDriver();
    EXPECT_EQ(+gScenario.phase, 3);
    EXPECT_EQ(+gScenario.turn, 2);
    const std::vector<std::string> course = Course();
    EXPECT_EQ(course.back(), Line("phase", 3, 1));
    EXPECT_NE(std::find(course.begin(), course.end(), Line("enters phase", 4, 1)), course.end());
}

// A game saved in any phase, and a PBEM game inside a turn with its
// recording, is read into cleared tables and saved again byte for byte.
TEST_F(BattleDriverTest, AGameSavedInAnyPhaseReadsBackAndSavesTheSame) {
    Start("");
    MakeFixtureBattle();
    const SaveChunkList saved = SavedGameChunkList();
    for (int phase : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 222}) {
        SCOPED_TRACE(phase);
        gScenario.phase = uint8_t(phase);
        ASSERT_EQ(WriteGameFile(kSaveKindSavedGame, kSlot, 0, &saved), 1);
        const std::vector<uint8_t> first = FileOf(kSaveKindSavedGame);
        ClearBattleState();
        ASSERT_EQ(ReadGameFile(kSaveKindSavedGame, kSlot, 0, &saved), 1);
        ASSERT_EQ(WriteGameFile(kSaveKindSavedGame, kSlot, 0, &saved), 1);
        EXPECT_EQ(FileOf(kSaveKindSavedGame), first);
    }

    SetPbemPassword(0, "alpha");
    SetPbemPassword(1, "beta");
    gScenario.phase = 3;
    gScenario.turn = 2;
    gScenario.recorderSide = -1;
    StartTurnRecording(0);
    SaveAtPhase(0, false);
    const std::vector<uint8_t> first = FileOf(kSaveKindPbemGame);
    ASSERT_FALSE(first.empty());
    ClearBattleState();
    const SaveChunkList pbem = PbemGameChunkList();
    ASSERT_EQ(ReadGameFile(kSaveKindPbemGame, kSlot, 0, &pbem), 1);
    EXPECT_GT(+gRecChannel[0].writePos, 0);
    SaveAtPhase(0, false);
    EXPECT_EQ(FileOf(kSaveKindPbemGame), first);
}

// A battle left with EXIT GAME shows no report, and only a human's orders
// phase clears that: the next battle, one the computer plays to its end,
// still ends in its report.
TEST_F(BattleDriverTest, TheComputersBattleAfterAnExitGameEndsInItsReport) {
    std::string script;
    for (int i = 0; i < 1500; ++i)
        script += "move 1 1\n";
    Start(script + "key Esc\npress #3\n");
    MakeFixtureBattle();
    gScenario.gameLength = 1;
    gCompSide = 3;
    gQuitBattle = 1; // the earlier battle was left with EXIT GAME
    BattleDriver();
    EXPECT_EQ(+gScenario.phase, 5);
    EXPECT_EQ(+gQuitBattle, 0);
    EXPECT_NE(Log().find("BATTLE REPORT"), std::string::npos);
}

// EXIT GAME in the orders phase outside PBEM leaves turn 99 without
// abandoning the game: the battle ends, is scored and reported, whatever an
// earlier battle left behind (a confirmed abandon, its own EXIT GAME). A
// finished PBEM battle only shows its report.
struct LeftBattleCase {
    uint8_t phase, endPhase;
};

class LeftBattleTest : public BattleDriverTest,
                       public ::testing::WithParamInterface<LeftBattleCase> {};

TEST_P(LeftBattleTest, IsScoredOrShowsItsReport) {
    Start("key Esc\npress #3\n");
    MakeFixtureBattle();
    gCompSide = 3;
    gScenario.phase = GetParam().phase;
    gScenario.turn = 99;
    gGameAbandoned = 1;
    gQuitBattle = 1;
    BattleDriver();
    EXPECT_EQ(+gScenario.phase, +GetParam().endPhase);
    EXPECT_NE(Log().find("BATTLE REPORT"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Phases, LeftBattleTest,
                         ::testing::Values(LeftBattleCase{3, 5}, LeftBattleCase{8, 8},
                                           LeftBattleCase{9, 9}));

// The menus before a side's turn and deployment, who plays each side, and
// the automatic saved game: what each offers, when a password is asked and
// what a failed one leaves on disk.
#include "battle/screens/turnmenus.h"

#include "battle/rules/computerdeployment.h"
#include "battle/screens/battledriver.h"
#include "battle/screens/security.h"
#include "battle/tests/battlemenustest.h"
#include "common/testsupport/goldenpicture.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "orders/screens/ordersphase.h"

#include <cstring>

namespace {

class TurnMenus : public BattleMenus {
  protected:
    std::string PbemFile() const {
        std::string path;
        EXPECT_TRUE(MakeGameFilePath(path, kSaveKindPbemGame, gGameSlot));
        return FileBytes(path);
    }
};

// The question of END TURN on the orders phase; the turn ends on y. The
// orders phase draws a few frames before its menu stands: pointer moves
// over the map pass the time until each key reaches it.
constexpr const char* kOrdersNotice = "Do you want to end your turn now? Y/N";
const std::string kEndTurn = [] {
    std::string wait;
    for (int i = 0; i < 30; ++i)
        wait += "move 300 200\n";
    return wait + "key q\n" + wait + "key y\n";
}();

} // namespace

// A game against the computer shows the menu in turn 1 only; two humans see
// it every turn.
TEST_F(TurnMenus, AOnePlayerGameShowsTheStartOfTurnMenuInTurnOneOnly) {
    struct Case {
        int compSide, turn;
        bool menu;
    } cases[] = {{1, 1, true}, {1, 2, false}, {0, 5, false}, {2, 2, true}};
    for (const Case& c : cases) {
        Begin(c.menu ? "press START TURN\n" + kEndTurn : kEndTurn);
        gCompSide = uint16_t(c.compSide);
        gScenario.turn = uint8_t(c.turn);
        EXPECT_TRUE(StartTurnMenu(1)) << c.compSide << " " << c.turn;
        EXPECT_EQ(+gViewSide, 1);
        EXPECT_EQ(Shows("START TURN"), c.menu) << c.compSide << " " << c.turn;
        EXPECT_TRUE(Shows(kOrdersNotice)) << c.compSide << " " << c.turn;
        EXPECT_EQ(gOrdersPhaseOver, 1);
        TearDown();
    }
}

// A PBEM game offers only START TURN, after the password; pressing it counts
// one load for the side and writes the file before the orders phase opens.
TEST_F(TurnMenus, APbemGameOffersOnlyStartTurnAndSavesBeforeTheMapOpens) {
    Begin(Typed("Bravo") + "press START TURN\n" + kEndTurn);
    SetPbemPassword(0, "alpha");
    SetPbemPassword(1, "bravo");
    ASSERT_TRUE(PbemFile().empty());
    EXPECT_TRUE(StartTurnMenu(1));
    const std::string log = Log();
    EXPECT_NE(log.find("START TURN"), std::string::npos);
    for (const char* hidden : {"SAVE GAME", "QUIT ORDERS", "EXIT GAME"})
        EXPECT_EQ(log.find(hidden), std::string::npos) << hidden;
    EXPECT_NE(log.find("PASSWORD: *****"), std::string::npos);
    // The file came before the notice of the orders phase.
    EXPECT_LT(log.find("input press START TURN"), log.find(kOrdersNotice));
    ASSERT_FALSE(PbemFile().empty());
    std::memset(&gPbemBlock, 0, sizeof gPbemBlock);
    const SaveChunkList list = PbemGameChunkList();
    ASSERT_EQ(ReadGameFile(kSaveKindPbemGame, gGameSlot, 0, &list), 1);
    EXPECT_EQ(+gPbemBlock.loads2, 1);
    EXPECT_EQ(+gPbemBlock.loads1, 0);
}

// Three wrong passwords: the menu returns false, nothing else runs and the
// file on disk stays as it was.
TEST_F(TurnMenus, ThreeWrongPasswordsReturnFalseWithTheFileUnchanged) {
    for (int menu = 0; menu < 2; ++menu) {
        // Each wrong password shows its notice for 2 s; no key ends it.
        Begin(Typed("one") + Typed("two") + Typed("three") +
              "await START TURN\npress START TURN\n");
        SetPbemPassword(0, "alpha");
        SetPbemPassword(1, "bravo");
        SaveAtPhase(0, true);
        const std::string before = PbemFile();
        ASSERT_FALSE(before.empty());
        const bool result = menu == 0 ? StartTurnMenu(1) : DeployMenu(1);
        EXPECT_FALSE(result) << menu;
        EXPECT_EQ(PbemFile(), before) << menu;
        EXPECT_FALSE(Shows(kOrdersNotice)) << menu;
        EXPECT_EQ(+gScenario.turn, 1) << menu;
        TearDown();
    }
}

// A wrong password typed with its Enter at machine speed, and the right one
// typed straight after: the notice "... wrong password" stands its 2 s
// although keys wait (the Enter's serve, the next password's keys), and the
// keys typed while it stands reach the next prompt, where they are right.
TEST_F(TurnMenus, TheWrongPasswordNoticeStandsWhileKeysAreTyped) {
    Begin("type wrong\nahead key Enter\nahead type alpha\nahead key Enter\nawait QUIT DEPLOY\n"
          "press QUIT DEPLOY\n");
    SetPbemPassword(0, "alpha");
    SetPbemPassword(1, "bravo");
    EXPECT_TRUE(DeployMenu(0));
    const std::string log = Log();
    const std::size_t notice = log.find("Germany player wrong password");
    ASSERT_NE(notice, std::string::npos) << log;
    const std::size_t again = log.find("player enter your password", notice);
    ASSERT_NE(again, std::string::npos);
    EXPECT_NE(log.substr(notice, again - notice).find("\nwait 2000\n"), std::string::npos)
        << "the notice stood its time";
    EXPECT_EQ(log.find("wrong password", again), std::string::npos) << "the second one was right";
}

// A password proven at this sitting is asked once: the deployment menu
// after the PBEM campaign's prompt opens at once and the next key is the
// menu's. A new sitting, or the other player's proof in between, asks again.
TEST_F(TurnMenus, APasswordProvenAtThisSittingIsAskedOnce) {
    struct Case {
        const char* name;
        void (*between)();
        int asked;
    } cases[] = {
        {"the same sitting", [] {}, 1},
        {"a new sitting", [] { ForgetPbemPasswordProof(); }, 2},
        {"the other player proved his", [] { MarkPbemPasswordProven(1); }, 2},
    };
    for (const Case& c : cases) {
        std::string script = Typed("alpha");
        if (c.asked == 2) script += Typed("ALPHA");
        Begin(script + "press QUIT DEPLOY\n");
        SetPbemPassword(0, "alpha");
        SetPbemPassword(1, "bravo");
        ASSERT_TRUE(CheckPlayerPassword(0)) << c.name;
        c.between();
        EXPECT_TRUE(DeployMenu(0)) << c.name;
        const std::string log = Log();
        int prompts = 0;
        for (std::size_t at = log.find("player enter your password"); at != std::string::npos;
             at = log.find("player enter your password", at + 1))
            ++prompts;
        EXPECT_EQ(prompts, c.asked) << c.name;
        EXPECT_TRUE(Shows("PASSWORD: *****")) << c.name;
        TearDown();
    }
}

// QUIT ORDERS closes the menu without orders; EXIT GAME ends the game on y
// only.
TEST_F(TurnMenus, QuitOrdersAndExitGame) {
    struct Case {
        const char* script;
        int turn, abandoned;
    } cases[] = {
        {"press QUIT ORDERS\n", 1, 0},
        {"press EXIT GAME\nkey Y\n", 99, 1},
        {"press EXIT GAME\nkey n\npress QUIT ORDERS\n", 1, 0},
    };
    for (const Case& c : cases) {
        Begin(c.script);
        gSpecialBattle = 4;
        EXPECT_TRUE(StartTurnMenu(0)) << c.script;
        EXPECT_EQ(+gScenario.turn, c.turn) << c.script;
        EXPECT_EQ(+gGameAbandoned, c.abandoned) << c.script;
        EXPECT_EQ(gSpecialBattle, c.abandoned ? 0 : 4) << c.script;
        EXPECT_FALSE(Shows(kOrdersNotice)) << c.script;
        TearDown();
    }
}

TEST_F(TurnMenus, AUserCampaignOffersNoAutoDeploy) {
    struct Case {
        int campNum;
        bool auto_;
    } cases[] = {{0, true}, {3, false}, {5, true}};
    for (const Case& c : cases) {
        Begin("press QUIT DEPLOY\n");
        gCampNum = uint8_t(c.campNum);
        EXPECT_TRUE(DeployMenu(0));
        EXPECT_EQ(Shows("AUTO DEPLOY"), c.auto_) << c.campNum;
        EXPECT_TRUE(Shows("HUMAN DEPLOY"));
        EXPECT_TRUE(Shows("SAVE GAME"));
        TearDown();
    }
}

// Each choice of the player-control screen, what it leaves in gCompSide,
// the stored copy and the phase of a game at turn 0.
TEST_F(TurnMenus, PlayerControlChoices) {
    struct Case {
        const char* clicks;
        int camp, mode;
        int compSide, phase, tournament;
    } cases[] = {
        {"", 0, -1, 1, 0, 0},
        {"press #180\n", 0, -1, 3, 0, 0},
        {"press #180\npress #182\n", 0, -1, 0, 0, 0},
        {"press #182\n", 0, -1, 2, 6, 0},
        {"press #182\n", 1, -1, 1, 0, 0},
        {"press #182\npress Continue\n", 0, -11, 2, 3, 1},
    };
    for (const Case& c : cases) {
        Begin(std::string(c.clicks) + "press Continue\n");
        gCamp = int16_t(c.camp);
        gScenario.turn = 0;
        gScenario.phase = 0;
        gTournamentGame = 7;
        gEmail.controlSet = 0;
        PlayerControlMenu(c.mode);
        EXPECT_EQ(gCompSide, c.compSide) << c.clicks << c.camp;
        EXPECT_EQ(+gScenario.phase, c.phase) << c.clicks << c.camp;
        EXPECT_EQ(+gTournamentGame, c.tournament) << c.clicks << c.camp;
        EXPECT_EQ(+gEmail.compSide, c.compSide) << c.clicks;
        EXPECT_EQ(+gEmail.controlSet, 1);
        EXPECT_EQ(+gEmail.sideIsComputer[0], c.compSide == 0 || c.compSide == 3);
        EXPECT_EQ(+gEmail.sideIsComputer[1], c.compSide == 1 || c.compSide == 3);
        TearDown();
    }
}

TEST_F(TurnMenus, PlayerControlStartsFromTheStoredChoice) {
    Begin("press Continue\n");
    gEmail.controlSet = 1;
    gEmail.compSide = 0;
    gEmail.sideIsComputer[0] = 1;
    gEmail.sideIsComputer[1] = 0;
    PlayerControlMenu(-1);
    EXPECT_EQ(gCompSide, 0);
    EXPECT_TRUE(Shows("help 180 Computer Germany"));
    EXPECT_TRUE(Shows("help 182 Human USA"));
}

TEST_F(TurnMenus, AutoSaveWritesSlotZeroOnlyWithoutPasswords) {
    struct Case {
        int passwordOf; // -1 none
        bool written;
    } cases[] = {{-1, true}, {0, false}, {1, false}};
    for (const Case& c : cases) {
        Begin("");
        std::filesystem::remove_all(dir_.path() / "saved games");
        std::filesystem::create_directory(dir_.path() / "saved games");
        if (c.passwordOf >= 0) SetPbemPassword(c.passwordOf, "secret");
        AutoSaveGame(0);
        std::string game, comment;
        ASSERT_TRUE(MakeGameFilePath(game, kSaveKindSavedGame, 0));
        ASSERT_TRUE(MakeCommentFilePath(comment, kSaveKindSavedGame, 0));
        EXPECT_EQ(!FileBytes(game).empty(), c.written) << c.passwordOf;
        const std::string text = FileBytes(comment);
        if (c.written) {
            ASSERT_EQ(text.size(), std::size_t(kAutoSaveCommentSize));
            EXPECT_EQ(text, std::string(">> Auto-Saved Game") +
                                std::string(kAutoSaveCommentSize - 18, '\0'));
            EXPECT_EQ(ReadGameFile(kSaveKindSavedGame, 0, 0, nullptr), 1);
        } else {
            EXPECT_TRUE(text.empty()) << c.passwordOf;
        }
        TearDown();
    }
}

// Without its comment file the automatic save writes nothing.
TEST_F(TurnMenus, AutoSaveWithoutItsCommentFileWritesNothing) {
    Begin("");
    std::string game, comment;
    ASSERT_TRUE(MakeGameFilePath(game, kSaveKindSavedGame, 0));
    ASSERT_TRUE(MakeCommentFilePath(comment, kSaveKindSavedGame, 0));
    std::filesystem::create_directories(dir_.path() / comment); // a folder in its place
    AutoSaveGame(0);
    EXPECT_TRUE(FileBytes(game).empty());
}

// The prompt of the password at the start of the turn and its entry line
// stand in the strip at the page's foot: the side's name at the top looks
// the same while the player types as once he is in.
TEST_F(TurnMenus, ThePasswordPromptLeavesTheSidesNameInSight) {
    const std::string typing = (dir_.path() / "typing.png").string();
    const std::string after = (dir_.path() / "after.png").string();
    Begin("key a\nshot " + typing + "\n" + Typed("lpha") + "shot " + after +
          "\npress START TURN\n" + kEndTurn);
    SetPbemPassword(0, "alpha");
    EXPECT_TRUE(StartTurnMenu(0));
    EXPECT_TRUE(Shows("Germany player enter your password"));
    EXPECT_EQ(ChangedPixels(typing, after, kTitleRows), 0);
    EXPECT_GT(ChangedPixels(typing, after, kFootStripRows), 0);
}

TEST_F(TurnMenus, GoldenStartOfTurnMenu) {
    const std::string shot = (dir_.path() / "start_turn_menu.png").string();
    Begin(Typed("alpha") + "move 316 155\nshot " + shot + "\npress START TURN\n" + kEndTurn);
    SetPbemPassword(0, "alpha");
    EXPECT_TRUE(StartTurnMenu(0));
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/battle/tests/golden/start_turn_menu.png");
}

TEST_F(TurnMenus, GoldenPlayerControl) {
    const std::string shot = (dir_.path() / "player_control.png").string();
    Begin("press #180\nmove 160 300\nshot " + shot + "\npress Continue\n");
    gEmail.controlSet = 0;
    PlayerControlMenu(-1);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/battle/tests/golden/player_control.png");
}

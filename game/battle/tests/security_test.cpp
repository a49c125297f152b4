// The PBEM passwords: the prompt that checks one, the security menu that
// sets one, player 2's initial password of a tournament scenario, and what
// reaches the screen, the log and the files.
#include "battle/screens/security.h"

#include "battle/rules/computerdeployment.h"
#include "battle/screens/battledriver.h"
#include "battle/tests/battlemenustest.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "data/gamefilekinds.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace {

class Passwords : public BattleMenus {};

// Case-insensitive search of `needle` in `bytes`.
bool HoldsText(std::string_view bytes, std::string_view needle) {
    auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != bytes.end();
}

} // namespace

TEST_F(Passwords, ThePromptAcceptsThePasswordInEitherCase) {
    struct Case {
        const char* script;
        bool right;
    } cases[] = {
        {"key s\nkey e\nkey c\nkey r\nkey e\nkey t\nkey Enter\n", true},
        {"key S\nkey E\nkey C\nkey R\nkey E\nkey T\nkey Enter\n", true},
        {"key s\nkey E\nkey c\nkey R\nkey e\nkey T\nkey Enter\n", true},
        {"key s\nkey e\nkey c\nkey r\nkey e\nkey Enter\n", false},
        {"key s\nkey e\nkey c\nkey r\nkey e\nkey t\nkey Esc\n", false},
        {"key Enter\n", false},
    };
    for (const Case& c : cases) {
        Begin(c.script);
        SetPbemPassword(0, "secret");
        EXPECT_EQ(CheckPlayerPassword(0), c.right) << c.script;
        EXPECT_TRUE(Shows("Germany player enter your password")) << c.script;
        EXPECT_EQ(Shows("Germany player wrong password"), !c.right) << c.script;
        TearDown();
    }
}

// The security menu's Password: a tenth character is ignored, Esc leaves
// the side without a password, and Continue leaves the menu.
TEST_F(Passwords, TheSecurityMenuSetsWhatWasTypedUpToNineCharacters) {
    struct Case {
        const char* keys; // after "press Password"
        bool set;
        const char* accepted; // empty: none
        const char* refused;
    } cases[] = {
        {"key a\nkey b\nkey c\nkey d\nkey e\nkey f\nkey g\nkey h\nkey i\nkey j\nkey Enter\n", true,
         "abcdefghi", "abcdefghij"},
        {"key P\nkey a\nkey s\nkey s\nkey Enter\n", true, "pass", "pas"},
        {"key a\nkey b\nkey Esc\n", false, "", "ab"},
    };
    for (const Case& c : cases) {
        Begin(std::string("press Password\n") + c.keys + "press Continue\n");
        SetPbemPassword(0, "old");
        SecurityMenu(0);
        EXPECT_EQ(PbemPasswordSet(0), c.set) << c.keys;
        if (c.set) {
            EXPECT_TRUE(CheckPbemPassword(0, c.accepted)) << c.keys;
        }
        EXPECT_FALSE(CheckPbemPassword(0, c.refused)) << c.keys;
        EXPECT_FALSE(CheckPbemPassword(0, "old")) << c.keys;
        EXPECT_EQ(+gEmail.passwordEntered[0], 1) << c.keys;
        EXPECT_TRUE(Shows("Enter Password Now")) << c.keys;
        TearDown();
    }
}

// A player who starts typing on the security menu before he presses
// Password has his first key taken into the entry, which opens with it: the
// password is all he typed. The same holds on the tournament maker's screen
// of player 2's initial password.
TEST_F(Passwords, TypingBeforePasswordIsPressedStartsThePassword) {
    Begin(Typed("key") + "press Continue\n");
    SecurityMenu(0);
    EXPECT_TRUE(Shows("Enter Password Now"));
    EXPECT_TRUE(CheckPbemPassword(0, "key"));
    EXPECT_EQ(+gEmail.passwordEntered[0], 1);
    TearDown();
    Begin(Typed("Tour") + "press Continue\n");
    EXPECT_TRUE(InitialPasswordScreen(0));
    EXPECT_TRUE(Shows("Enter Tournament P2 Password Now"));
    EXPECT_TRUE(CheckPbemPassword(1, "tour"));
}

// The prompt and the entry line stand in the strip at the page's foot: the
// page's title and the side's name look the same while the player types as
// before he began.
TEST_F(Passwords, TheEntryLeavesTheMenusTitleInSight) {
    const std::string before = (dir_.path() / "before.png").string();
    const std::string typing = (dir_.path() / "typing.png").string();
    Begin("shot " + before + "\npress Password\nkey a\nshot " + typing +
          "\nkey Enter\npress Continue\n");
    SecurityMenu(0);
    EXPECT_TRUE(Shows("Enter Password Now"));
    EXPECT_EQ(ChangedPixels(before, typing, kTitleRows), 0);
    EXPECT_GT(ChangedPixels(before, typing, kFootStripRows), 0);
}

// Neither the tables, nor the PBEM file, nor the log hold the text typed.
TEST_F(Passwords, NoStoredByteHoldsThePassword) {
    Begin("press Password\n" + Typed("Zebra7") + "press Continue\n");
    SecurityMenu(0);
    ASSERT_TRUE(PbemPasswordSet(0));
    EXPECT_TRUE(Shows("PASSWORD: ******"));
    std::string path;
    ASSERT_TRUE(MakeGameFilePath(path, kSaveKindPbemGame, gGameSlot));
    SaveAtPhase(0, true);
    const std::string file = FileBytes(path);
    ASSERT_FALSE(file.empty());
    const std::string_view email(reinterpret_cast<const char*>(&gEmail), sizeof gEmail);
    for (const char* piece : {"zebra7", "zebr", "ebra"}) {
        EXPECT_FALSE(HoldsText(email, piece)) << piece;
        EXPECT_FALSE(HoldsText(file, piece)) << piece;
    }
    // The typed keys are the script's own lines; nothing the game wrote
    // shows the password.
    std::string shown;
    std::istringstream log(Log());
    for (std::string line; std::getline(log, line);)
        if (line.rfind("input ", 0) != 0) shown += line + "\n";
    EXPECT_FALSE(HoldsText(shown, "zebra")) << shown;
}

TEST_F(Passwords, PlayerTwoMustSetAPasswordWhenPlayerOneHasOne) {
    Begin("press Continue\nkey Space\npress Password\n" + Typed("two") + "press Continue\n");
    SetPbemPassword(0, "one");
    SecurityMenu(1);
    EXPECT_TRUE(Shows(" A Password is Required! "));
    EXPECT_TRUE(CheckPbemPassword(1, "TWO"));
    // Player 2's menu names the mode instead of offering it.
    EXPECT_TRUE(Shows("Full  PBEM Security"));
    EXPECT_FALSE(Shows("Full Security"));
}

TEST_F(Passwords, AGameAgainstTheComputerHasNoPasswordAndNoMenu) {
    Begin("");
    gCompSide = 1;
    SetPbemPassword(0, "left");
    SecurityMenu(0);
    EXPECT_FALSE(PbemPasswordSet(0));
    EXPECT_FALSE(Shows("SECURITY MENU"));
}

// Player 1's mode button switches basic and full, except in a PBEM campaign.
TEST_F(Passwords, TheSecurityModeSwitchesOutsidePbemCampaigns) {
    struct Case {
        int campaign;
        int32_t mode;
    } cases[] = {{0, 0}, {5, kPbemModeBasic}};
    for (const Case& c : cases) {
        Begin("press Password\n" + Typed("abc") + "press #3\npress #3\npress #3\npress Continue\n");
        gCampNum = uint8_t(c.campaign);
        gPBEMMode = kPbemModeBasic;
        SecurityMenu(0);
        EXPECT_EQ(gPBEMMode, c.mode) << c.campaign;
        TearDown();
    }
}

TEST_F(Passwords, TheTournamentMakerSetsPlayerTwosInitialPassword) {
    Begin("press Continue\npress Password\n" + Typed("Tour") + "press Continue\n");
    EXPECT_TRUE(InitialPasswordScreen(0));
    EXPECT_EQ(gCompSide, 2);
    EXPECT_TRUE(CheckPbemPassword(1, "tour"));
    EXPECT_EQ(+gScenario.pbemMarkerA, kTournamentPasswordMark);
    EXPECT_EQ(+gScenario.pbemInitialPassword, kTournamentPasswordMark);
    EXPECT_TRUE(Shows("Enter Tournament P2 Password Now"));
}

TEST_F(Passwords, AbortingTheInitialPasswordAbandonsTheGame) {
    Begin("key Esc\nkey y\n");
    EXPECT_FALSE(InitialPasswordScreen(0));
    EXPECT_EQ(gGameAbandoned, 1);
    EXPECT_TRUE(Shows("Abort setting password ? [Y/N]"));
}

// Player 2 proves the initial password (as often as needed) before he sets
// his own; Esc gives up: the game is abandoned at turn 99 and nothing is
// written.
TEST_F(Passwords, PlayerTwoProvesTheInitialPasswordOrGivesUp) {
    struct Case {
        std::string script;
        bool proven;
    } cases[] = {
        // The wrong password's notice stands its 2 s; the next try follows.
        {Typed("wrong") + Typed("Tour") + "await Password\npress Password\n" + Typed("mine") +
             "press Continue\n",
         true},
        {Typed("wrong") + "key Esc\n", false},
    };
    for (const Case& c : cases) {
        Begin(c.script);
        SetPbemPassword(0, "one");
        SetPbemPassword(1, "tour");
        gScenario.pbemMarkerA = gScenario.pbemInitialPassword = kTournamentPasswordMark;
        SecurityMenu(1);
        EXPECT_TRUE(Shows("PLAYER 2 INITIAL PASSWORD")) << c.script;
        EXPECT_EQ(Shows("SECURITY MENU"), c.proven) << c.script;
        if (c.proven) {
            EXPECT_TRUE(CheckPbemPassword(1, "mine"));
            EXPECT_LT(zrtest::ByValue(gScenario.pbemMarkerA), 200);
            EXPECT_LT(zrtest::ByValue(gScenario.pbemInitialPassword), 127);
        } else {
            EXPECT_EQ(gGameAbandoned, 1);
            EXPECT_EQ(+gScenario.turn, 99);
            EXPECT_TRUE(std::filesystem::is_empty(dir_.path() / "PBEM Games"));
        }
        TearDown();
    }
}

// A tournament started from the main menu: player 2 is asked for the initial
// password only when the file holds one; without one (as the starter
// tournaments are saved) he goes straight to his own security menu.
TEST_F(Passwords, ATournamentStartAsksPlayerTwoOnlyForAnInitialPasswordTheFileHolds) {
    for (const bool initial : {true, false}) {
        SCOPED_TRACE(initial ? "with an initial password" : "without one");
        Begin((initial ? Typed("Tour") : std::string()) + "press Password\n" + Typed("mine") +
              "press Continue\n");
        SetPbemPassword(0, "one");
        if (initial) SetPbemPassword(1, "tour");
        MarkTournamentStart();
        EXPECT_EQ(gScenario.pbemInitialPassword == kTournamentPasswordMark, initial);
        EXPECT_EQ(gScenario.pbemMarkerA == kTournamentPasswordMark, initial);
        SecurityMenu(1);
        EXPECT_EQ(Shows("PLAYER 2 INITIAL PASSWORD"), initial);
        EXPECT_TRUE(Shows("SECURITY MENU"));
        EXPECT_EQ(gGameAbandoned, 0);
        EXPECT_TRUE(CheckPbemPassword(1, "mine"));
        EXPECT_NE(zrtest::ByValue(gScenario.pbemInitialPassword), kTournamentPasswordMark);
        TearDown();
    }
}

TEST_F(Passwords, GoldenSecurityMenu) {
    const std::string shot = (dir_.path() / "security_menu.png").string();
    Begin("press Password\n" + Typed("alpha") + "move 330 189\nshot " + shot +
          "\npress Continue\n");
    SecurityMenu(0);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/battle/tests/golden/security_menu.png");
}

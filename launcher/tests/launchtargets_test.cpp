// Each launcher button's target through the recording desktop: the program
// and its working folder, documents and folders, and the failures.
#include "common/testsupport/tempdir.h"
#include "launcher/core/launchtargets.h"
#include "launcher/tests/recordinghost.h"

#include <gtest/gtest.h>

using namespace setwick;
using setwick::test::RecordingPrompts;
using setwick::test::RecordingSystem;

namespace {

// An installation with its programs in bin and its data in game. Keeping the two apart lets a test
// tell the path of a started program from the folder it is started in.
struct Desk {
    // Must stay above bin and game, whose initialisers call dir.path().
    zrtest::TempDir dir;
    std::filesystem::path bin = dir.path() / "bin";
    std::filesystem::path game = dir.path() / "game";
    RecordingPrompts prompts;
    RecordingSystem system;

    // Creates what the launch targets expect to find, so that a run succeeds unless a test first
    // damages something.
    Desk() {
        for (const char* program : {"WinZrTevor", "Terravell", "Rosterix", "Tallyon", "Scurran"}) {
            dir.Write(std::string("bin/") + program, "#!/bin/sh\n");
            // The execute permission is needed: a program file without it gives NotExecutable and
            // is not started.
            std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
        }
        dir.Write("game/game notes/ZrTevorGuide.htm", "<html></html>");
        dir.Write("game/rosterix/qzzrtevorhelp.htm", "<html></html>");
        std::filesystem::create_directories(game / "PBEM Games");
        std::filesystem::create_directories(game / "tournaments");
    }
    // Looks the button's action name up in the target table and runs the target with both folders.
    // What happened is then read from the result and from the prompts and system recorders.
    LaunchResult Run(const char* action) {
        const LaunchTarget* target = FindLaunchTarget(action);
        EXPECT_TRUE(target) << action;
        return RunLaunchTarget(*target, bin, game, prompts, system);
    }
};

TEST(Launch, EveryProgramStartsInTheInstallationFolder) {
    struct Case {
        const char* action;
        const char* program;
    };
    // One Desk serves all the programs, so a working folder changed by one start would be noticed
    // in the next.
    Desk d;
    const Case cases[] = {{"ActionPlayAGame", "WinZrTevor"},
                          {"ActionRunMapEditor", "Terravell"},
                          {"ActionrunRosterix", "Rosterix"},
                          {"ActionRunMapViewer", "Tallyon"},
                          {"Actionrunscurran", "Scurran"}};
    // Started in an order where an earlier program could have moved the
    // folder later ones inherit.
    for (const Case& c : cases) {
        EXPECT_EQ(d.Run(c.action), LaunchResult::Started) << c.action;
        // An ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(d.system.starts.empty());
        EXPECT_EQ(d.system.starts.back().program, (d.bin / c.program).string());
        EXPECT_EQ(d.system.starts.back().folder, d.game.string());
    }
    EXPECT_TRUE(d.prompts.messages.empty());
}

// A document or folder also returns Started, but it goes through the desktop's open call, so
// starts must stay empty.
TEST(Launch, DocumentsAndFoldersOpenWhereTheyAre) {
    struct Case {
        const char* action;
        const char* opened;
    };
    Desk d;
    for (const Case c :
         {Case{"ActionGameGuide", "game notes/ZrTevorGuide.htm"},
          Case{"ActionRosterixHelp", "rosterix/qzzrtevorhelp.htm"},
          Case{"ActionOpenPBEMDir", "PBEM Games"}, Case{"ActionOpenTourneyGames", "tournaments"}}) {
        EXPECT_EQ(d.Run(c.action), LaunchResult::Started) << c.action;
        EXPECT_EQ(d.system.opened.back(), (d.game / c.opened).string());
    }
    EXPECT_TRUE(d.system.starts.empty());
}

// Each row breaks one thing and names the path the message must hold. The missing guide is
// reported in lower case, the target's own spelling, whereas an existing guide is opened under the
// spelling it has on disk, ZrTevorGuide.htm.
TEST(Launch, FailuresAreReportedWithThePath) {
    struct Case {
        const char* name;
        const char* action;
        // The lambdas capture nothing and so convert to this plain function pointer. Each receives
        // the Desk it is to damage.
        void (*prepare)(Desk&);
        LaunchResult result;
        const char* message; // the path, relative to the test folder, in its text
        const char* reason;  // the reason after it, or empty
    };
    const Case cases[] = {
        {"MissingGame", "ActionPlayAGame",
         [](Desk& d) { std::filesystem::remove(d.bin / "WinZrTevor"); }, LaunchResult::Missing,
         "bin/WinZrTevor", ""},
        {"NotExecutable", "ActionrunRosterix",
         [](Desk& d) {
             std::filesystem::permissions(d.bin / "Rosterix",
                                          std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_write);
         },
         LaunchResult::NotExecutable, "bin/Rosterix", ""},
        {"StartFails", "ActionPlayAGame", [](Desk& d) { d.system.startSucceeds = false; },
         LaunchResult::Failed, "bin/WinZrTevor", ": Permission denied."},
        {"OpenFails", "ActionGameGuide",
         [](Desk& d) { d.system.openFails = "the desktop has no program set to open it"; },
         LaunchResult::Failed, "game/game notes/ZrTevorGuide.htm",
         ": the desktop has no program set to open it."},
        {"MissingGuide", "ActionGameGuide",
         [](Desk& d) { std::filesystem::remove_all(d.game / "game notes"); }, LaunchResult::Missing,
         "game/game notes/zrtevorguide.htm", ""},
        {"MissingFolder", "ActionOpenPBEMDir",
         [](Desk& d) { std::filesystem::remove_all(d.game / "PBEM Games"); }, LaunchResult::Missing,
         "game/PBEM Games", ""},
    };
    for (const Case& c : cases) {
        // A fresh Desk for each row, since prepare removes files or makes the recorder fail.
        Desk d;
        c.prepare(d);
        EXPECT_EQ(d.Run(c.action), c.result) << c.name;
        ASSERT_EQ(d.prompts.messages.size(), 1u) << c.name;
        EXPECT_NE(d.prompts.messages[0].find((d.dir.path() / c.message).string()),
                  std::string::npos)
            << c.name << ": " << d.prompts.messages[0];
        // An empty reason is found in any text, so this checks something only in the two rows that
        // give one.
        EXPECT_NE(d.prompts.messages[0].find(c.reason), std::string::npos)
            << c.name << ": " << d.prompts.messages[0];
        // The recorder lists errors separately as well; equal lists mean that the failure was
        // shown as an error and not as a notice.
        EXPECT_EQ(d.prompts.errors, d.prompts.messages) << c.name;
        EXPECT_TRUE(d.system.opened.empty()) << c.name;
    }
}

// The campaign utility is no program of this system: its button says so as a
// notice, and nothing is looked for or started.
TEST(Launch, AProgramNotShippedSaysSo) {
    Desk d;
    // The program file is put in place on purpose: the answer must still be NotShipped, which
    // shows that it does not come from a failed search in bin.
    d.dir.Write("bin/Hollarch", "#!/bin/sh\n");
    EXPECT_EQ(d.Run("ActionRunHollarch"), LaunchResult::NotShipped);
    EXPECT_EQ(d.prompts.messages,
              std::vector<std::string>{"Setwick: The Hollarch Campaign Utility is not part of "
                                       "WinZrTevor: this installation does not ship it."});
    // A message without an entry in errors is a notice, unlike the failures above.
    EXPECT_TRUE(d.prompts.errors.empty());
    EXPECT_TRUE(d.system.starts.empty());
}

// Both web buttons end with NoWebSite, and nothing may be handed to the desktop to open.
TEST(Launch, WebPagesNeedASiteThisVersionDoesNotHave) {
    Desk d;
    EXPECT_EQ(d.Run("ActionYahooGroup"), LaunchResult::NoWebSite);
    EXPECT_EQ(d.Run("ActionFerrowgateHome"), LaunchResult::NoWebSite);
    EXPECT_TRUE(d.system.opened.empty());
}

} // namespace

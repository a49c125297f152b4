// The first battle of the README's walk-through, played on the scripted
// game with a fixed seed: the set-up with both nations chosen, a formation
// bought, the deployment map opened and left, the game saved from the
// start-of-turn menu, the orders keys, turns ended until the battle ends,
// the report, its result text, and the main menu where the saved game is
// listed and loaded at the start-of-turn menu it was saved on.
#include "common/testsupport/tempdir.h"
#include "tests/layoutfaults.h"
#include "tests/scriptedrun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::EndTurn;
using zrtest::Steps;

TEST(FirstBattleRun, TheWalkThroughReachesTheReportAndTheMainMenu) {
    std::string script = Steps(
        {// The set-up: Germany for player 1, Russia for player 2.
         "press BATTLE", "press #1000", "press #2", "press #1001", "press #13", "press CONTINUE",
         // Buying: an infantry formation.
         "await DONE", "press INFANTRY", "press #2", "press BUY", "press EXIT", "press DONE",
         // Deploying: the map opened, which takes a few frames to
         // take a key.
         "await HUMAN DEPLOY", "press HUMAN DEPLOY"});
    script += zrtest::Pause(30) + Steps({// The map left (q), then QUIT DEPLOY.
                                         "key q", "await QUIT DEPLOY", "press QUIT DEPLOY",
                                         // Saving in slot 3 under the offered name and a W.
                                         "await START TURN", "press SAVE GAME", "press #3", "key W",
                                         "key Enter", "await START TURN", "press START TURN"});
    // The orders keys: next and previous unit, zoom in and out.
    script += "await #26\n" + zrtest::Pause(20);
    for (const char* key : {"n", "p", "+", "-"})
        script += "key " + std::string(key) + "\n" + zrtest::Pause(3);
    script += EndTurn("key q");
    // Against the computer the map opens straight away from the second
    // turn on; the battle lasts fewer turns than this.
    for (int turn = 2; turn <= 90; ++turn)
        script += EndTurn("press? #26");
    // The report's Continue, the result text's GO ON (#3), the main menu and
    // the saved game (slot 1, the row #501) loaded past its player control.
    script += "await Continue\n" +
              Steps({"press Continue", "press #3", "await SAVED GAMES", "press SAVED GAMES",
                     "press #501", "press START", "press Continue", "await START TURN", "quit"});

    zrtest::TempDir dir;
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 7");
    zrtest::KeepShots(dir, r, "firstbattle_log.txt", std::vector<const char*>{});
    ASSERT_EQ(r.exitCode, 0) << r.errors
                             << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);

    // Each step's screen in its order, the report and what follows it last.
    const std::vector<std::string> screens = {
        "help 1000 Set player 1 nationality (Germany)",
        "help 1001 Set player 2 nationality (Russia)",
        "help 1003 Select Infantry Type Units",
        "input press BUY",
        "help 3 Go to Map - Deploy Your Units",
        "help 21 Quit the Deployment Menu",
        "help 6 Quit the Deploy Phase - Start the Game",
        "text 5 396 45 SAVE GAME LIST",
        "INPUT A NAME FOR YOUR SAVE FILE",
        "help 26 Quit the Orders Phase",
        "input key n",
        "input key q",
        "Do you want to end your turn now? Y/N",
        "battle phase 4 turn 1",
        "battle phase 3 turn 2",
        "BATTLE REPORT",
        "input press Continue",
        "input press #3",
        "input press SAVED GAMES",
        // The generated title typed on is the player's own, without the
        // generated title's end mark inside it.
        "T1, Ger vs Rus, 6/1944W",
        "input press START",
        "SET PLAYER CONTROL",
        "battle enters phase 3 turn 1",
    };
    std::size_t at = 0;
    for (const std::string& screen : screens) {
        const std::size_t found = r.log.find(screen, at);
        ASSERT_NE(found, std::string::npos) << "after offset " << at << ": " << screen;
        at = found;
    }
    // The battle ends once, in the report.
    EXPECT_EQ(r.log.find("BATTLE REPORT"), r.log.rfind("BATTLE REPORT"));
    // No frame of the walk logs a layout fault.
    EXPECT_EQ(zrtest::LayoutFaults(r.log), "");
}

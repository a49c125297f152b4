// A click on the orders panel is a button's, however soon it follows the op
// fire filter closing: the orders screen draws its status line after it
// polls its buttons, and that drawing serves the window's messages, so a
// click (and the pointer's next move onto the map) can come in between the
// poll and the map's turn. Such a click once went to the map under the
// moved pointer and moved the current unit.
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(PanelClickRun, TheHelpButtonAnswersAtEveryFrameAfterTheOpFireFilterCloses) {
    std::string script;
    for (const char* line :
         {"press BATTLE", "press CONTINUE", "press #2", "press BUY", "press EXIT", "press DONE",
          "press HUMAN DEPLOY", "press #21", "await QUIT DEPLOY", "press QUIT DEPLOY",
          "await START TURN", "press START TURN"})
        script += zrtest::Pause(3) + line + "\n";
    // The filter opened and closed (Esc), then the help button (#2 on the
    // orders panel) clicked after 0 to 5 frames, its help left by EXIT
    // when it opened;
    // each pointer move shows one frame, and the move after the click goes
    // onto the map.
    constexpr int kLatestFrame = 5;
    for (int frames = 0; frames <= kLatestFrame; ++frames)
        script += zrtest::Pause(3) + "key 0\n" + zrtest::Pause(3) + "press #9999\n" +
                  zrtest::Pause(frames) + "await #219\npress #2\n" + zrtest::Pause(3) +
                  "press? EXIT\n";
    script += zrtest::Pause(3) + "quit\n";

    zrtest::TempDir dir;
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 7");
    zrtest::KeepShots(dir, r, "panelclick_log.txt", std::vector<const char*>{});
    ASSERT_EQ(r.exitCode, 0) << r.errors
                             << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
    // Every click opened the help, and none moved a unit.
    int helps = 0;
    for (auto at = r.log.find("help 701 Show more text"); at != std::string::npos;
         at = r.log.find("help 701 Show more text", at + 1))
        ++helps;
    EXPECT_EQ(helps, kLatestFrame + 1);
    EXPECT_EQ(r.log.find("orders move"), std::string::npos);
}

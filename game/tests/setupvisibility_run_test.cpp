// The visibility the BATTLE set-up offers after a session of other screens:
// a generated campaign started and left at its purchase, a PBEM campaign
// started and left on its security menu, the scenario editor opened and
// left. It is the visibility a fresh start offers with the same clock, so
// nothing those screens leave decides it, and the clock does.
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The set-up's visibility, from the help text of its arrow; -1 when absent.
int OfferedVisibility(const std::string& log) {
    const std::string label = "help 1900 visibility is ";
    const std::size_t at = log.rfind(label);
    return at == std::string::npos ? -1 : std::stoi(log.substr(at + label.size()));
}

int VisibilityAfter(const std::vector<std::string>& session, int seed) {
    zrtest::TempDir dir;
    std::vector<std::string> steps = session;
    steps.insert(steps.end(), {"await BATTLE", "press BATTLE", "quit"});
    const zrtest::RunResult run =
        zrtest::RunScripted(dir, zrtest::Steps(steps), "--seed " + std::to_string(seed));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return OfferedVisibility(run.log);
}

} // namespace

TEST(SetupVisibility, ASessionOfOtherScreensLeavesNothingThatDecidesIt) {
    const std::vector<std::string> session = {"press CAMPAIGNS",
                                              "press GENERATE",
                                              "await CONTINUE",
                                              "press CONTINUE",
                                              "await DONE",
                                              "press EXIT",
                                              "await PBEM CAMPAIGN",
                                              "press PBEM CAMPAIGN",
                                              "await CONTINUE",
                                              "press CONTINUE",
                                              "await DONE",
                                              "press INFANTRY",
                                              "press #2",
                                              "press BUY",
                                              "press EXIT",
                                              "press DONE",
                                              "await EXIT GAME",
                                              "press EXIT GAME",
                                              "key y",
                                              "await CANCEL",
                                              "press CANCEL",
                                              "await EDITOR",
                                              "press EDITOR",
                                              "press EXIT"};
    std::set<int> offered;
    for (const int seed : {1, 7, 13}) {
        const int fresh = VisibilityAfter({}, seed);
        ASSERT_GE(fresh, 1) << seed;
        EXPECT_EQ(VisibilityAfter(session, seed), fresh) << "seed " << seed;
        offered.insert(fresh);
    }
    // The clock decides: a start without the intro seeds nothing, yet the
    // three clocks do not all offer one visibility.
    EXPECT_GT(offered.size(), 1u);
}

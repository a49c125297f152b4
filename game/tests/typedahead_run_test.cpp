// Every kind of text prompt of the game, reached as a player reaches it and
// typed into at machine speed: the whole text and its Enter come in the
// same serve as the click or key that opens the prompt, before the prompt
// is drawn. The prompt stores every key, and not the one that opened it.
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The input that opens a prompt, then the text and Enter typed with it.
std::string OpenAndType(const std::string& opener, const std::string& text) {
    return zrtest::Pause(3) + opener + "\nahead type " + text + "\nahead key Enter\n";
}

} // namespace

TEST(TypedAhead, EveryPromptStoresEveryKeyTypedWithTheInputThatOpensIt) {
    const std::string pause = zrtest::Pause(12);
    struct Case {
        const char* prompt;
        std::string script; // from the main menu
        const char* shown;  // what the game shows once the text is stored
        const char* absent; // what it does not show then
    };
    const Case cases[] = {
        {"the scenario editor's location name",
         "press EDITOR\n" + OpenAndType("press NAME", "Hollin Ridge") + pause + "quit\n",
         "help 199 Name battle location (= Hollin Ridge)", nullptr},
        // The question about the empty force is answered with the click
        // that asks it.
        {"a scenario's title, after a Y/N question",
         "press EDITOR\n" + zrtest::Pause(3) + "press Save\nahead key y\nawait NEXT\n" +
             OpenAndType("press #17", "Hollin test") + pause +
             zrtest::Steps({"press EXIT", "await SCENARIOS", "press SCENARIOS", "quit"}),
         " Hollin test\n", nullptr},
        {"a saved game's title",
         zrtest::Steps(zrtest::kToTheOrdersScreen) + zrtest::Steps({"press #22"}) +
             OpenAndType("press #3", "XYZ") + pause + zrtest::Steps({"press #22", "quit"}),
         "6/1944XYZ\n", nullptr},
        {"a PBEM password",
         zrtest::Steps({"press CAMPAIGNS", "press PBEM CAMPAIGN", "await CONTINUE",
                        "press CONTINUE", "await DONE", "press INFANTRY", "press #2", "press BUY",
                        "press EXIT", "press DONE", "await Password"}) +
             OpenAndType("press Password", "tiger7") + pause + "quit\n",
         "PASSWORD: ******\n", nullptr},
        {"a number of the preferences",
         zrtest::Steps({"press #100"}) + OpenAndType("press #1021", "150") + pause + "quit\n",
         "HITTING is 150", nullptr},
        // The region's number and the answer to the question it brings up
        // ('n' keeps the map) come with the click on the region button.
        {"MAP EDIT's region number and its Y/N question",
         zrtest::Steps({"press EDITOR", "press EDIT", "await #300", "key n", "await #313"}) +
             OpenAndType("press #313", "137") + "ahead key n\n" + pause +
             zrtest::Steps({"key Esc", "await EXIT", "press EXIT", "await SCENARIOS", "quit"}),
         "location ID #137 ", "Generating map"},
        // The question on MAP EDIT's message line, asked by its key: the
        // y typed with the key leaves the map for the editor, whose NAME
        // then takes its line.
        {"MAP EDIT's question to leave it, asked by a key",
         zrtest::Steps(
             {"press EDITOR", "press EDIT", "await #300", "key n", "await #313", "key q"}) +
             "ahead key y\n" + OpenAndType("press NAME", "Orne Bridge") + pause + "quit\n",
         "help 199 Name battle location (= Orne Bridge)", nullptr},
        // A value edited from the one it had (24): a Backspace, then 63.
        {"a value of the unit data editor",
         zrtest::Steps({"press EDITOR", "press RANDOM", "press #1200", "press INFANTRY", "press #2",
                        "press BUY", "press EXIT", "press DONE", "press #1302", "press #24"}) +
             zrtest::Pause(3) + "press #20\nahead key Backspace\nahead type 63\nahead key Enter\n" +
             pause + "quit\n",
         "text 5 170 361 263\n", nullptr},
        {"a leader's name in the leader editor",
         zrtest::Steps({"press EDITOR", "press RANDOM", "press #1200", "press INFANTRY", "press #2",
                        "press BUY", "press EXIT", "press DONE", "press #1302", "press #24",
                        "press #21"}) +
             OpenAndType("press #2", "Kowalski") + pause + "quit\n",
         " Kowalski\n", nullptr},
        // END TURN's question, answered with the y typed with the click:
        // the turn ends, and the computer's turn shows its mission.
        {"END TURN's Y/N question on the orders screen",
         zrtest::Steps(zrtest::kToTheOrdersScreen) + zrtest::Pause(3) + "press #26\nahead key y\n" +
             pause + "quit\n",
         "text 1 25 58 MISSION\n", nullptr},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        const zrtest::RunResult run = zrtest::RunScripted(dir, c.script, "--seed 3");
        const std::string shown = zrtest::Shown(run.log);
        const std::string tail = run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
        EXPECT_EQ(run.exitCode, 0) << c.prompt << "\n" << run.errors << tail;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.prompt << "\n" << tail;
        if (c.absent) {
            EXPECT_EQ(shown.find(c.absent), std::string::npos) << c.prompt;
        }
    }
}

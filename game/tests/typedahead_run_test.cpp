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

// MAP EDIT walked through by a player who opens each prompt with its key
// and types the value at once: the value arrives as typed, never with the
// key that opened the prompt (a ',' before the region 62 made it region 0).
// Arrow and editing keys pressed in a prompt type nothing: their key codes
// are no characters (the left arrow's is '%', Home's '$', End's '#').
TEST(TypedAhead, MapEditPromptsOpenedByTheirKeysTakeTheValueAsTyped) {
    const std::string open =
        zrtest::Steps({"press EDITOR", "press EDIT", "await #300", "key n", "await #313"});
    const std::string pause = zrtest::Pause(12);
    const std::string leave =
        zrtest::Steps({"key Esc", "await EXIT", "press EXIT", "await SCENARIOS", "quit"});
    struct Case {
        const char* prompt;
        std::string typed; // after the key that opens the prompt
        const char* shown;
        const char* absent;
    };
    const Case cases[] = {
        // The region's number and 'n' to the question to keep the map.
        {",", "ahead type 62\nahead key Enter\nahead key n\n", "location ID #62 ",
         "location ID #0 "},
        {"*", "ahead type 7\nahead key Enter\n", "Set hex height >  7\n", "Set hex height >  *"},
        {"<", "ahead type 3\nahead key Enter\n", "Set Obstacle height >  3\n",
         "Set Obstacle height >  <"},
        {">", "ahead type 4\nahead key Enter\n", "Set Density of terrain >  4\n",
         "Set Density of terrain >  >"},
        // Left, Home, End, Delete, Up, Down and PageUp between the digits.
        {"*",
         "ahead key Left\nahead type 1\nahead key Home\nahead key End\nahead key Delete\n"
         "ahead type 2\nahead key Up\nahead key Down\nahead key PageUp\nahead key Enter\n",
         "Set hex height >  12\n", "Set hex height >  %"},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        const std::string script =
            open + zrtest::Pause(3) + "key " + c.prompt + "\n" + c.typed + pause + leave;
        const zrtest::RunResult run = zrtest::RunScripted(dir, script, "--seed 3");
        const std::string shown = zrtest::Shown(run.log);
        const std::string tail = run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
        EXPECT_EQ(run.exitCode, 0) << c.prompt << "\n" << run.errors << tail;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.prompt << c.typed << "\n" << tail;
        EXPECT_EQ(shown.find(c.absent), std::string::npos) << c.prompt << c.typed << "\n" << tail;
    }
}

// MAP EDIT's "Do you want to generate a new random map?" after a region:
// only a yes generates (the location line is shown again for the new map);
// Esc, Enter, a click or a 'n' keep the map in hand, which has no undo.
TEST(TypedAhead, OnlyAYesGeneratesANewMapForTheRegion) {
    const std::string open =
        zrtest::Steps({"press EDITOR", "press EDIT", "await #300", "key n", "await #313"});
    // The window closed at the end: a click may leave a tool picked.
    const std::string leave = zrtest::Steps({"quit"});
    struct Case {
        const char* answer;
        std::size_t locationLines; // 1: the region only, 2: and a new map
    };
    const Case cases[] = {
        {"key y", 2}, {"key n", 1}, {"key Esc", 1}, {"key Enter", 1}, {"click 320 470", 1}};
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        const std::string script = open + zrtest::Pause(3) +
                                   "press #313\nahead type 62\nahead key Enter\n" +
                                   zrtest::Pause(6) + c.answer + "\n" + zrtest::Pause(12) + leave;
        const zrtest::RunResult run = zrtest::RunScripted(dir, script, "--seed 3");
        const std::string shown = zrtest::Shown(run.log);
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = shown.find("location ID #62 ", at)) != std::string::npos;
             ++at)
            ++lines;
        EXPECT_EQ(run.exitCode, 0) << c.answer << "\n" << run.errors;
        EXPECT_EQ(lines, c.locationLines) << c.answer;
    }
}

// MAP EDIT's new map of the same region (=) over a map changed since the
// screen opened asks on the message line first: C (or any key but S and D)
// keeps the map, D discards the changes. A map not changed is replaced
// without a question.
TEST(TypedAhead, ANewMapAsksFirstWhenTheMapInHandHasChangesNotSaved) {
    const std::string open =
        zrtest::Steps({"press EDITOR", "press EDIT", "await #300", "key n", "await #313"});
    const std::string leave =
        zrtest::Steps({"key Esc", "await EXIT", "press EXIT", "await SCENARIOS", "quit"});
    // A level 2 hill painted at the cursor hex.
    const std::string paint = zrtest::Steps({"key 2", "key Enter"});
    const char* const question =
        "The map has changes that are not saved: Save, Discard or Cancel? S/D/C";
    struct Case {
        const char* name;
        std::string steps;
        bool asked;
        std::size_t newMaps;
    };
    const Case cases[] = {
        {"unchanged", zrtest::Steps({"key ="}), false, 1},
        {"changed, c", paint + zrtest::Steps({"key =", "key c"}), true, 0},
        {"changed, Esc", paint + zrtest::Steps({"key =", "key Esc"}), true, 0},
        {"changed, d", paint + zrtest::Steps({"key =", "key d"}), true, 1},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        const zrtest::RunResult run =
            zrtest::RunScripted(dir, open + c.steps + zrtest::Pause(12) + leave, "--seed 3");
        const std::string shown = zrtest::Shown(run.log);
        std::size_t maps = 0;
        for (std::size_t at = 0;
             (at = shown.find("using Zr Quill map location ID #", at)) != std::string::npos; ++at)
            ++maps;
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.errors;
        EXPECT_EQ(shown.find(question) != std::string::npos, c.asked) << c.name;
        EXPECT_EQ(maps, c.newMaps) << c.name;
    }
}

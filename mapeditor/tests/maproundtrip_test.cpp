// A map painted in the editor and saved to a map slot, then loaded by the
// game as the custom map of a new battle, both run whole on the scripted
// back end in one copy of the starter installation.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "mapeditor/tests/editorrun.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// After each step the pointer leaves the map and a frame is taken, so the
// next step meets the screen that has acted on this one.
std::string Steps(std::initializer_list<const char*> steps, const std::string& scratch) {
    std::string script;
    for (const char* step : steps)
        script += std::string(step) + "\nmove 500 460\nmove 501 460\nshot " + scratch + "\n";
    return script;
}

namespace {

std::string Repeated(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += line;
    return s;
}

} // namespace

TEST(MapRoundTrip, AMapSavedByTheEditorIsTheGamesCustomMap) {
    zrtest::TempDir dir;
    const auto game = dir.path() / "game";
    std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
    const std::string scratch = (dir.path() / "step.png").string();

    // Woods filled around a hex, a road above them; saved to map slot 5 as
    // "Map 5" (the title the save offers).
    const std::string paint =
        "press Edit map\n" + Steps({"key -", "key -", "click 200 120", "key t"}, scratch) +
        "press #112\nmove 300 300\nkey 5\nkey Enter\nmove 500 460\nshot " + scratch + "\n" +
        Steps({"press #111", "key d", "click 100 90", "click 410 90"}, scratch) +
        "press #33\nmove 300 300\npress #7\nmove 301 300\nkey Enter\n" +
        // The pointer moves while the save's answer stands; then QUIT.
        Repeated("move 302 300\n", 10) + "press #26\npress EXIT\n";
    const zrtest::EditorRun editor =
        zrtest::RunScriptedIn(game, "TerravellScripted", "edit", paint);
    ASSERT_EQ(+editor.exitCode, 0) << editor.log;
    ASSERT_TRUE(std::filesystem::exists(game / "maps/zrmap05.dat"));

    // A new battle on a custom map: the load list offers the saved map by
    // its title; the battle goes on to player 1's deployment menu and his
    // first turn's menu, where EXIT GAME ends it.
    const std::string battle =
        "press BATTLE\npress #151\npress CONTINUE\nmove 300 300\n"
        "await Map 5\npress Map 5\nmove 301 300\npress DONE\npress QUIT DEPLOY\n"
        "press EXIT GAME\nkey y\npress EXIT\n";
    const zrtest::EditorRun played =
        zrtest::RunScriptedIn(game, "WinZrTevorScripted", "battle", battle, 11);
    EXPECT_EQ(+played.exitCode, 0) << played.log;
    EXPECT_NE(played.log.find("LOAD MAP LIST"), std::string::npos);
    EXPECT_EQ(played.log.find("load-error map"), std::string::npos) << played.log;
    EXPECT_FALSE(zrtest::HasText(played.log, "Map failed to load !!!\n"));
    EXPECT_NE(played.log.find("battle enters phase"), std::string::npos) << played.log;
}

} // namespace

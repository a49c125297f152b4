// Runs the scripted game in the starter installation, as a test script or a
// user would.
#include "pngfile.h"
#include "tempdir.h"
#include "testpaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode;
    std::string log;
    std::string errors;
};

RunResult RunScripted(const zrtest::TempDir& dir, const std::string& script,
                      const std::string& extra = "") {
    const std::string game = zrtest::GameDir().string();
    const std::string bin = zrtest::BinDir().string();
    auto scriptFile = dir.Write("script.txt", script);
    auto log = dir.path() / "log.txt";
    auto err = dir.path() / "stderr.txt";
    std::string cmd = "cd '" + game + "' && '" + bin + "/WinZrTevorScripted' --script '" +
                      scriptFile.string() + "' --log '" + log.string() + "' " + extra + " 2>'" +
                      err.string() + "'";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, zrtest::ReadText(log),
            zrtest::ReadText(err)};
}

} // namespace

TEST(ScriptedRunner, ShotThenEscapeWritesAFrameAndEndsWithZero) {
    zrtest::TempDir dir;
    auto shot = dir.path() / "a.png";
    RunResult r = RunScripted(dir, "shot " + shot.string() + "\nkey Esc\n");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
    EXPECT_NE(r.log.find("window 640 480 The Quill Foundry's WinZrTevor"), std::string::npos);
    // The start-up resources loaded: the background tile's plate colour
    // fills the corner and the sample menu shows its captions.
    auto at = [&](int x, int y) { return image->pixels[std::size_t(y) * image->width + x]; };
    EXPECT_NE(image->palette[at(30, 30)].r, 0);
    EXPECT_NE(at(30, 30), at(20, 240));
    EXPECT_NE(r.log.find("text 5 "), std::string::npos);
    EXPECT_NE(r.log.find(" Normal"), std::string::npos);
    EXPECT_NE(r.log.find(" Label"), std::string::npos);
}

// The start screen's sample menu: buttons are logged with their rectangles
// and help texts, a script presses them by caption, and EXIT ends the run.
TEST(ScriptedRunner, ButtonsArePressedByCaptionAndExitEndsTheRun) {
    zrtest::TempDir dir;
    RunResult r = RunScripted(dir, "press Text\npress Normal\nkey t\npress EXIT\n");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.log.find("button 3 "), std::string::npos) << r.log;
    EXPECT_NE(r.log.find(" Text\n"), std::string::npos);
    EXPECT_NE(r.log.find("help 3 Sample text button [T]"), std::string::npos);
    const auto first = r.log.find("Button 3 pressed");
    const auto second = r.log.find("Button 1 pressed");
    ASSERT_NE(first, std::string::npos) << r.log;
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(r.log.find("Button 3 pressed", second), std::string::npos); // the hotkey
}

TEST(ScriptedRunner, EndingsAndTheirExitCodes) {
    struct Case {
        const char* script;
        int exitCode;
        const char* message; // in standard error
    } cases[] = {
        {"quit\n", 0, ""},
        {"wait 2000\nkey Enter\nquit\n", 0, ""},
        {"", 124, "the script ran out while the game waits for input; last buttons: #1 \"Normal\""},
        {"press Nothing There\n", 123, "no such button on screen"},
        {"jump 3\n", 123, "script line 1 (jump 3): unknown command"},
        {"key NoSuchKey\n", 123, "unknown key"},
        {"wait soon\n", 123, "expected a number"},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        RunResult r = RunScripted(dir, c.script, "--idle-limit 5000");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script << r.errors;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.script << r.errors;
    }
}

TEST(ScriptedRunner, WiderScreenComesFromTheSettings) {
    // A copy of the installation with another screen width.
    zrtest::TempDir dir;
    zrtest::TempDir install;
    std::filesystem::copy(zrtest::GameDir(), install.path(),
                          std::filesystem::copy_options::recursive);
    install.Write("game data/QUILLGAME.INI", "[Screen]\nScreenWidth=800\n");
    auto shot = dir.path() / "wide.png";
    auto script = dir.Write("s.txt", "shot " + shot.string() + "\nkey Esc\n");
    std::string cmd = "cd '" + install.path().string() + "' && '" + zrtest::BinDir().string() +
                      "/WinZrTevorScripted' --script '" + script.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 800);
    EXPECT_EQ(image->height, 600);
}


// Runs TerravellScripted in a copy of the starter installation with a
// script, as a user would, and reads its log and frames.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct EditorRun {
    int exitCode = -1;
    std::string log;
};

// The editor in a fresh copy of the installation; `ini` replaces the
// settings file when given.
EditorRun RunEditor(const zrtest::TempDir& dir, const std::string& script,
                    const std::string& ini = "") {
    const std::filesystem::path game = dir.path() / "game";
    std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
    if (!ini.empty()) dir.Write("game/game data/QUILLGAME.INI", ini);
    const auto scriptFile = dir.Write("script.txt", script);
    const auto log = dir.path() / "log.txt";
    const std::string cmd = "cd '" + game.string() + "' && '" + zrtest::BinDir().string() +
                            "/TerravellScripted' --seed 3 --script '" + scriptFile.string() +
                            "' --log '" + log.string() + "' 2>/dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, zrtest::ReadText(log)};
}

// The log lines that start with `prefix`, without it.
std::vector<std::string> LinesStarting(const std::string& log, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

// The captions of the climate button, one each time the menu was drawn.
std::vector<std::string> ClimateCaptions(const std::string& log) {
    std::vector<std::string> captions;
    for (const std::string& line : LinesStarting(log, "button "))
        for (const char* id : {"10 ", "11 ", "12 "})
            if (line.rfind(id, 0) == 0) captions.push_back(line.substr(line.rfind(' ') + 1));
    return captions;
}

bool HasText(const std::string& log, const std::string& text) {
    for (const std::string& line : LinesStarting(log, "text "))
        if (line.size() >= text.size() &&
            line.compare(line.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

TEST(EditorRunner, TheMenuOpensInItsOwnWindowAndExitEndsTheRun) {
    zrtest::TempDir dir;
    const auto shot = dir.path() / "menu.png";
    const EditorRun r = RunEditor(dir, "shot " + shot.string() + "\npress EXIT\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_NE(r.log.find("window 640 480 The Quill Foundry Map Editor"), std::string::npos);
    EXPECT_TRUE(HasText(r.log, "Tevor QUILL MAP EDITOR V 2.2"));
    EXPECT_NE(r.log.find("end 0 the game ended"), std::string::npos);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "mapeditor/tests/golden/mainmenu.png");
}

TEST(EditorRunner, ClimateButtonGoesRoundDesertWinterSummer) {
    zrtest::TempDir dir;
    const EditorRun r = RunEditor(dir, "press Summer\npress Desert\npress Winter\npress EXIT\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    const std::vector<std::string> want = {"Summer", "Desert", "Winter", "Summer"};
    EXPECT_EQ(ClimateCaptions(r.log), want);
}

TEST(EditorRunner, DateArrowsComeRoundAtTheEndsOfTheWar) {
    struct Case {
        const char* ini;
        const char* presses; // button ids
        const char* shown;
    } cases[] = {
        {"ZRQScenarioYear=30\nZRQScenarioMonth=1\n", "press #239\n", "January 1946"},
        {"ZRQScenarioYear=41\nZRQScenarioMonth=1\n", "press #238\n", "January 1930"},
        {"ZRQScenarioYear=40\nZRQScenarioMonth=1\n", "press #201\n", "December 1940"},
        {"ZRQScenarioYear=25\nZRQScenarioMonth=13\n", "", "December 1930"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        zrtest::TempDir dir;
        const EditorRun r = RunEditor(dir, std::string(c.presses) + "press EXIT\n",
                                      std::string("[game]\n") + c.ini);
        EXPECT_EQ(r.exitCode, 0) << r.log;
        EXPECT_TRUE(HasText(r.log, c.shown)) << r.log;
    }
}

TEST(EditorRunner, ScreensOfLaterWorkSayTheyAreNotAvailable) {
    zrtest::TempDir dir;
    const EditorRun r =
        RunEditor(dir, "press Edit map\nkey Space\npress #20\nkey Space\npress EXIT\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_NE(r.log.find("The map edit screen is not available yet."), std::string::npos);
    EXPECT_NE(r.log.find("Choosing a nation is not available yet."), std::string::npos);
}

TEST(EditorRunner, ADamagedMapLoadsNothingAndSaysSo) {
    zrtest::TempDir dir;
    dir.Write("game/maps/zrmap07.dat", "ZR not a game file at all");
    // Row 007 of the load list is button 9.
    const EditorRun r = RunEditor(dir, "press Load map\npress #9\nkey Space\npress EXIT\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_NE(r.log.find("load-error map 7:"), std::string::npos) << r.log;
    EXPECT_TRUE(HasText(r.log, "Map failed to load !!!")) << r.log;
    EXPECT_EQ(r.log.find("The map edit screen is not available yet."), std::string::npos)
        << "no edit screen after a failed load";
}

} // namespace

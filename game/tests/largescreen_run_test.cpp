// The scenario editor as a player opens it from the main menu on a
// 1024 x 768 screen, as a picture: the page stands centred, its headings
// and labels clear of the buttons and of the panels' frames as on the
// 640 x 480 screen. The frame stays for a look when ZR_SETUP_SHOTS names a
// folder.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The copy's screen width in QUILLGAME.INI.
void SetScreenWidth(const std::filesystem::path& folder, int width) {
    const auto ini = folder / "game data/QUILLGAME.INI";
    std::ifstream in(ini);
    std::stringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("ScreenWidth=", 0) == 0) line = "ScreenWidth=" + std::to_string(width);
        out << line << "\n";
    }
    in.close();
    std::ofstream(ini) << out.str();
}

std::string LargeScreenPaced(const std::string& line) {
    return "move 3 3\nmove 4 4\n" + line + "\n";
}

void ExpectGoldenShot(const std::filesystem::path& folder, const char* name) {
    SCOPED_TRACE(name);
    const auto picture = zr::ReadPng(folder / name);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() / "game/tests/golden" / name);
}

} // namespace

TEST(LargeScreenRun, TheScenarioEditorStandsCentredWithItsHeadingsClear) {
    zrtest::InstallationCopy copy;
    SetScreenWidth(copy.folder.path(), 1024);
    zrtest::TempDir dir;
    const char* keep = std::getenv("ZR_SETUP_SHOTS");
    const std::filesystem::path out = keep ? keep : dir.path();
    const std::string script =
        LargeScreenPaced("press EDITOR") +
        LargeScreenPaced("shot " + out.string() + "/scenario_editor_1024.png") +
        LargeScreenPaced("press EXIT") + "await SCENARIOS\n" + LargeScreenPaced("press EXIT");
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "", copy.folder.path());
    ASSERT_EQ(+r.exitCode, 0) << r.errors
                              << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
    EXPECT_NE(r.log.find("window 1024 768"), std::string::npos);
    ExpectGoldenShot(out, "scenario_editor_1024.png");
}

/*
 * Runs generated maps under a scripted screen and writes the script lines that drive it. The suite
 * copies the game folder once, and each Start opens a screen on that copy, resets the generator
 * and builds the region's map before the test acts. The free functions make text to pass to Start,
 * and LogHasText searches what Log reads back.
 */
#include "mapgen/tests/mapscreentestsupport.h"

#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/input.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/waits.h"

#include <fstream>
#include <sstream>

void MapScreens::SetUpTestSuite() {
    // The tests of the suite share this copy, so a file one of them changes stays changed for the
    // next.
    dir_ = new zrtest::TempDir;
    std::filesystem::copy(zrtest::GameDir(), dir_->path(),
                          std::filesystem::copy_options::recursive);
}

void MapScreens::TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
}

void MapScreens::Start(const std::string& script, int region) {
    Stop();
    // Set before the assertion, which returns on failure, so that Stop still cleans up after a
    // failed start.
    started_ = true;
    ASSERT_TRUE(zrtest::StartScriptedScreen(dir_->path(), script));
    ResetGeneratorState(80, 60, 1, 20261216);
    // Must follow the reset, which puts location back to 0.
    gScenario.location = uint16_t(region);
    GenerateMapForRegion(0);
    ResetMapView();
    // The pointer starts over the middle of the map: at the screen's corner
    // it would scroll the map view.
    gPointerX = 300;
    gPointerY = 240;
    PollMenuInput(1);
}

void MapScreens::Stop() {
    // Lets TearDown call Stop again after a test has already stopped its run.
    if (!started_) return;
    started_ = false;
    gDisplayDelays = 1;
    zrtest::StopScriptedScreen();
}

std::string MapScreens::Log() const {
    std::ifstream in(dir_->path() / "log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path MapScreens::ShotPath(const std::string& name) {
    return dir_->path() / name;
}

namespace {
const char kPromptPace[] = "move 301 241\nmove 302 242\n";
} // namespace

std::string Pace() {
    return kPromptPace;
}

std::string AnswerKey(const std::string& key) {
    return std::string(kPromptPace) + "key " + key + "\n";
}

std::string CancelLine() {
    return std::string(kPromptPace) + "key Esc\n";
}

std::string TypeLine(const std::string& text) {
    // Two pointer moves let the prompt open before the first key arrives.
    std::string lines = kPromptPace;
    for (char c : text)
        lines += std::string("key ") + c + "\n";
    return lines + "key Enter\n";
}

// Matches the end of a line: in "text 10 20 Done" the search for "Done" compares from position 11.
// The size check keeps that subtraction from wrapping when the text is longer than the line.
bool LogHasText(const std::string& log, const std::string& text) {
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("text ", 0) == 0 && line.size() >= text.size() &&
            line.compare(line.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

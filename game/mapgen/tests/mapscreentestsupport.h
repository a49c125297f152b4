// The fixture of the map command and MAP GENERATOR screen tests: a copy of
// the starter installation on the scripted back end with a 640 x 480
// window, a generated map of a region, and a script of input a test starts
// with before it runs a command or a screen.
#pragma once

#include "common/testsupport/tempdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

class MapScreens : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override { Stop(); }
    // Starts the window with the script on a summer map of `region`
    // generated with a fixed seed.
    void Start(const std::string& script, int region = 0);
    // Ends the run started (a table of cases starts one per case).
    void Stop();
    // The script's log so far.
    std::string Log() const;
    // The path a script's "shot" writes, in the suite's folder.
    static std::filesystem::path ShotPath(const std::string& name);
    static inline zrtest::TempDir* dir_ = nullptr;
    bool started_ = false;
};

// Script lines typing `text` key by key into a prompt and ending it with
// Enter.
std::string TypeLine(const std::string& text);
// Two pointer moves over the map: the script's next input waits until the
// screen has shown what the last one did (a key or click that arrives while
// a map is generated is lost, as it would be for a player).
std::string Pace();
// Script lines answering a question with one key ("y", "Esc").
std::string AnswerKey(const std::string& key);
// Script lines cancelling a prompt with Esc.
std::string CancelLine();
// Whether a "text" line of the log ends with `text` (what a screen printed).
bool LogHasText(const std::string& log, const std::string& text);

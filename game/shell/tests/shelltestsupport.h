// Fixtures of the game shell's tests, on the scripted back end with the
// system layer started and the main window open.
#pragma once

#include "battle/screens/mapbattleview.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "mapgen/rules/generatorview.h"
#include "mapgen/screens/generatorscreenview.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/viewrandom.h"
#include "shell/core/initgame.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// An empty installation folder.
class ShellPlatform : public ::testing::Test {
  protected:
    void SetUp() override { StartPlatform(); }
    // Starts the system layer with the main window; the script (one command
    // a line) is the input the back end gives.
    void StartPlatform(const std::string& script = "") {
        ResetPlatformState();
        ResetButtonMenus();
        // The sound channels free, as the game starts them.
        InitSoundChannels();
        // The preferences unread, whatever an earlier test of the program
        // loaded: a test that wants the player's preferences loads them.
        std::fill(std::begin(gPref), std::end(gPref), int16_t(0));
        SetGameFolder(dir_.path());
        zr::ScriptedOptions o;
        if (!script.empty()) o.script = dir_.Write("script.txt", script);
        if (logged_) o.log = dir_.path() / "log.txt";
        zr::SetBackend(zr::MakeScriptedBackend(o));
        ASSERT_EQ(SalStart("t", nullptr), 1);
        ASSERT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        gComReady = 1;
        gGameHooks.releaseResources = ReleaseStartupResources;
    }
    void TearDown() override {
        ShutdownPlatform();
        zr::SetBackend(nullptr);
        gComReady = 0;
    }
    std::filesystem::path Data(const std::string& relative) const {
        return dir_.path() / "game data" / relative;
    }
    zrtest::TempDir dir_;
    // False: the back end keeps no log, and with it no check of the layout
    // of what is drawn (set before starting).
    bool logged_ = true;
};

// The game initialised on a started platform as the game starts it: the
// screen regions of the 640 x 480 layout, the game's tables and palette.
inline void StartGameScreens() {
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    ComputeScreenLayout();
    CreateScreenBuffers();
    InitGame();
    LoadPalette();
    // The photograph sets and other pictures the view draws at random are
    // the same in every run, whatever ran before.
    SetViewRandomSeed(1);
    // The rules show on the map view, and the map generator asks on the
    // screen, as in the game.
    InstallMapBattleView();
    InstallGeneratorScreenView();
}

// A copy of the starter installation with the screen buffers of a 640 x 480
// screen.
class ShellInstallation : public ShellPlatform {
  protected:
    void SetUp() override { StartInstallation(); }
    void StartInstallation(const std::string& script = "") {
        std::filesystem::copy(zrtest::GameDir(), dir_.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        StartPlatform(script);
        gScreenWidth = 640;
        gScreenHeight = 480;
        gBuildAllTer = 0;
        gUseLargeFont = 0;
        CreateScreenBuffers();
    }
    void TearDown() override {
        ReleaseScreenResources();
        ShellPlatform::TearDown();
    }
};

// A copy of the installation, started with a script, after game
// initialisation: the screens run as the game runs them.
class ShellGame : public ShellInstallation {
  protected:
    void SetUp() override {}
    void Start(const std::string& script) {
        StartInstallation(script);
        StartGameScreens();
    }
    void TearDown() override {
        InstallSilentBattleView();
        InstallSilentGeneratorView();
        ShellInstallation::TearDown();
    }
    std::string Log() const { return zrtest::ReadText(dir_.path() / "log.txt"); }
    // The log holds `text` somewhere.
    bool Shows(const std::string& text) const { return Log().find(text) != std::string::npos; }
    // The log from the last input line that starts with `input` on.
    std::string LogAfter(const std::string& input) const {
        const std::string log = Log();
        const auto at = log.rfind("input " + input);
        return at == std::string::npos ? "" : log.substr(at);
    }
};

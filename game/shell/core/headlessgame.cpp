/*
 * Brings the platform up on a null back end, runs the game's initialisation on it and takes both
 * down again. Start goes from folder and back end through settings and layout to buffers and
 * window, since the window takes its size from the layout.
 */
#include "shell/core/headlessgame.h"

#include "data/nations.h"
#include "data/stateservices.h"
#include "platform/backends/null_backend.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "shell/core/initgame.h"

bool StartHeadlessGame(const std::filesystem::path& installation, const char* title) {
    ResetPlatformState();
    ResetButtonMenus();
    SetGameFolder(installation);
    zr::SetBackend(zr::MakeNullBackend());
    LoadDisplaySettings();
    ComputeScreenLayout();
    CreateScreenBuffers();
    if (SalStart(title, nullptr) == 0) return false;
    gMainWindow = SalCreateMainWindow(title, gScreenWidth, gScreenHeight);
    // SalStart has already succeeded here, so it is shut down before the failure is reported.
    if (gMainWindow == 0) {
        ShutdownSalOnce();
        return false;
    }
    SalInstallWindowProc(MainWindowProc);
    gComReady = 1;
    gGameHooks.releaseResources = ReleaseStartupResources;
    StateServices state;
    // Only the name lookup is set; the notice keeps its default.
    state.nationName = NationNameOfCode;
    InstallStateServices(state);
    InitGame();
    return true;
}

void StopHeadlessGame() {
    ReleaseScreenResources();
    ShutdownPlatform();
    InstallStateServices(StateServices{});
    zr::SetBackend(nullptr);
}

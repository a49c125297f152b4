#include "platform/entry.h"

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/random.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/screensize.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/sysmsg.h"
#include "platform/viewrandom.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

uintptr_t gMainWindow = 0;
uint8_t gComReady = 0;
GameHooks gGameHooks;

namespace {

constexpr const char* kWindowTitle = "The Quill Foundry's WinZrTevor";
constexpr uint32_t kSecondTimerId = 8;

int32_t gSalClosed = 0;
uintptr_t gSecondTimer = 0;

void SecondTimerProc() {}

// The intro pictures: splash.jpg, then splash2.jpg .. splash14.jpg, one at
// random. The game's generator is seeded here for the session; the picture
// is the view's choice.
void PlayIntro() {
    SeedRandom();
    SeedViewRandom();
    int k = ViewRandom(14);
    char name[96];
    if (k == 0)
        std::snprintf(name, sizeof name, "game data\\pictures\\interface\\splash.jpg");
    else
        std::snprintf(name, sizeof name, "game data\\pictures\\interface\\splash%d.jpg", k + 1);
    PlayCutscene(name);
}

// Tells the back end how the run ends (the scripted runner's last log line):
// the reason without the line breaks around it.
void LogEnding(int code, std::string_view reason) {
    if (!zr::HasBackend()) return;
    while (!reason.empty() && reason.front() == '\n')
        reason.remove_prefix(1);
    while (!reason.empty() && reason.back() == '\n')
        reason.remove_suffix(1);
    zr::Backend().LogEnd(code, reason);
}

// The installation folder holds the game's data; a game started anywhere
// else says where it has to run, in a message box (on stderr where none can
// be shown).
void ExplainMissingInstallation() {
    std::error_code ec;
    if (std::filesystem::is_directory(GamePath("game data"), ec)) return;
    const std::string text =
        std::string("WinZrTevor runs in its installation folder, the folder that holds \"game "
                    "data\" (the build makes one in build/game).\nThis folder, ") +
        gGameFolder + ", holds no \"game data\".\n";
    ShowErrorBox("Not an installation folder", text.c_str());
}

} // namespace

void ShutdownSalOnce() {
    if (gSalClosed == 0) {
        gSalClosed = 1;
        SalShutdown();
    }
}

void SalExitCallback() {
    if (gSalClosed == 0) ShutdownSalOnce();
    LogEnding(0, "the window was closed");
    std::exit(0);
}

void ShutdownPlatform() {
    ReleaseAllSoundChannels();
    gComReady = 0;
    ShutdownSalOnce();
}

void StartSecondTimer() {
    gSecondTimer = SalSetTimer(kSecondTimerId, 1000, SecondTimerProc);
}

void StopTimers() {
    if (gSecondTimer != 0) SalKillTimer(gSecondTimer);
    gSecondTimer = 0;
}

void ReleaseScreenResources() {
    StopPaletteCycleTimer();
    DestroyScreenBuffers();
    if (gGameHooks.releaseResources) gGameHooks.releaseResources();
}

int IsTaskbarAutoHide() {
    if (gCheckForTaskbar == 0) return 0;
    return zr::Backend().IsTaskbarAutoHide() ? 1 : 0;
}

void ShowErrorBox(const char* caption, const char* text) {
    zr::Backend().ShowMessageBox(caption, text, zr::MessageBoxKind::Ok, zr::MessageBoxIcon::Error);
}

void SetMouseCursor(int kind) {
    // Rules that show the hourglass also run where no window is open (the
    // tools and benchmarks that call them): there is no cursor to set.
    if (kind < 0 || kind > 2 || !zr::HasBackend()) return;
    zr::Backend().SetCursor(static_cast<zr::CursorKind>(kind));
}

void SalApplySetting() {
    SalApplyOptions();
}

void FatalExit(int code, const char* message) {
    std::fputs(message, stderr);
    ExplainMissingInstallation();
    std::fflush(stderr);
    LogEnding(code, message);
    std::exit(code);
}

void RunUntilEscape() {
    // Without a main menu the window is served until Esc.
    gLastKey = 0;
    while (SalIsStarted() && gLastKey != 27) {
        SalServeQueue();
        zr::Backend().SleepMs(5);
        PresentBackBuffer();
    }
    gLastKey = 0;
}

// What an exception that ended the game was, in the words of its message.
static std::string GameErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

GameEnding RunGame() {
    SalSetOption(3, 0);
    if (gFullScreen == 1) {
        SetDisplayMode(1);
    } else {
        if (!gGameHooks.toolTitle && IsTaskbarAutoHide() > 0) {
            auto answer = zr::Backend().ShowMessageBox(
                "Auto-Hide Detected!",
                "The Windows Taskbar is set to Auto-Hide!\n \n This may cause screen "
                "corruption\n\n Do you wish to proceed with the game or cancel and switch it "
                "off?",
                zr::MessageBoxKind::OkCancel, zr::MessageBoxIcon::Warning);
            if (answer == zr::MessageBoxResult::Cancel) {
                StopTimers();
                ReleaseScreenResources();
                return {0, "the player cancelled at the task bar warning"};
            }
        }
        SetDisplayMode(0);
    }
    SalSetOption(7, gUseDXInWindows == 1 ? 1 : 0);
    SalApplyOptions();
    if (gGameHooks.initGame) gGameHooks.initGame();
    SalServeQueue();
    zr::Backend().SleepMs(5);
    StartSecondTimer();
    // The one guard of the game: an exception that leaves the main menu ends
    // the run in order instead of ending the process, and says so: on
    // standard error and, before the window closes, in a message box.
    GameEnding ending{0, "the game ended"};
    try {
        if (gGameHooks.mainMenu)
            gGameHooks.mainMenu();
        else
            RunUntilEscape();
    } catch (...) {
        ending = {kExitGameError,
                  "the game stopped on an error: " + GameErrorText(std::current_exception())};
        std::fprintf(stderr, "%s\n", ending.reason.c_str());
        std::fflush(stderr);
        ShowErrorBox("Fatal Error", ending.reason.c_str());
    }
    StopTimers();
    ReleaseScreenResources();
    return ending;
}

int WinMain() {
    gComReady = 1;
    SetGameFolderFromCurrent();
    LoadDisplaySettings();
    SetMouseCursor(kCursorArrow);
    gRequestedWidth = gScreenWidth;
    gRequestedHeight = gScreenWidth * 3 / 4;
    int32_t w = gRequestedWidth, h = gRequestedHeight, ex = 0, ey = 0;
    setScreenSizes(w, h, ex, ey);
    gRequestedWidth = w;
    gRequestedHeight = h;
    ComputeScreenLayout();
    CreateScreenBuffers();
    const char* title = gGameHooks.toolTitle ? gGameHooks.toolTitle : kWindowTitle;
    if (SalStart(title, SalExitCallback) == 0) {
        LogEnding(0, "the system layer did not start");
        return 0;
    }
    gMainWindow = SalCreateMainWindow(title, gScreenWidth, gScreenHeight);
    if (gMainWindow == 0) {
        ShutdownSalOnce();
        LogEnding(0, "the main window did not open");
        return 0;
    }
    if (gShowIntro == 1 && !gGameHooks.toolTitle) PlayIntro();
    SalInstallWindowProc(MainWindowProc);
    InitSoundChannels();
    const GameEnding ending = RunGame();
    ShutdownPlatform();
    LogEnding(ending.code, ending.reason);
    return ending.code;
}

void ResetPlatformState() {
    gSalClosed = 0;
    gSecondTimer = 0;
    gMainWindow = 0;
    gComReady = 0;
    gGameHooks = GameHooks{};
    ResetInputState();
}

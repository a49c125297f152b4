// The program's entry and outermost frame: start-up in its order, the run of
// the game, and the ways the process ends.
#pragma once

#include <cstdint>
#include <string>

extern uintptr_t gMainWindow;
extern uint8_t gComReady;

// What the game runs between window creation and shut-down. Game
// initialisation and the main menu plug in here; a missing main menu serves
// the window until Esc or until it is closed.
struct GameHooks {
    void (*initGame)() = nullptr;
    void (*mainMenu)() = nullptr;
    // Releases the fonts, shapes and palette that start-up loaded.
    void (*releaseResources)() = nullptr;
    // A program of its own on the game's modules (the map editor): its
    // window title, and no intro picture and no task-bar check.
    const char* toolTitle = nullptr;
    // Asked when the window's close button is pressed: false keeps the
    // window open (a program asks before work in hand is lost).
    bool (*mayClose)() = nullptr;
};
extern GameHooks gGameHooks;

// The process entry after a back end was chosen; returns the exit code.
// Every ending tells the back end its code and reason (the scripted runner's
// "end" line), the process-ending ones too.
int WinMain();
// The exit code of a run that an error ended (an exception that left the
// game: memory that could not be had, a file that could not be handled).
constexpr int kExitGameError = 6;
// How a run of the game in its window ended: the exit code and the reason.
struct GameEnding {
    int code = 0;
    std::string reason;
};
// Runs the game in the open window; returns how it ended. An exception that
// leaves the game ends it with kExitGameError, its message on standard error
// and in a message box.
GameEnding RunGame();

void ShutdownPlatform();
void ShutdownSalOnce();
void SalExitCallback();
void StartSecondTimer();
void StopTimers();
void ReleaseScreenResources();
int IsTaskbarAutoHide();
void ShowErrorBox(const char* caption, const char* text);
// The mouse cursors: the arrow, the targeting gunsight and the hourglass
// shown while a long computation runs.
enum MouseCursorKind { kCursorArrow = 0, kCursorGunsight = 1, kCursorHourglass = 2 };
void SetMouseCursor(int kind);
void SalApplySetting();
// Ends the process at start-up with a message and an exit code. Started
// outside an installation (no "game data" folder), the game also says in a
// message box that it runs in the folder that holds it.
[[noreturn]] void FatalExit(int code, const char* message);

// Serves the window, presenting the back buffer, until Esc is typed.
void RunUntilEscape();

// Puts the process-wide state of the platform back as it is before start-up
// (tests run several starts in one process; the button menus are reset by
// ResetButtonMenus).
void ResetPlatformState();

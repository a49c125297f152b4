// Runs WinZrTevorScripted as a user would, in a copy of the starter
// installation, and hands back its exit code, log and error output.
#pragma once

#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zrtest {

struct RunResult {
    int exitCode;
    std::string log;
    std::string errors;
};

// A copy of the starter installation in a temporary folder: the game writes
// into the folder it runs in, and build/game stays as it was generated.
struct InstallationCopy {
    TempDir folder;
    InstallationCopy() {
        std::filesystem::copy(GameDir(), folder.path(), std::filesystem::copy_options::recursive);
    }
};

// A key of the preferences file of an installation set to a value (the key
// must be there).
inline void SetPreference(const std::filesystem::path& game, const std::string& key, int value) {
    const std::filesystem::path file = game / "game data" / "Game Preferences.ini";
    std::string text = ReadText(file);
    const size_t at = text.find(key + "=");
    ASSERT_NE(at, std::string::npos) << key << " in " << file;
    text.replace(at, text.find('\n', at) - at, key + "=" + std::to_string(value));
    std::ofstream(file, std::ios::trunc) << text;
}

// Runs the rest of a test in `folder` (an installation, as the command
// runs there) and goes back to where it was.
struct InFolder {
    std::filesystem::path before = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& folder) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(before); }
};

// The preferences' preset purchase points of player 1 in an installation
// (0: none; a campaign's first purchase then gets the campaign's own
// points). The starter preferences preset 10,000.
inline void SetPresetPoints(const std::filesystem::path& game, int points) {
    SetPreference(game, "PREF_POINT0", points);
}

// The file a campaign run's save folder holds for the first battle saved
// after its scoring ("b001-...-p5.sav"), or empty.
inline std::string FirstScoredSave(const std::filesystem::path& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("b001-", 0) == 0 && name.find("-p5.sav") != std::string::npos)
            return e.path().string();
    }
    return {};
}

// The wall time a run of the game may take before it is stopped: a run that
// hangs fails its test with the step it waited at instead of holding the
// test until CTest's own timeout.
constexpr int kRunLimitSeconds = 600;

// Runs a shell command in a process group of its own; false when it did not
// end within `limitSeconds` (the whole group is then killed).
inline bool RunCommandWithin(const std::string& command, int limitSeconds, int& status) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return status = -1, true;
    setpgid(pid, pid);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    auto pause = std::chrono::milliseconds(1);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return true;
}

// The script step a run stopped at: the first step that its log does not
// show as done (the log names each input step as `input STEP` and each shot
// as `shot FILE`, in order; `wait`, `answer` and `shift` leave no line).
inline std::string StepWaitedFor(const std::string& script, const std::string& log) {
    std::istringstream lines(script);
    std::string line;
    size_t from = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        const std::string verb = line.substr(0, line.find(' '));
        if (verb == "wait" || verb == "answer" || verb == "shift") continue;
        const size_t at = log.find((verb == "shot" ? "" : "input ") + line + "\n", from);
        if (at == std::string::npos)
            return "script line " + std::to_string(number) + " (" + line + ")";
        from = at + line.size();
    }
    return "the end of the script";
}

// Runs the game in `folder`, or in a fresh copy of the installation when no
// folder is given; the script, log and error output live in `dir`. A run
// that has not ended within `limitSeconds` is stopped: its exit code is -1
// and its errors say which step of the script it waited at.
inline RunResult RunScripted(const TempDir& dir, const std::string& script,
                             const std::string& extra = "",
                             const std::filesystem::path& folder = {},
                             int limitSeconds = kRunLimitSeconds) {
    std::optional<InstallationCopy> copy;
    if (folder.empty()) copy.emplace();
    const std::string game = (folder.empty() ? copy->folder.path() : folder).string();
    const std::string bin = BinDir().string();
    auto scriptFile = dir.Write("script.txt", script);
    auto log = dir.path() / "log.txt";
    auto err = dir.path() / "stderr.txt";
    std::string cmd = "cd '" + game + "' && '" + bin + "/WinZrTevorScripted' --script '" +
                      scriptFile.string() + "' --log '" + log.string() + "' " + extra + " 2>'" +
                      err.string() + "'";
    int status = 0;
    if (!RunCommandWithin(cmd, limitSeconds, status)) {
        const std::string shown = ReadText(log);
        return {-1, shown,
                ReadText(err) + "the run did not end within " + std::to_string(limitSeconds) +
                    " s; it waited at " + StepWaitedFor(script, shown) + "\n"};
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(log), ReadText(err)};
}

// What the game showed: the log without the script's own input lines,
// which name each key typed.
inline std::string Shown(const std::string& log) {
    std::string shown;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = std::min(log.find('\n', at), log.size());
        if (log.compare(at, 6, "input ") != 0) shown += log.substr(at, end - at + 1);
        at = end + 1;
    }
    return shown;
}

// A player's steps from the main menu to a battle's orders screen: the
// set-up as it opens, one formation bought, the deployment left at once.
inline const std::vector<std::string> kToTheOrdersScreen = {
    "press BATTLE",      "press CONTINUE",   "await DONE",         "press #2",  "press BUY",
    "press EXIT",        "press DONE",       "press HUMAN DEPLOY", "press #21", "await QUIT DEPLOY",
    "press QUIT DEPLOY", "await START TURN", "press START TURN"};
// Steps on the orders screen that save the game in slot 1 under the offered
// name and a W, leave the battle with "/" answered y (once the list's
// "Game Saved OK!" has gone) and choose the saved game in the main menu's
// list.
inline const std::vector<std::string> kSaveLeaveAndChooseTheSave = {
    "press #22",         "press #3",  "key W", "key Enter",
    "wait 1500",         "key /",     "key y", "await SAVED GAMES",
    "press SAVED GAMES", "press #501"};

// Pointer moves over the map after a step: the frames that the step shows
// (a move, a shot, the computer's turn) each take one, so the next step
// reaches the screen once it waits again.
inline std::string Pause(int moves) {
    std::string s;
    for (int i = 0; i < moves; ++i)
        s += "move 300 200\n";
    return s;
}

// A player's steps, each after the frames of the redraw before it.
inline std::string Steps(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines)
        s += Pause(3) + line + "\n";
    return s;
}

// A word typed key by key (a password at its prompt, say); the script
// names each key on a line of its own.
inline std::string TypedKeys(const std::string& word) {
    std::string s;
    for (char c : word)
        s += std::string("key ") + c + "\n";
    return s;
}

// Player 1's orders phase: the map is drawn once the END TURN button (#26)
// is on screen; the turn is ended (`endKey`) with its question answered,
// and the computer's turn is let run for `settle` frames before the next
// turn is awaited. On the report the button is not there and the keys
// change nothing.
inline std::string EndTurn(const std::string& endKey, int settle = 200) {
    return "await #26|Continue\n" + Pause(20) + endKey + "\n" + Pause(2) + "key y\n" +
           Pause(settle);
}

// ZR_KEEP_SHOTS=FOLDER keeps the shots of a run and its log (as `logName`)
// for a person to look at.
template <typename Names>
void KeepShots(const TempDir& dir, const RunResult& run, const char* logName, const Names& shots) {
    const char* keep = std::getenv("ZR_KEEP_SHOTS");
    if (!keep) return;
    std::ofstream(std::filesystem::path(keep) / logName) << run.log;
    for (const char* name : shots)
        if (std::filesystem::exists(dir.path() / name))
            std::filesystem::copy_file(dir.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
}

} // namespace zrtest

// Runs TerravellScripted in a copy of the starter installation with a
// script, as a user would, and reads its log.
#pragma once

#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zrtest {

struct EditorRun {
    int exitCode = -1;
    std::string log;
};

// Runs one of the scripted programs (TerravellScripted, WinZrTevorScripted)
// in the installation folder `game` with a script; `name` names the script
// and log files beside the folder.
inline EditorRun RunScriptedIn(const std::filesystem::path& game, const std::string& program,
                               const std::string& name, const std::string& script, int seed = 3) {
    const auto scriptFile = game.parent_path() / (name + ".txt");
    const auto log = game.parent_path() / (name + ".log");
    {
        std::ofstream out(scriptFile, std::ios::binary);
        out << script;
    }
    const std::string cmd = "cd '" + game.string() + "' && '" + zrtest::BinDir().string() + "/" +
                            program + "' --seed " + std::to_string(seed) + " --script '" +
                            scriptFile.string() + "' --log '" + log.string() + "' 2>/dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, zrtest::ReadText(log)};
}

// The editor in a fresh copy of the installation; `ini` replaces the
// settings file when given.
inline EditorRun RunEditor(const zrtest::TempDir& dir, const std::string& script,
                           const std::string& ini = "") {
    const std::filesystem::path game = dir.path() / "game";
    std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
    if (!ini.empty()) dir.Write("game/game data/QUILLGAME.INI", ini);
    return RunScriptedIn(game, "TerravellScripted", "script", script);
}

// The log lines that start with `prefix`, without it.
inline std::vector<std::string> LinesStarting(const std::string& log, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

// The captions of the climate button, one each time the menu was drawn.
inline std::vector<std::string> ClimateCaptions(const std::string& log) {
    std::vector<std::string> captions;
    for (const std::string& line : LinesStarting(log, "button "))
        for (const char* id : {"10 ", "11 ", "12 "})
            if (line.rfind(id, 0) == 0) captions.push_back(line.substr(line.rfind(' ') + 1));
    return captions;
}

inline bool HasText(const std::string& log, const std::string& text) {
    for (const std::string& line : LinesStarting(log, "text "))
        if (line.size() >= text.size() &&
            line.compare(line.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

} // namespace zrtest

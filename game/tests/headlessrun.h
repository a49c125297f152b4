// Runs the scripted runner's headless battle (--battle or --scenario) in a
// copy of the starter installation and hands back its exit code and its
// standard output and error output.
#pragma once

#include "common/testsupport/testpaths.h"
#include "tests/scriptedrun.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace zrtest {

struct BattleRun {
    int exitCode;
    std::string out, errors;
};

// WinZrTevorScripted with the options, in the installation folder.
inline BattleRun RunBattle(const InstallationCopy& game, const std::string& options) {
    const auto out = game.folder.path() / "stdout.txt";
    const auto err = game.folder.path() / "stderr.txt";
    const std::string cmd = "cd '" + game.folder.path().string() + "' && '" + BinDir().string() +
                            "/WinZrTevorScripted' " + options + " >'" + out.string() + "' 2>'" +
                            err.string() + "'";
    const int status = std::system(cmd.c_str());
    BattleRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

} // namespace zrtest

/*
 * Builds a shell command for the battle program, runs it and hands back its exit code with the
 * text of its output and error files. RunBattleInto does the launching for both a single run,
 * which deletes its files once read, and a sweep run, which keeps its output file. The remaining
 * functions work on text alone: splitting options, or filtering captured output line by line.
 */
#include "tests/headlessrun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace zrtest {

std::vector<std::string> Words(const std::string& options) {
    std::istringstream in(options);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

int RunBattleInto(const std::filesystem::path& game, const std::string& options,
                  const std::filesystem::path& out, const std::filesystem::path& err,
                  const std::string& prefix) {
    // The cd comes first, so a relative `out` or `err` would land inside `game`. Options stay
    // unquoted for the shell to split.
    const std::string cmd = "cd '" + game.string() + "' && " + prefix + " '" + BinDir().string() +
                            "/WinZrTevorScripted' " + options + " >>'" + out.string() + "' 2>'" +
                            err.string() + "'";
    const int status = std::system(cmd.c_str());
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

BattleRun RunBattle(const InstallationCopy& game, const std::string& options) {
    const auto out = game.folder.path() / "stdout.txt";
    const auto err = game.folder.path() / "stderr.txt";
    // The command appends to this file, so leftover text would show up in this run's output.
    std::filesystem::remove(out);
    const int code = RunBattleInto(game.folder.path(), options, out, err);
    // 128 and above stands for a signal, so 139 becomes -1.
    BattleRun r{code < 128 ? code : -1, ReadText(out), ReadText(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

SweepRun RunSweepBattle(const std::filesystem::path& dir, const std::string& name,
                        const std::string& options, int hangSeconds) {
    std::filesystem::create_directories(dir);
    const auto out = dir / (name + ".txt");
    const auto err = dir / (name + ".err");
    // The temporary stream closes at the semicolon, putting the header on disk before the shell
    // appends.
    std::ofstream(out, std::ios::trunc) << "battle: " << options << "\n";
    InstallationCopy game;
    const int code = RunBattleInto(game.folder.path(), options, out, err,
                                   "timeout -k 60 " + std::to_string(hangSeconds));
    std::ofstream(out, std::ios::app) << "exit: " << code << "\n";
    SweepRun run{code, ReadText(out), ReadText(err), out};
    if (run.errors.empty()) std::filesystem::remove(err);
    return run;
}

std::string WithoutTimes(const std::string& out) {
    std::istringstream in(out);
    std::string kept, line;
    while (std::getline(in, line)) {
        const auto ms = line.rfind(" ms");
        if (line.rfind("turn time:", 0) == 0) continue;
        if (line.rfind("turn ", 0) == 0 && ms != std::string::npos) {
            // Steps back over digits and spaces: "turn 1 units 35 ms" becomes "turn 1 units".
            const auto cut = line.find_last_not_of(" 0123456789", ms - 1);
            line = line.substr(0, cut + 1);
        }
        kept += line + "\n";
    }
    return kept;
}

std::string FirstFindings(const std::string& out) {
    std::istringstream in(out);
    std::string line, found;
    // Counts only lines starting with "state", and stops adding after twelve.
    int shown = 0;
    while (std::getline(in, line))
        if (line.rfind("state", 0) == 0 && shown++ < 12) found += line + "\n";
    return found;
}

} // namespace zrtest

// Runs the headless battle of the scripted runner in a copy of the starter
// installation, as a tester runs it, and the test of its determinism that
// the headless battle tests and the sweep instantiate with their own maps.
#pragma once

#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zrtest {

struct BattleRun {
    int exitCode;
    std::string out, errors;
};

// WinZrTevorScripted with the options in the installation folder, its
// output appended to `out` and its errors written to `err`. `prefix` goes
// before the program (a time limit). The shell's exit status: the program's
// exit code, 128 + the signal when a signal ended it, -1 when the shell did
// not exit.
int RunBattleInto(const std::filesystem::path& game, const std::string& options,
                  const std::filesystem::path& out, const std::filesystem::path& err,
                  const std::string& prefix = "");

// The words of a command line written as one string (no quoting).
std::vector<std::string> Words(const std::string& options);

// WinZrTevorScripted with the options, in the installation folder; the exit
// code is -1 when the program did not exit by itself.
BattleRun RunBattle(const InstallationCopy& game, const std::string& options);

// A battle of a sweep in a fresh copy of the installation, stopped after
// `hangSeconds`: its output is kept in DIR/NAME.txt between a "battle:" line
// with the options and an "exit:" line, its errors in DIR/NAME.err when it
// wrote any (tools/sweeptable.py reads the folder).
struct SweepRun {
    int exitCode; // 124 when the time limit stopped it
    std::string out, errors;
    std::filesystem::path outFile;
};
SweepRun RunSweepBattle(const std::filesystem::path& dir, const std::string& name,
                        const std::string& options, int hangSeconds);

// The output without the wall-clock times, which differ between runs.
std::string WithoutTimes(const std::string& out);

// The first lines of the checks' findings in the output, for a failure
// message.
std::string FirstFindings(const std::string& out);

// A battle of USA against Germany, Assault against Defend, played three
// times: twice with one seed, once with another.
struct SeedCase {
    const char* map; // WIDTHxHEIGHT
    int length;      // turns
};
void PrintTo(const SeedCase& c, std::ostream* os);
std::string SeedCaseName(const ::testing::TestParamInfo<SeedCase>& info);

class HeadlessSeed : public ::testing::TestWithParam<SeedCase> {};

} // namespace zrtest

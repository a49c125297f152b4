#include "tests/headlessrun.h"

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace zrtest {

int RunBattleInto(const std::filesystem::path& game, const std::string& options,
                  const std::filesystem::path& out, const std::filesystem::path& err,
                  const std::string& prefix) {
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
    std::filesystem::remove(out);
    const int code = RunBattleInto(game.folder.path(), options, out, err);
    BattleRun r{code < 128 ? code : -1, ReadText(out), ReadText(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

std::string WithoutTimes(const std::string& out) {
    std::istringstream in(out);
    std::string kept, line;
    while (std::getline(in, line)) {
        const auto ms = line.rfind(" ms");
        if (line.rfind("turn time:", 0) == 0) continue;
        if (line.rfind("turn ", 0) == 0 && ms != std::string::npos) {
            const auto cut = line.find_last_not_of(" 0123456789", ms - 1);
            line = line.substr(0, cut + 1);
        }
        kept += line + "\n";
    }
    return kept;
}

void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.map << ", " << c.length << " turns";
}

std::string SeedCaseName(const ::testing::TestParamInfo<SeedCase>& info) {
    return "Map" + std::string(info.param.map);
}

// The same seed gives the same table and the same game file; another seed
// gives another battle.
TEST_P(HeadlessSeed, SameSeedGivesSameTableAndFileOtherSeedAnotherBattle) {
    InstallationCopy game;
    const auto dir = game.folder.path();
    const std::string battle = "--battle USA,Germany --missions A,D --date 6/44 --map " +
                               std::string(GetParam().map) + " --length " +
                               std::to_string(GetParam().length);
    const BattleRun a = RunBattle(game, battle + " --seed 7 --out a.sav");
    ASSERT_EQ(a.exitCode, 0) << a.errors << a.out;
    const BattleRun b = RunBattle(game, battle + " --seed 7 --out b.sav");
    ASSERT_EQ(b.exitCode, 0) << b.errors;
    const BattleRun c = RunBattle(game, battle + " --seed 8 --out c.sav");
    ASSERT_EQ(c.exitCode, 0) << c.errors;
    EXPECT_NE(a.out.find("turn   1  units"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("USA              Germany"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("Victory level"), std::string::npos);
    EXPECT_NE(a.out.find("Air Transports/Helos"), std::string::npos);
    EXPECT_NE(a.out.find("turn time: median"), std::string::npos);
    EXPECT_EQ(WithoutTimes(a.out), WithoutTimes(b.out));
    const std::string fileA = ReadText(dir / "a.sav");
    EXPECT_GT(fileA.size(), 1000u);
    EXPECT_EQ(fileA, ReadText(dir / "b.sav"));
    EXPECT_NE(fileA, ReadText(dir / "c.sav"));
}

} // namespace zrtest

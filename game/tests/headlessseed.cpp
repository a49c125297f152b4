// The determinism of the headless battle, instantiated by the headless
// battle tests and the sweep with their own maps.
#include "tests/headlessrun.h"

namespace zrtest {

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

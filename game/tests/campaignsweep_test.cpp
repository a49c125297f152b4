// The long form of the headless campaign test: ten battles for each starter
// nation as player 1, with the starter installation's preferences (the core
// force bought with the 10000 points they preset, some 150 units a side in
// every battle), checked at every step. Labelled "sweep": ./test leaves it
// out (ctest -L sweep runs it).
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct SweepCase {
    const char* name;
    const char* nations;
};
void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class CampaignSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(CampaignSweep, TenBattlesWithTheStarterPreferencesStaySound) {
    zrtest::InstallationCopy game;
    const zrtest::BattleRun r = zrtest::RunBattle(
        game, std::string("--campaign generated --dates 6/44-5/45 --map 40x40 --battles 10 "
                          "--check --seed 11 --nations ") +
                  GetParam().nations);
    EXPECT_EQ(r.exitCode, 0) << r.errors << zrtest::FirstFindings(r.out);
    EXPECT_NE(r.out.find("final summary\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Nations, CampaignSweep,
                         ::testing::Values(SweepCase{"USA", "USA,Germany,Germany,Germany"},
                                           SweepCase{"GB", "GB,Germany,Germany,Germany"},
                                           SweepCase{"Germany", "Germany,USA,GB,Russia"},
                                           SweepCase{"Russia", "Russia,Germany,Germany,Germany"}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// The sweep of headless battles: every ordered pairing of the starter
// nations, three pairs of missions, four map sizes and three seeds, each
// battle a test of its own with the state checker and the saved game's round
// trip after every step. Each battle's output stays in the sweep folder of
// the build (ZR_SWEEP_DIR), where tools/sweeptable.py reads it, also when
// the battle failed. Not part of ./test: these tests carry the label
// "sweep" (ctest -L sweep).
#include "common/testsupport/testpaths.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A battle that runs longer than this is taken to hang: its program is
// stopped and the test fails. A guard against hangs only, far above the
// time a battle takes; the CTest timeout of the sweep (game/CMakeLists.txt)
// lies above it.
constexpr int kHangSeconds = 5400;

struct MissionPair {
    const char* options; // for --missions
    const char* tag;     // in the battle's name
};
constexpr MissionPair kMissionPairs[] = {
    {"Assault,Defend", "AsDf"},
    {"Advance,Delay", "AvDl"},
    {"Advance,Advance", "AvAv"}, // the meeting engagement
};

// The battle's length grows with the distance between the two forces: on a
// map 160 hexes wide they first meet after some 11 turns, so ten turns there
// would end every battle before a shot is fired.
struct MapSize {
    int width, height, length;
};
constexpr MapSize kMapSizes[] = {{20, 20, 10}, {80, 80, 10}, {160, 200, 20}, {40, 200, 10}};

struct SweepBattle {
    int nation0, nation1;
    MissionPair missions;
    MapSize map;
    int seed;
};

std::string BattleName(const SweepBattle& b) {
    return "N" + std::to_string(b.nation0) + "_N" + std::to_string(b.nation1) + "_" +
           b.missions.tag + "_" + std::to_string(b.map.width) + "x" + std::to_string(b.map.height) +
           "_s" + std::to_string(b.seed);
}
void PrintTo(const SweepBattle& b, std::ostream* os) {
    *os << BattleName(b);
}

// Each of the three seeds plays at its own visibility, low, middle and
// high, so that the sweep meets the purchases and the spotting of all three
// (a seed alone rolls the same visibility for every pairing).
int VisibilityOfSeed(int seed) {
    constexpr int kVisibility[] = {5, 20, 60};
    return kVisibility[(seed - 1) % 3];
}

std::string BattleOptions(const SweepBattle& b) {
    return "--battle " + std::to_string(b.nation0) + "," + std::to_string(b.nation1) +
           " --missions " + b.missions.options + " --date 6/44 --map " +
           std::to_string(b.map.width) + "x" + std::to_string(b.map.height) + " --length " +
           std::to_string(b.map.length) + " --seed " + std::to_string(b.seed) + " --visibility " +
           std::to_string(VisibilityOfSeed(b.seed)) + " --check";
}

// Everything both sides lost by the result table's rows of losses.
long LossesInTable(const std::string& out) {
    static const char* const kRows[] = {
        "Men", "Artillery", "Soft Vehicles", "APCs", "AFVs", "Air Transports/Helos", "Aircraft"};
    long total = 0;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        for (const char* row : kRows) {
            const std::string label = row;
            if (line.compare(0, label.size(), label) != 0 ||
                line.find_first_not_of(' ', label.size()) == label.size())
                continue;
            std::istringstream values(line.substr(label.size()));
            long a = 0, b = 0;
            if (values >> a >> b) total += a + b;
        }
    return total;
}

using zrtest::HeadlessSeed;

class BattleSweep : public ::testing::TestWithParam<SweepBattle> {};

// From the set-up to the report with no crash, a sound state and a round
// trip that gives the same bytes at every step; on the larger maps the
// computer fights: a battle in which neither side lost anything shows a
// passive side.
TEST_P(BattleSweep, PlaysSoundAndBothSidesFight) {
    const SweepBattle& b = GetParam();
    const zrtest::SweepRun run =
        zrtest::RunSweepBattle(ZR_SWEEP_DIR, BattleName(b), BattleOptions(b), kHangSeconds);
    const std::string& text = run.out;
    EXPECT_NE(run.exitCode, 124) << "stopped after " << kHangSeconds << " s: a hang";
    EXPECT_EQ(run.exitCode, 0) << run.errors << zrtest::FirstFindings(text)
                               << "output: " << run.outFile.string();
    EXPECT_NE(text.find("Total score"), std::string::npos) << "no result table";
    if (b.map.width * b.map.height >= 80 * 80) {
        EXPECT_GT(LossesInTable(text), 0) << "neither side lost anything: a passive computer";
    }
}

std::vector<SweepBattle> SweepBattles() {
    const int starters[4] = {12, 16, 11, 7}; // USA, Germany, Russia, GB
    std::vector<SweepBattle> all;
    for (const MapSize& map : kMapSizes)
        for (const MissionPair& missions : kMissionPairs)
            for (int a : starters)
                for (int b : starters)
                    for (int seed = 1; seed <= 3; ++seed)
                        all.push_back({a, b, missions, map, seed});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sweep, BattleSweep, ::testing::ValuesIn(SweepBattles()),
                         [](const auto& info) { return BattleName(info.param); });

// One battle a map size run again with its seed and with another.
INSTANTIATE_TEST_SUITE_P(Sweep, HeadlessSeed,
                         ::testing::Values(zrtest::SeedCase{"20x20", 10},
                                           zrtest::SeedCase{"80x80", 10},
                                           zrtest::SeedCase{"160x200", 10},
                                           zrtest::SeedCase{"40x200", 10}),
                         zrtest::SeedCaseName);

} // namespace

// The drawn list of headless battles: 200 battles of pairings nobody chose
// by hand, drawn from one seed. Each pairs two nations of the installation
// that have an order of battle, at a month inside both nations' service, on
// a map of any size the game allows, 5 to 30 turns long, with one of the
// five mission pairs the battle set-up offers and a battle seed of its own.
// Every battle runs with the state checker and the saved game's round trip
// after every step, as a test of its own (so ctest -j runs them side by
// side), and must end with no finding.
//
// BattleList.PrintsTheList prints the list, one command a line that plays
// the battle again in a copy of the installation. ZR_BATTLE_LIST_SEED draws
// another list of the same length. Each battle's output stays in the
// folder "list" of the sweep folder (tools/sweeptable.py reads it). Not
// part of ./test: these tests carry the label "sweep".
#include "common/testsupport/testpaths.h"
#include "data/servicedates.h"
#include "tests/headlessrun.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kListSeed = 20261216;
constexpr int kBattles = 200;
// A battle that runs longer than this is taken to hang (the CTest timeout
// of the sweep lies above it).
constexpr int kHangSeconds = 5400;

// The mission pairs of the battle set-up's slider, player 1's first.
constexpr const char* kMissionPairs[] = {"Defend,Assault", "Delay,Advance", "Advance,Advance",
                                         "Advance,Delay", "Assault,Defend"};

uint32_t ListSeed() {
    const char* text = std::getenv("ZR_BATTLE_LIST_SEED");
    return text && *text ? uint32_t(std::strtoul(text, nullptr, 10)) : kListSeed;
}

// The nations whose order of battle the installation holds.
std::vector<int> NationsWithOob() {
    std::vector<int> nations;
    const std::filesystem::path dir = zrtest::GameDir() / "game data" / "oobs";
    for (int n = 0; n < 100; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "zrob%.3d.obf", n);
        if (std::filesystem::exists(dir / name)) nations.push_back(n);
    }
    return nations;
}

struct Month {
    int month, year;
};

// The months in which both nations serve.
std::vector<Month> SharedMonths(int a, int b) {
    std::vector<Month> months;
    for (int year = 30; year <= 46; ++year)
        for (int month = 1; month <= 12; ++month) {
            bool fits = true;
            for (int n : {a, b})
                fits = fits && IsNationAvailableAt(n, month, year);
            if (fits) months.push_back({month, year});
        }
    return months;
}

struct ListedBattle {
    int index;
    std::string options;
};

// The list of the seed. The draws take the generator's numbers modulo the
// range, so that a seed gives the same list with every standard library.
std::vector<ListedBattle> DrawList(uint32_t seed) {
    std::mt19937 draw(seed);
    auto in = [&](int low, int high) { return low + int(draw() % uint32_t(high - low + 1)); };
    const std::vector<int> nations = NationsWithOob();
    std::vector<ListedBattle> list;
    while (!nations.empty() && int(list.size()) < kBattles) {
        const int a = nations[size_t(in(0, int(nations.size()) - 1))];
        const int b = nations[size_t(in(0, int(nations.size()) - 1))];
        const std::vector<Month> months = SharedMonths(a, b);
        if (months.empty()) continue; // the two never served at one time
        const Month date = months[size_t(in(0, int(months.size()) - 1))];
        const int width = in(20, 160), height = in(20, 200), length = in(5, 30);
        const char* missions = kMissionPairs[in(0, 4)];
        const int battleSeed = in(1, 9999);
        const std::string options =
            "--battle " + std::to_string(a) + "," + std::to_string(b) + " --missions " + missions +
            " --date " + std::to_string(date.month) + "/" + std::to_string(date.year) + " --map " +
            std::to_string(width) + "x" + std::to_string(height) + " --length " +
            std::to_string(length) + " --seed " + std::to_string(battleSeed) + " --check";
        list.push_back({int(list.size()), options});
    }
    return list;
}

std::string BattleName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "B%03d", index);
    return name;
}

TEST(BattleList, PrintsTheList) {
    const std::vector<ListedBattle> list = DrawList(ListSeed());
    ASSERT_EQ(int(list.size()), kBattles) << "no order of battle in " << zrtest::GameDir();
    std::printf("The list of seed %u (ZR_BATTLE_LIST_SEED), each played in a copy of the "
                "installation:\n",
                ListSeed());
    for (const ListedBattle& b : list)
        std::printf("%s: WinZrTevorScripted %s\n", BattleName(b.index).c_str(), b.options.c_str());
}

class BattleListSweep : public ::testing::TestWithParam<int> {};

// From the set-up to the report with no crash, no hang and no finding of
// the checks.
TEST_P(BattleListSweep, PlaysWithNoFinding) {
    const std::vector<ListedBattle> list = DrawList(ListSeed());
    ASSERT_LT(GetParam(), int(list.size())) << "no order of battle in " << zrtest::GameDir();
    const ListedBattle& b = list[size_t(GetParam())];
    const std::string command = "WinZrTevorScripted " + b.options;
    std::printf("list seed %u, %s: %s\n", ListSeed(), BattleName(b.index).c_str(), command.c_str());
    const zrtest::SweepRun run = zrtest::RunSweepBattle(
        std::filesystem::path(ZR_SWEEP_DIR) / "list", BattleName(b.index), b.options, kHangSeconds);
    EXPECT_NE(run.exitCode, 124) << command << "\nstopped after " << kHangSeconds << " s: a hang";
    EXPECT_EQ(run.exitCode, 0) << command << "\n"
                               << run.errors << zrtest::FirstFindings(run.out)
                               << "output: " << run.outFile.string();
    EXPECT_NE(run.out.find("Total score"), std::string::npos) << command << "\nno result table";
}

INSTANTIATE_TEST_SUITE_P(List, BattleListSweep, ::testing::Range(0, kBattles),
                         [](const auto& info) { return BattleName(info.param); });

} // namespace

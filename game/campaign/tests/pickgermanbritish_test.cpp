// Germany against Britain month by month, as sets of outcomes over many
// seeds: the months without war move to the next month of fighting, and
// each window gives only its own regions and names.
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/theatrepickers.h"
#include "campaign/tests/picktestsupport.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The picker itself takes the year first; RunPick does the swap. The seeds are a fixed series, so
// equal arguments repeat the same seeds and a smaller runs uses the front of that series.
std::vector<PickOutcome> Picks(int month, int year, int nationA = kGermany, int nationB = kBritain,
                               int runs = 400) {
    return RunPicks(PickGermanBritishLocation, month, year, nationA, nationB, runs);
}

// An empty string among the names is a pick that left none, and a single railway value means every
// seed must leave that value.
struct WindowCase {
    const char* what;
    int month, year;
    std::set<int> regions;
    std::set<std::string> names;
    std::set<int> railways;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowCase; without it a failure prints the struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.what;
}

class GermanBritishWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GermanBritishWindow, GivesItsRegionsNamesAndRailway) {
    const WindowCase& c = GetParam();
    const auto picks = Picks(c.month, c.year);
    // The sets must match whole: an outcome outside the window fails, and so does a listed one
    // that none of the 400 seeds gave.
    EXPECT_EQ(RegionsOf(picks), c.regions);
    EXPECT_EQ(NamesOf(picks), c.names);
    std::set<int> railways;
    for (const PickOutcome& o : picks)
        railways.insert(o.railway);
    EXPECT_EQ(railways, c.railways);
}

// A row for a month without war lists what its later month gives: 9/40 has 157 because the pick is
// made for 2/41. The lambda makes what the test's name, so each must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Months, GermanBritishWindow,
    ::testing::Values(
        WindowCase{"BeforeTheWar", 5, 36, {14, 63}, {""}, {15}},
        WindowCase{"PhoneyWar", 1, 40, {14}, {""}, {15}},
        WindowCase{"Dunkirk", 6, 40, {30}, {""}, {15}},
        WindowCase{"TheBattleOfBritainMovesToTheDesert", 9, 40, {3, 33, 34, 143, 157}, {""}, {0}},
        WindowCase{"CrusaderKeepsTheFront", 8, 41, {3, 33, 34, 143}, {""}, {0}},
        WindowCase{"Gazala", 6, 42, {3, 33, 34, 143, 179}, {""}, {0}},
        WindowCase{"Alamein", 10, 42, {3, 33, 34, 143, 188}, {""}, {0}},
        WindowCase{"Kasserine", 2, 43, {192}, {""}, {0}},
        WindowCase{"Tunis", 5, 43, {58}, {"", "Near Tunis, Tunisia"}, {0}},
        WindowCase{"SicilyAfterTheMove", 6, 43, {201}, {""}, {10}},
        WindowCase{"Cassino", 3, 44, {239}, {""}, {10}},
        WindowCase{"NormandyWithoutABeach", 6, 44, {62}, {""}, {5}},
        WindowCase{"Caen",
                   7,
                   44,
                   {63, 233, 247},
                   {"", "Caen", "Bourguebus Ridge", "Near Caen", "Caen outskirts", "Maltot",
                    "Odon Valley", "Hill 112"},
                   {10}},
        WindowCase{"Falaise", 8, 44, {236}, {""}, {0}},
        WindowCase{"TheNetherlands", 11, 44, {64}, {""}, {15}},
        WindowCase{"Roermond", 1, 45, {226}, {"", "Sint Joost", "Dremmen"}, {15}},
        WindowCase{"Reichswald", 2, 45, {9, 227}, {""}, {0}},
        WindowCase{"Rhine", 3, 45, {9, 229}, {""}, {15}},
        WindowCase{"Germany", 4, 45, {9, 57, 68}, {""}, {15}}),
    [](const auto& info) { return info.param.what; });

// The months without war between the pair go on to the next month in which
// it fought, and the pick's region is that month's.
TEST(GermanBritish, MonthsWithoutWarMoveToTheNextFightingMonth) {
    struct Move {
        int month, year, toMonth, toYear;
    } moves[] = {{7, 40, 2, 41}, {9, 40, 2, 41}, {1, 41, 2, 41}, {6, 43, 7, 43}};
    for (const Move& m : moves)
        for (const PickOutcome& o : Picks(m.month, m.year, kGermany, kBritain, 50)) {
            // RunPick reads the date back from gScenario after the pick, so this is the month the
            // picker left there.
            EXPECT_EQ(o.month, m.toMonth) << m.month << "/" << m.year;
            EXPECT_EQ(o.year, m.toYear) << m.month << "/" << m.year;
        }
    // A month of fighting stays where it is: 2 * 100 + 41 = 241 checks month and year in one
    // number.
    for (const PickOutcome& o : Picks(2, 41, kGermany, kBritain, 50))
        EXPECT_EQ(o.month * 100 + o.year, 241);
}

// 157 is El Agheila's month, taken when its draw passes; else the front.
TEST(GermanBritish, TheMonthsBattlefieldIsTakenMostTimes) {
    const auto picks = Picks(2, 41);
    const auto agheila = std::count_if(picks.begin(), picks.end(),
                                       [](const PickOutcome& o) { return o.region == 157; });
    // With 400 picks the count must lie strictly between 260 and 360.
    EXPECT_GT(agheila, long(picks.size()) * 65 / 100);
    EXPECT_LT(agheila, long(picks.size()) * 90 / 100);
}

TEST(GermanBritish, AnzacHoldsTobrukInItsMonths) {
    for (int month : {4, 5, 6, 7})
        EXPECT_EQ(RegionsOf(Picks(month, 41, kAnzac, kGermany, 100)), (std::set<int>{142}));
    // The nation decides here: Britain in the same month draws from the front's four regions, and
    // 142 is not among them.
    EXPECT_EQ(RegionsOf(Picks(5, 41, kBritain, kGermany, 200)), (std::set<int>{3, 33, 34, 143}));
}

TEST(GermanBritish, TunisiaIsAridAndItalyMediterranean) {
    for (const PickOutcome& o : Picks(3, 43, kGermany, kBritain, 50)) {
        EXPECT_EQ(o.arid, 1);
        EXPECT_EQ(o.urbanisation, 1);
    }
    for (const PickOutcome& o : Picks(7, 43, kGermany, kBritain, 50)) {
        EXPECT_EQ(o.savannah, 1);
        EXPECT_EQ(o.arid, 0);
    }
    for (const PickOutcome& o : Picks(11, 44, kGermany, kBritain, 50))
        EXPECT_EQ(o.climate, 96);
    for (const PickOutcome& o : Picks(9, 44, kGermany, kBritain, 50))
        EXPECT_EQ(o.climate, 0);
    for (const PickOutcome& o : Picks(1, 45, kGermany, kBritain, 50))
        EXPECT_EQ(o.climate, 2);
}

// D-Day with a beach asked for is the Sword landing, and a landing always
// asks the map generator for a beach.
TEST(GermanBritish, DDayOnABeachIsTheSwordLanding) {
    // Either setting brings the landing by itself: water condition 2 without the beach flag, or
    // the flag with water condition 0.
    struct Setting {
        uint8_t water, beach;
    } settings[] = {{2, 0}, {0, 1}};
    for (const Setting& s : settings) {
        gWaterCondition = s.water;
        gBeach = s.beach;
        for (const PickOutcome& o : Picks(6, 44, kBritain, kGermany, 50)) {
            EXPECT_EQ(o.region, 63);
            EXPECT_EQ(o.name, "Sword Beach, Normandy");
            EXPECT_EQ(o.urbanisation, 4);
            EXPECT_EQ(o.settlement, 255);
            EXPECT_EQ(o.beach, 1);
        }
    }
    // Both globals outlive this test, and the window row for 6/44 expects region 62 without a
    // beach, so they go back to 0. A failed EXPECT does not leave the function, so this reset is
    // still reached.
    gWaterCondition = 0;
    gBeach = 0;
    for (const PickOutcome& o : Picks(6, 44, kBritain, kGermany, 50))
        EXPECT_EQ(o.beach, 0);
}

TEST(GermanBritish, CaenIsABigCity) {
    // These 1000 seeds begin with the 400 of the window test for 7/44, which requires "Caen" among
    // its names. The match is exact, so "Near Caen" and "Caen outskirts" are passed over.
    for (const PickOutcome& o : Picks(7, 44, kGermany, kBritain, 1000))
        if (o.name == "Caen") {
            EXPECT_EQ(o.region, 247);
            EXPECT_GE(o.urbanisation, 8);
            EXPECT_LE(o.urbanisation, 10);
        }
}

} // namespace

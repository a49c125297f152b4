// The battle location picker's decision list: which pairs it hands to which
// picker, the small pickers it runs itself, and what every pair and month
// leaves, as sets of outcomes over many seeds.
#include "campaign/rules/battlelocation.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/theatrepickers.h"
#include "campaign/tests/picktestsupport.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/servicedates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Runs the whole decision list once per seed, so a test sees a sample of outcomes and not one
// draw. Tests that compare exact sets need enough runs for each listed outcome to turn up; those
// with rarer outcomes ask for up to 3000 in place of the default 400.
std::vector<PickOutcome> LocationPicks(int month, int year, int a, int b, int runs = 400) {
    return RunPicks(PickBattleLocation, month, year, a, b, runs);
}

// Collapses a sample to its distinct urbanisation levels; a -1 in the set means at least one pick
// left the level unset.
std::set<int> UrbanisationsOf(const std::vector<PickOutcome>& outcomes) {
    std::set<int> levels;
    for (const PickOutcome& o : outcomes)
        levels.insert(o.urbanisation);
    return levels;
}

// True when everything in `got` is also in `allowed`, so it forbids strangers but does not demand
// that each allowed value turns up; an empty `got` passes. std::includes needs both ranges sorted,
// which std::set guarantees.
bool Contains(const std::set<int>& allowed, const std::set<int>& got) {
    return std::includes(allowed.begin(), allowed.end(), got.begin(), got.end());
}

// A pair no step takes is fought on the default region with nothing picked.
TEST(BattleLocation, APairNoStepTakesIsNorthernEuropeWithNothingPicked) {
    struct Case {
        int a, b, month, year;
    } cases[] = {{kBritain, kUsa, 6, 44}, {kGermany, kHungary, 3, 42}, {kUsa, kBritain, 1, 30}};
    for (const Case& c : cases)
        for (const PickOutcome& o : LocationPicks(c.month, c.year, c.a, c.b, 50)) {
            // Region 0 alone would prove little, since pairs with a step of their own can roll it
            // too (Green against Blue does). The name, urbanisation, railway and climate must
            // therefore be untouched as well.
            EXPECT_EQ(o.region, 0) << c.a << " v " << c.b;
            EXPECT_EQ(o.name, "");
            EXPECT_EQ(o.urbanisation, -1);
            EXPECT_EQ(o.railway, 0);
            EXPECT_EQ(o.climate, 0);
        }
}

// The pairs a theatre picker decides whole reach that picker: the pick's
// outcomes over the seeds are the picker's own for the same seeds.
TEST(BattleLocation, ThePairsOfATheatrePickerReachIt) {
    // Red against Green and Canada against Italy stand in both orders, so a step that recognised
    // its pair only one way round would fail here.
    struct Case {
        int a, b, month, year;
        PickFunction picker;
    } cases[] = {
        {kRed, kGreen, 5, 42, PickBalkansLocation},
        {kGreen, kRed, 5, 42, PickBalkansLocation},
        {kCanada, kItaly, 6, 41, PickItalianBritishLocation},
        {kItaly, kCanada, 6, 41, PickItalianBritishLocation},
        {kItaly, kIndia, 2, 41, PickItalianBritishLocation},
        {kGermany, kBritain, 3, 42, PickGermanBritishLocation},
        {kAnzac, kGermany, 5, 44, PickGermanBritishLocation},
        {kUsmc, kGermany, 6, 44, PickGermanAmericanLocation},
        {kRussia, kGermany, 9, 42, PickEasternFrontLocation},
        {kGermany, kCanada, 8, 44, PickGermanCanadianLocation},
        {kHungary, kRussia, 12, 44, PickHungarianRussianLocation},
        {kFinland, kRussia, 7, 41, PickFinnishRussianLocation},
        {kJapan, kAnzac, 7, 43, PickJapanLocation},
        {kSweden, kNorway, 4, 40, PickSwedenLocation},
    };
    for (const Case& c : cases) {
        // Both samples take the same arguments and the same 100 runs, so entry i of one belongs to
        // the same seed as entry i of the other.
        const auto pick = LocationPicks(c.month, c.year, c.a, c.b, 100);
        const auto own = RunPicks(c.picker, c.month, c.year, c.a, c.b, 100);
        // Comparing entry by entry is stricter than comparing sets: a decision list that used up a
        // random draw before handing over would shift the picker's rolls and show up here, even if
        // the same regions were reached overall.
        for (size_t i = 0; i < pick.size(); ++i) {
            EXPECT_EQ(pick[i].region, own[i].region) << c.a << " v " << c.b;
            EXPECT_EQ(pick[i].name, own[i].name) << c.a << " v " << c.b;
            EXPECT_EQ(pick[i].urbanisation, own[i].urbanisation) << c.a << " v " << c.b;
        }
    }
}

// The regions must match exactly, while the urbanisation is only bounded: each pick leaves it
// unset (-1) or gives 4 or 5. The railway is a constant 15 and no place is named.
TEST(BattleLocation, GreenAgainstBlueIsAGreenLandscape) {
    const auto picks = LocationPicks(6, 40, kGreen, kBlue);
    EXPECT_EQ(RegionsOf(picks), (std::set<int>{0, 126, 127, 128, 131, 132, 133}));
    EXPECT_TRUE(Contains({-1, 4, 5}, UrbanisationsOf(picks)));
    for (const PickOutcome& o : picks) {
        EXPECT_EQ(o.railway, 15);
        EXPECT_EQ(o.name, "");
    }
}

// The same landscapes as Green against Blue with region 64 added, but with a railway of 10 where
// that pair has 15. The opponent here is the USA, so the step has to rest on Blue alone.
TEST(BattleLocation, BlueIsMiddleEuropeOrABlueLandscape) {
    const auto picks = LocationPicks(6, 40, kBlue, kUsa);
    EXPECT_EQ(RegionsOf(picks), (std::set<int>{0, 64, 126, 127, 128, 131, 132, 133}));
    EXPECT_EQ(NamesOf(picks), (std::set<std::string>{"", "Middle Europe"}));
    for (const PickOutcome& o : picks)
        EXPECT_EQ(o.railway, 10);
}

// India and ANZAC fight Germany on the Gothic Line from 6/44; Britain
// stays with its own chronology.
TEST(BattleLocation, IndiaAndAnzacFightOnTheGothicLine) {
    // August and December of 1944 fall on different sides of a seasonal split: the summer gives
    // two regions, both under the line's name, and the winter two others with no name and a
    // railway of 10. The nations swap sides between the two samples.
    const auto summer = LocationPicks(8, 44, kIndia, kGermany);
    EXPECT_EQ(RegionsOf(summer), (std::set<int>{221, 239}));
    EXPECT_EQ(NamesOf(summer), (std::set<std::string>{"Gothic Line"}));
    const auto winter = LocationPicks(12, 44, kGermany, kAnzac);
    EXPECT_EQ(RegionsOf(winter), (std::set<int>{60, 61}));
    EXPECT_EQ(NamesOf(winter), (std::set<std::string>{""}));
    for (const PickOutcome& o : winter)
        EXPECT_EQ(o.railway, 10);
    // Same month and same enemy as the summer sample, so the single region 236 shows that the
    // nation, not the date, selects the Gothic Line.
    const auto british = LocationPicks(8, 44, kBritain, kGermany);
    EXPECT_EQ(RegionsOf(british), (std::set<int>{236}));
}

// Three dates pin the season and the place apart: 10/44 moves to region 125 with climate 2, 6/44
// stays on region 15 with climate 0, and 1/43 has climate 2 with deep winter on top. Both orders
// of the pair are used.
TEST(BattleLocation, GermanyAgainstFinlandIsLaplandInTheAutumnOf44) {
    for (const PickOutcome& o : LocationPicks(10, 44, kGermany, kFinland, 50)) {
        EXPECT_EQ(o.region, 125);
        EXPECT_EQ(o.railway, 0);
        EXPECT_EQ(o.climate, 2);
    }
    for (const PickOutcome& o : LocationPicks(6, 44, kFinland, kGermany, 50)) {
        EXPECT_EQ(o.region, 15);
        EXPECT_EQ(o.climate, 0);
    }
    for (const PickOutcome& o : LocationPicks(1, 43, kFinland, kGermany, 50)) {
        EXPECT_EQ(o.climate, 2);
        EXPECT_EQ(o.deepWinter, 1);
    }
}

// Whatever the Manchurian draws gave, the summer of 1939 with Russia is
// fought at Nomonhan.
TEST(BattleLocation, ManchukuoAgainstRussiaIn1939IsNomonhan) {
    const auto picks = LocationPicks(6, 39, kManchukuo, kRussia);
    // Japan against Russia in the same month gives region 41 alone; this pair can also land on
    // 246. The name and the urbanisation of 1 must hold on both regions.
    EXPECT_EQ(RegionsOf(picks), (std::set<int>{41, 246}));
    EXPECT_EQ(NamesOf(picks), (std::set<std::string>{"Nomohan/Khalkin Gol Area"}));
    EXPECT_EQ(UrbanisationsOf(picks), (std::set<int>{1}));
}

// February 1943 is a deep winter month for this pair, whatever region is drawn. The region is
// drawn from a bounded set, and the name is then checked against the region it came with.
TEST(BattleLocation, ManchukuoNamesFollowTheRegion) {
    const auto picks = LocationPicks(2, 43, kManchukuo, kChineseCommunists);
    EXPECT_TRUE(Contains({20, 41, 232, 239, 246}, RegionsOf(picks)));
    for (const PickOutcome& o : picks) {
        EXPECT_EQ(o.deepWinter, 1);
        EXPECT_EQ(o.railway, 5);
        // Mongolia's steppe never carries a Manchurian name.
        if (o.region == 20) {
            // rfind with a start position of 0 can only match at the very beginning, so this is a
            // prefix test: "Mongolia" with any ending passes, a name merely containing it does
            // not.
            EXPECT_TRUE(o.name == "" || o.name.rfind("Mongolia", 0) == 0) << o.name;
        }
        if (o.region == 239) {
            EXPECT_EQ(o.name, "Manchukuo (Hills)");
        }
    }
}

// The same nation stands on both sides. In 6/30 the war's own names must appear, though others may
// appear beside them; a year later the names must be exactly the general Chinese ones, which shows
// that the special case ends with its year.
TEST(BattleLocation, TheCentralPlainsWarIsTheNationalistsAgainstThemselvesIn1930) {
    const auto war = LocationPicks(6, 30, kNationalistChina, kNationalistChina, 3000);
    const auto names = NamesOf(war);
    EXPECT_TRUE(names.count("Central Plains War - City"));
    EXPECT_TRUE(names.count("Central Plains War"));
    EXPECT_TRUE(Contains({13, 19, 35, 239}, RegionsOf(war)));
    for (const PickOutcome& o : war)
        if (o.name == "Central Plains War - City") {
            // The city variant must be built up to match its name, so its level has to lie in 7 to
            // 9 on each such pick.
            EXPECT_GE(o.urbanisation, 7);
            EXPECT_LE(o.urbanisation, 9);
        }
    const auto later = LocationPicks(6, 31, kNationalistChina, kNationalistChina, 1000);
    EXPECT_EQ(NamesOf(later), (std::set<std::string>{"", "China (Villages)", "China (Town)",
                                                     "China (City)", "China (Hills)"}));
    // Regions 19 and 35 were allowed in 1930 and are not here, while 106 is new.
    EXPECT_TRUE(Contains({13, 106, 239}, RegionsOf(later)));
}

// With Russia involved, the last months of the war are fought in Germany.
TEST(BattleLocation, RussiaAgainstTheWestIn1945IsFoughtInGermany) {
    const std::set<int> german = {0, 1, 9, 51, 53, 54, 56, 57, 227, 228, 229, 230, 231};
    const auto picks = LocationPicks(8, 45, kRussia, kUsa, 2000);
    EXPECT_TRUE(Contains(german, RegionsOf(picks)));
    // The list allows 13 regions. Asking for at least 10 of them in 2000 picks proves a wide
    // spread without failing when a rare region is not drawn.
    EXPECT_GE(RegionsOf(picks).size(), 10u);
    EXPECT_EQ(NamesOf(picks), (std::set<std::string>{"", "Germany (City)"}));
    for (const PickOutcome& o : picks) {
        EXPECT_EQ(o.railway, 10);
        if (o.name == "Germany (City)") {
            // The city name is tied to one region and one level, 9 and 8; the other picks carry an
            // empty name.
            EXPECT_EQ(o.region, 9);
            EXPECT_EQ(o.urbanisation, 8);
        }
    }
    // The same pair and month a year earlier gets only region 0, so the German battlefields depend
    // on the year.
    const auto early = LocationPicks(8, 44, kRussia, kUsa, 50);
    EXPECT_EQ(RegionsOf(early), (std::set<int>{0}));
}

// One row per pair and date window. Some pairs recur with different dates to cross their windows:
// Russia against Italy moves from region 0 in 1/39 to 8, 186 and 1 as the war goes on.
TEST(BattleLocation, SmallPickersGiveTheirRegions) {
    struct Case {
        const char* what;
        int a, b, month, year;
        std::set<int> regions;
        // A value of -1 leaves the railway unchecked for that row; any other value must hold for
        // each of its picks.
        int railway;
    } cases[] = {
        {"Italy v Greece 12/40", kItaly, kGreece, 12, 40, {149}, 5},
        {"Italy v Greece 2/41", kGreece, kItaly, 2, 41, {107}, 5},
        {"Italy v Poland 5/41", kPoland, kItaly, 5, 41, {142}, -1},
        {"Russia v Italy 12/42", kRussia, kItaly, 12, 42, {186}, 5},
        {"Russia v Italy 8/41", kItaly, kRussia, 8, 41, {8}, 5},
        {"Russia v Italy 3/44", kItaly, kRussia, 3, 44, {1}, 5},
        {"Russia v Italy 1/39", kItaly, kRussia, 1, 39, {0}, 0},
        {"Italy v France 6/40", kItaly, kFrance, 6, 40, {144}, 5},
        {"Italy v France 1/42", kFrance, kItaly, 1, 42, {33, 34, 130}, 0},
        {"Russia v Poland 9/39", kRussia, kPoland, 9, 39, {21, 49, 127}, 5},
        {"Germany v LWP 3/43", kLwp, kGermany, 3, 43, {21, 49, 127}, 5},
        {"Spain 8/37", kNationalistSpain, kRepublicanSpain, 8, 37, {16, 128}, 5},
        {"Yugoslavia 4/41", kYugoslavia, kGermany, 4, 41, {18, 147, 230, 239}, 5},
        {"Norway 4/40", kNorway, kBritain, 4, 40, {7}, 0},
        {"Finland 6/44", kFinland, kBritain, 6, 44, {15}, 5},
        {"Czechoslovakia v Germany 1/44", kCzechoslovakia, kGermany, 1, 44, {222}, 5},
        {"Czechoslovakia v Germany 4/45", kGermany, kCzechoslovakia, 4, 45, {231}, 5},
        {"Czechoslovakia v Hungary 4/45", kHungary, kCzechoslovakia, 4, 45, {51}, 5},
        {"Greece v Britain 4/41", kGreece, kBritain, 4, 41, {107, 147, 149, 152, 158}, 5},
        {"Romania 6/43", kRomania, kUsa, 6, 43, {18, 41, 239}, 5},
        {"Germany v Italy 10/43", kGermany, kItaly, 10, 43, {60, 61}, 0},
        {"RSI 10/44", kRsi, kBritain, 10, 44, {60, 61}, 0},
    };
    for (const Case& c : cases) {
        const auto picks = LocationPicks(c.month, c.year, c.a, c.b, 300);
        // Equality works both ways: no other region may appear, and each listed one must turn up
        // within the 300 picks, such as all five for Greece against Britain.
        EXPECT_EQ(RegionsOf(picks), c.regions) << c.what;
        for (const PickOutcome& o : picks) {
            if (c.railway >= 0) {
                EXPECT_EQ(o.railway, c.railway) << c.what;
            }
        }
    }
}

// December 1944 puts the Czechoslovak front on region 52 in climate 2, where the table above has
// region 222 for 1/44. The Spanish sample is large because all five names, the city among them,
// have to appear.
TEST(BattleLocation, CzechWinterAndSpanishCities) {
    for (const PickOutcome& o : LocationPicks(12, 44, kCzechoslovakia, kGermany, 50)) {
        EXPECT_EQ(o.region, 52);
        EXPECT_EQ(o.climate, 2);
    }
    const auto spain = LocationPicks(8, 37, kRepublicanSpain, kNationalistSpain, 3000);
    EXPECT_EQ(NamesOf(spain), (std::set<std::string>{"", "Spain (Hills)", "Spain (Villages)",
                                                     "Spain (Town)", "Spain (City)"}));
    for (const PickOutcome& o : spain)
        if (o.name == "Spain (City)") {
            EXPECT_GE(o.urbanisation, 7);
            EXPECT_LE(o.urbanisation, 10);
        }
}

// Every ordered pair of the table's nations in every month of the war
// leaves outputs the battle set-up and the generator can use, and a date
// the pick moved lies where both nations fought.
TEST(BattleLocation, SweepOfEveryPairAndMonth) {
    // Codes 0, 10, 17 and 22 to 26 are left out. The 36 codes give 1296 ordered pairs, a nation
    // against itself included; with 204 months and three seeds that makes 793,152 picks, so
    // anything added to the inner loop is costly.
    const int nations[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 18, 19, 20,
                           21, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
    const std::set<int> climates = {0, 2, 96, 99};
    // Counts the picks that came back with another date, including those whose nations were not
    // both available at the date asked for. It must end above zero, or the handling of moved dates
    // below would never have been entered.
    int moved = 0;
    for (int a : nations)
        for (int b : nations)
            for (int year = 30; year <= 46; ++year)
                for (int month = 1; month <= 12; ++month)
                    for (unsigned seed : {1u, 77777u, 2654435761u}) {
                        const PickOutcome o = RunPick(PickBattleLocation, month, year, a, b, seed);
                        // The limits are gathered into one flag so that a failure reports the
                        // whole outcome at once. An urbanisation of -1 is legal and means unset,
                        // but the railway may not be negative.
                        const bool ok = o.region >= 0 && o.region <= 250 && o.name.size() <= 30 &&
                                        o.urbanisation >= -1 && o.urbanisation <= 12 &&
                                        o.railway >= 0 && o.railway <= 100 &&
                                        climates.count(o.climate) == 1;
                        // ASSERT leaves the test at the first bad outcome; with this many picks,
                        // EXPECT could repeat one broken rule thousands of times.
                        ASSERT_TRUE(ok)
                            << a << " v " << b << " " << month << "/" << year << ": region "
                            << o.region << " \"" << o.name << "\" u " << o.urbanisation << " rail "
                            << o.railway << " climate " << o.climate;
                        // The outcome carries the date after the pick, which may differ from the
                        // date passed in; unmoved picks need no further check.
                        if (o.month == month && o.year == year) continue;
                        ++moved;
                        // The moved date is judged only if both nations were available at the date
                        // asked for. If one was not, the pair had no valid date to begin with and
                        // the pick is not held to finding one.
                        const bool served = IsNationAvailableAt(a, month, year) &&
                                            IsNationAvailableAt(b, month, year);
                        if (!served) continue;
                        EXPECT_TRUE(IsNationAvailableAt(a, o.month, o.year) &&
                                    IsNationAvailableAt(b, o.month, o.year))
                            << a << " v " << b << " " << month << "/" << year << " moved to "
                            << o.month << "/" << o.year;
                    }
    // The German-British chronology moves at least the months without war.
    EXPECT_GT(moved, 0);
}

} // namespace

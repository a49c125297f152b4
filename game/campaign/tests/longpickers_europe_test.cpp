// The long campaign's pickers of Poland, France, Italy, Germany and the
// Soviet Union, and the Italian front as France and Poland fight it: for a
// nation, a front and zone, a date and the battles fought, the set of
// outcomes the pick gives over many seeds.
#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/tests/longpicktestsupport.h"
#include "combat/tests/drawscript.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ints = std::set<int>;
using Names = std::set<std::string>;
using Pairs = std::set<std::pair<int, int>>;

// An ordinary value in the region sets, not a wildcard: a row with regions {kAnyRegion} demands
// that the pick gives exactly this value in every outcome it looks at. To leave the region
// unchecked, a row omits the set.
constexpr int kAnyRegion = kPickerChoosesRegion;

// Builds the question put to a pick. Years have two digits, so 39 is 1939. The front comes last
// because nearly all rows fight in Europe; a row for another front must therefore also write out
// the battle count before it, as in At(kFrance, kZoneBurma, 7, 44, 0, kAsiaFront).
LongPickSetup At(int nation, int zone, int month, int year, int battles = 0,
                 int front = kEuropeFront) {
    LongPickSetup s;
    s.nation = nation;
    s.front = front;
    s.zone = zone;
    s.month = month;
    s.year = year;
    s.battlesFought = battles;
    return s;
}

// Air control pairs: side 0 in first..last, side 1 each of side1.
Pairs Air(int first, int last, std::initializer_list<int> side1) {
    // Both ends of the range count, and every side 0 value is paired with every side 1 value.
    // Air(7, 10, {-1, 0}) gives 4 x 2 = 8 pairs, and Check then wants all eight to turn up, not
    // just some of them. A range with last below first gives an empty set, which Check would take
    // as nothing to compare.
    Pairs pairs;
    for (int a = first; a <= last; ++a)
        for (int b : side1)
            pairs.insert({a, b});
    return pairs;
}

// Inclusive at both ends: Span(5, 9) is {5, 6, 7, 8, 9}. It stands for a value drawn from a range,
// so the runs of a row must be numerous enough to hit each number in it; Span(10, 29) asks for
// twenty different biases.
Ints Span(int first, int last) {
    Ints values;
    for (int v = first; v <= last; ++v)
        values.insert(v);
    return values;
}

// The sets a pick must give; an empty set is not checked. With onlyName,
// onlyOpponent or onlyRegion the sets are those of the outcomes with that
// name, opponent or region (which must occur).
struct Expected {
    // Label of the row in failure messages. The struct does not own the text, so the caller must
    // keep it alive until Check returns; string literals do this by themselves.
    const char* what;
    // The members are filled by designated initializers, which C++ accepts only in the order of
    // declaration. Moving a member here means reordering it in each table below that names it.
    LongPickSetup setup;
    // A null pointer turns the filter off, but an empty string is a real filter: it keeps the
    // outcomes that have no name. The May 1940 row without a crossing uses it to set the plain
    // battles apart from the named ones.
    const char* onlyName = nullptr;
    // Zero means no filter, so a nation whose code is zero could not be singled out with this
    // member.
    int onlyOpponent = 0;
    // Negative means no filter. Zero cannot serve for that, because 0 is itself a region some
    // picks give, as the rows for the defaults show.
    int onlyRegion = -1;
    // These three are gathered by the shared helpers OpponentsOf, RegionsOf and BiasesOf, the sets
    // further down by EuropeGather. The comparison is exact either way: a value that is missing
    // fails the row just as an unexpected one does.
    Ints opponents{}, regions{}, biases{};
    // {""} and {} differ: the first demands that every outcome is unnamed, the second checks no
    // names at all.
    Names names{};
    // Values are compared as they stand, so rivers {0} demands 0 in every outcome and
    // urbanisations {-1} demands -1. Neither means that the field is left unchecked; only an empty
    // set does.
    Ints urbanisations{}, rivers{}, climates{}, arid{}, savannah{};
    // Both hold values that belong together, side 0 with side 1 and month with year, so a right
    // month in a wrong year is caught. Two separate sets of ints would let such a mix-up pass.
    Pairs air{}, dates{};
    // An expected value that never turns up fails the row, so rare outcomes need more runs. An
    // outcome with a chance of 5% is missed by 400 independent picks about once in 800 million
    // tries. One with a chance of 1% is missed by 400 picks about 1.8% of the time, but by 2000
    // about twice in a billion. Raise this when adding a rare name or a narrow filter.
    int runs = 400;
};

// Collects one value per outcome into a set, so how often a value occurs is lost and only whether
// it occurs remains. T has to be named by the caller since it appears only in the return type; F
// is deduced from the lambda.
template <class T, class F>
std::set<T> EuropeGather(const std::vector<LongPickOutcome>& all, F field) {
    std::set<T> values;
    for (const LongPickOutcome& o : all)
        values.insert(field(o));
    return values;
}

// Carries out one row: runs the picks, keeps the outcomes that pass the filters and compares each
// set the row gives with what was found. The sets are compared one by one, so {-15, -5, -30} as
// biases and three names do not say which bias goes with which name. A filter expresses such a
// link, which is why many tables follow a general row with rows for one name, opponent or region
// of the same setup.
void Check(const Expected& e) {
    // The rows of a table share the same expectation lines below, so the line of a failure does
    // not tell which row it came from. The trace adds the label to each failure raised until Check
    // returns.
    SCOPED_TRACE(e.what);
    const std::vector<LongPickOutcome> all = RunLongPicks(e.setup, e.runs);
    // The filtered copy is kept apart from the full list because the region choice rule in the
    // loop applies to all outcomes, while the sets speak only of those that pass the filters.
    std::vector<LongPickOutcome> some;
    for (const LongPickOutcome& o : all) {
        // The battle set-up reads the region from the region choice.
        EXPECT_EQ(o.regionChoice, o.region);
        // The filters combine: an outcome must pass every one that is set. They stand after the
        // region choice check on purpose, so that outcomes dropped here have still been checked
        // for it.
        if (e.onlyName != nullptr && o.name != e.onlyName) continue;
        if (e.onlyOpponent != 0 && o.opponent != e.onlyOpponent) continue;
        if (e.onlyRegion >= 0 && o.region != e.onlyRegion) continue;
        some.push_back(o);
    }
    // A filter that matches nothing must fail, otherwise a row would claim something about
    // outcomes that never occur. The assertion leaves Check at once, sparing a further failure for
    // each set compared with nothing. It returns from this function only, so the loop in the test
    // goes on with the next row.
    ASSERT_FALSE(some.empty());
    if (!e.opponents.empty()) {
        EXPECT_EQ(OpponentsOf(some), e.opponents);
    }
    if (!e.regions.empty()) {
        EXPECT_EQ(RegionsOf(some), e.regions);
    }
    if (!e.biases.empty()) {
        EXPECT_EQ(BiasesOf(some), e.biases);
    }
    if (!e.names.empty()) {
        EXPECT_EQ(NamesOf(some), e.names);
    }
    // The parameter is auto because each lambda passed below has a type of its own. All five
    // fields share the one expectation inside, so its failure text shows the two sets and the
    // row's label but not the name of the field; compare the expected set with the row to find it.
    const auto expectInts = [&](const Ints& expected, auto field) {
        if (!expected.empty()) {
            EXPECT_EQ(EuropeGather<int>(some, field), expected);
        }
    };
    // Gathering as int gives every field the same set type whatever it is stored as, so one kind
    // of expected set serves for counts and for the arid and savannah values of 0 and 1.
    expectInts(e.urbanisations, [](const LongPickOutcome& o) { return o.urbanisation; });
    expectInts(e.rivers, [](const LongPickOutcome& o) { return o.river; });
    expectInts(e.climates, [](const LongPickOutcome& o) { return o.climate; });
    expectInts(e.arid, [](const LongPickOutcome& o) { return o.arid; });
    expectInts(e.savannah, [](const LongPickOutcome& o) { return o.savannah; });
    using Pair = std::pair<int, int>;
    // The alias Pair is needed inside the macro calls: the preprocessor does not see angle
    // brackets as grouping, so the comma of std::pair<int, int> would split the macro's arguments.
    // The comma in Pair(o.air0, o.air1) is protected by its parentheses.
    if (!e.air.empty()) {
        EXPECT_EQ(
            EuropeGather<Pair>(some, [](const LongPickOutcome& o) { return Pair(o.air0, o.air1); }),
            e.air);
    }
    // The date is read from the outcome, not from the setup, because a pick may move the campaign
    // on. Poland asked for 10/39 must come back with {4, 40}, the month in which Norway begins.
    if (!e.dates.empty()) {
        EXPECT_EQ(EuropeGather<Pair>(
                      some, [](const LongPickOutcome& o) { return Pair(o.month, o.year); }),
                  e.dates);
    }
}

} // namespace

// September 1939 battle by battle, Norway, the desert from April 1941, and
// the west from Normandy on.
TEST(LongPickPoland, FollowsTheWarBattleByBattle) {
    // The two maps that several of the Polish battles draw between. A row using this set needs
    // both to turn up, so a pick stuck on one of them fails.
    const Ints kPolishMaps = {21, 49};
    // B in the labels is the number of battles already fought, so B = 2 is the third battle of the
    // campaign. The general row for B = 2 holds the union over four battles, and the rows after it
    // untie that union: Krosno goes with region 144 and bias -15, Krojanty with 65 and -5, Kock
    // with the two shared maps and -30. With the union alone, swapped biases would still pass.
    const Expected cases[] = {
        {.what = "9/39 first battle: Poznan or Lodz",
         .setup = At(kPoland, kZoneEurope, 9, 39, 0),
         .opponents = {kGermany},
         .regions = kPolishMaps,
         .biases = {-10},
         .names = {"Poznan", "Lodz"},
         .urbanisations = {-1},
         .rivers = {0},
         .air = {{-1, -1}},
         .dates = {{9, 39}}},
        {.what = "9/39 B = 1", .setup = At(kPoland, kZoneEurope, 9, 39, 1), .biases = {-10}},
        {.what = "9/39 B = 3", .setup = At(kPoland, kZoneEurope, 9, 39, 3), .biases = {-10}},
        {.what = "9/39 B = 2: Krosno, Krojanty, Cracow or Kock",
         .setup = At(kPoland, kZoneEurope, 9, 39, 2),
         .opponents = {kGermany},
         .regions = {144, 65, 21, 49},
         .biases = {-15, -5, -30},
         .names = {"Krosno", "Krojanty", "Cracow", "Kock"},
         .urbanisations = {-1, 6, 7}},
        {.what = "9/39 B = 2 Krosno",
         .setup = At(kPoland, kZoneEurope, 9, 39, 2),
         .onlyName = "Krosno",
         .regions = {144},
         .biases = {-15},
         .urbanisations = {-1}},
        {.what = "9/39 B = 2 Krojanty",
         .setup = At(kPoland, kZoneEurope, 9, 39, 2),
         .onlyName = "Krojanty",
         .regions = {65},
         .biases = {-5},
         .urbanisations = {-1}},
        {.what = "9/39 B = 2 Kock",
         .setup = At(kPoland, kZoneEurope, 9, 39, 2),
         .onlyName = "Kock",
         .regions = kPolishMaps,
         .biases = {-30},
         .urbanisations = {6, 7}},
        {.what = "9/39 B = 4",
         .setup = At(kPoland, kZoneEurope, 9, 39, 4),
         .biases = {-15},
         .names = {"Poznan", "Lodz"}},
        {.what = "9/39 B = 5: Czestochowa",
         .setup = At(kPoland, kZoneEurope, 9, 39, 5),
         .opponents = {kGermany},
         .regions = kPolishMaps,
         .biases = {-50},
         .names = {"Czestochowa"}},
        {.what = "9/39 B = 6: Poznan under Polish air control",
         .setup = At(kPoland, kZoneEurope, 9, 39, 6),
         .opponents = {kGermany},
         .regions = kPolishMaps,
         .biases = {15},
         .names = {"Poznan"},
         .air = {{4, 0}}},
        {.what = "9/39 B = 7: Warsaw or the Bzura",
         .setup = At(kPoland, kZoneEurope, 9, 39, 7),
         .biases = {-30, 15},
         .names = {"Warsaw Area", "Bzura", "Lowicz"},
         .air = {{-1, -1}}},
        {.what = "9/39 B = 8 the Bzura counter-attack",
         .setup = At(kPoland, kZoneEurope, 9, 39, 8),
         .onlyName = "Bzura",
         .biases = {15}},
        {.what = "9/39 B = 9: the Russians or Warsaw",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .opponents = {kGermany, kRussia},
         .regions = {21, 49, 27},
         .biases = {-15, -30, -60},
         .names = {"Milanow", "Jablon", "Warszawa Area", "Lublin", "Modlin", "Warszawa"},
         .urbanisations = {-1, 2, 3, 4, 5, 6, 7},
         .rivers = {0, 1},
         .runs = 2000},
        {.what = "9/39 B = 9 Milanow",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .onlyName = "Milanow",
         .opponents = {kRussia},
         .regions = {27},
         .biases = {-15}},
        {.what = "9/39 B = 9 Jablon",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .onlyName = "Jablon",
         .opponents = {kRussia},
         .regions = kPolishMaps,
         .biases = {-15}},
        {.what = "9/39 B = 9 Warszawa Area",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .onlyName = "Warszawa Area",
         .opponents = {kGermany},
         .biases = {-30},
         .urbanisations = {2, 3}},
        {.what = "9/39 B = 9 Lublin",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .onlyName = "Lublin",
         .biases = {-30},
         .urbanisations = {5, 6}},
        {.what = "9/39 B = 9 Modlin, across the river at -60",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .onlyName = "Modlin",
         .biases = {-30, -60},
         .urbanisations = {3, 4, 5, 6},
         .rivers = {0, 1},
         .runs = 2000},
        {.what = "9/39 B = 9 Warszawa",
         .setup = At(kPoland, kZoneEurope, 9, 39, 9),
         .onlyName = "Warszawa",
         .biases = {-30},
         .urbanisations = {6, 7}},
        {.what = "9/39 B = 11: Lvov against the Russians, Warsaw always named",
         .setup = At(kPoland, kZoneEurope, 9, 39, 11),
         .opponents = {kGermany, kRussia},
         .names = {"Lvov", "Lublin", "Modlin", "Warszawa"}},
        {.what = "9/39 B = 11 Lvov",
         .setup = At(kPoland, kZoneEurope, 9, 39, 11),
         .onlyName = "Lvov",
         .opponents = {kRussia},
         .regions = {21, 49, 27},
         .biases = {-30},
         .urbanisations = {5, 6}},
        {.what = "10/39 waits for Norway",
         .setup = At(kPoland, kZoneEurope, 10, 39),
         .opponents = {kGermany},
         .regions = {7},
         .biases = {0},
         .names = {""},
         .dates = {{4, 40}}},
        {.what = "3/40 waits for Norway",
         .setup = At(kPoland, kZoneEurope, 3, 40),
         .regions = {7},
         .dates = {{4, 40}}},
        {.what = "5/40 Narvik",
         .setup = At(kPoland, kZoneEurope, 5, 40),
         .regions = {7},
         .biases = {0},
         .dates = {{5, 40}}},
        {.what = "7/44 Normandy",
         .setup = At(kPoland, kZoneEurope, 7, 44),
         .opponents = {kGermany},
         .regions = {kAnyRegion},
         .biases = Span(10, 29),
         .names = {""}},
        {.what = "11/44 the Low Countries",
         .setup = At(kPoland, kZoneEurope, 11, 44),
         .regions = {kAnyRegion},
         .biases = {10}},
        {.what = "North Africa 6/40 waits for Tobruk",
         .setup = At(kPoland, kZoneNorthAfrica, 6, 40),
         .opponents = {kGermany, kItaly},
         .regions = {142, kAnyRegion},
         .biases = {-10, 15},
         .dates = {{4, 41}}},
        {.what = "North Africa 5/41 Tobruk against the Germans",
         .setup = At(kPoland, kZoneNorthAfrica, 5, 41),
         .onlyOpponent = kGermany,
         .regions = {142},
         .biases = {-10}},
        {.what = "North Africa 5/41 the Italians",
         .setup = At(kPoland, kZoneNorthAfrica, 5, 41),
         .onlyOpponent = kItaly,
         .regions = {kAnyRegion},
         .biases = {15}},
        {.what = "North Africa 12/41",
         .setup = At(kPoland, kZoneNorthAfrica, 12, 41),
         .opponents = {kGermany, kItaly},
         .regions = {kAnyRegion},
         .biases = {0, 15},
         .dates = {{12, 41}}},
        {.what = "North Africa 12/41 the Germans",
         .setup = At(kPoland, kZoneNorthAfrica, 12, 41),
         .onlyOpponent = kGermany,
         .biases = {0}},
    };
    // One test walks the whole table. The checks report without ending the test, so a single run
    // shows all the rows that fail, each under its label.
    for (const Expected& c : cases)
        Check(c);
}

// The Italian front of France and Poland: Poland's battles on a map of
// Italy from the start, France's wait for July 1943 and the Italians in
// Sicily, the RSI from October 1943, the summer of 1944 and the Gothic Line.
TEST(LongPickItalianFront, FranceAndPolandVariants) {
    // The two nations share their biases by period, 10, then 5, then 10, then 20 on the Gothic
    // Line, but not their maps: Poland gets region 60 from the start where France leaves the
    // region open until the summer of 1944. For France asked for 1/43, the row expects Sicily's
    // savannah value of 1 along with the moved date 7/43. The RSI replaces Italy among France's
    // opponents between the rows for 9/43 and 2/44.
    const Expected cases[] = {
        {.what = "Poland 8/43 Sicily",
         .setup = At(kPoland, kZoneItaly, 8, 43),
         .opponents = {kGermany},
         .regions = {60},
         .biases = {10},
         .names = {""},
         .savannah = {1}},
        {.what = "Poland 11/43 the RSI joins",
         .setup = At(kPoland, kZoneItaly, 11, 43),
         .opponents = {kGermany, kRsi},
         .regions = {60},
         .biases = {5},
         .savannah = {0}},
        {.what = "Poland 7/44",
         .setup = At(kPoland, kZoneItaly, 7, 44),
         .opponents = {kGermany, kRsi},
         .regions = {60, 61},
         .biases = {10}},
        {.what = "Poland 9/44 Gothic Line",
         .setup = At(kPoland, kZoneItaly, 9, 44),
         .regions = {239, 221},
         .biases = {20},
         .names = {"Gothic Line"}},
        {.what = "France 1/43 waits for Sicily",
         .setup = At(kFrance, kZoneItaly, 1, 43),
         .opponents = {kGermany, kItaly},
         .regions = {kAnyRegion},
         .biases = {10},
         .savannah = {1},
         .dates = {{7, 43}}},
        {.what = "France 9/43",
         .setup = At(kFrance, kZoneItaly, 9, 43),
         .opponents = {kGermany, kItaly},
         .biases = {10},
         .dates = {{9, 43}}},
        {.what = "France 2/44",
         .setup = At(kFrance, kZoneItaly, 2, 44),
         .opponents = {kGermany, kRsi},
         .regions = {kAnyRegion},
         .biases = {5},
         .savannah = {0}},
        {.what = "France 6/44",
         .setup = At(kFrance, kZoneItaly, 6, 44),
         .regions = {60, 61},
         .biases = {10},
         .names = {""}},
        {.what = "France 10/44 Gothic Line",
         .setup = At(kFrance, kZoneItaly, 10, 44),
         .opponents = {kGermany, kRsi},
         .regions = {239, 221},
         .biases = {20},
         .names = {"Gothic Line"}},
    };
    // A row that moves its date is checked like the others: the setup keeps the month asked for,
    // and only the outcomes carry the new one.
    for (const Expected& c : cases)
        Check(c);
}

// 1940 in France (a bias of its own only from the liberation), the Free
// French in Africa and the Levant.
TEST(LongPickFrance, FreeFrenchAndLiberation) {
    // kBiasNotSet is compared like a number, and it shows that the pick left the bias alone, which
    // is how the battle before can keep its say in 1940. The row for 11/40 and its filter work
    // together: the Vichy French must give only the open region and bias 10, so region 146 and
    // bias 15 of the general row have to come from the Italians. The Asian row fixes what is left
    // when no rule applies: Germany, region 0 and no bias.
    const Expected cases[] = {
        {.what = "5/40 home: the bias of the battle before",
         .setup = At(kFrance, kZoneEurope, 5, 40),
         .opponents = {kGermany},
         .regions = {kAnyRegion},
         .biases = {kBiasNotSet},
         .names = {""}},
        {.what = "6/40 home", .setup = At(kFrance, kZoneEurope, 6, 40), .biases = {kBiasNotSet}},
        {.what = "7/44 liberation",
         .setup = At(kFrance, kZoneEurope, 7, 44),
         .opponents = {kGermany},
         .regions = {kAnyRegion},
         .biases = Span(5, 9)},
        {.what = "10/44", .setup = At(kFrance, kZoneEurope, 10, 44), .biases = {5}},
        {.what = "front 2: the defaults",
         .setup = At(kFrance, kZoneBurma, 7, 44, 0, kAsiaFront),
         .opponents = {kGermany},
         .regions = {0},
         .biases = {kBiasNotSet}},
        {.what = "11/40 Sidi Barrani or the Vichy French",
         .setup = At(kFrance, kZoneNorthAfrica, 11, 40),
         .opponents = {kItaly, kVichyFrance},
         .regions = {146, kAnyRegion},
         .biases = {15, 10}},
        {.what = "11/40 the Vichy French",
         .setup = At(kFrance, kZoneNorthAfrica, 11, 40),
         .onlyOpponent = kVichyFrance,
         .regions = {kAnyRegion},
         .biases = {10}},
        {.what = "12/40",
         .setup = At(kFrance, kZoneNorthAfrica, 12, 40),
         .opponents = {kItaly},
         .regions = {kAnyRegion},
         .biases = {10}},
        {.what = "1/41",
         .setup = At(kFrance, kZoneNorthAfrica, 1, 41),
         .opponents = {kItaly, kGermany},
         .regions = {kAnyRegion},
         .biases = {10, -5}},
        {.what = "3/41 Kufra",
         .setup = At(kFrance, kZoneNorthAfrica, 3, 41),
         .opponents = {kItaly},
         .regions = {140},
         .biases = {10},
         .names = {"Koufra Oasis"}},
        {.what = "4/41 Eritrea",
         .setup = At(kFrance, kZoneNorthAfrica, 4, 41),
         .opponents = {kItaly},
         .regions = {159},
         .biases = {10},
         .names = {"Eritrea", "Massawa, Eritrea"},
         .urbanisations = {-1, 5}},
        {.what = "4/41 Massawa",
         .setup = At(kFrance, kZoneNorthAfrica, 4, 41),
         .onlyName = "Massawa, Eritrea",
         .urbanisations = {5}},
        {.what = "6/41 Syria",
         .setup = At(kFrance, kZoneNorthAfrica, 6, 41),
         .opponents = {kVichyFrance},
         .regions = {kAnyRegion},
         .biases = {5}},
        {.what = "7/41 Lebanon",
         .setup = At(kFrance, kZoneNorthAfrica, 7, 41),
         .opponents = {kVichyFrance}},
        {.what = "9/41",
         .setup = At(kFrance, kZoneNorthAfrica, 9, 41),
         .opponents = {kItaly, kGermany},
         .biases = {10, -5}},
        {.what = "12/41",
         .setup = At(kFrance, kZoneNorthAfrica, 12, 41),
         .opponents = {kItaly, kGermany},
         .regions = {kAnyRegion},
         .biases = {10, 0},
         .names = {""}},
        {.what = "6/42 Bir Hakeim",
         .setup = At(kFrance, kZoneNorthAfrica, 6, 42),
         .opponents = {kItaly, kGermany},
         .regions = {178},
         .biases = {-15},
         .names = {"Bir Hakeim, Libya"}},
        {.what = "10/42 El Alamein",
         .setup = At(kFrance, kZoneNorthAfrica, 10, 42),
         .opponents = {kItaly, kGermany},
         .regions = {188},
         .biases = {10}},
        {.what = "11/42 Tunisia",
         .setup = At(kFrance, kZoneNorthAfrica, 11, 42),
         .opponents = {kGermany},
         .regions = {190},
         .biases = {0},
         .names = {"Medjez el Bab, Tunisia"},
         .arid = {1}},
        {.what = "3/43",
         .setup = At(kFrance, kZoneNorthAfrica, 3, 43),
         .opponents = {kItaly, kGermany},
         .regions = {kAnyRegion},
         .biases = {10, 0},
         .arid = {0}},
    };
    // Order within the table carries no meaning, since each row states its own date and battle
    // count; the rows run by date only for reading.
    for (const Expected& c : cases)
        Check(c);
}

// The Alps, the Eastern Front, Sicily and the armistice, Greece and
// Yugoslavia, the desert.
TEST(LongPickItaly, FromTheAlpsToTheArmistice) {
    // The maps of the autumn of 1940. The row for 1/41 writes them out again because it adds
    // region 18 to them.
    const Ints kGreekMaps = {107, 147, 149, 152};
    // In 1/41 both kinds of battle have Greece as the opponent and neither gives a name to filter
    // by, so the region filter separates them: region 18 must give bias 30 alone, which leaves 50
    // to the four older maps. In Tunisia the opponent does the same work: the Americans give only
    // -15, so the -5 of the general row is the British one. The last row uses a zone without rules
    // and expects Italy's own default opponent, Britain, where France's is Germany.
    const Expected cases[] = {
        {.what = "6/40 the Alps",
         .setup = At(kItaly, kZoneEurope, 6, 40),
         .opponents = {kFrance},
         .regions = {144},
         .biases = {30}},
        {.what = "9/41 Eastern Front",
         .setup = At(kItaly, kZoneEasternFront, 9, 41),
         .opponents = {kRussia},
         .regions = {kAnyRegion},
         .biases = {-15}},
        {.what = "7/43 Sicily",
         .setup = At(kItaly, kZoneItaly, 7, 43),
         .opponents = {kPoland, kIndia, kCanada, kUsa, kBritain},
         .regions = {kAnyRegion},
         .biases = {-25},
         .savannah = {1}},
        {.what = "9/43 the armistice",
         .setup = At(kItaly, kZoneItaly, 9, 43),
         .opponents = {kPoland, kIndia, kCanada, kUsa, kBritain, kGermany},
         .biases = {-25},
         .savannah = {0}},
        {.what = "10/43", .setup = At(kItaly, kZoneItaly, 10, 43), .opponents = {kBritain}},
        {.what = "10/40 Greece",
         .setup = At(kItaly, kZoneBalkans, 10, 40),
         .opponents = {kGreece},
         .regions = kGreekMaps,
         .biases = {50}},
        {.what = "1/41 the Greek counter-offensive",
         .setup = At(kItaly, kZoneBalkans, 1, 41),
         .opponents = {kGreece},
         .regions = {107, 147, 149, 152, 18},
         .biases = {50, 30}},
        {.what = "1/41 the Albanian mountains",
         .setup = At(kItaly, kZoneBalkans, 1, 41),
         .onlyRegion = 18,
         .biases = {30}},
        {.what = "4/41 Yugoslavia",
         .setup = At(kItaly, kZoneBalkans, 4, 41),
         .opponents = {kYugoslavia},
         .regions = {18},
         .biases = {70}},
        {.what = "8/41 desert",
         .setup = At(kItaly, kZoneNorthAfrica, 8, 41),
         .opponents = {kBritain},
         .regions = {kAnyRegion},
         .biases = {-5}},
        {.what = "12/42 the retreat from El Alamein",
         .setup = At(kItaly, kZoneNorthAfrica, 12, 42),
         .opponents = {kBritain},
         .biases = {-15}},
        {.what = "2/43 Tunisia",
         .setup = At(kItaly, kZoneNorthAfrica, 2, 43),
         .opponents = {kBritain, kUsa},
         .biases = {-5, -15}},
        {.what = "2/43 Tunisia the Americans",
         .setup = At(kItaly, kZoneNorthAfrica, 2, 43),
         .onlyOpponent = kUsa,
         .biases = {-15}},
        {.what = "a zone Italy never had: the defaults",
         .setup = At(kItaly, kZonePacific, 2, 43),
         .opponents = {kBritain},
         .regions = {0},
         .biases = {kBiasNotSet}},
    };
    // The label and the filters live in the row itself, so a row can be added or dropped without
    // touching the others.
    for (const Expected& c : cases)
        Check(c);
}

// Poland, the wait for the spring of 1940, Norway, the West in 1940 with the
// river crossings, and the West from June 1944 with the Ardennes offensive.
TEST(LongPickGermany, EuropeFrom1939) {
    // The opponents of 7/44 and 3/45. The rows for 9/44 and 12/44 add France and so spell out
    // their own sets. As the comparison is exact, France turning up in March 1945 would fail the
    // test.
    const Ints kAllies1944 = {kPoland, kCanada, kBritain, kUsa};
    // The empty name belongs to the set: the offensive also gives battles without a name, and at
    // least one must turn up beside the six places. Seven different names from the American
    // outcomes alone are a lot to collect, hence the 2000 runs of the row that uses it.
    const Names kArdennesNames = {"",         "Stavelot",      "Elsenborn", "Trois Ponts",
                                  "Stoumont", "Near Bastogne", "St-Vith"};
    // The battle counts 0, 3, 6, 7 and 8 of May 1940 lie on both sides of the limits for the
    // crossings. At 3 all three named crossings can occur, at 6 the Albert Canal is gone, at 7
    // Dinant too, and at 8 nothing is left but unnamed battles with river 0. A name that should be
    // absent is only shown to be so by many runs without it, which is why these rows use 2000.
    const Expected cases[] = {
        {.what = "9/39 Poland",
         .setup = At(kGermany, kZoneEurope, 9, 39),
         .opponents = {kPoland},
         .regions = {21, 49},
         .biases = {15},
         .dates = {{9, 39}}},
        {.what = "10/39 moves to the spring",
         .setup = At(kGermany, kZoneEurope, 10, 39),
         .dates = {{4, 40}, {5, 40}}},
        {.what = "3/40 moved to Norway",
         .setup = At(kGermany, kZoneEurope, 3, 40),
         .onlyOpponent = kNorway,
         .regions = {7},
         .biases = {30},
         .air = Air(7, 10, {-1}),
         .dates = {{4, 40}}},
        {.what = "4/40 Norway",
         .setup = At(kGermany, kZoneEurope, 4, 40),
         .opponents = {kNorway},
         .regions = {7},
         .biases = {30},
         .air = Air(7, 10, {-1})},
        {.what = "5/40 first battle: no Meuse, maybe the Albert Canal",
         .setup = At(kGermany, kZoneEurope, 5, 40, 0),
         .opponents = {kFrance, kBelgium, kNetherlands, kBritain},
         .regions = {14, 66, 249, 64, 29, 27, 63},
         .biases = {25, 30, 15, 20, 200},
         .names = {"", "Albert Canal"},
         .rivers = {0, 1},
         .runs = 2000},
        {.what = "5/40 B = 0 Albert Canal",
         .setup = At(kGermany, kZoneEurope, 5, 40, 0),
         .onlyName = "Albert Canal",
         .opponents = {kBelgium},
         .regions = {14},
         .biases = {200},
         .urbanisations = {3, 4},
         .rivers = {1},
         .air = {{12, 0}},
         .runs = 2000},
        {.what = "5/40 B = 3: both crossings of the Meuse",
         .setup = At(kGermany, kZoneEurope, 5, 40, 3),
         .names = {"", "R Meuse @ Dinant", "R Meuse @ Sedan", "Albert Canal"},
         .runs = 2000},
        {.what = "5/40 B = 3 Dinant",
         .setup = At(kGermany, kZoneEurope, 5, 40, 3),
         .onlyName = "R Meuse @ Dinant",
         .opponents = {kFrance},
         .regions = {30},
         .biases = {200},
         .urbanisations = {2, 3},
         .rivers = {1},
         .air = {{18, 0}}},
        {.what = "5/40 B = 3 Sedan",
         .setup = At(kGermany, kZoneEurope, 5, 40, 3),
         .onlyName = "R Meuse @ Sedan",
         .opponents = {kFrance},
         .regions = {30},
         .biases = {200},
         .urbanisations = {3, 4},
         .rivers = {1},
         .air = {{18, 0}}},
        {.what = "5/40 B = 3 without a crossing",
         .setup = At(kGermany, kZoneEurope, 5, 40, 3),
         .onlyName = "",
         .biases = {25, 30, 15, 20},
         .urbanisations = {-1},
         .rivers = {0},
         .air = Air(7, 10, {-1, 0})},
        {.what = "5/40 B = 6: the Meuse only",
         .setup = At(kGermany, kZoneEurope, 5, 40, 6),
         .names = {"", "R Meuse @ Dinant", "R Meuse @ Sedan"},
         .runs = 2000},
        {.what = "5/40 B = 7: Sedan only",
         .setup = At(kGermany, kZoneEurope, 5, 40, 7),
         .names = {"", "R Meuse @ Sedan"},
         .runs = 2000},
        {.what = "5/40 B = 8: no crossing",
         .setup = At(kGermany, kZoneEurope, 5, 40, 8),
         .names = {""},
         .rivers = {0},
         .runs = 2000},
        {.what = "5/40 the Belgians",
         .setup = At(kGermany, kZoneEurope, 5, 40, 8),
         .onlyOpponent = kBelgium,
         .regions = {14, 66, 249},
         .biases = {25},
         .air = Air(7, 10, {0})},
        {.what = "5/40 the Dutch",
         .setup = At(kGermany, kZoneEurope, 5, 40, 8),
         .onlyOpponent = kNetherlands,
         .regions = {64},
         .biases = {30},
         .air = Air(7, 10, {0})},
        {.what = "5/40 the British",
         .setup = At(kGermany, kZoneEurope, 5, 40, 8),
         .onlyOpponent = kBritain,
         .regions = {29, 14},
         .biases = {15},
         .air = Air(7, 10, {-1})},
        {.what = "5/40 the French",
         .setup = At(kGermany, kZoneEurope, 5, 40, 8),
         .onlyOpponent = kFrance,
         .regions = {14, 66, 249, 27, 63},
         .biases = {20},
         .air = Air(7, 10, {-1, 0})},
        {.what = "6/40",
         .setup = At(kGermany, kZoneEurope, 6, 40, 3),
         .opponents = {kBritain, kFrance},
         .regions = {30, 63, 28},
         .names = {""},
         .rivers = {0}},
        {.what = "6/40 the British at Dunkirk",
         .setup = At(kGermany, kZoneEurope, 6, 40),
         .onlyOpponent = kBritain,
         .regions = {30, 63}},
        {.what = "6/40 the French",
         .setup = At(kGermany, kZoneEurope, 6, 40),
         .onlyOpponent = kFrance,
         .regions = {28, 63}},
        {.what = "7/44 Normandy",
         .setup = At(kGermany, kZoneEurope, 7, 44),
         .opponents = kAllies1944,
         .regions = {kAnyRegion},
         .biases = {-5},
         .air = {{-1, -1}}},
        {.what = "9/44 the French too",
         .setup = At(kGermany, kZoneEurope, 9, 44),
         .opponents = {kFrance, kPoland, kCanada, kBritain, kUsa}},
        {.what = "12/44",
         .setup = At(kGermany, kZoneEurope, 12, 44),
         .opponents = {kFrance, kPoland, kCanada, kBritain, kUsa}},
        {.what = "12/44 the Ardennes offensive",
         .setup = At(kGermany, kZoneEurope, 12, 44),
         .onlyOpponent = kUsa,
         .regions = {66, 249},
         .biases = {20, 30},
         .names = kArdennesNames,
         .urbanisations = {-1, 4, 5},
         .climates = {2},
         .air = {{0, 0}},
         .runs = 2000},
        {.what = "12/44 Bastogne",
         .setup = At(kGermany, kZoneEurope, 12, 44),
         .onlyName = "Near Bastogne",
         .biases = {30},
         .urbanisations = {5}},
        {.what = "12/44 Stoumont",
         .setup = At(kGermany, kZoneEurope, 12, 44),
         .onlyName = "Stoumont",
         .biases = {20},
         .urbanisations = {4},
         .runs = 2000},
        {.what = "12/44 the British",
         .setup = At(kGermany, kZoneEurope, 12, 44),
         .onlyOpponent = kBritain,
         .regions = {kAnyRegion},
         .biases = {-5},
         .climates = {0}},
        {.what = "3/45", .setup = At(kGermany, kZoneEurope, 3, 45), .opponents = kAllies1944},
    };
    // The rows above fix what can occur, not how often. The share of Norway in the winter wait and
    // the exact draws of May 1940 are checked by the two scripted tests further down.
    for (const Expected& c : cases)
        Check(c);
}

// Italy from Sicily to the Gothic Line, the desert, the Balkans.
TEST(LongPickGermany, MediterraneanFronts) {
    // The same five nations in Sicily, in December 1943 and on the Gothic Line. Each of them must
    // turn up in the runs of a row that uses the set, so a nation that drops out is noticed.
    const Ints kAlliesInItaly = {kPoland, kIndia, kCanada, kUsa, kBritain};
    // Some rows exist to show that a rule ends. The Canadians have regions 118 and 61 in 12/43,
    // and the row for 1/44 checks that they are back to the open region a month later. Likewise
    // region 104 appears in May 1941 only beside the Greek map 107 and the Yugoslav 18; filtering
    // by that region shows that just the Anzac and British troops fight there, and filtering by
    // the Greeks shows that they stay on 107.
    const Expected cases[] = {
        {.what = "8/43 Sicily",
         .setup = At(kGermany, kZoneItaly, 8, 43),
         .opponents = kAlliesInItaly,
         .regions = {59},
         .biases = {-5},
         .savannah = {1}},
        {.what = "12/43",
         .setup = At(kGermany, kZoneItaly, 12, 43),
         .opponents = kAlliesInItaly,
         .regions = {kAnyRegion, 118, 61},
         .savannah = {0}},
        {.what = "12/43 Ortona",
         .setup = At(kGermany, kZoneItaly, 12, 43),
         .onlyOpponent = kCanada,
         .regions = {118, 61}},
        {.what = "12/43 the British",
         .setup = At(kGermany, kZoneItaly, 12, 43),
         .onlyOpponent = kBritain,
         .regions = {kAnyRegion}},
        {.what = "1/44 the Canadians",
         .setup = At(kGermany, kZoneItaly, 1, 44),
         .onlyOpponent = kCanada,
         .regions = {kAnyRegion}},
        {.what = "7/44",
         .setup = At(kGermany, kZoneItaly, 7, 44),
         .regions = {60, 61},
         .biases = {-5},
         .names = {""}},
        {.what = "9/44 Gothic Line",
         .setup = At(kGermany, kZoneItaly, 9, 44),
         .opponents = kAlliesInItaly,
         .regions = {239, 221},
         .biases = {-30},
         .names = {"Gothic Line"}},
        {.what = "4/41 Tobruk",
         .setup = At(kGermany, kZoneNorthAfrica, 4, 41),
         .opponents = {kAnzac, kBritain},
         .regions = {142},
         .biases = {20, 15}},
        {.what = "5/41", .setup = At(kGermany, kZoneNorthAfrica, 5, 41), .regions = {142, 143}},
        {.what = "7/41",
         .setup = At(kGermany, kZoneNorthAfrica, 7, 41),
         .opponents = {kAnzac, kBritain},
         .regions = {kAnyRegion}},
        {.what = "6/42 Gazala",
         .setup = At(kGermany, kZoneNorthAfrica, 6, 42),
         .opponents = {kBritain},
         .biases = {5}},
        {.what = "12/42",
         .setup = At(kGermany, kZoneNorthAfrica, 12, 42),
         .opponents = {kBritain},
         .biases = {15}},
        {.what = "2/43 Tunisia",
         .setup = At(kGermany, kZoneNorthAfrica, 2, 43),
         .opponents = {kUsa, kBritain},
         .biases = {15}},
        {.what = "3/41 Greece",
         .setup = At(kGermany, kZoneBalkans, 3, 41),
         .opponents = {kGreece, kAnzac, kBritain, kYugoslavia},
         .regions = {107, 18},
         .biases = {20, 30},
         .names = {""},
         .savannah = {0},
         .air = Air(3, 6, {-1})},
        {.what = "3/41 Yugoslavia",
         .setup = At(kGermany, kZoneBalkans, 3, 41),
         .onlyOpponent = kYugoslavia,
         .regions = {18},
         .biases = {30}},
        {.what = "4/41",
         .setup = At(kGermany, kZoneBalkans, 4, 41),
         .regions = {107, 158, 18},
         .names = {"", "Amyntaeon Plain, Greece"}},
        {.what = "4/41 Amyntaeon",
         .setup = At(kGermany, kZoneBalkans, 4, 41),
         .onlyName = "Amyntaeon Plain, Greece",
         .opponents = {kAnzac, kBritain},
         .regions = {107, 158},
         .biases = {20}},
        {.what = "5/41",
         .setup = At(kGermany, kZoneBalkans, 5, 41),
         .opponents = {kGreece, kAnzac, kBritain, kYugoslavia},
         .regions = {107, 104, 18},
         .savannah = {1}},
        {.what = "5/41 Crete",
         .setup = At(kGermany, kZoneBalkans, 5, 41),
         .onlyRegion = 104,
         .opponents = {kAnzac, kBritain},
         .biases = {20}},
        {.what = "5/41 the Greeks",
         .setup = At(kGermany, kZoneBalkans, 5, 41),
         .onlyOpponent = kGreece,
         .regions = {107},
         .biases = {20, 30}},
        {.what = "6/42 partisans",
         .setup = At(kGermany, kZoneBalkans, 6, 42),
         .opponents = {kYugoslavia},
         .regions = {18},
         .biases = {20},
         .air = {{-1, -1}}},
        {.what = "11/44 Bulgaria changed sides",
         .setup = At(kGermany, kZoneBalkans, 11, 44),
         .opponents = {kYugoslavia, kBulgaria},
         .regions = {18},
         .biases = {20, 15}},
        {.what = "2/45",
         .setup = At(kGermany, kZoneBalkans, 2, 45),
         .opponents = {kRussia, kBulgaria, kRomania, kYugoslavia},
         .regions = {18, 52, 55, 50}},
        {.what = "2/45 the Russians",
         .setup = At(kGermany, kZoneBalkans, 2, 45),
         .onlyOpponent = kRussia,
         .regions = {52, 55, 18},
         .biases = {5}},
        {.what = "2/45 the Romanians",
         .setup = At(kGermany, kZoneBalkans, 2, 45),
         .onlyOpponent = kRomania,
         .regions = {50, 18},
         .biases = {15}},
    };
    // Every row runs its picks afresh, even when several share one setup and differ only in the
    // filter. That costs time but lets a filtered row ask for more runs than the general one, as
    // Stoumont does with 2000.
    for (const Expected& c : cases)
        Check(c);
}

// The bias of the Eastern Front, period by period.
TEST(LongPickGermany, EasternFrontBiasByPeriod) {
    // Each period is given by its first and its last month, apart from July 1943, which is a
    // period of its own with bias 20. Testing the ends catches a limit that is off by one month:
    // 10/41 must still give 15 and 11/41 already 5. A new period needs both its end months here,
    // and the neighbouring entries must move with it.
    const struct {
        int month, year, bias;
    } periods[] = {
        {6, 41, 15},  {10, 41, 15}, {11, 41, 5}, {1, 42, 5},   {2, 42, 15},  {10, 42, 15},
        {11, 42, -5}, {2, 43, -5},  {3, 43, 10}, {6, 43, 10},  {7, 43, 20},  {8, 43, 5},
        {10, 43, 5},  {11, 43, 0},  {12, 44, 0}, {1, 45, -10}, {5, 45, -10},
    };
    for (const auto& p : periods) {
        // Expected keeps only a pointer to its label, so the text is held in a local that lives
        // until the end of the loop body, beyond the call to Check.
        const std::string what =
            "Eastern Front " + std::to_string(p.month) + "/" + std::to_string(p.year);
        // Twenty runs are enough because every set here has one member: nothing rare has to be
        // hit, and the runs only have to show that the value does not vary. A bias of 0 is still
        // checked, since the set {0} is not empty.
        Check({.what = what.c_str(),
               .setup = At(kGermany, kZoneEasternFront, p.month, p.year),
               .opponents = {kRussia},
               .regions = {kAnyRegion},
               .biases = {p.bias},
               .runs = 20});
    }
}

// The winter of 1939-40 moves to the spring: the draw that passes 78 times
// in 99 (above 20) goes to May and the West, the other 21 (about one time in
// five) to April and Norway.
TEST(LongPickGermany, WinterWaitGoesToNorwayOneTimeInFive) {
    // The draw gives 0 to 98. The cases take both ends of that range and the two values on either
    // side of the limit: 20 still goes to April and Norway, 21 already to May. Values 0 to 20 make
    // the 21 cases for Norway, 21 to 98 the other 78.
    const struct {
        int draw, month, opponent;
    } cases[] = {{0, 4, kNorway}, {20, 4, kNorway}, {21, 5, kFrance}, {98, 5, kFrance}};
    for (const auto& c : cases) {
        // The draw is the only thing that differs between the cases, so its number serves as the
        // label.
        SCOPED_TRACE(c.draw);
        // r = 50: the West's French, whatever the later draws give.
        zrtest::DrawPrefix draws({{100, 49}, {99, c.draw}}, 0);
        const LongPickOutcome o = RunLongPick(At(kGermany, kZoneEurope, 12, 39), 1);
        // Asks that the scripted draws were really taken. Without this, a case could give the
        // right month although the pick had never made the draw the test is about.
        EXPECT_TRUE(draws.Done());
        EXPECT_EQ(o.month, c.month);
        // The setup is December 1939, so both branches have to move the year on together with the
        // month.
        EXPECT_EQ(o.year, 40);
        EXPECT_EQ(o.opponent, c.opponent);
    }
}

// May 1940 draws only what its rules reach: the Meuse crossings draw
// nothing in the campaign's first battle (Dinant from the second to the
// seventh, Sedan to the eighth), the Albert Canal draws while fewer than six
// battles were fought.
TEST(LongPickGermany, May1940DrawsOnlyWhatItsRulesReach) {
    // The battle count decides which draws take place, and the list of each case spells them out
    // in order. The pairs of cases also bracket the limits: out of 99, 90 fails and 91 passes for
    // Dinant, while 80 fails and 81 passes for Sedan. At B = 7 the 81 comes straight after the
    // first two draws, since Dinant no longer draws; at B = 8 there is no draw out of 99 at all.
    const struct {
        const char* what;
        int battles;
        std::vector<zrtest::ScriptedDraw> draws;
        const char* name;
        int opponent, region, bias, urbanisation, river;
    } cases[] = {
        {"B 0, r 5: no Meuse draw, the Albert Canal",
         0,
         {{100, 4}, {4, 1}, {3, 1}, {99, 81}, {2, 1}},
         "Albert Canal",
         kBelgium,
         14,
         200,
         4,
         1},
        {"B 3, r 5: both Meuse draws fail, the Belgians in the Ardennes",
         3,
         {{100, 4}, {4, 1}, {99, 90}, {99, 80}, {3, 0}, {99, 70}, {99, 80}},
         "",
         kBelgium,
         66,
         25,
         -1,
         0},
        {"B 3: Dinant",
         3,
         {{100, 49}, {4, 1}, {99, 91}, {2, 0}},
         "R Meuse @ Dinant",
         kFrance,
         30,
         200,
         2,
         1},
        {"B 7: no Dinant draw, Sedan",
         7,
         {{100, 49}, {4, 1}, {99, 81}, {2, 1}},
         "R Meuse @ Sedan",
         kFrance,
         30,
         200,
         4,
         1},
        {"B 8: no crossing draw, r 51 the French at Laon",
         8,
         {{100, 50}, {4, 1}, {3, 0}, {4, 1}, {4, 1}, {3, 0}},
         "",
         kFrance,
         27,
         20,
         -1,
         0},
    };
    // The last draw of a crossing picks its urbanisation, counted up from the lower of two values.
    // Dinant has {2, 3} and draws 0, giving 2; Sedan and the Albert Canal have {3, 4} and draw 1,
    // giving 4. A plain battle keeps -1 and river 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Holds the whole list of draws for the case, where the winter test scripts only the first
        // two. It is built anew for each case and must outlive the pick below, which reaches it
        // without being handed it.
        zrtest::DrawScript script(c.draws);
        const LongPickOutcome o = RunLongPick(At(kGermany, kZoneEurope, 5, 40, c.battles), 1);
        // A single outcome is compared in all its fields, so this fixes which region, bias and
        // river belong together. The sets in the tables above cannot do that without a filter.
        EXPECT_EQ(o.name, c.name);
        EXPECT_EQ(o.opponent, c.opponent);
        EXPECT_EQ(o.region, c.region);
        EXPECT_EQ(o.bias, c.bias);
        EXPECT_EQ(o.urbanisation, c.urbanisation);
        EXPECT_EQ(o.river, c.river);
    }
}

// Eastern Poland and Finland in zone 1; the Great Patriotic War with
// Germany's allies in the winter of 1942-43 and the autumn of 1943; the Far
// East, which CHOOSE FRONT never offers.
TEST(LongPickRussia, PolandFinlandAndTheGreatPatrioticWar) {
    // Zone 1 changes its opponent with the date, from Poland in September 1939 to Finland, and
    // keeps Finland to the end. For 12/42 the filters share out the special maps: the Italians
    // have 44 and the Hungarians 41, each beside the open region, while the Romanians have only
    // the open one. By 9/43 Italy is gone from the opponents and the bias against Hungary falls
    // from 20 to 15. The rows for the Blue Division in 1943 use 2000 runs, because few outcomes
    // are left after the filter and both of its regions must still turn up.
    const Expected cases[] = {
        {.what = "9/39 eastern Poland",
         .setup = At(kRussia, kZoneEurope, 9, 39),
         .opponents = {kPoland},
         .regions = {kAnyRegion},
         .biases = {25}},
        {.what = "12/39 the Winter War",
         .setup = At(kRussia, kZoneEurope, 12, 39),
         .opponents = {kFinland},
         .regions = {kAnyRegion},
         .biases = {10}},
        {.what = "3/40",
         .setup = At(kRussia, kZoneEurope, 3, 40),
         .opponents = {kFinland},
         .biases = {10}},
        {.what = "8/41 the Continuation War",
         .setup = At(kRussia, kZoneEurope, 8, 41),
         .opponents = {kFinland},
         .biases = {0}},
        {.what = "7/44 the Karelian offensive",
         .setup = At(kRussia, kZoneEurope, 7, 44),
         .opponents = {kFinland},
         .biases = {10}},
        {.what = "11/44 zone 1 kept after the armistice",
         .setup = At(kRussia, kZoneEurope, 11, 44),
         .opponents = {kFinland},
         .biases = {10}},
        {.what = "7/41 the retreat",
         .setup = At(kRussia, kZoneEasternFront, 7, 41),
         .opponents = {kGermany},
         .regions = {kAnyRegion},
         .biases = {-10}},
        {.what = "12/41 before Moscow",
         .setup = At(kRussia, kZoneEasternFront, 12, 41),
         .opponents = {kGermany},
         .biases = {10}},
        {.what = "7/42",
         .setup = At(kRussia, kZoneEasternFront, 7, 42),
         .opponents = {kGermany},
         .biases = {0}},
        {.what = "7/43 Kursk",
         .setup = At(kRussia, kZoneEasternFront, 7, 43),
         .opponents = {kGermany},
         .biases = {0}},
        {.what = "8/44",
         .setup = At(kRussia, kZoneEasternFront, 8, 44),
         .opponents = {kGermany},
         .biases = {5}},
        {.what = "2/45",
         .setup = At(kRussia, kZoneEasternFront, 2, 45),
         .opponents = {kGermany},
         .biases = {10}},
        {.what = "12/42 Germany's allies on the Don",
         .setup = At(kRussia, kZoneEasternFront, 12, 42),
         .opponents = {kGermany, kItaly, kRomania, kHungary, kNationalistSpain},
         .regions = {kAnyRegion, 44, 41},
         .biases = {0, 20}},
        {.what = "12/42 the Italians",
         .setup = At(kRussia, kZoneEasternFront, 12, 42),
         .onlyOpponent = kItaly,
         .regions = {44, kAnyRegion},
         .biases = {20}},
        {.what = "12/42 the Romanians",
         .setup = At(kRussia, kZoneEasternFront, 12, 42),
         .onlyOpponent = kRomania,
         .regions = {kAnyRegion},
         .biases = {20}},
        {.what = "12/42 the Hungarians",
         .setup = At(kRussia, kZoneEasternFront, 12, 42),
         .onlyOpponent = kHungary,
         .regions = {41, kAnyRegion},
         .biases = {20}},
        {.what = "5/43 the Blue Division",
         .setup = At(kRussia, kZoneEasternFront, 5, 43),
         .onlyOpponent = kNationalistSpain,
         .regions = {41, kAnyRegion},
         .biases = {20},
         .runs = 2000},
        {.what = "5/43 the Germans",
         .setup = At(kRussia, kZoneEasternFront, 5, 43),
         .onlyOpponent = kGermany,
         .regions = {kAnyRegion},
         .biases = {0}},
        {.what = "9/43 the allies of the autumn",
         .setup = At(kRussia, kZoneEasternFront, 9, 43),
         .opponents = {kGermany, kHungary, kRomania, kNationalistSpain},
         .regions = {kAnyRegion, 39, 40},
         .biases = {0, 15},
         .runs = 2000},
        {.what = "9/43 the Hungarians",
         .setup = At(kRussia, kZoneEasternFront, 9, 43),
         .onlyOpponent = kHungary,
         .regions = {39, 40, kAnyRegion},
         .biases = {15}},
        {.what = "9/43 the Blue Division",
         .setup = At(kRussia, kZoneEasternFront, 9, 43),
         .onlyOpponent = kNationalistSpain,
         .regions = {40, kAnyRegion},
         .runs = 2000},
        {.what = "9/43 the Romanians",
         .setup = At(kRussia, kZoneEasternFront, 9, 43),
         .onlyOpponent = kRomania,
         .regions = {kAnyRegion}},
        {.what = "Manchuria",
         .setup = At(kRussia, kZoneMongolia, 8, 45, 0, kAsiaFront),
         .opponents = {kJapan, kManchukuo},
         .regions = {kAnyRegion},
         .biases = {30}},
        {.what = "another Asian zone: the defaults",
         .setup = At(kRussia, kZoneChina, 8, 45, 0, kAsiaFront),
         .opponents = {kGermany},
         .regions = {0},
         .biases = {kBiasNotSet}},
    };
    // Check keeps nothing from one row to the next, so a row for the Far East may follow the
    // European ones although it switches to another front.
    for (const Expected& c : cases)
        Check(c);
}

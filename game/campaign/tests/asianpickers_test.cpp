// The pickers of the war against Japan and Thailand, checked on the sets of
// outcomes many seeds give: the edge cases of the chronologies, every row
// of the month lists reached, the names going with their urbanisation, and
// every date and opponent keeping to the regions of the picker's theatre.
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickasiantables.h"
#include "campaign/rules/theatrepickers.h"
#include "campaign/tests/picktestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace asianpicks;

std::set<int> AsianRegions(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> regions;
    for (auto [first, last] : ranges)
        for (int r = first; r <= last; ++r)
            regions.insert(r);
    return regions;
}

const std::set<int> kThaiRegions = {6, 11, 74, 81, 82, 83, 86, 134};

std::set<int> JapanRegions() {
    std::set<int> regions = AsianRegions({{4, 6},
                                          {10, 11},
                                          {13, 13},
                                          {20, 20},
                                          {41, 41},
                                          {72, 83},
                                          {85, 94},
                                          {96, 102},
                                          {105, 106},
                                          {115, 117},
                                          {232, 232},
                                          {238, 239},
                                          {250, 250}});
    regions.insert(kThaiRegions.begin(), kThaiRegions.end());
    return regions;
}

std::vector<PickOutcome> Japan(int month, int year, int nationA, int nationB, int runs = 400) {
    return RunPicks(PickJapanLocation, month, year, nationA, nationB, runs);
}

// The nation codes of the table, the unused ones among them.
std::vector<int> AllNationCodes() {
    std::vector<int> codes;
    for (int n = 0; n <= 43; ++n)
        codes.push_back(n);
    return codes;
}

// Every name the two pickers give and the urbanisation that goes with it
// (-1: the region row's own).
struct NamedLevel {
    int low, high;
};
const std::map<std::string, NamedLevel> kNameLevels = {
    {"", {-1, -1}},
    {"Japan (Hills)", {1, 3}},
    {"Japan (Villages)", {4, 4}},
    {"Japan (Town)", {5, 5}},
    {"Japan (City)", {7, 9}},
    {"China (Hills)", {0, 1}},
    {"China (Villages)", {4, 4}},
    {"China (Town)", {5, 5}},
    {"China (City)", {7, 9}},
    {"IndoChina", {-1, -1}},
    {"IndoChina (Villages)", {4, 4}},
    {"IndoChina (Town)", {5, 5}},
    {"IndoChina (City)", {7, 9}},
    {"Singapore", {7, 8}},
    {"Manchukuo", {-1, -1}},
    {"Nomohan/Khalkin Gol Area", {1, 1}},
    {"Nai Chong Gap, Hong Kong", {5, 5}},
    {"Kiska, Aleutians", {-1, -1}},
    {"Wake Island", {0, 0}},
    {"Rabaul, New Britain", {1, 1}},
    {"Kokoda", {3, 4}},
    {"Milne Bay", {1, 1}},
    {"Port Moresby", {4, 5}},
    {"Kokoda Trail", {-1, -1}},
    {"Buna", {-1, -1}},
    {"Wau", {-1, -1}},
    {"Pimple/Green Hill, Papua", {1, 1}},
    {"Komiatum Ridge, Papua", {1, 1}},
    {"Bobdubi Ridge, Papua", {0, 0}},
    {"Lababia Ridge, Papua", {1, 1}},
    {"Mount Tambu, Papua", {0, 0}},
    {"Bobdubi-Salamaua track, Papua", {2, 2}},
    {"Shaggy Ridge, Ramu Valley", {0, 0}},
    {"Bougainville - Green Islands", {-1, -1}},
    {"Tarakan Island, Borneo", {-1, -1}},
    {"Tarakan township, Borneo", {5, 5}},
    {"Borneo - Brunei Bay", {-1, -1}},
    {"Balikpapan", {-1, -1}},
    {"Thailand", {-1, -1}},
    {"Thailand (City)", {-1, -1}},
    {"Indo-China", {-1, -1}},
    {"Indo-China (City)", {-1, -1}},
};

// The outcome keeps to what the pickers can give: a region of the theatre,
// a known name with its urbanisation, a railway of 0 or 5 and the jungle
// theatre only on the New Guinea mountains.
void ExpectKnownOutcome(const PickOutcome& o, const std::set<int>& regions) {
    EXPECT_TRUE(regions.count(o.region)) << "region " << o.region;
    const auto level = kNameLevels.find(o.name);
    ASSERT_NE(level, kNameLevels.end()) << "name " << o.name;
    EXPECT_GE(o.urbanisation, level->second.low) << o.name;
    EXPECT_LE(o.urbanisation, level->second.high) << o.name;
    EXPECT_TRUE(o.railway == 0 || o.railway == 5) << o.railway;
    const bool mountains = o.name == "Mount Tambu, Papua" || o.name == "Shaggy Ridge, Ramu Valley";
    EXPECT_EQ(o.climate, mountains ? 99 : 0) << o.name;
    EXPECT_EQ(o.arid + o.savannah + o.beach, 0);
    EXPECT_EQ(o.settlement, -1);
}

} // namespace

// Every date from 1/30 to 12/46 against every nation code, Japan on either
// side: the regions stay within the Japanese theatre, and likewise for
// Thailand's.
TEST(AsianPickers, EveryDateAndOpponentKeepsToTheTheatre) {
    const std::set<int> japan = JapanRegions();
    std::set<int> reached;
    unsigned pick = 0;
    // Three seeds a date and pair, new ones for each, spread over the range.
    auto run = [&pick](PickFunction picker, int month, int year, int nationA, int nationB) {
        std::vector<PickOutcome> outcomes;
        for (int i = 0; i < 3; ++i)
            outcomes.push_back(
                RunPick(picker, month, year, nationA, nationB, ++pick * 2654435761u));
        return outcomes;
    };
    for (int year = 30; year <= 46; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int other : AllNationCodes()) {
                SCOPED_TRACE(testing::Message() << month << "/" << year << " against " << other);
                for (const PickOutcome& o : run(PickJapanLocation, month, year, kJapan, other)) {
                    ExpectKnownOutcome(o, japan);
                    reached.insert(o.region);
                }
                for (const PickOutcome& o : run(PickJapanLocation, month, year, other, kJapan))
                    ExpectKnownOutcome(o, japan);
                for (const PickOutcome& o : run(PickThailandLocation, month, year, kThai, other)) {
                    ExpectKnownOutcome(o, kThaiRegions);
                    EXPECT_EQ(o.railway, 5);
                }
            }
    // Every region of the list is a battlefield of some date.
    for (int region : japan)
        EXPECT_TRUE(reached.count(region)) << "never reached: " << region;
}

// The edge cases of the chronologies, each as the whole set of regions it
// can give.
TEST(AsianPickers, EdgeCasesGiveTheirRegions) {
    struct Case {
        const char* what;
        int month, year, nationA, nationB;
        std::set<int> regions;
    };
    const Case cases[] = {
        {"Japan v USA 12/45: the home islands", 12, 45, kJapan, kUsa, {10, 239}},
        {"USA v Japan 12/45", 12, 45, kUsa, kJapan, {10, 239}},
        {"Japan v GB 11/45", 11, 45, kJapan, kBritain, {10, 239}},
        {"Japan v Japan 1942", 6, 42, kJapan, kJapan, {10, 239}},
        {"Japan v Netherlands 2/42: Java", 2, 42, kJapan, kNetherlands, {238}},
        {"Netherlands v Japan 2/42", 2, 42, kNetherlands, kJapan, {238}},
        {"Japan v Netherlands 3/42", 3, 42, kJapan, kNetherlands, {102}},
        {"Netherlands v Japan 10/45", 10, 45, kNetherlands, kJapan, {102}},
        {"Japan v ANZAC 7/43: Mount Tambu", 7, 43, kJapan, kAnzac, {239}},
        {"Japan v USMC 4/45", 4, 45, kJapan, kUsmc, {6}},
        {"Japan v Russia 6/39: Nomonhan", 6, 39, kJapan, kRussia, {41}},
        {"Russia v Japan 1/40: Manchukuo", 1, 40, kRussia, kJapan, {20, 41}},
        {"Japan v Russia 8/45: Manchuria", 8, 45, kJapan, kRussia, {232}},
        {"Japan v Manchukuo: anyone else", 6, 40, kJapan, kManchukuo, {6}},
        {"Japan v Germany: anyone else", 6, 40, kGermany, kJapan, {6}},
        {"Japan v Chinese Communists", 7, 38, kJapan, kChineseCommunists, {13, 106, 239}},
        {"Japan v Nationalist China", 7, 38, kNationalistChina, kJapan, {13, 106, 239}},
        {"Japan v France: Indo-China", 9, 40, kJapan, kFrance, {72, 76}},
        {"Japan v Vichy France", 9, 40, kVichyFrance, kJapan, {72, 76}},
        {"Japan v India 2/42", 2, 42, kJapan, kIndia, {74}},
        {"Japan v GB before Hong Kong", 6, 41, kJapan, kBritain, {6}},
        {"Japan v Canada 12/41: Hong Kong", 12, 41, kJapan, kCanada, {105, 238}},
        {"Japan v Canada 8/43: Kiska", 8, 43, kJapan, kCanada, {90}},
        {"Japan v Canada 3/44", 3, 44, kJapan, kCanada, {5}},
        {"Japan v Canada 6/41", 6, 41, kJapan, kCanada, {6}},
        {"Japan v ANZAC 1/43: Buna or Wau", 1, 43, kJapan, kAnzac, {77, 78}},
        {"Japan v ANZAC 1/45", 1, 45, kJapan, kAnzac, {91, 93, 94}},
        {"Japan v ANZAC 6/42", 6, 42, kJapan, kAnzac, {5}},
        {"Japan v Thai: Thailand's picker", 3, 42, kJapan, kThai, kThaiRegions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RegionsOf(Japan(c.month, c.year, c.nationA, c.nationB)), c.regions);
    }
}

// Japan against ANZAC in 7/43 is Mount Tambu in the jungle theatre, on the
// mountain map, whatever the draws.
TEST(AsianPickers, MountTambuIsAJungleMountain) {
    for (const PickOutcome& o : Japan(7, 43, kJapan, kAnzac)) {
        EXPECT_EQ(o.region, 239);
        EXPECT_EQ(o.name, "Mount Tambu, Papua");
        EXPECT_EQ(o.climate, 99);
        EXPECT_EQ(o.urbanisation, 0);
        EXPECT_EQ(o.railway, 0);
    }
}

// The home islands: the hills on the mountain map, the villages, town and
// city on the Japanese farmland.
TEST(AsianPickers, HomeIslandsGiveHillsOrGrowingTowns) {
    const auto outcomes = Japan(12, 45, kUsa, kJapan);
    EXPECT_EQ(NamesOf(outcomes), (std::set<std::string>{"", "Japan (Hills)", "Japan (Villages)",
                                                        "Japan (Town)", "Japan (City)"}));
    for (const PickOutcome& o : outcomes) {
        EXPECT_EQ(o.region == 239, o.name == "Japan (Hills)") << o.name;
        EXPECT_EQ(o.railway, 5);
    }
}

// Nomonhan in the summer of 1939 always ends on the Caucasus map with its
// name, whatever the draw for the Manchurian border gave; the Manchurian
// winter is deep.
TEST(AsianPickers, NomonhanAndTheManchurianWinter) {
    for (const PickOutcome& o : Japan(6, 39, kRussia, kJapan)) {
        EXPECT_EQ(o.name, "Nomohan/Khalkin Gol Area");
        EXPECT_EQ(o.urbanisation, 1);
        EXPECT_EQ(o.deepWinter, 0);
    }
    for (const PickOutcome& o : Japan(1, 40, kJapan, kRussia)) {
        EXPECT_EQ(o.name, "Manchukuo");
        EXPECT_EQ(o.deepWinter, 1);
    }
}

// Thailand's one roll: the city alone is Thailand's or, against France,
// Indo-China's; against Vichy France the rest is Indo-China but the city
// keeps Thailand's name. The urbanisation is never set.
TEST(AsianPickers, ThailandNamesItsPlaceByTheOpponent) {
    struct Case {
        int opponent;
        const char* land;
        const char* city;
    };
    const Case cases[] = {
        {kVichyFrance, "Indo-China", "Thailand (City)"},
        {kFrance, "Indo-China", "Indo-China (City)"},
        {kBritain, "Thailand", "Thailand (City)"},
        {kJapan, "Thailand", "Thailand (City)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.land);
        const auto outcomes = RunPicks(PickThailandLocation, 1, 41, c.opponent, kThai);
        EXPECT_EQ(RegionsOf(outcomes), kThaiRegions);
        for (const PickOutcome& o : outcomes) {
            EXPECT_EQ(o.name, o.region == 134 ? c.city : c.land);
            EXPECT_EQ(o.urbanisation, -1);
        }
    }
    // Each roll's region is reached.
    const std::set<int> rolled(std::begin(kThaiRegionByRoll), std::end(kThaiRegionByRoll));
    EXPECT_EQ(rolled, kThaiRegions);
}

// Every row of the month lists is the battlefield of its window: the row's
// region (first-match lists), or what the step sets (step lists), met at
// the window's first or last month.
TEST(AsianPickers, EveryRowOfTheMonthListsIsReached) {
    struct MonthList {
        const char* front;
        const MonthPick* rows;
        size_t count;
        std::vector<int> opponents;
    };
    const MonthList lists[] = {
        {"British", kBritishFront, std::size(kBritishFront), {kBritain, kIndia}},
        {"American", kAmericanFront, std::size(kAmericanFront), {kUsa}},
        {"Marine", kMarineFront, std::size(kMarineFront), {kUsmc}},
    };
    for (const MonthList& list : lists)
        for (size_t i = 0; i < list.count; ++i) {
            const MonthPick& row = list.rows[i];
            for (int opponent : list.opponents)
                for (auto [month, year] :
                     {std::pair{row.fromMonth, row.fromYear}, std::pair{row.toMonth, row.toYear}}) {
                    SCOPED_TRACE(testing::Message() << list.front << " row " << i << " at "
                                                    << int(month) << "/" << int(year));
                    EXPECT_EQ(RegionsOf(Japan(month, year, kJapan, opponent, 50)),
                              std::set<int>{row.region});
                }
        }

    struct StepList {
        const char* front;
        const MonthStep* steps;
        size_t count;
        int opponent;
    };
    const StepList stepLists[] = {
        {"Canadian", kCanadianSteps, std::size(kCanadianSteps), kCanada},
        {"ANZAC", kAnzacSteps, std::size(kAnzacSteps), kAnzac},
        {"ANZAC month", kAnzacMonthSteps, std::size(kAnzacMonthSteps), kAnzac},
    };
    auto matches = [](const MonthStep& s, const PickOutcome& o) {
        if (s.region != kKeepRegion &&
            (o.region < s.region || o.region > s.region + std::max<int>(s.regionSpread - 1, 0)))
            return false;
        if (s.name.text[0] != 0 && o.name != s.name.text) return false;
        if (s.urbanisation != kKeepUrbanisation &&
            (o.urbanisation < s.urbanisation ||
             o.urbanisation > s.urbanisation + std::max<int>(s.urbanSpread - 1, 0)))
            return false;
        return s.climate == 0 || o.climate == s.climate;
    };
    for (const StepList& list : stepLists)
        for (size_t i = 0; i < list.count; ++i) {
            const MonthStep& s = list.steps[i];
            SCOPED_TRACE(testing::Message() << list.front << " step " << i);
            bool reached = false;
            for (auto [month, year] : {std::pair{s.when.fromMonth, s.when.fromYear},
                                       std::pair{s.when.toMonth, s.when.toYear}})
                for (const PickOutcome& o : Japan(month, year, list.opponent, kJapan))
                    reached = reached || matches(s, o);
            EXPECT_TRUE(reached);
        }
}

// Singapore in 2/42 against the British and the Australians, Rabaul in
// 1/42, Wake Island in 12/41: the named battles of a month sit beside the
// month's front in general.
TEST(AsianPickers, NamedBattlesOfAMonthSitBesideItsFront) {
    struct Case {
        const char* what;
        int month, year, opponent;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"Singapore against the British", 2, 42, kBritain, {"", "Singapore"}},
        {"Singapore against the Australians", 2, 42, kAnzac, {"", "Singapore"}},
        {"Rabaul", 1, 42, kAnzac, {"", "Rabaul, New Britain"}},
        {"Wake Island", 12, 41, kUsmc, {"Wake Island"}},
        {"Salamaua ridges in 5/43",
         5,
         43,
         kAnzac,
         {"Komiatum Ridge, Papua", "Bobdubi Ridge, Papua"}},
        {"Kokoda in 11/42", 11, 42, kAnzac, {"Kokoda Trail", "Kokoda"}},
        {"Port Moresby", 9, 42, kAnzac, {"", "Port Moresby"}},
        {"Tarakan", 3, 45, kAnzac, {"Tarakan Island, Borneo", "Tarakan township, Borneo"}},
        {"Indo-China",
         9,
         40,
         kFrance,
         {"IndoChina", "IndoChina (Villages)", "IndoChina (Town)", "IndoChina (City)"}},
        {"China",
         7,
         38,
         kChineseCommunists,
         {"", "China (Hills)", "China (Villages)", "China (Town)", "China (City)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamesOf(Japan(c.month, c.year, kJapan, c.opponent, 1000)), c.names);
    }
}

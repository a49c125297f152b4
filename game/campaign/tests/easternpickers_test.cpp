/*
 * Runs the battle location pickers many times over and holds the gathered outcomes against sets
 * and tables written out by hand. The region sets at the top serve both the date cases and the
 * sweep over the years, so changing one moves what several tests demand. Three kinds of check
 * build on them: single dates whose regions must match exactly, a sweep through the months from
 * 1/30 to 12/46 that bounds each picker, and a walk through the rules' own tables that asks for
 * each row at both ends of its window. Picks are random, so a check that something must be met
 * rests on enough runs to bring up the rarest outcome.
 */
#include "campaign/rules/easternpicktables.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/theatrepickers.h"
#include "campaign/tests/picktestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Single ids and spans go into one set, so an id named twice counts once. Both ends of a span
// belong to it: {242, 245} adds 242, 243, 244 and 245, while a span whose first id is above its
// last adds nothing.
std::set<int> Regions(std::initializer_list<int> ids,
                      std::initializer_list<std::pair<int, int>> spans = {}) {
    std::set<int> all(ids);
    for (auto [first, last] : spans)
        for (int id = first; id <= last; ++id)
            all.insert(id);
    return all;
}

// The first set is taken by value, so the union is built in a copy and the shared region constants
// stay as they were.
std::set<int> Joined(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The regions each member may send a battle to.
const std::set<int> kBalkanRegions = Regions({18, 35, 51, 67, 225, 239});
// Serves twice in the sweep: as the Eastern front's own limits, where each region must also be
// met, and joined to the Slovak set, where these regions are allowed but not demanded.
const std::set<int> kEasternFrontRegions =
    Regions({2,   8,   9,   21,  68,  108, 164, 165, 167, 169, 170, 176, 177,
             182, 183, 187, 193, 198, 199, 205, 206, 211, 214, 231, 239, 248},
            {{36, 40}, {42, 46}, {49, 57}, {111, 114}, {220, 223}});
// The Sweden v Finland date case copies this set while the file's static objects are being
// initialised. That happens in order of definition, so the region sets must stay above kDateCases
// or the table would copy a set not yet built.
const std::set<int> kSwedishRegions = Regions({15, 17, 141}, {{242, 245}});
const std::set<int> kHungarianRussianRegions =
    Regions({1,   45,  46,  49,  50,  52,  55,  108, 164, 165, 167, 169, 170, 176,
             177, 183, 187, 193, 198, 199, 205, 206, 211, 214, 220, 222, 223},
            {{36, 43}, {112, 114}});
const std::set<int> kSpanishRussianRegions = Regions({8, 23, 26, 36, 125, 176}, {{38, 40}});
const std::set<int> kRomanianRussianRegions =
    Regions({7,   8,   40,  42,  44,  45,  50,  125, 128, 164, 165, 167, 177,
             183, 198, 204, 206, 208, 211, 223, 225, 231, 239, 245, 246});
const std::set<int> kFinnishRussianRegions = Regions({141, 168}, {{22, 26}, {120, 124}});
// The regions of the Slovak chronology itself. The places borrowed from the Eastern front late in
// the war are left out here and joined on in the sweep.
const std::set<int> kSlovakRegions =
    Regions({1, 8, 19, 21, 36, 41, 44, 49, 198, 225, 239}, {{39, 40}});
// Bulgaria's own list only: against Russia the date cases expect 19, 41 and 44, against Greece 1.
// Its battles against Germany go to the Balkan regions, which the sweep adds with Joined.
const std::set<int> kBulgarianRegions = Regions({1, 19, 41, 44});

// Outputs a pick must show; an unset field may be anything.
struct Fields {
    // Unset differs from 0 here: the Red case demands a railway of exactly 0 on regions 225 and
    // 239, which a plain int with 0 as its "anything" could not express. The table fills these
    // fields by designated initialisers, which must follow the order of declaration, so reordering
    // the fields breaks the table.
    std::optional<int> region = {};
    // A null pointer leaves the name open, whereas "" demands an outcome without a name. Many date
    // cases rely on that difference.
    const char* name = nullptr;
    std::optional<int> urbanisation = {}, railway = {}, climate = {}, deepWinter = {},
                       settlement = {};
    // An unset field passes at once, and the set ones must all agree in the same outcome. A Fields
    // with nothing set therefore matches everything, which is how a case with an empty `every`
    // demands nothing of its outcomes.
    bool Matches(const PickOutcome& o) const {
        return (!region || *region == o.region) && (name == nullptr || o.name == name) &&
               (!urbanisation || *urbanisation == o.urbanisation) &&
               (!railway || *railway == o.railway) && (!climate || *climate == o.climate) &&
               (!deepWinter || *deepWinter == o.deepWinter) &&
               (!settlement || *settlement == o.settlement);
    }
};

// Years are counted from 1900, as in 41 for 1941. The nations go to the picker in the order given,
// and the table puts the same nation now first, now second, so both orders are exercised.
struct Setting {
    int month, year, nationA, nationB;
};

// A pick on one date whose outcome set the chronology fixes: the regions met
// (exactly); what every outcome shows (only those on the regions `when`
// names, when it names any); and outcomes that must be among them.
struct EasternDateCase {
    // Shown by SCOPED_TRACE with each failure, as the loop over the table would otherwise not tell
    // which case failed.
    const char* what;
    PickFunction pick;
    Setting at;
    // Compared for equality, so a region too many fails the case just as a missing one does.
    std::set<int> regions;
    // Limits `every` alone. In the 5/44 case it holds 112, so the empty name is demanded on region
    // 112 only, and region 8 is free to show "Sevastopol".
    std::set<int> when;
    Fields every;
    // Each entry needs at least one matching outcome. How often it turns up is not checked, and
    // one outcome may satisfy several entries.
    std::vector<Fields> some;
};

// clang-format off
const EasternDateCase kDateCases[] = {
    {"Germany v Russia before the invasion", PickEasternFrontLocation, {5, 41, kGermany, kRussia},
     {8}, {}, {.name = "", .railway = 10, .climate = 0}, {}},
    {"Germany v Russia 2/42: winter at Leningrad", PickEasternFrontLocation,
     {2, 42, kGermany, kRussia}, {8, 36, 40, 176}, {},
     {.railway = 10, .climate = 2, .deepWinter = 1},
     {{.region = 36, .name = "Near Leningrad,USSR"}, {.region = 176, .name = ""}}},
    {"Germany v Russia 9/42: Stalingrad", PickEasternFrontLocation, {9, 42, kGermany, kRussia},
     {42}, {}, {.name = "", .deepWinter = 0}, {}},
    {"Germany v Russia 5/44: Sevastopol", PickEasternFrontLocation, {5, 44, kRussia, kGermany},
     {8, 40, 45, 112, 177}, {112}, {.name = ""},
     {{.region = 8, .name = "Sevastopol", .urbanisation = 7}}},
    {"Germany v Russia after the war", PickEasternFrontLocation, {8, 45, kGermany, kRussia},
     {9, 57, 68}, {9, 68}, {.urbanisation = -1}, {{.region = 57, .urbanisation = 5}}},
    {"Hungary v Russia 12/44: Budapest", PickHungarianRussianLocation, {12, 44, kHungary, kRussia},
     {42}, {}, {.name = "Budapest", .railway = 5, .climate = 2}, {}},
    {"Hungary v Russia 3/45: Hungary itself", PickHungarianRussianLocation,
     {3, 45, kRussia, kHungary}, {52, 55}, {}, {.name = "", .climate = 0}, {}},
    {"Finland v Russia 1/40: the Winter War at Kuhmo", PickFinnishRussianLocation,
     {1, 40, kFinland, kRussia}, {23}, {}, {.railway = 5, .deepWinter = 1}, {}},
    {"Finland v Russia 7/41: no deep winter in summer", PickFinnishRussianLocation,
     {7, 41, kRussia, kFinland}, {120}, {}, {.deepWinter = 0}, {}},
    {"Sweden v Germany in 1940: the fells are always Riksgransen", PickSwedenLocation,
     {4, 40, kSweden, kGermany}, {17, 242, 243, 244, 245}, {242}, {.name = "Riksgransen"}, {}},
    {"Sweden v Germany in 1941: Hothagen too", PickSwedenLocation, {1, 41, kGermany, kSweden},
     {17, 242, 243, 244, 245}, {}, {.deepWinter = 1}, {{.region = 242, .name = "Hothagen"}}},
    {"Sweden v Finland: Haparanda in the east", PickSwedenLocation, {6, 42, kFinland, kSweden},
     kSwedishRegions, {}, {},
     {{.region = 141, .name = "Haparanda"},
      {.region = 245, .name = "North Eastern Sweden"}}},
    {"Red: a railway, never in the mountains", PickBalkansLocation, {6, 40, kRed, kGreen},
     kBalkanRegions, {225, 239}, {.railway = 0}, {{.region = 18, .railway = 90}}},
    {"Red: a Balkan city", PickBalkansLocation, {6, 40, kGreen, kRed}, kBalkanRegions, {}, {},
     {{.region = 35, .name = "The Balkans (City)"},
      {.name = "The Balkans (Villages)", .urbanisation = 4}}},
    {"Bulgaria v Germany goes to the Balkans", PickBulgarianLocation, {3, 41, kBulgaria, kGermany},
     kBalkanRegions, {225, 239}, {.railway = 5}, {{.railway = 90}}},
    {"Bulgaria v Russia 1945: in Bulgaria", PickBulgarianLocation, {3, 45, kRussia, kBulgaria},
     {19, 41, 44}, {}, {.name = "Bulgaria"}, {{.urbanisation = 5}}},
    {"Bulgaria v Russia 1942: in southern Russia", PickBulgarianLocation,
     {3, 42, kBulgaria, kRussia}, {19, 41, 44}, {}, {.name = "Southern USSR"}, {}},
    {"Bulgaria v Greece: Bulgaria's own ground", PickBulgarianLocation, {3, 41, kBulgaria, kGreece},
     {1}, {}, {.name = "", .railway = 5}, {}},
    {"Spain v Russia 6/41: the first cascade alone", PickSpanishRussianLocation,
     {6, 41, kNationalistSpain, kRussia}, {8, 36, 38, 40}, {}, {.name = "", .railway = 5}, {}},
    {"Spain v Russia 11/41: the Volkhov and Lake Ilmen", PickSpanishRussianLocation,
     {11, 41, kRussia, kNationalistSpain}, {8, 23, 26, 36, 38, 39, 40, 125}, {23},
     {.urbanisation = 2}, {{.region = 125, .name = "Lake Ilmen Region"}}},
    {"Spain v Russia 2/43: Krasny Bor by the railway", PickSpanishRussianLocation,
     {2, 43, kNationalistSpain, kRussia}, {8, 26, 36, 38, 40, 176}, {}, {},
     {{.name = "Krasny Bor, S/E of Leningrad", .urbanisation = 5, .railway = 99},
      {.name = "Kolpino, east of Krasny Bor", .urbanisation = 5, .railway = 5},
      {.name = "Raikelevo Village", .urbanisation = 4, .railway = 15}}},
    {"Romania v Russia 11/42: Stalingrad as a great city", PickRomanianRussianLocation,
     {11, 42, kRomania, kRussia}, {42, 183, 211, 223, 246}, {}, {.climate = 2},
     {{.region = 42, .name = "", .urbanisation = 12},
      {.region = 211, .name = "Golovsky villages"}}},
    {"Romania v Russia 5/42: no town on the Tankavaara marsh", PickRomanianRussianLocation,
     {5, 42, kRussia, kRomania}, {8, 40, 45, 125, 177}, {125}, {.urbanisation = 0},
     {{.name = "Kerch, Kerch Peninsula", .urbanisation = 6}}},
    {"Romania v Russia 1/44: Perekop in winter", PickRomanianRussianLocation,
     {1, 44, kRomania, kRussia}, {125}, {}, {.name = "Perekop Region, Crimea", .climate = 2}, {}},
    {"Slovakia v Poland 9/39", PickSlovakLocation, {9, 39, kSlovakRepublic, kPoland},
     {21, 49, 225, 239}, {}, {.settlement = 255},
     {{.region = 239, .name = "Dukeilska Pass, South Poland"}}},
    {"Slovakia v Russia before the invasion", PickSlovakLocation, {5, 40, kRussia, kSlovakRepublic},
     {8, 36}, {}, {.railway = 5, .settlement = 255}, {}},
    {"Slovakia v Russia 7/42: Rostov", PickSlovakLocation, {7, 42, kSlovakRepublic, kRussia}, {19},
     {}, {.name = "Rostov-on-Don, USSR", .urbanisation = 9}, {}},
    {"Slovakia v Russia 3/43: the Caucasus", PickSlovakLocation, {3, 43, kSlovakRepublic, kRussia},
     {39, 41, 44}, {}, {.railway = 5}, {}},
    {"Slovakia v Hungary", PickSlovakLocation, {3, 43, kSlovakRepublic, kHungary}, {1}, {},
     {.name = "", .railway = 5}, {}},
};
// clang-format on

} // namespace

// The dates the chronologies single out give the battlefields of those
// months, with their names, seasons and railways.
TEST(EasternPickers, DatesGiveTheirBattlefields) {
    for (const EasternDateCase& c : kDateCases) {
        SCOPED_TRACE(c.what);
        // The number of picks decides how rare a region may be before the exact comparison below
        // turns unreliable. With independent picks, a region chosen once in 100 would be missed by
        // all 600 in about 0.24% of runs, so lowering the count can make sound rules fail.
        const auto outcomes =
            RunPicks(c.pick, c.at.month, c.at.year, c.at.nationA, c.at.nationB, 600);
        EXPECT_EQ(RegionsOf(outcomes), c.regions);
        for (const PickOutcome& o : outcomes) {
            // An empty `when` means no restriction, so it must be tested first; the count alone
            // would be 0 for each region and the check would be skipped throughout.
            if (c.when.empty() || c.when.count(o.region) == 1) {
                EXPECT_TRUE(c.every.Matches(o)) << o.region << " \"" << o.name << "\"";
            }
        }
        // The search starts anew for each wanted entry and covers all outcomes, including those on
        // regions outside `when`.
        for (const Fields& wanted : c.some) {
            bool met = false;
            for (const PickOutcome& o : outcomes)
                met = met || wanted.Matches(o);
            // An entry that leaves the region open is reported as region -1, and one without a
            // name as "".
            EXPECT_TRUE(met) << "an outcome of region " << wanted.region.value_or(-1) << " \""
                             << (wanted.name != nullptr ? wanted.name : "") << "\"";
        }
    }
}

// The Slovaks in the Ukraine in 12/43 fight where the Germans do: the
// Eastern front's region and name, with the Slovak railway chance.
TEST(EasternPickers, SlovaksFollowTheEasternFrontLate) {
    // Pairs keep a name tied to its region: the same names on swapped regions would still fail.
    // Being sets, they ignore how often each pair came up, so the two pickers may differ in their
    // odds.
    std::set<std::pair<int, std::string>> german, slovak;
    for (const PickOutcome& o : RunPicks(PickEasternFrontLocation, 12, 43, kGermany, kRussia, 600))
        german.insert({o.region, o.name});
    for (const PickOutcome& o :
         RunPicks(PickSlovakLocation, 12, 43, kSlovakRepublic, kRussia, 600)) {
        slovak.insert({o.region, o.name});
        // The railway is checked apart and kept out of the pairs because the two pickers differ in
        // it: the sweep allows the Eastern front 10 and nothing else.
        EXPECT_EQ(o.railway, 5);
    }
    // Equality asks both runs to meet every pair, so a pair too rare for 600 picks on either side
    // would show up as a difference.
    EXPECT_EQ(slovak, german);
}

namespace {

// A member over every month of 1/30..12/46 for the pairings that call it:
// every outcome lies within the member's regions and railway chances, and
// every region it lists is met.
struct MemberCase {
    const char* what;
    PickFunction pick;
    // The outcomes of all pairings are pooled before the regions are counted, so a region needs to
    // be met under just one of them.
    std::vector<std::pair<int, int>> pairings;
    std::set<int> regions;
    // An upper bound only: a value outside the set fails, but nothing demands that each listed
    // value turns up.
    std::set<int> railways;
    std::set<int> reached; // the regions that must be met; empty: all of `regions`
};

} // namespace

// Each pairing gets 17 years x 12 months x 100 runs = 20,400 picks, so a member with three
// pairings makes 61,200. A region open in a single month has just 100 picks per pairing to be met
// in, which is what to weigh before reducing the runs.
TEST(EasternPickers, EveryMemberStaysWithinItsRegionsAndRailway) {
    // Slovakia alone fills the last field: it may go to any Eastern front region but has to meet
    // only its own. Bulgaria leaves it empty, so it must meet the Balkan regions as well as its
    // own four.
    const MemberCase members[] = {
        {"Balkans",
         PickBalkansLocation,
         {{kRed, kGreen}, {kRussia, kRed}},
         kBalkanRegions,
         {0, 90},
         {}},
        {"Eastern front",
         PickEasternFrontLocation,
         {{kGermany, kRussia}},
         kEasternFrontRegions,
         {10},
         {}},
        {"Sweden",
         PickSwedenLocation,
         {{kSweden, kNorway}, {kRussia, kSweden}, {kSweden, kItaly}},
         kSwedishRegions,
         {5},
         {}},
        {"Hungary v Russia",
         PickHungarianRussianLocation,
         {{kHungary, kRussia}},
         kHungarianRussianRegions,
         {5},
         {}},
        {"Spain v Russia",
         PickSpanishRussianLocation,
         {{kNationalistSpain, kRussia}},
         kSpanishRussianRegions,
         {5, 10, 15, 99},
         {}},
        {"Romania v Russia",
         PickRomanianRussianLocation,
         {{kRussia, kRomania}},
         kRomanianRussianRegions,
         {5},
         {}},
        {"Finland v Russia",
         PickFinnishRussianLocation,
         {{kFinland, kRussia}},
         kFinnishRussianRegions,
         {5},
         {}},
        {"Slovakia",
         PickSlovakLocation,
         {{kSlovakRepublic, kPoland}, {kRussia, kSlovakRepublic}, {kSlovakRepublic, kGermany}},
         Joined(kSlovakRegions, kEasternFrontRegions),
         {5},
         kSlovakRegions},
        {"Bulgaria",
         PickBulgarianLocation,
         {{kBulgaria, kRussia}, {kGermany, kBulgaria}, {kBulgaria, kYugoslavia}},
         Joined(kBulgarianRegions, kBalkanRegions),
         {5, 90},
         {}},
    };
    for (const MemberCase& m : members) {
        SCOPED_TRACE(m.what);
        std::set<int> met;
        // A fresh seed for every pick, so that members which ignore the
        // date still meet their rarer places.
        unsigned seed = 0;
        // The seed counter stands outside this loop and runs on from pairing to pairing, so no two
        // picks of a member share a seed.
        for (auto [nationA, nationB] : m.pairings)
            for (int year = 30; year <= 46; ++year)
                for (int month = 1; month <= 12; ++month)
                    for (int run = 0; run < 100; ++run) {
                        // The unsigned product wraps around, which is well defined. As the
                        // multiplier is odd, different 32-bit counters still give different seeds,
                        // while neighbouring ones end up far apart.
                        const PickOutcome o =
                            RunPick(m.pick, month, year, nationA, nationB, ++seed * 2654435761u);
                        met.insert(o.region);
                        EXPECT_TRUE(m.regions.count(o.region) == 1)
                            << "region " << o.region << " in " << month << "/" << year;
                        EXPECT_TRUE(m.railways.count(o.railway) == 1)
                            << "railway " << o.railway << " in " << month << "/" << year;
                        // The outcome must still carry the date asked for: a pick chooses a place
                        // and may not shift the calendar.
                        EXPECT_EQ(o.month, month);
                        EXPECT_EQ(o.year, year);
                    }
        // Both branches are const sets that live in `m`, so the reference binds to one of them
        // without a copy.
        const std::set<int>& reached = m.reached.empty() ? m.regions : m.reached;
        for (int region : reached)
            EXPECT_TRUE(met.count(region) == 1) << "region " << region << " never met";
    }
}

namespace {

// Picks at both ends of a table row's window meet the row's region and each
// of its names.
template <class Row>
void ExpectRowReached(PickFunction pick, int nationA, int nationB, const Row& row, int region,
                      const std::vector<std::string>& names) {
    // The first and last month are where a neighbouring or overlapping window would take over. A
    // row of a single month is simply run twice, and months inside a longer window are not tried
    // here.
    for (auto [month, year] : {std::pair<int, int>{row.fromMonth, row.fromYear},
                               std::pair<int, int>{row.toMonth, row.toYear}}) {
        SCOPED_TRACE(std::to_string(month) + "/" + std::to_string(year));
        const auto outcomes = RunPicks(pick, month, year, nationA, nationB, 600);
        // Other regions may turn up as well, so this asks for the row's region without claiming
        // the date for it alone.
        EXPECT_EQ(RegionsOf(outcomes).count(region), 1u) << "region " << region;
        const auto met = NamesOf(outcomes);
        // Names are looked up among all outcomes of the date, not just those on the row's region,
        // since a place of a list may bring a region of its own.
        for (const std::string& name : names)
            EXPECT_EQ(met.count(name), 1u) << name;
    }
}

// Gathers what ExpectRowReached must find: the row's own name and those of its places.
std::vector<std::string> NamesOfRow(const NamedMonth& row) {
    std::vector<std::string> names;
    // An empty name is dropped, so a row without one makes no demand for a nameless outcome.
    if (row.name.text[0] != 0) names.push_back(row.name.text);
    // A place with a negative threshold is left out of the demanded names.
    for (const NamedPlace& place : row.places)
        if (place.threshold >= 0) names.push_back(place.name.text);
    return names;
}

} // namespace

// No row of a chronology is hidden behind an earlier window or left unread,
// and every place of a list can take over its battle.
TEST(EasternPickers, EveryTableRowIsReached) {
    // The name is passed even when it is empty, and then an outcome without a name has to turn up.
    // The rows that go through NamesOfRow skip that demand.
    for (const FrontMonth& row : kEasternFrontMonths)
        ExpectRowReached(PickEasternFrontLocation, kGermany, kRussia, row, row.battlefield,
                         {row.name.text});
    for (const NamedMonth& row : kHungarianRussianMonths)
        ExpectRowReached(PickHungarianRussianLocation, kHungary, kRussia, row, row.region,
                         NamesOfRow(row));
    for (const NamedMonth& row : kRomanianRussianNamedMonths)
        ExpectRowReached(PickRomanianRussianLocation, kRomania, kRussia, row, row.region,
                         NamesOfRow(row));
    // No names are passed, so these rows are checked for their region alone.
    for (const MonthPick& row : kFinnishRussianMonths)
        ExpectRowReached(PickFinnishRussianLocation, kFinland, kRussia, row, row.region, {});
    // A pointer and a count let arrays of different lengths share one loop.
    struct PlaceList {
        int month, year;
        const NamedPlace* places;
        size_t count;
    };
    // Each list is tried on a single date, which must be one where the Romanian picker draws from
    // that list.
    const PlaceList lists[] = {
        {12, 42, kChernayaValleyPlaces, std::size(kChernayaValleyPlaces)},
        {4, 44, kKerchRegionPlaces, std::size(kKerchRegionPlaces)},
        {8, 44, kRomaniaPlaces, std::size(kRomaniaPlaces)},
    };
    for (const PlaceList& list : lists) {
        SCOPED_TRACE(std::to_string(list.month) + "/" + std::to_string(list.year));
        std::set<std::tuple<int, std::string, int>> met;
        for (const PickOutcome& o :
             RunPicks(PickRomanianRussianLocation, list.month, list.year, kRomania, kRussia, 600))
            met.insert({o.region, o.name, o.urbanisation});
        for (size_t i = 0; i < list.count; ++i) {
            const NamedPlace& place = list.places[i];
            // Name, region and urbanisation must agree in one and the same outcome. A place with a
            // negative region accepts any region, so for it the name and urbanisation decide.
            const bool reached = std::any_of(met.begin(), met.end(), [&](const auto& m) {
                return std::get<1>(m) == place.name.text &&
                       (place.region < 0 || std::get<0>(m) == place.region) &&
                       std::get<2>(m) == place.urbanisation;
            });
            EXPECT_TRUE(reached) << place.name.text;
        }
    }
}

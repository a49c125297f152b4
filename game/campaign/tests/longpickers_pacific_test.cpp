// The long campaign's pickers of the USA, the Marines, Japan and the two
// Chinese nations, tested on the sets of outcomes their picks give over
// many seeds: the months of each war with every opponent, region, bias and
// name they can give, the landings that wait for enough battles since the
// last, the bias Japan's date table gives, and the landings that must reach
// the map through the battle set-up and the map generator.
#include "battle/rules/battleconditions.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/tests/longpicktestsupport.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// What a case expects: exactly these sets over the seeds.
struct PacificPickCase {
    // Printed by SCOPED_TRACE when a check fails, so it has to tell the case apart from its
    // neighbours, often by the month and the count since the last landing.
    const char* what;
    // The campaign handed to RunLongPicks; every set below is what the picks for this one setup
    // must add up to.
    LongPickSetup setup;
    // Compared for equality, so a value missing from the outcomes fails just as an unexpected one
    // does. In the region sets 999 stands for a battle whose place is left to the battle location
    // picker.
    std::set<int> opponents, regions, biases;
    // The empty string is listed like any other name: it must be there when some pick gives no
    // name, and must be absent when all of them are named.
    std::set<std::string> names;
    // The set {1} means that the picks all ask for a landing, {0} that none does, and {0, 1} that
    // it depends on the seed. This is kept apart from the bias because the two do not go together:
    // the Marines' Manus assault has bias 200 with no beach, while Japan's cases with bias -90
    // include a beach.
    std::set<int> beaches;
};

// Collapses the beach requests of many seeds to their distinct values. An empty list of outcomes
// gives an empty set, which matches none of the cases here, so a run without outcomes cannot pass.
std::set<int> PacificBeachesOf(const std::vector<LongPickOutcome>& outcomes) {
    std::set<int> beaches;
    for (const LongPickOutcome& o : outcomes)
        beaches.insert(o.beach);
    return beaches;
}

// Both ends are included: PacificSpan(5, 14) holds ten values and PacificSpan(12, 26) fifteen. As
// the sets are compared exactly, each value of the span has to turn up over the seeds. If last is
// below first, the set is empty.
std::set<int> PacificSpan(int first, int last) {
    std::set<int> values;
    for (int v = first; v <= last; ++v)
        values.insert(v);
    return values;
}

// Runs the picks of each case once and compares five sets taken from the same outcomes. The sets
// are compared separately, so a case does not show which name goes with which bias or region;
// where that matters a test must look at single outcomes, as the Ardennes test does. A failed
// EXPECT does not stop the loop, so one run reports all the cases that differ.
void ExpectCases(const std::vector<PacificPickCase>& cases) {
    for (const PacificPickCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LongPickOutcome> all = RunLongPicks(c.setup);
        EXPECT_EQ(OpponentsOf(all), c.opponents);
        EXPECT_EQ(RegionsOf(all), c.regions);
        EXPECT_EQ(BiasesOf(all), c.biases);
        EXPECT_EQ(NamesOf(all), c.names);
        EXPECT_EQ(PacificBeachesOf(all), c.beaches);
        // Checked on each outcome and not as a set, since two equal sets could still hide picks
        // whose region and region choice differ.
        for (const LongPickOutcome& o : all)
            EXPECT_EQ(o.regionChoice, o.region);
    }
}

// A Marines setup with 12 battles fought. The count since the last landing is what the landing
// cases vary; cases that do not turn on it leave it at -1. The designated initialisers must stay
// in the order in which LongPickSetup declares its members.
LongPickSetup Usmc(int month, int year, int sinceLanding = -1) {
    return {.nation = kUsmc,
            .front = kAsiaFront,
            .zone = kZonePacific,
            .month = month,
            .year = year,
            .battlesFought = 12,
            .sinceLanding = sinceLanding};
}

// Unlike the Marines' helper this takes front and zone, because the USA's picks depend on them:
// 1/44 gives Japan in the Pacific but Germany and the RSI in Italy.
LongPickSetup Usa(int front, int zone, int month, int year, int sinceLanding = -1) {
    return {.nation = kUsa,
            .front = front,
            .zone = zone,
            .month = month,
            .year = year,
            .battlesFought = 12,
            .sinceLanding = sinceLanding};
}

// Sets no count since the last landing, so LongPickSetup's own default applies. Japan's cases
// therefore vary in zone and date alone, and their landings are expected for some of the seeds.
LongPickSetup Japan(int zone, int month, int year) {
    return {.nation = kJapan,
            .front = kAsiaFront,
            .zone = zone,
            .month = month,
            .year = year,
            .battlesFought = 12};
}

// Serves both Chinese nations, which differ here in the nation code alone; front and zone are the
// same for the two.
LongPickSetup China(int nation, int month, int year) {
    return {.nation = nation,
            .front = kAsiaFront,
            .zone = kZoneChina,
            .month = month,
            .year = year,
            .battlesFought = 12};
}

// Regions shared by several of Japan's Burma cases. The South East Asia test copies the set to add
// 999, so this one must stay without it.
const std::set<int> kPacificBurma = {80, 81, 82, 83};
// The full set for the New Guinea cases from 8/43 on. Cases with a narrower choice, such as Buna
// with 77 and 78, spell out their own regions.
const std::set<int> kPacificNewGuinea = {77, 78, 79};

// Each case: what it shows and the campaign it picks for; then the sets of
// opponents, regions, biases, names and beach requests it must give.
// clang-format off
TEST(PacificPickers, TheMarinesIslandMonths) {
    // Where a landing waits for battles, paired cases stand on either side of the limit. In 2/43 a
    // count of 1 gives no beach and a count of 2 gives one; in 11/43 the limit lies between 0 and
    // 1, in 2/44 between 2 and 3, and in 8/44 and 4/45 between 3 and 4. A change to a limit needs
    // both cases of its pair moved. The last case sets a European front and still gets the Saipan
    // landing of 6/44.
    ExpectCases({
        {"8/42: Guadalcanal", Usmc(8, 42),
         {kJapan}, {87, 88}, {-5}, {""}, {0}},
        {"11/42: Guadalcanal and now and then the Solomons beyond", Usmc(11, 42),
         {kJapan}, {87, 88, 89, 91}, {15}, {""}, {0}},
        {"1/43: the Gifu strongpoint, or the islands beyond with bias 10", Usmc(1, 43),
         {kJapan}, {87, 88, 89, 91}, {20, 10}, {"", "Gifu"}, {0}},
        {"2/43 one battle after a landing: no landing in the Russells", Usmc(2, 43, 1),
         {kJapan}, {89, 91}, {10}, {""}, {0}},
        {"2/43 two battles after a landing: the Russells", Usmc(2, 43, 2),
         {kJapan}, {89, 91}, {200}, {"Banika", "Pavuvu"}, {1}},
        {"4/43: the Aleutians", Usmc(4, 43),
         {kJapan}, {90}, {10}, {""}, {0}},
        {"5/43: Attu", Usmc(5, 43),
         {kJapan}, {90}, {10, 20},
         {"", "Attu, Aleutians", "Chicago Harbour, Aleutians", "Port Chicago, Aleutians"}, {0}},
        {"8/43: New Georgia", Usmc(8, 43),
         {kJapan}, {89, 91}, {10}, {"", "New Georgia", "Kolombangara"}, {0}},
        {"11/43 right after a landing: a plain battle on Tarawa", Usmc(11, 43, 0),
         {kJapan}, {92}, {20, -10}, {""}, {0}},
        {"11/43 a battle after a landing: the Gilberts landings", Usmc(11, 43, 1),
         {kJapan}, {92}, {200}, {"", "Betio", "Makin", "Butaritari", "Abimama"}, {1}},
        {"12/43: New Britain", Usmc(12, 43),
         {kJapan}, {93, 94}, {10}, {"", "Cape Gloucester"}, {0}},
        {"1/44: New Britain", Usmc(1, 44),
         {kJapan}, {93, 94}, {-10}, {"", "Cape Gloucester"}, {0}},
        {"2/44 two battles after a landing: no landing", Usmc(2, 44, 2),
         {kJapan}, {95}, {10}, {""}, {0}},
        {"2/44 three battles after a landing: the Marshalls", Usmc(2, 44, 3),
         {kJapan}, {95}, {200}, {"Kwajalein", "Eniwetok", "Parry, Marshalls"}, {1}},
        {"3/44: the Admiralties, Manus assaulted without a beach", Usmc(3, 44, 3),
         {kJapan}, {99}, {10, 200}, {"Admiralty Islands", "Manus, Admiralty Islands"}, {0}},
        {"4/44: the Admiralties", Usmc(4, 44),
         {kJapan}, {99}, {0}, {"Admiralty Islands"}, {0}},
        {"5/44: Biak", Usmc(5, 44),
         {kJapan}, {99}, {0, -20}, {"Biak"}, {0}},
        {"6/44: the Saipan landing", Usmc(6, 44, 3),
         {kJapan}, {96}, {200}, {""}, {1}},
        {"7/44 two battles after a landing: Guam without one", Usmc(7, 44, 2),
         {kJapan}, {97}, {30}, {""}, {0}},
        {"8/44 three battles after a landing: Guam", Usmc(8, 44, 3),
         {kJapan}, {97}, {30}, {""}, {0}},
        {"8/44 four battles after a landing: the Tinian landing", Usmc(8, 44, 4),
         {kJapan}, {97}, {200}, {"Tinian"}, {1}},
        {"9/44: Peleliu", Usmc(9, 44),
         {kJapan}, {98}, {15}, {""}, {0}},
        {"10/44: Angaur", Usmc(10, 44),
         {kJapan}, {98}, {15}, {"Angaur, Palau Is"}, {0}},
        {"12/44: the Philippines", Usmc(12, 44),
         {kJapan}, {11}, {10}, {""}, {0}},
        {"1/45: Luzon and Bataan", Usmc(1, 45),
         {kJapan}, {115, 116}, {10}, {""}, {0}},
        {"2/45: the Iwo Jima landing", Usmc(2, 45, 3),
         {kJapan}, {100}, {200}, {""}, {1}},
        {"3/45 fresh from a landing: the island's last defenders", Usmc(3, 45, 3),
         {kJapan}, {100}, {-15}, {""}, {0}},
        {"3/45: Iwo Jima", Usmc(3, 45, 2),
         {kJapan}, {100}, {15}, {""}, {0}},
        {"4/45: the Okinawa landing", Usmc(4, 45, 4),
         {kJapan}, {101}, {200}, {""}, {1}},
        {"4/45 three battles after a landing: Okinawa without one", Usmc(4, 45, 3),
         {kJapan}, {101}, {15}, {""}, {0}},
        {"7/45: Okinawa", Usmc(7, 45),
         {kJapan}, {101}, {15}, {""}, {0}},
        {"10/45: no month of the island war", Usmc(10, 45),
         {kJapan}, {999}, {10}, {""}, {0}},
        {"the front and zone of CHOOSE FRONT do not matter",
         {.nation = kUsmc, .front = kEuropeFront, .zone = kZoneItaly, .month = 6, .year = 44,
          .battlesFought = 12},
         {kJapan}, {96}, {200}, {""}, {1}},
    });
}

// These months overlap with the Marines' but do not share all their results. The Russells need a
// count of 5 here and 2 there, 11/42 stays on regions 87 and 88, and several months where the
// Marines get bias 10 leave it at kBiasNotSet.
TEST(PacificPickers, TheUsaInThePacific) {
    ExpectCases({
        {"11/42: Guadalcanal", Usa(kAsiaFront, kZonePacific, 11, 42),
         {kJapan}, {87, 88}, {15}, {""}, {0}},
        {"2/43 four battles after a landing: no landing in the Russells",
         Usa(kAsiaFront, kZonePacific, 2, 43, 4),
         {kJapan}, {89, 91}, {kBiasNotSet}, {""}, {0}},
        {"2/43 five battles after a landing: the Russells",
         Usa(kAsiaFront, kZonePacific, 2, 43, 5),
         {kJapan}, {89, 91}, {200}, {"Banika", "Pavuvu"}, {1}},
        {"4/43: the Aleutians", Usa(kAsiaFront, kZonePacific, 4, 43),
         {kJapan}, {90}, {kBiasNotSet}, {""}, {0}},
        {"5/43: Attu", Usa(kAsiaFront, kZonePacific, 5, 43),
         {kJapan}, {90}, {kBiasNotSet, 20},
         {"", "Attu, Aleutians", "Chicago Harbour, Aleutians", "Port Chicago, Aleutians"}, {0}},
        {"8/43: New Georgia", Usa(kAsiaFront, kZonePacific, 8, 43),
         {kJapan}, {89, 91}, {kBiasNotSet}, {"", "New Georgia", "Kolombangara"}, {0}},
        {"1/44: the location picker's", Usa(kAsiaFront, kZonePacific, 1, 44),
         {kJapan}, {999}, {kBiasNotSet}, {""}, {0}},
    });
}

// One nation goes through four sets of rules, chosen by zone. In Europe 6/44 the landing starts at
// a count of 7; at 6 the bias is spread over 12 to 26 and no beach is asked for. The other
// European months, apart from the Ardennes, spread it over 5 to 14, so a date without rules of its
// own still yields a battle.
TEST(PacificPickers, TheUsaInAfricaItalyAndEurope) {
    ExpectCases({
        {"North Africa 11/42: Vichy France, attacked", Usa(kEuropeFront, kZoneNorthAfrica, 11, 42),
         {kVichyFrance}, {999}, {75}, {""}, {0}},
        {"Tunisia 3/43: Germany, the Italians now and then",
         Usa(kEuropeFront, kZoneNorthAfrica, 3, 43),
         {kGermany, kItaly}, {999}, {-5, 15}, {""}, {0}},
        {"Italy 1/44: the USA's rules keep the bias", Usa(kEuropeFront, kZoneItaly, 1, 44),
         {kGermany, kRsi}, {999}, {kBiasNotSet}, {""}, {0}},
        {"Italy 9/44: the Gothic Line", Usa(kEuropeFront, kZoneItaly, 9, 44),
         {kGermany, kRsi}, {221, 239}, {20}, {"Gothic Line"}, {0}},
        {"Europe 6/44 six battles after a landing: Normandy inland",
         Usa(kEuropeFront, kZoneEurope, 6, 44, 6),
         {kGermany}, {999}, PacificSpan(12, 26), {""}, {0}},
        {"Europe 6/44 seven battles after a landing: the Normandy landing",
         Usa(kEuropeFront, kZoneEurope, 6, 44, 7),
         {kGermany}, {999}, {200}, {""}, {1}},
        {"Europe 10/44", Usa(kEuropeFront, kZoneEurope, 10, 44),
         {kGermany}, {999}, PacificSpan(5, 14), {""}, {0}},
        {"Europe 1/44 (never offered): no battle of its own", Usa(kEuropeFront, kZoneEurope, 1, 44),
         {kGermany}, {999}, PacificSpan(5, 14), {""}, {0}},
        {"the Ardennes 12/44", Usa(kEuropeFront, kZoneEurope, 12, 44),
         {kGermany}, {66, 249}, {-15, -30},
         {"", "Stavelot", "Elsenborn", "Trois Ponts", "Stoumont", "Near Bastogne", "St-Vith"}, {0}},
    });
}
// clang-format on

// The Ardennes are fought in winter without aircraft; Stavelot and the
// villages beyond it are villages, Bastogne and St-Vith towns with bias -30.
TEST(PacificPickers, TheArdennesInWinterWithoutAircraft) {
    // The case table checks the Ardennes names and biases as separate sets; here each outcome is
    // examined whole, which ties the bias and the urbanisation to the name it came with.
    for (const LongPickOutcome& o : RunLongPicks(Usa(kEuropeFront, kZoneEurope, 12, 44))) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(o.climate, 2);
        EXPECT_EQ(o.air0, 0);
        EXPECT_EQ(o.air1, 0);
        // The two towns are tested first because the next branch takes any other name. Stavelot
        // falls through to it and must have bias -15 and urbanisation 4, while St-Vith stops here
        // with -30 and 5.
        if (o.name == "Near Bastogne" || o.name == "St-Vith") {
            EXPECT_EQ(o.bias, -30);
            EXPECT_EQ(o.urbanisation, 5);
        } else if (!o.name.empty()) {
            EXPECT_EQ(o.bias, -15);
            EXPECT_EQ(o.urbanisation, 4);
        } else {
            // An unnamed battle must have urbanisation -1. Its bias is not tied down here; the
            // case table merely limits it to -15 or -30.
            EXPECT_EQ(o.urbanisation, -1);
        }
    }
}

// clang-format off
TEST(PacificPickers, JapanInManchuria) {
    // Each of these months has a single opponent, region, bias and name, so the seed must make no
    // difference. The month alone can turn the bias: Changkufeng goes from 10 in July 1938 to -10
    // in August.
    ExpectCases({
        {"10/37: Mongolia", Japan(kZoneMongolia, 10, 37),
         {kRussia}, {20}, {5}, {""}, {0}},
        {"3/38: Manchukuo", Japan(kZoneMongolia, 3, 38),
         {kRussia}, {41}, {5}, {"Manchukuo"}, {0}},
        {"7/38: Changkufeng", Japan(kZoneMongolia, 7, 38),
         {kRussia}, {51}, {10}, {"Changkufeng"}, {0}},
        {"8/38: Changkufeng", Japan(kZoneMongolia, 8, 38),
         {kRussia}, {51}, {-10}, {"Changkufeng"}, {0}},
        {"6/39: Nomohan", Japan(kZoneMongolia, 6, 39),
         {kRussia}, {41}, {5}, {"Nomohan/Khalkin Gol Area"}, {0}},
        {"8/39: Nomohan with bias -15", Japan(kZoneMongolia, 8, 39),
         {kRussia}, {41}, {-15}, {"Nomohan/Khalkin Gol Area"}, {0}},
    });
}

// Most biases here come from the date table that the next test checks. In 6/40 the table gives 5,
// so the set is 5 for the Nationalists and 5 + 10 = 15 for the Communists. In 12/41 it gives 0,
// which accounts for 0 and 10 and leaves 35 to the battles against India or Canada.
TEST(PacificPickers, JapanInChina) {
    ExpectCases({
        {"6/31: Mukden", Japan(kZoneChina, 6, 31),
         {kNationalistChina}, {999, 239}, {35}, {"Mukden", "China - Hills"}, {0}},
        {"7/37: Beijing", Japan(kZoneChina, 7, 37),
         {kNationalistChina}, {13}, {45}, {"Beijing"}, {0}},
        {"6/40: both Chinese nations, towns, cities and hills", Japan(kZoneChina, 6, 40),
         {kChineseCommunists, kNationalistChina}, {999, 239}, {5, 15},
         {"", "China - Town", "China - City", "China - Hills"}, {0}},
        {"12/41: Hong Kong", Japan(kZoneChina, 12, 41),
         {kIndia, kCanada, kChineseCommunists, kNationalistChina}, {105, 999, 239}, {35, 0, 10},
         {"", "China - Town", "China - City", "China - Hills"}, {0}},
        {"8/45: the Soviet offensive", Japan(kZoneChina, 8, 45),
         {kRussia, kChineseCommunists, kNationalistChina}, {999, 239}, {-15, 0, -10},
         {"", "China - Town", "China - City", "China - Hills"}, {0}},
    });
}
// clang-format on

// Against the Chinese Communists Japan's bias is the date table's plus 10;
// against the Nationalists it is the table's. December 1937 goes with the
// rest of 1937.
TEST(PacificPickers, JapanInChinaGetsTheDateTablesBias) {
    // One row: a date and the bias expected against the Nationalists, from which the Communists'
    // value is worked out.
    struct DateBias {
        int month, year, bias;
    };
    // Most rows stand in pairs on the two sides of a change, such as 12/37 with 10 and 1/38 with
    // 5, or 3/43 with 0 and 4/43 with 5. If a boundary slips by a month, one row of its pair
    // fails.
    const DateBias kTable[] = {{6, 35, 10}, {11, 37, 10}, {12, 37, 10}, {1, 38, 5},
                               {11, 41, 5}, {12, 41, 0},  {3, 43, 0},   {4, 43, 5},
                               {12, 43, 5}, {1, 44, -5},  {12, 44, -5}, {1, 45, -10}};
    for (const DateBias& d : kTable) {
        SCOPED_TRACE(std::to_string(d.month) + "/" + std::to_string(d.year));
        // Made anew for each date, so that biases of one row do not leak into the next.
        std::set<int> communists, nationalists;
        // Other opponents are passed over because the rule does not cover them; in 12/41, for
        // instance, India and Canada can also be picked.
        for (const LongPickOutcome& o : RunLongPicks(Japan(kZoneChina, d.month, d.year))) {
            if (o.opponent == kChineseCommunists) communists.insert(o.bias);
            if (o.opponent == kNationalistChina) nationalists.insert(o.bias);
        }
        // A set of exactly one value shows both that the bias does not vary with the seed and that
        // this opponent was picked at all, as an empty set would fail. For 1/45 the table's -10
        // gives 0 here and -10 for the Nationalists.
        EXPECT_EQ(communists, std::set<int>{d.bias + 10});
        EXPECT_EQ(nationalists, std::set<int>{d.bias});
    }
}

// clang-format off
TEST(PacificPickers, JapanInSoutheastAsia) {
    // A Burma region or none yet: 999 joins the set for months in which part of the battles are
    // left to the location picker. Months with a region such as 74, 75 or 76 list their own sets
    // below.
    std::set<int> burmaOrNone = kPacificBurma;
    burmaOrNone.insert(999);
    // Named battles sit beside unnamed ones in each of these months, so the empty name and the
    // ordinary bias appear along with the special ones. In 2/42 the biases are 0 and 90, and the
    // names are empty or Singapore.
    ExpectCases({
        {"12/41: Malaya, Penang, the Dutch", Japan(kZoneBurma, 12, 41),
         {kIndia, kNetherlands}, {74, 80, 81, 82, 83, 999}, {0}, {"", "Penang"}, {0}},
        {"2/42: Singapore", Japan(kZoneBurma, 2, 42),
         {kIndia}, {74, 999}, {0, 90}, {"", "Singapore"}, {0}},
        {"3/42: Rangoon on a Burma region", Japan(kZoneBurma, 3, 42),
         {kIndia}, {75, 999}, {0, 40}, {"", "Rangoon"}, {0}},
        {"4/42: Prome and Yenangyaung, where the Chinese fought", Japan(kZoneBurma, 4, 42),
         {kIndia, kChineseCommunists}, {75, 999}, {0, 30, 40}, {"", "Prome", "Yenangyaung"}, {0}},
        {"8/42: the Chinese now and then", Japan(kZoneBurma, 8, 42),
         {kIndia, kChineseCommunists}, burmaOrNone, {0}, {""}, {0}},
        {"12/42: Rathedaung on the Arakan region", Japan(kZoneBurma, 12, 42),
         {kIndia}, {76, 999}, {0, -15}, {"", "Rathedaung"}, {0}},
        {"5/43: Arakan", Japan(kZoneBurma, 5, 43),
         {kIndia}, burmaOrNone, {5}, {"", "Arakan"}, {0}},
        {"3/44: the march on India", Japan(kZoneBurma, 3, 44),
         {kIndia}, {76, 80, 81, 82, 83, 999}, {-5, 20},
         {"", "op. U-Go : Imphal", "op. U-Go : Kohima", "op. U-Go : Witok", "op. U-Go : Chindwin"},
         {0}},
        {"5/44: Imphal and Kohima", Japan(kZoneBurma, 5, 44),
         {kIndia}, burmaOrNone, {-5, 0},
         {"", "op. U-Go : Imphal/Kohima area", "op. U-Go : Kohima", "op. U-Go : Imphal"}, {0}},
        {"6/44: Kohima", Japan(kZoneBurma, 6, 44),
         {kIndia}, burmaOrNone, {-5, -20}, {"", "op. U-Go : Kohima"}, {0}},
        {"7/44: Ukhrul", Japan(kZoneBurma, 7, 44),
         {kIndia}, burmaOrNone, {-5, -10}, {"", "Ukhrul"}, {0}},
        {"3/45: Meiktila and Mandalay", Japan(kZoneBurma, 3, 45),
         {kIndia}, burmaOrNone, {-10, -20}, {"", "Meiktila", "Mandalay"}, {0}},
    });
}
// clang-format on

// No battle in South East Asia is fought in Northern Europe (region 0):
// where no rule places it, the battle location picker does.
TEST(PacificPickers, JapanNeverFightsSoutheastAsiaInEurope) {
    // The union of the regions that the South East Asia cases allow, with 999 for battles still to
    // be placed. A new region in those cases must be added here too.
    const std::set<int> asian = {74, 75, 76, 80, 81, 82, 83, 999};
    for (int year = 41; year <= 45; ++year)
        for (int month = 1; month <= 12; ++month) {
            // Keeps December 1941 to August 1945, which is 1 + 36 + 8 = 45 months. The case table
            // samples some of them; this loop goes through the whole range.
            if ((year == 41 && month < 12) || (year == 45 && month > 8)) continue;
            SCOPED_TRACE(std::to_string(month) + "/" + std::to_string(year));
            // A one-way check, unlike the case tables: each region found must be allowed, but an
            // allowed region need not turn up in a given month.
            for (int region : RegionsOf(RunLongPicks(Japan(kZoneBurma, month, year), 100)))
                EXPECT_TRUE(asian.count(region)) << region;
        }
}

// clang-format off
TEST(PacificPickers, JapanInThePacificAndNewGuinea) {
    // The zone decides as much as the date: 8/43 is Kiska in the Pacific zone and New Georgia in
    // the south-west. Three cases expect {0, 1} for the beach, so the same month gives landings
    // and plain battles depending on the seed. The last case shows that a zone without rules for
    // Japan still yields an opponent and a bias, with the region left at 999.
    ExpectCases({
        {"12/41: Wake Island and the Americans", Japan(kZonePacific, 12, 41),
         {kUsa, kUsmc}, {71, 999}, {0, 35, 200}, {"", "Wake Island"}, {0, 1}},
        {"6/42: the Aleutians", Japan(kZonePacific, 6, 42),
         {kUsa, kUsmc}, {90}, {0, 35}, {""}, {0}},
        {"5/43: Attu", Japan(kZonePacific, 5, 43),
         {kUsa, kUsmc}, {90, 999}, {5, -10}, {"", "Attu", "Port Chicago"}, {0}},
        {"8/43: Kiska", Japan(kZonePacific, 8, 43),
         {kUsa, kCanada, kUsmc}, {90, 999}, {5, -15}, {"", "Kiska"}, {0}},
        {"2/42: Java", Japan(kZoneSouthWestPacific, 2, 42),
         {kNetherlands}, {238}, {30}, {""}, {0}},
        {"5/42: the Kokoda Trail", Japan(kZoneSouthWestPacific, 5, 42),
         {kAnzac}, {250}, {0}, {"Kokoda Trail"}, {0}},
        {"9/42: Port Moresby", Japan(kZoneSouthWestPacific, 9, 42),
         {kAnzac}, {999}, {0, 40}, {"", "Port Moresby"}, {0}},
        {"10/42: the Kokoda Trail", Japan(kZoneSouthWestPacific, 10, 42),
         {kAnzac, kUsa}, {250}, {-15}, {"Kokoda Trail", "Kokoda"}, {0}},
        {"12/42: Buna", Japan(kZoneSouthWestPacific, 12, 42),
         {kAnzac}, {77, 78}, {10}, {"Buna"}, {0}},
        {"6/43: Papua and Woodlark Island", Japan(kZoneSouthWestPacific, 6, 43),
         {kAnzac, kUsa}, {77, 78, 79, 999}, {5, -15, -90},
         {"", "Papua New Guinea", "Woodlark Island"}, {0, 1}},
        {"8/43: New Georgia", Japan(kZoneSouthWestPacific, 8, 43),
         {kAnzac, kUsa}, kPacificNewGuinea, {-10}, {"New Georgia"}, {0}},
        {"9/43: Lae", Japan(kZoneSouthWestPacific, 9, 43),
         {kAnzac}, kPacificNewGuinea, {-25}, {"", "Lae"}, {0}},
        {"3/44: Biak", Japan(kZoneSouthWestPacific, 3, 44),
         {kUsa}, kPacificNewGuinea, {-20, -40}, {"Biak", "Biak - Mokmer"}, {0}},
        {"5/44: Biak and its landing", Japan(kZoneSouthWestPacific, 5, 44),
         {kUsa}, kPacificNewGuinea, {-20, -40, -90}, {"Biak", "Biak - Mokmer"}, {0, 1}},
        {"a zone Japan is never offered: the location picker's", Japan(kZoneEurope, 6, 43),
         {kIndia}, {999}, {5}, {""}, {0}},
    });
}

// These picks set neither region nor name, so the cases turn on opponents and biases. For the
// Communists the list shrinks with the date: Manchukuo is gone by 8/44 and Japan by 5/45. The
// Nationalists can draw their own nation code as opponent, so code that uses these picks must not
// assume that the two sides differ.
TEST(PacificPickers, TheChineseNations) {
    ExpectCases({
        {"Communists 6/32: the Nationalists mostly, and Japan", China(kChineseCommunists, 6, 32),
         {kNationalistChina, kJapan}, {999}, {kBiasNotSet, -10}, {""}, {0}},
        {"Communists 6/40: Japan, Manchukuo, the Nationalists", China(kChineseCommunists, 6, 40),
         {kJapan, kManchukuo, kNationalistChina}, {999}, {kBiasNotSet, -10}, {""}, {0}},
        {"Communists 8/44: no Manchukuo", China(kChineseCommunists, 8, 44),
         {kJapan, kNationalistChina}, {999}, {kBiasNotSet, -10}, {""}, {0}},
        {"Communists 5/45: the Nationalists only", China(kChineseCommunists, 5, 45),
         {kNationalistChina}, {999}, {kBiasNotSet}, {""}, {0}},
        {"Communists 8/45: the Nationalists only", China(kChineseCommunists, 8, 45),
         {kNationalistChina}, {999}, {kBiasNotSet}, {""}, {0}},
        {"Nationalists 6/35: the civil wars", China(kNationalistChina, 6, 35),
         {kNationalistChina, kChineseCommunists}, {999}, {5}, {""}, {0}},
        {"Nationalists 6/40: Japan, the Communists, a rival", China(kNationalistChina, 6, 40),
         {kJapan, kChineseCommunists, kNationalistChina}, {999}, {-10, kBiasNotSet}, {""}, {0}},
        {"Nationalists 5/45: the Communists", China(kNationalistChina, 5, 45),
         {kChineseCommunists}, {999}, {-15}, {""}, {0}},
    });
}
// clang-format on

// A landing a picker asks for reaches the map: the battle set-up keeps the
// request through its location pick (region 999) and on a fixed island,
// and the map generator makes the beach and counts the landing.
class PacificLandings : public BattleTest {
  protected:
    // The tests set these globals to put the set-up into a campaign. They outlive the test object,
    // so they are cleared here to keep later tests in the same process from starting inside one.
    void TearDown() override {
        gCamp = 0;
        gCampNum = 0;
        BattleTest::TearDown();
    }
    // The first seed whose pick asks for a landing, set up and generated.
    void LandAfterPick(const LongPickSetup& setup) {
        // Seeds are tried from 1 because some setups, such as Biak in 5/44, give a landing for
        // part of the seeds. The loop stops right after the pick that asked for one, so that
        // pick's state is what the steps below work on; another pick in between would replace it.
        unsigned seed = 1;
        // The increment sits inside the assertion, so it both moves on and sets the limit: seeds 1
        // to 199 are tried. Reaching 200 fails and leaves this helper, but not the test that
        // called it.
        while (RunLongPick(setup, seed).beach == 0)
            ASSERT_LT(++seed, 200u);
        gCamp = 1;
        gCampNum = 4;
        // The order matters: missions and conditions are settled from the pick first, and the map
        // is generated last because it uses up the beach request.
        RollCampaignMissions();
        SetBattleConditions();
        // The request must still be pending after the set-up; if the set-up dropped it, the
        // generator would have no landing to make.
        EXPECT_EQ(+gBeachRequest, 1);
        // A pick with region 999 must have been given a real location by now. Normandy takes this
        // path, while Saipan arrives with its region already fixed.
        EXPECT_NE(+gScenario.location, 999);
        GenerateMapForRegion(0);
        EXPECT_EQ(+gBeach, 1);
        // Cleared once the beach exists, so that one request cannot produce a second landing on a
        // later map.
        EXPECT_EQ(+gBeachRequest, 0);
        // The landing is recorded by bringing the map's battle count level with the battles
        // fought.
        EXPECT_EQ(zrtest::ByValue(gScenario.mapBattlesFought),
                  zrtest::ByValue(gScenario.battlesFought));
    }
};

// A count of 7 is the lowest in the case table that gives this landing. The pick leaves its region
// at 999, so this covers the path through the location pick, and the first mission must come out
// as an assault.
TEST_F(PacificLandings, TheNormandyLandingOfTheUsaReachesTheMap) {
    LandAfterPick(Usa(kEuropeFront, kZoneEurope, 6, 44, 7));
    EXPECT_EQ(gScenario.mission[0], kMissionAssault);
}

// The fixed-island path: region 96 comes from the pick and must still be the location after set-up
// and map generation.
TEST_F(PacificLandings, TheMarinesLandingOnSaipanReachesTheMap) {
    LandAfterPick(Usmc(6, 44, 3));
    EXPECT_EQ(+gScenario.location, 96);
}

// Covers a nation whose landing depends on the seed, so the search in LandAfterPick matters here.
// The region may be any of three, so no single location is checked.
TEST_F(PacificLandings, JapansLandingOnBiakReachesTheMap) {
    LandAfterPick(Japan(kZoneSouthWestPacific, 5, 44));
}

// The counterpart of the Normandy test with a count of 6, one short of the landing. The case table
// expects no beach there for any seed, so seed 1 will do and no search is needed.
TEST_F(PacificLandings, ABattleWithoutALandingKeepsTheCount) {
    RunLongPick(Usa(kEuropeFront, kZoneEurope, 6, 44, 6), 1);
    gCamp = 1;
    gCampNum = 4;
    // Read after the pick, since running it sets up the campaign state, and before the set-up and
    // the generator, whose effect on the count is what is tested.
    const int before = gScenario.mapBattlesFought;
    RollCampaignMissions();
    SetBattleConditions();
    EXPECT_EQ(+gBeachRequest, 0);
    GenerateMapForRegion(0);
    // If a plain battle moved this count, the wait for the next landing would start again after
    // each map.
    EXPECT_EQ(zrtest::ByValue(gScenario.mapBattlesFought), before);
}

} // namespace

// The long campaign's pickers of Great Britain and Canada, India and ANZAC,
// as outcome sets over many seeds: who is fought, where, with what bias and
// under which name, month by month of their war.
#include "battle/rules/battleconditions.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/longcourse.h"
#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/tests/longpicktestsupport.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mempool.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Enough seeds that a place one battle in fifty reaches shows up.
constexpr int kRuns = 1000;

using CommonwealthNames = std::set<std::string>;
using Values = std::set<int>;

// Rows of the tables are compared as exact sets, so each value they list has to turn up at least
// once in these picks. With independent draws, an outcome that comes up once in fifty is missed by
// a thousand picks with a chance of 0.98 to the power 1000, about two in a billion. Lowering kRuns
// raises that chance quickly and would make the rare rows fail by luck.
std::vector<LongPickOutcome> Picks(const LongPickSetup& s) {
    return RunLongPicks(s, kRuns);
}

Values BeachesOf(const std::vector<LongPickOutcome>& all) {
    Values beaches;
    for (const LongPickOutcome& o : all)
        beaches.insert(o.beach);
    return beaches;
}

// Both ends are included: Range(10, 24) holds fifteen values, 10 to 24. A last below first gives
// an empty set.
Values Range(int first, int last) {
    Values v;
    for (int i = first; i <= last; ++i)
        v.insert(i);
    return v;
}

// Compares pick by pick in order, not as sets, so it is stricter than ExpectOutcomes: two setups
// agree only if the same position in both runs gives the same key. This relies on each run going
// through the same seeds in the same order.
bool SamePicks(const std::vector<LongPickOutcome>& a, const std::vector<LongPickOutcome>& b) {
    // The sizes are compared first because the loop indexes b by the length of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Key() != b[i].Key()) return false;
    return true;
}

// These sets are built at start-up, in the order they are defined in the file, and the case tables
// below copy them. They must stay above the tables, or the tables would copy sets that are not
// built yet.
const Values kBurma = {80, 81, 82, 83};
const Values kNewGuinea = {77, 78, 79};

// A setup and the sets of what its picks gave; an empty beach set is not
// checked.
struct PickCase {
    // The text goes into the trace of a failure and is the only thing there that tells which row
    // failed.
    const char* what;
    LongPickSetup setup;
    Values opponents, regions, biases;
    CommonwealthNames names;
    // The default lets a row that is not about landings leave the last column out. A row that
    // means "no landing" has to say so with {0}.
    Values beaches = {};
};

// Each set is compared for equality, so an outcome the row does not list fails just as a listed
// one that never came up. The sets are independent of each other: they do not show which name went
// with which region or bias. A pairing that matters needs its own test, as the Chindwin has below.
void ExpectOutcomes(const PickCase& c) {
    SCOPED_TRACE(c.what);
    const std::vector<LongPickOutcome> all = Picks(c.setup);
    EXPECT_EQ(OpponentsOf(all), c.opponents);
    EXPECT_EQ(RegionsOf(all), c.regions);
    EXPECT_EQ(BiasesOf(all), c.biases);
    EXPECT_EQ(NamesOf(all), c.names);
    // A thousand picks always give at least one beach value, so an empty set can never be a real
    // expectation and is free to mean "not checked".
    if (!c.beaches.empty()) {
        EXPECT_EQ(BeachesOf(all), c.beaches);
    }
    // This holds for each single pick, unlike the sets above: the region stored as the choice is
    // the region the battle got, 999 included.
    for (const LongPickOutcome& o : all)
        EXPECT_EQ(o.regionChoice, o.region);
}

// nation, front, zone, month, year, battles fought, battles since the last
// landing (-1: all of them).
LongPickSetup CommonwealthAt(int nation, int front, int zone, int month, int year, int since = -1) {
    // Twenty battles fought is fixed, so a row varies only the count since the last landing.
    // Leaving that out counts all twenty, more than any count the rows give to make a landing
    // possible.
    return LongPickSetup{nation, front, zone, month, year, 20, since};
}

// After the setup come opponents, regions, biases, names and beaches; an empty name is a battle
// without one. The landing rows come in groups that hold the date and change one thing. For Kangaw
// in February 1945, India with 2 battles since a landing can get beach 1 and bias 200, with 1 it
// cannot, and Britain cannot even with 9. For Rangoon in May, India lands at 6; at 5 it fights for
// the same regions with the same bias of 200, but without a beach.
const PickCase kBurmaCases[] = {
    {"Malaya", CommonwealthAt(kBritain, 2, 6, 12, 41), {kJapan}, {74}, {-15}, {""}},
    {"Singapore",
     CommonwealthAt(kBritain, 2, 6, 2, 42),
     {kJapan},
     {74},
     {-15, -30},
     {"", "Singapore"}},
    {"Rangoon falls",
     CommonwealthAt(kBritain, 2, 6, 3, 42),
     {kJapan},
     {999},
     {-15, -25},
     {"", "Rangoon"}},
    {"the retreat up the Irrawaddy",
     CommonwealthAt(kBritain, 2, 6, 4, 42),
     {kJapan},
     {999},
     {-15, -20},
     {"", "Prome", "Yenangyaung"}},
    {"the first Arakan",
     CommonwealthAt(kBritain, 2, 6, 12, 42),
     {kJapan},
     {999},
     {-15, 30},
     {"", "Rathedaung"}},
    {"1943 before the Arakan", CommonwealthAt(kBritain, 2, 6, 3, 43), {kJapan}, {999}, {-15}, {""}},
    {"the Arakan", CommonwealthAt(kBritain, 2, 6, 4, 43), {kJapan}, kBurma, {5}, {"Arakan"}},
    {"late 1943", CommonwealthAt(kBritain, 2, 6, 11, 43), {kJapan}, {999}, {-5}, {""}},
    {"the Japanese offensive",
     CommonwealthAt(kBritain, 2, 6, 3, 44),
     {kJapan},
     {76, 80, 81, 82, 83},
     {-10},
     {"Imphal", "Kohima", "Witok", "Chindwin"}},
    {"the sieges in April",
     CommonwealthAt(kBritain, 2, 6, 4, 44),
     {kJapan},
     kBurma,
     {5},
     {"Imphal/Kohima area", "Kohima", "Imphal"}},
    {"the sieges in May",
     CommonwealthAt(kCanada, 2, 6, 5, 44),
     {kJapan},
     kBurma,
     {5},
     {"Imphal/Kohima area", "Kohima", "Imphal"}},
    {"Kohima relieved", CommonwealthAt(kBritain, 2, 6, 6, 44), {kJapan}, kBurma, {25}, {"Kohima"}},
    {"the pursuit",
     CommonwealthAt(kBritain, 2, 6, 7, 44),
     {kJapan},
     {999},
     {0, 10},
     {"", "Ukhrul"}},
    {"Britain has no Kangaw",
     CommonwealthAt(kBritain, 2, 6, 2, 45, 9),
     {kJapan},
     {999},
     {10},
     {""},
     {0}},
    {"Kangaw",
     CommonwealthAt(kIndia, 2, 6, 2, 45, 2),
     {kJapan},
     {999, 80, 81, 82, 83},
     {10, 200},
     {"", "Kangaw"},
     {0, 1}},
    {"no landing craft for Kangaw",
     CommonwealthAt(kIndia, 2, 6, 2, 45, 1),
     {kJapan},
     {999},
     {10},
     {""},
     {0}},
    {"Meiktila and Mandalay",
     CommonwealthAt(kBritain, 2, 6, 3, 45),
     {kJapan},
     {999, 80, 81, 82, 83},
     {10, 20},
     {"", "Meiktila", "Mandalay"}},
    {"Britain has no Sittang", CommonwealthAt(kBritain, 2, 6, 4, 45), {kJapan}, {999}, {10}, {""}},
    {"the Sittang",
     CommonwealthAt(kIndia, 2, 6, 4, 45),
     {kJapan},
     {999},
     {20},
     {"Sittang", "Yenangyaung", "Yedashe"}},
    {"Britain has no Rangoon landing",
     CommonwealthAt(kBritain, 2, 6, 5, 45, 9),
     {kJapan},
     {999},
     {10},
     {""}},
    {"Rangoon from the sea",
     CommonwealthAt(kIndia, 2, 6, 5, 45, 6),
     {kJapan},
     kBurma,
     {200},
     {"Rangoon"},
     {1}},
    {"Rangoon without a landing",
     CommonwealthAt(kIndia, 2, 6, 5, 45, 5),
     {kJapan},
     kBurma,
     {200},
     {"Rangoon"},
     {0}},
    {"after the war in Burma", CommonwealthAt(kIndia, 2, 6, 8, 45), {kJapan}, {999}, {10}, {""}},
};

// The checks inside ExpectOutcomes do not stop the test, so one run reports each failing row of
// the table, not just the first.
TEST(CommonwealthPickers, BurmaFollowsTheWarMonthByMonth) {
    for (const PickCase& c : kBurmaCases)
        ExpectOutcomes(c);
}

// The Chindwin battles are fought on the river, the others of March 1944
// in the hills.
TEST(CommonwealthPickers, TheChindwinIsFoughtOnTheRiver) {
    // Comparing two truth values checks both directions at once: a Chindwin battle away from
    // region 76 fails, and so does any other name in region 76. The March 1944 row of the Burma
    // table covers Britain and shows that both the name and the region occur; this test takes
    // India at the same date.
    for (const LongPickOutcome& o : Picks(CommonwealthAt(kIndia, 2, 6, 3, 44)))
        EXPECT_EQ(o.name == "Chindwin", o.region == 76) << o.name << " " << o.region;
}

// The June 1943 row expects the same sets as March 1943, so the table cannot show that the battle
// was moved to another month; the test after it looks at the month itself. February 1944, past the
// desert war, gives the same sets as January 1941: Italy, region 999, bias 15 and no name.
const PickCase kDesertCases[] = {
    {"the Italians before Rommel",
     CommonwealthAt(kBritain, 1, 8, 1, 41),
     {kItaly},
     {999},
     {15},
     {""}},
    {"Rommel at El Agheila",
     CommonwealthAt(kBritain, 1, 8, 3, 41),
     {kItaly, kGermany},
     {999, 174},
     {15, -5, -10},
     {"", "Cyrenaica", "El Agheila"}},
    {"Mechili, Derna and Tobruk",
     CommonwealthAt(kBritain, 1, 8, 4, 41),
     {kItaly, kGermany},
     {999, 174, 142},
     {-5, -20, -15},
     {"", "Cyrenaica", "Mechili", "Derna"}},
    {"Battleaxe",
     CommonwealthAt(kBritain, 1, 8, 6, 41),
     {kItaly, kGermany},
     {142, 162, 180},
     {-15, 10},
     {"", "Hafid Ridge"}},
    {"the summer of 1941",
     CommonwealthAt(kBritain, 1, 8, 8, 41),
     {kItaly, kGermany},
     {999},
     {-5},
     {""}},
    {"Crusader", CommonwealthAt(kBritain, 1, 8, 11, 41), {kItaly, kGermany}, {999}, {10}, {""}},
    {"Agedabia",
     CommonwealthAt(kBritain, 1, 8, 1, 42),
     {kItaly, kGermany},
     {999},
     {-5},
     {"Agedabia"}},
    {"before Gazala",
     CommonwealthAt(kBritain, 1, 8, 3, 42),
     {kItaly, kGermany},
     {999, 174},
     {-10},
     {"", "Gazala"}},
    {"the Gazala line",
     CommonwealthAt(kBritain, 1, 8, 5, 42),
     {kItaly, kGermany},
     {999, 174},
     {-10, -25, 15, -5},
     {"", "Gazala Line", "The Cauldron", "Bir Hacheim"}},
    {"the fall of Tobruk",
     CommonwealthAt(kBritain, 1, 8, 6, 42),
     {kItaly, kGermany},
     {999, 142},
     {-10, -25, -20},
     {"", "El Adem", "Mersa Matruh"}},
    {"the first Alamein",
     CommonwealthAt(kBritain, 1, 8, 7, 42),
     {kItaly, kGermany},
     {999},
     {-10, 15},
     {""}},
    {"the line held in August",
     CommonwealthAt(kCanada, 1, 8, 8, 42),
     {kItaly, kGermany},
     {999},
     {-10, 15},
     {""}},
    {"Alam Halfa",
     CommonwealthAt(kBritain, 1, 8, 9, 42),
     {kItaly, kGermany},
     {999, 174, 184},
     {-5, 10},
     {"", "Alam Halfa"}},
    {"El Alamein", CommonwealthAt(kBritain, 1, 8, 10, 42), {kItaly, kGermany}, {999}, {35}, {""}},
    {"the pursuit to Tunisia",
     CommonwealthAt(kBritain, 1, 8, 12, 42),
     {kItaly, kGermany},
     {999},
     {10},
     {""}},
    {"Tunisia", CommonwealthAt(kBritain, 1, 8, 3, 43), {kItaly, kGermany}, {999}, {-5}, {""}},
    {"June 1943 fought in July",
     CommonwealthAt(kBritain, 1, 8, 6, 43),
     {kItaly, kGermany},
     {999},
     {-5},
     {""}},
    {"after the desert war", CommonwealthAt(kBritain, 1, 8, 2, 44), {kItaly}, {999}, {15}, {""}},
};

TEST(CommonwealthPickers, TheWesternDesertFollowsTheWarMonthByMonth) {
    for (const PickCase& c : kDesertCases)
        ExpectOutcomes(c);
}

// No battles between Tunisia and Sicily: a June 1943 battle in Europe is
// fought in July, in the desert and in Italy alike.
TEST(CommonwealthPickers, June1943InTheDesertIsFoughtInJuly) {
    for (const LongPickOutcome& o : Picks(CommonwealthAt(kBritain, 1, 8, 6, 43))) {
        EXPECT_EQ(o.month, 7);
        EXPECT_EQ(o.year, 43);
    }
    for (const LongPickOutcome& o : Picks(CommonwealthAt(kBritain, 1, 4, 6, 43))) {
        EXPECT_EQ(o.month, 7);
        EXPECT_EQ(o.bias, 10) << "Sicily";
    }
    // The same nation and month on front 2 serve as the counter-check: the month stays 6, so the
    // move has to depend on the front and not on the date alone.
    for (const LongPickOutcome& o : Picks(CommonwealthAt(kBritain, 2, 6, 6, 43)))
        EXPECT_EQ(o.month, 6) << "the move is Europe's only";
}

// The Normandy rows fix both conditions of the landing. In June 1944 a count of 7 since the last
// landing gives beach 1 and bias 200 in each pick, while 6 gives beach 0 and a bias from 10 to 24.
// In August even 9 gives no landing, so the month counts too. Range(10, 24) asks for all fifteen
// biases to come up, not just for values inside those limits. The kBiasNotSet row is a date at
// which the picker sets no bias of its own.
const PickCase kEuropeCases[] = {
    {"Norway", CommonwealthAt(kBritain, 1, 1, 4, 40), {kGermany}, {7}, {-5}, {""}},
    {"the Low Countries and France",
     CommonwealthAt(kBritain, 1, 1, 5, 40),
     {kGermany},
     {14, 63, 103, 999},
     {-5},
     {""}},
    {"Dunkirk and after",
     CommonwealthAt(kBritain, 1, 1, 6, 40),
     {kGermany},
     {63, 103, 999},
     {-5},
     {""}},
    {"no battle of its own",
     CommonwealthAt(kBritain, 1, 1, 1, 43),
     {kGermany},
     {999},
     {kBiasNotSet},
     {""}},
    {"Normandy landing",
     CommonwealthAt(kBritain, 1, 1, 6, 44, 7),
     {kGermany},
     {999},
     {200},
     {""},
     {1}},
    {"Canada lands in Normandy",
     CommonwealthAt(kCanada, 1, 1, 6, 44, 9),
     {kGermany},
     {999},
     {200},
     {""},
     {1}},
    {"Normandy after a recent landing",
     CommonwealthAt(kBritain, 1, 1, 6, 44, 6),
     {kGermany},
     {999},
     Range(10, 24),
     {""},
     {0}},
    {"the bocage and the breakout",
     CommonwealthAt(kBritain, 1, 1, 8, 44, 9),
     {kGermany},
     {999},
     Range(10, 24),
     {""},
     {0}},
    {"the Low Countries and Germany",
     CommonwealthAt(kBritain, 1, 1, 11, 44),
     {kGermany},
     {999},
     {5},
     {""}},
    {"Greece", CommonwealthAt(kBritain, 1, 5, 3, 41), {kGermany}, {107}, {-10}, {""}},
    {"the Aliakmon line",
     CommonwealthAt(kBritain, 1, 5, 4, 41),
     {kGermany},
     {107, 158},
     {-10},
     {"Amyntaeon Plain, Greece"}},
    {"Crete", CommonwealthAt(kBritain, 1, 5, 5, 41), {kGermany}, {104}, {-10}, {""}},
    {"the Balkans at another date",
     CommonwealthAt(kBritain, 1, 5, 9, 43),
     {kGermany},
     {18},
     {-10},
     {""}},
    {"Italy in 1944", CommonwealthAt(kBritain, 1, 4, 7, 44), {kGermany, kRsi}, {60, 61}, {5}, {""}},
    {"the Gothic Line",
     CommonwealthAt(kBritain, 1, 4, 9, 44),
     {kGermany, kRsi},
     {221, 239},
     {20},
     {"Gothic Line"}},
};

TEST(CommonwealthPickers, EuropeGreeceAndItalyFollowTheWar) {
    for (const PickCase& c : kEuropeCases)
        ExpectOutcomes(c);
}

// The zones in these rows vary on purpose, since for these two nations in Europe the date decides.
// In February 1944 with zone 8, India meets Germany or kRsi in region 239 with bias 20 or 10,
// while Britain with the same front, zone and date, in the desert table, meets Italy in region 999
// with bias 15.
const PickCase kIndiaAnzacEuropeCases[] = {
    {"India against the Italians",
     CommonwealthAt(kIndia, 1, 1, 12, 40),
     {kItaly},
     {999},
     {15},
     {""}},
    {"India meets the Afrika Korps",
     CommonwealthAt(kIndia, 1, 4, 3, 41),
     {kItaly, kGermany},
     {999},
     {15, -5},
     {""}},
    {"India in Syria", CommonwealthAt(kIndia, 1, 4, 6, 41), {kVichyFrance}, {999}, {15}, {""}},
    {"India after Crusader", CommonwealthAt(kIndia, 1, 4, 1, 42), {kItaly}, {999}, {15}, {""}},
    {"India at Cassino",
     CommonwealthAt(kIndia, 1, 8, 2, 44),
     {kGermany, kRsi},
     {239},
     {20, 10},
     {""}},
    {"India in Italy", CommonwealthAt(kIndia, 1, 1, 11, 44), {kGermany, kRsi}, {999}, {5}, {""}},
    {"ANZAC against the Italians",
     CommonwealthAt(kAnzac, 1, 4, 12, 40),
     {kItaly},
     {999},
     {15},
     {""}},
    {"ANZAC at Tobruk",
     CommonwealthAt(kAnzac, 1, 4, 4, 41),
     {kItaly, kGermany},
     {999},
     {15, -5},
     {""}},
    {"ANZAC in Syria", CommonwealthAt(kAnzac, 1, 4, 7, 41), {kVichyFrance}, {999}, {15}, {""}},
    {"ANZAC at Gazala",
     CommonwealthAt(kAnzac, 1, 4, 3, 42),
     {kItaly, kGermany},
     {999},
     {15, -5},
     {""}},
    {"ANZAC at Alamein", CommonwealthAt(kAnzac, 1, 4, 10, 42), {kItaly}, {999}, {15}, {""}},
    {"ANZAC at Cassino",
     CommonwealthAt(kAnzac, 1, 8, 3, 44),
     {kGermany, kRsi},
     {239},
     {25, 10},
     {""}},
    {"ANZAC after the war in Italy",
     CommonwealthAt(kAnzac, 1, 4, 6, 45),
     {kItaly},
     {999},
     {15},
     {""}},
};

TEST(CommonwealthPickers, IndiaAndAnzacFightInTheDesertAndItalyByTheDate) {
    for (const PickCase& c : kIndiaAnzacEuropeCases)
        ExpectOutcomes(c);
}

// India's and ANZAC's zone in Europe comes from the date: every zone on
// CHOOSE FRONT gives the same picks.
TEST(CommonwealthPickers, TheZoneChosenInEuropeChangesNothingForIndiaAndAnzac) {
    // The dates fall where the picks differ: the desert, Syria, both sides of the move from June
    // to July 1943, Cassino, and after the war in Italy.
    const std::pair<int, int> dates[] = {{3, 41}, {6, 41}, {6, 43}, {7, 43}, {2, 44}, {6, 45}};
    for (int nation : {kIndia, kAnzac})
        for (auto [month, year] : dates) {
            SCOPED_TRACE(std::to_string(nation) + " " + std::to_string(month) + "/" +
                         std::to_string(year));
            // Zone 8 is the reference for the four others. As the comparison is pick by pick, a
            // zone that used up even one extra random number would most likely show up, although
            // its outcome sets stayed the same.
            const auto desert = Picks(CommonwealthAt(nation, 1, 8, month, year));
            for (int zone : {1, 3, 4, 5})
                EXPECT_TRUE(SamePicks(Picks(CommonwealthAt(nation, 1, zone, month, year)), desert))
                    << zone;
        }
}

// The landing rows differ in how firm they are. With 2 battles since the last landing, the Green
// Islands and Brunei Bay may or may not be landings, so both beach values are listed, while
// Balikpapan in July 1945 is one in each pick. With 1, Balikpapan keeps its name and region 73,
// but drops to bias 10 and beach 0. In September 1945 a count of 9 brings no landing either.
const PickCase kSouthWestPacificCases[] = {
    {"before New Guinea", CommonwealthAt(kAnzac, 2, 9, 3, 42), {kJapan}, {999}, {-15}, {""}},
    {"New Guinea in June", CommonwealthAt(kAnzac, 2, 9, 6, 42), {kJapan}, kNewGuinea, {-15}, {""}},
    {"Kokoda", CommonwealthAt(kAnzac, 2, 9, 7, 42), {kJapan}, {250}, {-20}, {"Kokoda"}},
    {"New Guinea in August",
     CommonwealthAt(kAnzac, 2, 2, 8, 42),
     {kJapan},
     kNewGuinea,
     {-15},
     {""}},
    {"Port Moresby", CommonwealthAt(kAnzac, 2, 9, 9, 42), {kJapan}, {999}, {-20}, {"Port Moresby"}},
    {"the Kokoda Trail",
     CommonwealthAt(kAnzac, 2, 9, 10, 42),
     {kJapan},
     {250},
     {5},
     {"Kokoda Trail"}},
    {"back to Kokoda",
     CommonwealthAt(kAnzac, 2, 9, 11, 42),
     {kJapan},
     {250},
     {-15, 15},
     {"Kokoda Trail", "Kokoda"}},
    {"Buna", CommonwealthAt(kAnzac, 2, 9, 12, 42), {kJapan}, kNewGuinea, {10}, {"Buna"}},
    {"Wau", CommonwealthAt(kAnzac, 2, 9, 1, 43), {kJapan}, kNewGuinea, {10}, {"Wau"}},
    {"1943 in the islands", CommonwealthAt(kAnzac, 2, 9, 6, 43), {kJapan}, {999}, {-5}, {""}},
    {"the Green Islands",
     CommonwealthAt(kAnzac, 2, 9, 2, 44, 2),
     {kJapan},
     {999, 93},
     {0, 200},
     {"", "Bougainville - Green Islands"},
     {0, 1}},
    {"no landing craft for the Green Islands",
     CommonwealthAt(kAnzac, 2, 9, 2, 44, 1),
     {kJapan},
     {999},
     {0},
     {""},
     {0}},
    {"Brunei Bay",
     CommonwealthAt(kAnzac, 2, 9, 6, 45, 2),
     {kJapan},
     {73},
     {10, 200},
     {"", "Borneo - Brunei Bay"},
     {0, 1}},
    {"Balikpapan from the sea",
     CommonwealthAt(kAnzac, 2, 9, 7, 45, 2),
     {kJapan},
     {73},
     {200},
     {"Balikpapan"},
     {1}},
    {"Balikpapan after a landing",
     CommonwealthAt(kAnzac, 2, 9, 7, 45, 1),
     {kJapan},
     {73},
     {10},
     {"Balikpapan"},
     {0}},
    {"Borneo at the end",
     CommonwealthAt(kAnzac, 2, 9, 9, 45, 9),
     {kJapan},
     {73},
     {10},
     {"Balikpapan"},
     {0}},
};

TEST(CommonwealthPickers, AnzacFollowsTheWarInTheSouthWestPacific) {
    for (const PickCase& c : kSouthWestPacificCases)
        ExpectOutcomes(c);
}

// A campaign at its next battle: the long campaign's state after the pick
// and the mission roll, on a map small enough to generate quickly.
class CommonwealthLanding : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The back end and the pool are made only if no earlier test left one, because TearDown
        // does not remove them and they outlive this fixture.
        if (!zr::HasBackend()) zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        if (!PoolExists()) PoolCreate(4 << 20);
        gCamp = 1;
        gCampNum = kLongCampaign;
        // These globals steer the set-up and the map and could still hold what an earlier test
        // left there, so they are put back before each test.
        gEditorMode = 0;
        gWaterCondition = 0;
        gUrbanisationOverride = -1;
    }
    // The campaign marks are cleared before the base class cleans up, the reverse of SetUp, so
    // that later tests do not run as part of a long campaign.
    void TearDown() override {
        gCamp = 0;
        gCampNum = 0;
        BattleTest::TearDown();
    }
};

// One pick gives one region, so here the set lists the regions allowed and is tested for
// membership, not for equality as in PickCase.
struct LandingCase {
    const char* what;
    LongPickSetup setup;
    Values regions; // the picker's, 999: the set-up's location pick chooses
};

// The landings' beach requests reach the map, whether the battle set-up's
// location pick chooses the place (Normandy) or the picker fixed it; the
// landing is then the last one, so that the same month's next battle is
// no landing.
TEST_F(CommonwealthLanding, ALandingsBeachRequestReachesTheMap) {
    // The counts 7, 6 and 2 are the lowest at which the tables above show these landings in each
    // pick, so any seed will do. One less, and the tables show the same battle without a beach.
    const LandingCase cases[] = {
        {"Normandy", CommonwealthAt(kBritain, 1, 1, 6, 44, 7), {kPickerChoosesRegion}},
        {"Rangoon", CommonwealthAt(kIndia, 2, 6, 5, 45, 6), kBurma},
        {"Balikpapan", CommonwealthAt(kAnzac, 2, 9, 7, 45, 2), {73}},
    };
    for (const LandingCase& c : cases)
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(seed));
            // The pick leaves its result in the globals, and the calls below build on it:
            // missions, then conditions, then the map. Their order must stay as it is. The factor
            // only spreads the seeds, 7919, 15838 and so on.
            const LongPickOutcome pick = RunLongPick(c.setup, seed * 7919u);
            // Without a landing none of the later checks would mean anything, so this one ends the
            // whole test.
            ASSERT_EQ(pick.beach, 1);
            EXPECT_EQ(c.regions.count(pick.region), 1u) << pick.region;
            RollCampaignMissions();
            // The landing side has to be the attacker. The unary plus hands the macro a copy of
            // the value instead of a reference to the global's own storage.
            EXPECT_EQ(+gScenario.mission[0], kMissionAssault);
            EXPECT_EQ(+gScenario.mission[1], kMissionDefend);
            SetBattleConditions();
            // For Normandy the pick left 999 here, and SetBattleConditions must have replaced it
            // with a real place before a map can be made. The beach request has to survive that
            // step.
            EXPECT_NE(+gScenario.location, kPickerChoosesRegion);
            EXPECT_EQ(+gBeachRequest, 1);
            EXPECT_EQ(+gWideRiver, 0);
            GenerateMapForRegion(0);
            EXPECT_EQ(+gBeach, 1);
            // Making the map uses up the request: it becomes the map's beach and is cleared, so it
            // cannot leak into the next battle.
            EXPECT_EQ(+gBeachRequest, 0);
            EXPECT_EQ(BattlesSinceLastLanding(), 0);
            // The picker is called directly, so that it sees the count of 0 just checked; another
            // RunLongPick would set up the row's own count again. With 0 battles since the
            // landing, below the 7, 6 or 2 that the rows need, no new beach may be asked for.
            PickBattleForFront(c.setup.front, c.setup.zone);
            EXPECT_EQ(+gBeachRequest, 0) << "the next battle";
        }
}

} // namespace

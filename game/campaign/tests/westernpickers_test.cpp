// The western and Mediterranean location pickers, tested on the sets of
// outcomes their picks give over many seeds: named dates with every place
// they can give, the landing at Safi, the regions each picker may send a
// battle to, the reach of every row of their month tables and date moves,
// and the months they leave to the British or Thai chronologies.
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/theatrepickers.h"
#include "campaign/rules/westernchronologies.h"
#include "campaign/tests/picktestsupport.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The inputs a pick reads besides the date and the nations, and the outputs
// RunPick does not gather, at their single-battle values.
class WesternPickers : public testing::Test {
  protected:
    // Clears before and after each test, because the picks read and write plain globals that
    // outlive the fixture. A landing left in gBeach by one test would otherwise steer the picks of
    // the next.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Static and callable in the middle of a test: the Safi test calls it between its cases, since
    // each landing there leaves its beach, air control and missions behind.
    static void Clear() {
        gBeach = 0;
        gWaterCondition = 0;
        gCamp = 0;
        gScenario.userCampaignNode = 0;
        gScenario.mission[0] = kMissionAdvance;
        gScenario.mission[1] = kMissionAdvance;
        // -1 is the value the Safi test expects to find untouched when no landing takes place, so
        // it has to differ from the 18 and 1 that a landing writes.
        gAirControlOverride[0] = gAirControlOverride[1] = -1;
        gMissionBias = 0;
    }
};

// A place a pick can give: the region, the name and the urbanisation.
using Place = std::tuple<int, std::string, int>;

// Folds the outcomes of many seeds into the distinct places met. Repeats vanish and order is lost,
// so 800 picks can be compared directly with a list of a few places. Region, name and urbanisation
// count together: region 63 without a name at -1 and at 5 are two places.
std::set<Place> PlacesOf(const std::vector<PickOutcome>& outcomes) {
    std::set<Place> places;
    for (const PickOutcome& o : outcomes)
        places.insert({o.region, o.name, o.urbanisation});
    return places;
}

// The outputs every outcome of a case shares.
struct SharedOutputs {
    int month, year; // the battle date after the pick
    // The defaults let a case name only what differs: {6, 44} expects no railway, climate, arid or
    // savannah value and a settlement of -1. Members are filled by position, so {6, 41, 5, 0, 0,
    // 1} is 6/41 with railway 5 and savannah 1, and a member added in the middle would shift every
    // case.
    int railway = 0, climate = 0, arid = 0, savannah = 0, settlement = -1;
};

struct PlaceCase {
    const char* what;
    PickFunction pick;
    int month, year, nationA, nationB;
    // Given to every pick of the case, and also expected back in each outcome's beach.
    uint8_t beach; // gBeach before the pick
    SharedOutputs shared;
    // Compared for equality, so a place missing from the outcomes fails the case just as an
    // unexpected one does.
    std::set<Place> places; // exactly the places met
};

// The date in the first line of numbers is the one asked for, the date in the shared outputs the
// one expected back. Germany v Poland is asked for 2/40 and expects {5, 40, 5}: the battle moves
// to 5/40 with railway 5, and its only place is region 7 without a name and with urbanisation -1.
// Only outputs that hold for every place of a case belong in the shared part; what varies, such as
// the urbanisation around Caen, goes into the places.
const PlaceCase kPlaceCases[] = {
    {"Germany v USA before Torch is fought in Tunisia",
     PickGermanAmericanLocation,
     3,
     42,
     kGermany,
     kUsa,
     0,
     {11, 42, 0, 0, 1},
     {{3, "", -1}}},
    {"USMC v Germany in 5/43: three Tunisian places",
     PickGermanAmericanLocation,
     5,
     43,
     kUsmc,
     kGermany,
     0,
     {5, 43, 0, 0, 1},
     {{197, "Sidi Mansour, Tunisia", 3},
      {58, "Messeftine, Tunisia", 5},
      {58, "Djebel ez Zarour, Tunisia", 2}}},
    {"Germany v USA landing in 6/44: Utah or Omaha",
     PickGermanAmericanLocation,
     6,
     44,
     kGermany,
     kUsa,
     1,
     {6, 44, 0, 0, 0, 0, 255},
     {{40, "Utah Beach, Normandy", 4}, {8, "Omaha Beach, Normandy", 4}}},
    {"Germany v USA without a landing in 6/44: Normandy",
     PickGermanAmericanLocation,
     6,
     44,
     kGermany,
     kUsa,
     0,
     {6, 44},
     {{62, "", -1}}},
    {"Germany v USA in 12/44: the Bulge in winter",
     PickGermanAmericanLocation,
     12,
     44,
     kGermany,
     kUsa,
     0,
     {12, 44, 0, 2},
     {{66, "", -1},
      {249, "", -1},
      {66, "Stavelot, Ardennes", 4},
      {249, "Stavelot, Ardennes", 4},
      {66, "Near Bastogne, Ardennes", 5},
      {249, "Near Bastogne, Ardennes", 5},
      {66, "St-Vith, Ardennes", 5},
      {249, "St-Vith, Ardennes", 5}}},
    {"Germany v Poland in the winter of 1939 is fought in Norway",
     PickGermanPolishLocation,
     2,
     40,
     kGermany,
     kPoland,
     0,
     {5, 40, 5},
     {{7, "", -1}}},
    {"Poland v Germany after the fall of France is fought at Tobruk",
     PickGermanPolishLocation,
     9,
     40,
     kPoland,
     kGermany,
     0,
     {4, 41},
     {{142, "", -1}}},
    {"Germany v France before the war: the border country",
     PickGermanFrenchLocation,
     6,
     38,
     kGermany,
     kFrance,
     0,
     {6, 38, 10},
     {{14, "", -1}, {27, "", -1}, {66, "", -1}, {249, "", -1}}},
    {"Germany v France after the fall of France: the Free French in the desert",
     PickGermanFrenchLocation,
     10,
     40,
     kGermany,
     kFrance,
     0,
     {5, 41},
     {{33, "", -1}, {34, "", -1}}},
    {"France v Germany in 8/44: France or Paris",
     PickGermanFrenchLocation,
     8,
     44,
     kFrance,
     kGermany,
     0,
     {8, 44, 15},
     {{63, "", -1}, {63, "", 5}, {131, "Paris", -1}, {131, "Paris", 5}}},
    {"Belgium v Germany in 5/40: the Low Countries",
     PickLowCountriesLocation,
     5,
     40,
     kBelgium,
     kGermany,
     0,
     {5, 40, 15},
     {{14, "", -1}, {14, "", 4}, {14, "", 5}}},
    {"Germany v Greece in 6/41: Greece in summer",
     PickGermanGreekLocation,
     6,
     41,
     kGermany,
     kGreece,
     0,
     {6, 41, 5, 0, 0, 1},
     {{107, "", -1}}},
    {"Greece v Germany in 4/41: the Metaxas line",
     PickGermanGreekLocation,
     4,
     41,
     kGreece,
     kGermany,
     0,
     {4, 41, 5},
     {{107, "", -1},
      {107, "", 4},
      {107, "", 5},
      {107, "Metaxas Line", -1},
      {107, "Metaxas Line", 4},
      {107, "Metaxas Line", 5}}},
    {"Germany v Canada without a landing in 6/44: Normandy or a village",
     PickGermanCanadianLocation,
     6,
     44,
     kGermany,
     kCanada,
     0,
     {6, 44},
     {{62, "", -1}, {62, "Rots, Normandy", 5}, {62, "Le Mesnil Patry, Normandy", 5}}},
    {"Canada v Germany landing in 6/44: Juno beach",
     PickGermanCanadianLocation,
     6,
     44,
     kCanada,
     kGermany,
     1,
     {6, 44, 0, 0, 0, 0, 255},
     {{63, "Juno Beach, Normandy", 4}, {63, "Juno Beach, Normandy", 5}}},
    {"Germany v Canada in 7/44: around Caen",
     PickGermanCanadianLocation,
     7,
     44,
     kGermany,
     kCanada,
     0,
     {7, 44, 5},
     {{247, "Caen", 8},
      {247, "Caen", 9},
      {247, "Caen", 10},
      {233, "Outskirts of Caen", 4},
      {233, "Outskirts of Caen", 5},
      {63, "Carpiquet, Normandy", 5},
      {30, "Orne Valley", 2},
      {233, "", -1}}},
    {"Germany v Canada in 3/45: the Rhineland in winter",
     PickGermanCanadianLocation,
     3,
     45,
     kGermany,
     kCanada,
     0,
     {3, 45, 0, 2},
     {{68, "Sonsbeck, Germany", 5},
      {227, "Balberger Wald, Germany", 4},
      {229, "Xanten City, Germany", 8},
      {229, "", -1}}},
    {"Italy v GB in the lull after Tunisia is fought in Sicily",
     PickItalianBritishLocation,
     3,
     43,
     kItaly,
     kBritain,
     0,
     {7, 43, 5, 0, 0, 1},
     {{59, "", -1}, {59, "", 4}, {59, "", 5}}},
    {"GB v Italy in 1/41: Bardia or Mechili",
     PickItalianBritishLocation,
     1,
     41,
     kBritain,
     kItaly,
     0,
     {1, 41},
     {{151, "", -1}, {154, "", -1}}},
    {"ANZAC v Italy in 1/41: Bardia",
     PickItalianBritishLocation,
     1,
     41,
     kAnzac,
     kItaly,
     0,
     {1, 41},
     {{151, "", -1}}},
    {"Italy v India in 1/41: the Sudan",
     PickItalianBritishLocation,
     1,
     41,
     kItaly,
     kIndia,
     0,
     {1, 41},
     {{153, "", -1}}},
    {"Italy v Canada in 5/42: the desert in general",
     PickItalianBritishLocation,
     5,
     42,
     kItaly,
     kCanada,
     0,
     {5, 42},
     {{3, "", -1}, {70, "", -1}, {71, "", -1}}},
    {"Italy v USA before Pearl Harbor: the Mediterranean",
     PickItalianAmericanLocation,
     3,
     41,
     kItaly,
     kUsa,
     0,
     {3, 41},
     {{2, "", -1}}},
    {"GB v Vichy France in 11/42: Algeria",
     PickVichyFranceLocation,
     11,
     42,
     kBritain,
     kVichyFrance,
     0,
     {11, 42, 0, 0, 1},
     {{190, "Algeria", 1},
      {191, "Algeria", 1},
      {192, "Algeria", 1},
      {190, "Near Algiers, Algeria", 5},
      {191, "Near Algiers, Algeria", 5},
      {192, "Near Algiers, Algeria", 5}}},
    {"Vichy France v India in 7/41: Syria and Lebanon",
     PickVichyFranceLocation,
     7,
     41,
     kVichyFrance,
     kIndia,
     0,
     {7, 41, 0, 0, 1},
     {{190, "Lebanon", 1},
      {191, "Lebanon", 1},
      {192, "Lebanon", 1},
      {190, "Syria", 1},
      {191, "Syria", 1},
      {192, "Syria", 1},
      {190, "Deir ez Zoar, Syria", 4},
      {191, "Deir ez Zoar, Syria", 4},
      {192, "Deir ez Zoar, Syria", 4},
      {190, "Deir ez Zoar, Syria", 5},
      {191, "Deir ez Zoar, Syria", 5},
      {192, "Deir ez Zoar, Syria", 5}}},
    {"France v Vichy France in 11/40: Gabon",
     PickVichyFranceLocation,
     11,
     40,
     kFrance,
     kVichyFrance,
     0,
     {11, 40},
     {{134, "Libreville, Gabon", 5}, {102, "Gabon", 2}}},
};

} // namespace

// Named dates give exactly their places, with the date moved where the pair
// did not fight and the railway, season and terrain look of the month.
TEST_F(WesternPickers, NamedDatesGiveTheirPlaces) {
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.what);
        // Has to be set before the picks, which choose between a landing and an inland battle by
        // it: Germany v USA in 6/44 gives Utah or Omaha with 1 and region 62 with 0.
        gBeach = c.beach;
        // The count has to be large because the comparison below needs every place to turn up.
        // With independent draws, a place given once in a hundred picks would be missed by 800 of
        // them about 3 times in 10000; with 50 picks it would be missed more often than not.
        const auto outcomes = RunPicks(c.pick, c.month, c.year, c.nationA, c.nationB, 800);
        EXPECT_EQ(PlacesOf(outcomes), c.places);
        // The date and the terrain outputs are checked on each outcome and not on a set, so a
        // single pick that leaves the date unmoved or sets another railway is reported under the
        // case's name.
        for (const PickOutcome& o : outcomes) {
            EXPECT_EQ(o.month, c.shared.month);
            EXPECT_EQ(o.year, c.shared.year);
            EXPECT_EQ(o.railway, c.shared.railway);
            EXPECT_EQ(o.climate, c.shared.climate);
            EXPECT_EQ(o.arid, c.shared.arid);
            EXPECT_EQ(o.savannah, c.shared.savannah);
            EXPECT_EQ(o.settlement, c.shared.settlement);
            // A landing asks the generator for a beach map.
            EXPECT_EQ(o.beach, c.beach);
        }
    }
}

// The set-up screen's "BEACH" makes a landing just as a beach battle does.
TEST_F(WesternPickers, TheSetUpScreensBeachMakesALanding) {
    // gBeach stays 0 from SetUp, so the landing has to come from this setting alone. The outcomes
    // must still report beach 1 and the settlement 255 that the landing cases of kPlaceCases
    // expect.
    gWaterCondition = 2;
    const std::pair<PickFunction, int> landings[] = {{PickGermanAmericanLocation, kUsa},
                                                     {PickGermanCanadianLocation, kCanada}};
    for (const auto& [pick, nation] : landings)
        for (const PickOutcome& o : RunPicks(pick, 6, 44, kGermany, nation, 50)) {
            EXPECT_EQ(o.settlement, 255);
            EXPECT_EQ(o.beach, 1);
        }
}

// Around Bastogne the missions lean to holding on; at Stavelot or in the
// forest they do not.
TEST_F(WesternPickers, BastogneBiasesTheMissions) {
    // Picks one seed at a time with RunPick, because gMissionBias is not part of the outcome and
    // must be read right after the pick that set it. The loop starts at 1, which keeps the seed
    // from being 0.
    for (int i = 1; i <= 200; ++i) {
        // Without this reset the 30 of one Bastogne pick would still stand when a later seed gives
        // Stavelot, where 0 is expected.
        gMissionBias = 0;
        // The product wraps round in unsigned arithmetic, which is well defined. As the multiplier
        // is odd, different i give different seeds, and neighbouring ones lie far apart: with 32
        // bits, 1 gives 2654435761 and 2 gives 1013904226.
        const PickOutcome o =
            RunPick(PickGermanAmericanLocation, 12, 44, kGermany, kUsa, unsigned(i) * 2654435761u);
        // St-Vith counts with Bastogne here. Stavelot and the nameless picks of the same month
        // fall to the other side and must leave the bias at 0.
        const bool bastogne = o.name == "Near Bastogne, Ardennes" || o.name == "St-Vith, Ardennes";
        EXPECT_EQ(gMissionBias, bastogne ? 30 : 0) << o.name;
    }
}

// The first battle of a campaign in 11/42 is the landing at Safi, with the
// Americans attacking from the sea under their own air; a single battle, a
// later battle of the campaign, or 10/42 is Morocco inland or its ports.
TEST_F(WesternPickers, TheFirstBattleOfTheMoroccoCampaignLandsAtSafi) {
    struct Case {
        const char* what;
        // The campaign value goes to gCamp and the node to the scenario; node 0 stands for the
        // first battle. The last three cases each change one condition of the first (campaign,
        // node or month), so each condition is shown to be needed for the landing.
        int campaign, node, month, nationA, nationB;
        bool landing;
    };
    const Case cases[] = {
        {"USA v Vichy France, first battle of a campaign", 1, 0, 11, kUsa, kVichyFrance, true},
        {"Vichy France v USMC, first battle of a campaign", 1, 0, 11, kVichyFrance, kUsmc, true},
        {"a single battle", 0, 0, 11, kUsa, kVichyFrance, false},
        {"a later battle of the campaign", 1, 3, 11, kUsa, kVichyFrance, false},
        {"a campaign battle in 10/42", 1, 0, 10, kUsa, kVichyFrance, false},
    };
    // The full set of names expected when there is no landing. It is compared for equality, so
    // Safi turning up among them fails the test as well.
    const std::set<std::string> morocco = {"French Morocco", "Fedala, French Morocco",
                                           "Port Lyautey, French Morocco",
                                           "Casablanca, French Morocco", "Oran, French Morocco"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The picks write the very globals they are tested on. Without this the single battle,
        // which follows two landings, would start with their beach flag, air control and missions.
        Clear();
        gCamp = int16_t(c.campaign);
        gScenario.userCampaignNode = int16_t(c.node);
        // A landing has one possible name, so 20 picks are enough to show that no other appears.
        // The other cases must meet all five names of the set, which takes many more draws.
        const auto outcomes = RunPicks(PickVichyFranceLocation, c.month, 42, c.nationA, c.nationB,
                                       c.landing ? 20 : 800);
        // Landing or not, the region is the same 191; the name, the beach flag and the
        // urbanisation tell the two apart.
        EXPECT_EQ(RegionsOf(outcomes), std::set<int>{191});
        EXPECT_EQ(NamesOf(outcomes),
                  c.landing ? std::set<std::string>{"Safi, French Morocco"} : morocco);
        for (const PickOutcome& o : outcomes) {
            EXPECT_EQ(o.arid, 1);
            EXPECT_EQ(o.beach, c.landing ? 1 : 0);
            if (c.landing) {
                EXPECT_EQ(o.urbanisation, 5);
            }
        }
        // These globals are read once, after all picks of the case, so they show the state the
        // last pick left. Without a landing they must still hold what Clear gave them.
        EXPECT_EQ(gBeach, c.landing ? 1 : 0);
        // Slot 0 expects 18 in both landing cases, although the Americans are nation A in one and
        // nation B in the other. The slots therefore do not follow the order in which the nations
        // are passed, and the same goes for the missions below.
        EXPECT_EQ(gAirControlOverride[0], c.landing ? 18 : -1);
        EXPECT_EQ(gAirControlOverride[1], c.landing ? 1 : -1);
        EXPECT_EQ(gScenario.mission[0], c.landing ? kMissionAssault : kMissionAdvance);
        EXPECT_EQ(gScenario.mission[1], c.landing ? kMissionDefend : kMissionAdvance);
    }
}

namespace {

// The regions the family's table gives each member, and the chronology it
// leaves some months to.
const std::set<int> kGermanBritishRegions = {
    3,   9,   14,  30,  33,  34,  57,  58,  60,  61,  62,  63,  64,  68,  69,  71,  142,
    143, 154, 157, 160, 162, 172, 174, 175, 178, 179, 180, 184, 188, 189, 190, 192, 194,
    196, 201, 204, 207, 210, 215, 218, 221, 224, 226, 227, 229, 233, 236, 239, 247};
// The regions that Vichy France against the Thai may give besides its own. The table below keeps a
// pointer to this set, so it has to be declared first and live as long as the table.
const std::set<int> kThailandRegions = {6, 11, 74, 81, 82, 83, 86, 134};

// One row for each picker: its own side, the opponents it is run against and the regions it may
// give. The last two members belong together: the test checks only the fallback function for null
// and then reads the region set through its pointer, so a row sets both or neither.
struct MemberRegions {
    const char* member;
    PickFunction pick;
    int nation; // the member's own side: Germany, Italy or Vichy France
    std::vector<int> opponents;
    std::set<int> regions;
    PickFunction fallback; // null for none
    const std::set<int>* fallbackRegions;
};

// The lists are an upper bound: a region listed here but never met does not fail the test, while a
// region a picker newly gives does until it is added. A picker that can hand a month over also
// needs its fallback and the matching set; German-Greek, with regions 104 and 107 only, has
// neither.
const MemberRegions kMemberRegions[] = {
    {"German-American",
     PickGermanAmericanLocation,
     kGermany,
     {kUsa, kUsmc},
     {3,   8,   9,   40,  57,  58,  59,  60,  61,  62,  63,  65,  66,  67,  68, 119,
      191, 195, 197, 203, 209, 213, 216, 219, 221, 225, 228, 230, 237, 239, 249},
     nullptr,
     nullptr},
    {"German-Polish",
     PickGermanPolishLocation,
     kGermany,
     {kPoland},
     {7, 19, 21, 49, 61, 63, 65, 142, 144, 235},
     PickGermanBritishLocation,
     &kGermanBritishRegions},
    {"German-French",
     PickGermanFrenchLocation,
     kGermany,
     {kFrance},
     {9, 14, 27, 28, 33, 34, 57, 58, 59, 60, 61, 63, 66, 68, 131, 188, 249},
     nullptr,
     nullptr},
    {"Low Countries",
     PickLowCountriesLocation,
     kGermany,
     {kBelgium, kNetherlands},
     {14},
     PickGermanBritishLocation,
     &kGermanBritishRegions},
    {"German-Greek", PickGermanGreekLocation, kGermany, {kGreece}, {104, 107}, nullptr, nullptr},
    {"German-Canadian",
     PickGermanCanadianLocation,
     kGermany,
     {kCanada},
     {14,  30,  60,  61,  62,  63,  64,  68,  84,  118, 200,
      202, 208, 212, 224, 227, 229, 233, 234, 235, 247},
     PickGermanBritishLocation,
     &kGermanBritishRegions},
    {"Italian-British",
     PickItalianBritishLocation,
     kItaly,
     {kBritain, kIndia, kAnzac, kCanada, kPoland},
     {3,   31,  59,  60,  61,  70,  71,  145, 146, 148, 150, 151,
      153, 154, 155, 156, 159, 161, 163, 173, 181, 184, 188},
     nullptr,
     nullptr},
    {"Italian-American",
     PickItalianAmericanLocation,
     kItaly,
     {kUsa, kUsmc, kFrance},
     {2, 3, 58, 59, 60, 61},
     nullptr,
     nullptr},
    {"Vichy France",
     PickVichyFranceLocation,
     kVichyFrance,
     {kFrance, kBritain, kIndia, kAnzac, kUsa, kUsmc, kThai, kGermany},
     {3, 102, 134, 190, 191, 192},
     PickThailandLocation,
     &kThailandRegions},
};

} // namespace

// Every month from 1/30 to 12/46, with the nations in either order, sends the
// battle only to a region the member's family table lists for it, or, where
// it leaves the month to another chronology, to one that one gives.
TEST_F(WesternPickers, EveryOutcomeLiesInTheMembersRegions) {
    // For each opponent this runs 17 years of 12 months in 2 orders with 20 picks, 8160 in all,
    // and as many again for a member with a fallback. The small count per month keeps that
    // affordable; a rare region may go unseen in one run of a month.
    for (const MemberRegions& m : kMemberRegions) {
        SCOPED_TRACE(m.member);
        for (const int opponent : m.opponents)
            for (int year = 30; year <= 46; ++year)
                for (int month = 1; month <= 12; ++month)
                    for (const bool ownFirst : {true, false}) {
                        const int a = ownFirst ? m.nation : opponent;
                        const int b = ownFirst ? opponent : m.nation;
                        // A fresh copy for each month and order, so that what the fallback gives
                        // for one month does not become allowed in the next.
                        std::set<int> allowed = m.regions;
                        // The fallback's fixed set is joined by the regions it really gives for
                        // this date in 20 picks, which covers any that the fixed set does not
                        // list. These regions are allowed in every month, including those the
                        // member keeps for itself.
                        if (m.fallback) {
                            allowed.insert(m.fallbackRegions->begin(), m.fallbackRegions->end());
                            for (const int r :
                                 RegionsOf(RunPicks(m.fallback, month, year, a, b, 20)))
                                allowed.insert(r);
                        }
                        // Checks one direction only: each region met must be allowed. That the
                        // rows of the month tables are really reached is left to
                        // EveryRowOfTheMonthTablesIsReached.
                        for (const int r : RegionsOf(RunPicks(m.pick, month, year, a, b, 20)))
                            EXPECT_TRUE(allowed.count(r))
                                << r << " in " << month << "/" << year << " v " << opponent;
                    }
    }
}

namespace {

// A member's month table, the nations it is run with, and its date moves
// (a date a move takes elsewhere does not reach a row).
struct MonthTable {
    const char* member;
    PickFunction pick;
    int nationA, nationB;
    // Each entry below fills either the rows or the months and leaves the other empty, so the loop
    // over the empty one does nothing. The spans do not own their rows; the tables they view must
    // outlive them.
    std::span<const WindowPick> rows;
    std::span<const MonthPick> months;
    std::span<const DateMove> moves;
};

// German-American appears twice, with the same picker and moves, because its Italian months lie in
// a table of the other row type. An entry with empty moves has each end of its windows tested and
// adds nothing to the date move test.
const MonthTable kMonthTables[] = {
    {"German-American",
     PickGermanAmericanLocation,
     kGermany,
     kUsa,
     kGermanAmericanMonths,
     {},
     kGermanAmericanMoves},
    {"German-American in Italy",
     PickGermanAmericanLocation,
     kGermany,
     kUsa,
     {},
     kGermanAmericanItaly,
     kGermanAmericanMoves},
    {"German-Polish",
     PickGermanPolishLocation,
     kGermany,
     kPoland,
     {},
     kGermanPolishMonths,
     kGermanPolishMoves},
    {"German-French",
     PickGermanFrenchLocation,
     kGermany,
     kFrance,
     kGermanFrenchMonths,
     {},
     kGermanFrenchMoves},
    {"German-Canadian",
     PickGermanCanadianLocation,
     kGermany,
     kCanada,
     kGermanCanadianMonths,
     {},
     {}},
    {"Italian-British",
     PickItalianBritishLocation,
     kItaly,
     kBritain,
     kItalianBritishMonths,
     {},
     kItalianBritishMoves},
    {"Italian-American", PickItalianAmericanLocation, kItaly, kUsa, kItalianAmericanMonths, {}, {}},
};

// An empty list of moves gives false, so for the Canadian and the Italian-American tables every
// date counts as left.
bool IsMoved(std::span<const DateMove> moves, int month, int year) {
    for (const DateMove& move : moves)
        if (IsDateInWindow(month, year, move.fromMonth, move.fromYear, move.toMonth, move.toYear))
            return true;
    return false;
}

// The first and the last month of a window that the member's moves leave.
std::vector<std::pair<int, int>> EndsOf(int fromMonth, int fromYear, int toMonth, int toYear,
                                        std::span<const DateMove> moves) {
    // Holds none, one or two dates. A window of a single month gives the same date twice, which
    // only repeats the check. Only the two ends are looked at: a window whose ends are both moved
    // gives an empty list even if a month between them is left.
    std::vector<std::pair<int, int>> ends;
    for (const auto& [month, year] : {std::pair{fromMonth, fromYear}, std::pair{toMonth, toYear}})
        if (!IsMoved(moves, month, year)) ends.push_back({month, year});
    return ends;
}

} // namespace

// Every row of the month tables is reached at both ends of its window (those
// a date move leaves), and there gives its own region and outputs whatever
// the draws: no earlier row or step hides it.
TEST_F(WesternPickers, EveryRowOfTheMonthTablesIsReached) {
    for (const MonthTable& t : kMonthTables) {
        SCOPED_TRACE(t.member);
        for (const WindowPick& row : t.rows) {
            const auto ends = EndsOf(row.fromMonth, row.fromYear, row.toMonth, row.toYear, t.moves);
            // Without this check a row whose ends are both moved would pass unnoticed, as the loop
            // below would have no dates to run.
            EXPECT_FALSE(ends.empty()) << "row " << row.region << " lies inside a date move";
            // A row with a nation holds for that opponent only, so it is run against it; 0 takes
            // the table's usual opponent.
            const int nationB = row.nation != 0 ? row.nation : t.nationB;
            for (const auto& [month, year] : ends)
                for (const PickOutcome& o : RunPicks(t.pick, month, year, t.nationA, nationB, 50)) {
                    SCOPED_TRACE(testing::Message()
                                 << "row " << row.region << " in " << month << "/" << year);
                    EXPECT_EQ(o.region, row.region);
                    // From here on an output is compared only where the row sets it. A negative
                    // railway or urbanisation, a climate of 0 and an empty name mean that the row
                    // says nothing about it, and the pick may then give what it likes.
                    if (row.railway >= 0) {
                        EXPECT_EQ(o.railway, row.railway);
                    }
                    if (row.urbanisation >= 0) {
                        EXPECT_EQ(o.urbanisation, row.urbanisation);
                    }
                    if (row.climate != 0) {
                        EXPECT_EQ(o.climate, row.climate);
                    }
                    if (row.name.text[0] != 0) {
                        EXPECT_EQ(o.name, row.name.text);
                    }
                    if (row.look == Look::kArid) {
                        EXPECT_EQ(o.arid, 1);
                    }
                    if (row.look == Look::kMediterranean) {
                        // The Mediterranean look depends on the month: savannah is expected from
                        // May to August, so a window from 4 to 8 expects 0 at its first end and 1
                        // at its last. Greece in kPlaceCases shows the same, with 0 in 4/41 and 1
                        // in 6/41.
                        EXPECT_EQ(o.savannah, month >= 5 && month <= 8 ? 1 : 0);
                    }
                }
        }
        // For these rows only the region is compared. Equality with a set of one region means that
        // all 50 picks must agree, and that an empty result fails too.
        for (const MonthPick& row : t.months) {
            const auto ends = EndsOf(row.fromMonth, row.fromYear, row.toMonth, row.toYear, t.moves);
            EXPECT_FALSE(ends.empty()) << "row " << row.region << " lies inside a date move";
            for (const auto& [month, year] : ends)
                EXPECT_EQ(RegionsOf(RunPicks(t.pick, month, year, t.nationA, t.nationB, 50)),
                          std::set<int>{row.region})
                    << month << "/" << year;
        }
    }
}

// Every date move takes both ends of its window to its month, in either
// order of the nations.
TEST_F(WesternPickers, DateMovesTakeTheBattleToTheirMonth) {
    // Runs the picker on the dates that EndsOf leaves out, so the two tests together cover both
    // ends of a window whether or not it is moved.
    for (const MonthTable& t : kMonthTables)
        for (const DateMove& move : t.moves)
            for (const auto& [month, year] :
                 {std::pair{move.fromMonth, move.fromYear}, std::pair{move.toMonth, move.toYear}})
                for (const auto& [a, b] :
                     {std::pair{t.nationA, t.nationB}, std::pair{t.nationB, t.nationA}})
                    for (const PickOutcome& o : RunPicks(t.pick, month, year, a, b, 20)) {
                        // The casts make the date print as numbers: a field of a character-sized
                        // type would otherwise come out as a character.
                        SCOPED_TRACE(testing::Message()
                                     << t.member << " from " << int(month) << "/" << int(year));
                        // Compared with the move's target and not with the date asked for; every
                        // one of the 20 picks has to arrive there, whichever nation is passed
                        // first.
                        EXPECT_EQ(o.month, move.month);
                        EXPECT_EQ(o.year, move.year);
                    }
}

// The months a member leaves to the British (or Thai) chronology give what
// that one gives for the same dates and seeds.
TEST_F(WesternPickers, LeftMonthsGiveTheOtherChronologysPicks) {
    struct Case {
        const char* what;
        PickFunction pick, other;
        int month, year, nationA, nationB;
    };
    // The dates are taken from different stretches of the war, and some cases pass the nations in
    // reverse, so that a hand-over working only for one period or one order is noticed.
    const Case cases[] = {
        {"the Poles in exile in 7/41", PickGermanPolishLocation, PickGermanBritishLocation, 7, 41,
         kGermany, kPoland},
        {"the Poles in exile in 6/43", PickGermanPolishLocation, PickGermanBritishLocation, 6, 43,
         kPoland, kGermany},
        {"the Poles in exile in 9/44", PickGermanPolishLocation, PickGermanBritishLocation, 9, 44,
         kGermany, kPoland},
        {"Belgium in 8/44", PickLowCountriesLocation, PickGermanBritishLocation, 8, 44, kBelgium,
         kGermany},
        {"the Netherlands in 7/40", PickLowCountriesLocation, PickGermanBritishLocation, 7, 40,
         kGermany, kNetherlands},
        {"the Netherlands in 5/45", PickLowCountriesLocation, PickGermanBritishLocation, 5, 45,
         kGermany, kNetherlands},
        {"the Canadians in 5/40", PickGermanCanadianLocation, PickGermanBritishLocation, 5, 40,
         kCanada, kGermany},
        {"the Canadians in 6/43", PickGermanCanadianLocation, PickGermanBritishLocation, 6, 43,
         kGermany, kCanada},
        {"the Canadians in 7/45", PickGermanCanadianLocation, PickGermanBritishLocation, 7, 45,
         kGermany, kCanada},
        {"Vichy France v Thai", PickVichyFranceLocation, PickThailandLocation, 1, 41, kVichyFrance,
         kThai},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both runs use the same dates, nations and default number of picks, so their draws can be
        // set side by side. Only the regions are compared; a difference in name or terrain outputs
        // would not show here. A picker that used up a draw before handing over could give another
        // set of regions.
        EXPECT_EQ(RegionsOf(RunPicks(c.pick, c.month, c.year, c.nationA, c.nationB)),
                  RegionsOf(RunPicks(c.other, c.month, c.year, c.nationA, c.nationB)));
    }
}

// The battle conditions: the season by region and month, the river crossing,
// the visibility roll, the air support and its table.
#include "battle/rules/battleconditions.h"

#include "campaign/rules/pickdraws.h"
#include "combat/tests/drawscript.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "platform/random.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;

constexpr int kUsa = 12, kGermany = 16, kNorway = 29;

// The first region row whose byte column holds the value.
int RegionWith(int column, int value) {
    for (int r = 0; r < kRegionIdsInUse; ++r)
        if (gRegionBytes[r][column] == value) return r;
    return -1;
}

class BattleConditions : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gPref[kPrefAir0] = gPref[kPrefAir1] = -1;
        gUrbanisationOverride = -1;
    }
    // A campaign battle fought in a fixed region: no row search or picker
    // draws come before the season's. Two nations no region row names.
    void FixRegion(int region, int month) {
        gCamp = 1;
        gCampNum = 0;
        gScenario.fixedLocationChoice = 0;
        gScenario.location = uint16_t(region);
        gScenario.nation[0] = 44;
        gScenario.nation[1] = 45;
        gScenario.month = uint8_t(month);
        gScenario.year = 43;
    }
    // Winters out of the 100 values of the season's draw.
    int WintersIn100(int region, int month) {
        int winters = 0;
        for (int v = 0; v < 100; ++v) {
            FixRegion(region, month);
            DrawPrefix draws({{100, v}}, 0);
            SetBattleConditions();
            EXPECT_EQ(+gScenario.location, region);
            if (gScenario.season == 2) ++winters;
        }
        return winters;
    }
};

TEST_F(BattleConditions, WinterChanceFollowsTheTerrainCodeAndTheMonth) {
    const struct {
        int code, month, chance;
    } cases[] = {{20, 1, 60}, {20, 2, 60}, {20, 12, 60}, {20, 3, 20}, {20, 11, 20}, {20, 4, 0},
                 {20, 7, 0},  {20, 10, 0}, {2, 1, 2},    {2, 7, 2},   {1, 1, 1},    {0, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(WinterChance(c.code, c.month), c.chance) << c.code << " in " << c.month;
}

TEST_F(BattleConditions, WinterDependsOnTheRegionsTerrainCodeAndTheMonth) {
    const int cold = RegionWith(kRegionClimate, 30), mild = RegionWith(kRegionClimate, 2);
    ASSERT_GE(cold, 0);
    ASSERT_GE(mild, 0);
    EXPECT_EQ(WintersIn100(cold, 1), 90);
    EXPECT_EQ(WintersIn100(cold, 3), 30);
    EXPECT_EQ(WintersIn100(cold, 7), 0);
    EXPECT_EQ(WintersIn100(mild, 1), 0) << "a code below 3 never gives winter";
    EXPECT_EQ(WintersIn100(mild, 7), 0);
    EXPECT_EQ(+gScenario.climate, 2);
    const int desert = RegionWith(kRegionClimate, 0);
    FixRegion(desert, 1);
    SetBattleConditions();
    EXPECT_EQ(+gScenario.season, 0);
    EXPECT_EQ(+gScenario.climate, 0);
    EXPECT_STREQ(gScenario.locationName, RegionNameOf(desert));
}

TEST_F(BattleConditions, ARiverRegionGivesARiverCrossingOnlyWhenASideAssaults) {
    const int river = RegionWith(kRegionWater, 1);
    ASSERT_GE(river, 0);
    struct Case {
        int mission1, mission2;
        int wideRiver;
    };
    const Case cases[] = {{kMissionAssault, kMissionDefend, 1},
                          {kMissionDefend, kMissionAssault, 1},
                          {kMissionAdvance, kMissionAdvance, 0},
                          {kMissionDelay, kMissionDefend, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mission1 << " against " << c.mission2);
        gWideRiver = gBeach = 0;
        FixRegion(river, 7);
        gScenario.mission[0] = uint8_t(c.mission1);
        gScenario.mission[1] = uint8_t(c.mission2);
        SetBattleConditions();
        EXPECT_EQ(+gWideRiver, c.wideRiver);
        EXPECT_EQ(+gBeach, 0);
    }
}

TEST_F(BattleConditions, TheSetUpScreensWaterChoiceOverridesTheRegionOutsideACampaign) {
    struct Case {
        int choice, wideRiver, randomRiver, beach;
    };
    const Case cases[] = {{1, 1, 0, 0}, {2, 0, 0, 1}, {3, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        gCamp = 0;
        gWaterCondition = uint8_t(c.choice);
        gScenario.nation[0] = kGermany;
        gScenario.nation[1] = kUsa;
        gScenario.month = 7;
        gScenario.year = 44;
        SetBattleConditions();
        EXPECT_EQ(+gWideRiver, c.wideRiver);
        EXPECT_EQ(+gRandomRiver, c.randomRiver);
        EXPECT_EQ(+gBeach, c.beach);
        EXPECT_LT(+gScenario.location, kRegionRows);
    }
}

TEST_F(BattleConditions, VisibilityStaysBetweenOneAndOneHundredAndThree) {
    int low = 255, high = 0;
    for (uint32_t seed = 0; seed < 10000; ++seed) {
        SetRandomSeed(seed);
        RollVisibility();
        low = std::min<int>(low, gScenario.visibility);
        high = std::max<int>(high, gScenario.visibility);
    }
    EXPECT_GE(low, 1);
    EXPECT_LE(high, 103);
    EXPECT_LE(low, 4) << "night and fog occur";
}

TEST_F(BattleConditions, PoorVisibilityGivesAirSupportOnlyWhenItsDrawIsBelowIt) {
    gScenario.nation[0] = kUsa;
    gScenario.nation[1] = kGermany;
    gScenario.year = 44;
    gScenario.season = 1;
    gScenario.visibility = 5;
    for (int v = 0; v < 20; ++v) {
        SCOPED_TRACE(v);
        // Not the 2 in 99 without any air support; then the visibility's draw;
        // both sides then draw 1 and keep it.
        DrawPrefix draws({{99, 50}, {20, v}}, 1);
        SetAirSupport();
        const bool given = gAirControl[0] + gAirControl[1] > 0;
        EXPECT_EQ(given, v < 5);
    }
}

TEST_F(BattleConditions, PlayerOnesAirPreferenceReplacesHisStrikesAndSkipsTheCancelDraws) {
    gScenario.nation[0] = kUsa;     // band 6: 10
    gScenario.nation[1] = kGermany; // band 6: 4
    gScenario.year = 44;
    gScenario.season = 2;
    gScenario.visibility = 5;
    gPref[kPrefAir0] = 0;
    {
        // Only the strikes' draws: player 2 keeps his surplus, doubled.
        DrawScript draws({{10, 1}, {4, 3}, {99, 50}, {5, 4}});
        SetAirSupport();
    }
    EXPECT_EQ(+gAirControl[0], 0);
    EXPECT_EQ(+gAirControl[1], 4);
    // In a campaign the preference does not replace the strikes.
    gScenario.campaignRunning = 1;
    {
        DrawScript draws({{10, 7}, {4, 2}, {99, 50}, {5, 0}});
        SetAirSupport();
    }
    EXPECT_EQ(+gAirControl[0], 5);
    EXPECT_EQ(+gAirControl[1], 0);
    // A nation whose entry is 0 draws nothing and gets nothing.
    gScenario.nation[1] = kNorway;
    {
        DrawScript draws({{10, 3}, {99, 5}});
        SetAirSupport();
    }
    EXPECT_EQ(+gAirControl[0], 3);
    EXPECT_EQ(+gAirControl[1], 0);
}

TEST_F(BattleConditions, AirSupportTableAndDefaultRegionsHoldTheirData) {
    const uint16_t printed[][kAirSupportBands] = {
        {3, 5, 6, 7, 6, 5, 4, 3, 0, 0, 0, 0, 0},   // 0
        {4, 4, 4, 4, 6, 7, 9, 10, 0, 0, 0, 0, 0},  // 7 GB
        {3, 3, 3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 4},   // 9 LWP
        {3, 4, 4, 5, 6, 9, 10, 12, 0, 0, 0, 0, 0}, // 13 USMC
        {5, 10, 10, 8, 6, 4, 4, 3, 0, 0, 0, 0, 0}, // 16 Germany
        {2, 2, 2, 2, 0, 0, 0, 2, 4, 4, 5, 6, 6},   // 31 Greece
        {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},   // 43 Red
    };
    const int codes[] = {0, 7, 9, 13, 16, 31, 43};
    for (int i = 0; i < 7; ++i)
        for (int b = 0; b < kAirSupportBands; ++b)
            EXPECT_EQ(+gAirSupportTable[codes[i]][b], printed[i][b]) << codes[i] << " band " << b;
    for (int n = 44; n < kAirSupportNations; ++n)
        for (int b = 0; b < kAirSupportBands; ++b) {
            if (b <= 6)
                EXPECT_EQ(+gAirSupportTable[n][b], 0) << n << " band " << b;
            else
                EXPECT_LE(+gAirSupportTable[n][b], 10) << n << " band " << b;
        }
    const struct {
        int year, band;
    } bands[] = {{30, 0}, {38, 0}, {39, 1},  {44, 6},  {45, 7},  {49, 7},
                 {50, 8}, {69, 9}, {70, 10}, {85, 11}, {90, 12}, {99, 12}};
    for (const auto& b : bands)
        EXPECT_EQ(AirSupportYearBand(b.year), b.band) << b.year;
    const struct {
        int nation, region;
    } defaults[] = {{0, 0},    {2, 1},   {3, 20},  {5, 4},  {14, 13}, {19, 18}, {29, 7},
                    {31, 107}, {33, 16}, {36, 17}, {42, 3}, {43, 1},  {50, 0},  {51, 0}};
    for (const auto& d : defaults)
        EXPECT_EQ(NationDefaultRegion(d.nation), d.region) << d.nation;
}

} // namespace

// Outside a campaign the battle location picker decides the region, its
// place name and a moved date, whatever the seed.
class BattleLocationSetUp : public BattleConditions {
  protected:
    void Fight(int nation1, int nation2, int month, int year, uint32_t seed) {
        gCamp = 0;
        gScenario.nation[0] = uint8_t(nation1);
        gScenario.nation[1] = uint8_t(nation2);
        gScenario.month = uint8_t(month);
        gScenario.year = uint8_t(year);
        gScenario.mission[0] = kMissionAssault;
        gScenario.mission[1] = kMissionDefend;
        SetRandomSeed(seed * 2654435761u);
        SetBattleConditions();
    }
    // A campaign battle without a preset region.
    void FightInACampaign(int nation1, int nation2, int month, int year, uint32_t seed) {
        gCamp = 1;
        gCampNum = 0;
        gScenario.fixedLocationChoice = 999;
        gScenario.location = 999;
        gScenario.nation[0] = uint8_t(nation1);
        gScenario.nation[1] = uint8_t(nation2);
        gScenario.month = uint8_t(month);
        gScenario.year = uint8_t(year);
        SetRandomSeed(seed * 2654435761u);
        SetBattleConditions();
    }
};

constexpr int kBritain = 7, kRussia = 11, kManchukuo = 3, kFinland = 35;

TEST_F(BattleLocationSetUp, AMovedDateSticksAndTheRegionNamesThePlace) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Fight(kGermany, kBritain, 9, 40, seed);
        EXPECT_EQ(+gScenario.month, 2);
        EXPECT_EQ(+gScenario.year, 41);
        const int region = gScenario.location;
        EXPECT_TRUE(region == 157 || region == 33 || region == 3 || region == 34 || region == 143)
            << region;
        EXPECT_STREQ(gScenario.locationName, RegionNameOf(region));
    }
}

TEST_F(BattleLocationSetUp, APickedNameReplacesTheRegionsAndIsUsedUp) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Fight(kManchukuo, kRussia, 6, 39, seed);
        EXPECT_TRUE(gScenario.location == 41 || gScenario.location == 246);
        EXPECT_STREQ(gScenario.locationName, "Nomohan/Khalkin Gol Area");
        EXPECT_STREQ(gPickedLocationName, "");
        EXPECT_EQ(gUrbanisation, 1);
    }
}

// The player's urbanisation replaces the picked one outside campaigns; a
// campaign drops it.
TEST_F(BattleLocationSetUp, ThePlayersUrbanisationWinsOutsideCampaignsOnly) {
    gUrbanisationOverride = 6;
    Fight(kManchukuo, kRussia, 6, 39, 1);
    EXPECT_EQ(gUrbanisation, 6);
    gUrbanisationOverride = 6;
    FightInACampaign(kManchukuo, kRussia, 6, 39, 1);
    EXPECT_EQ(gUrbanisation, 1);
    EXPECT_EQ(gUrbanisationOverride, -1);
}

// A landing is a beach map, whether the pick chose it or a campaign's
// battle picker asked for it before the set-up's pick.
TEST_F(BattleLocationSetUp, ALandingIsABeachLanding) {
    gWaterCondition = 2;
    Fight(kBritain, kGermany, 6, 44, 1);
    EXPECT_EQ(+gScenario.location, 63);
    EXPECT_STREQ(gScenario.locationName, "Sword Beach, Normandy");
    EXPECT_EQ(+gBeach, 1);
    EXPECT_EQ(+gBeachRequest, 1);
    gWaterCondition = 0;
    gBeach = 0;
    gBeachRequest = 1;
    gWideRiverRequest = 0;
    FightInACampaign(kBritain, kGermany, 3, 42, 1);
    EXPECT_EQ(+gBeachRequest, 1);
    EXPECT_EQ(+gBeach, 1);
    gBeachRequest = 0;
    gBeach = 0;
    gWideRiverRequest = 1;
    FightInACampaign(kBritain, kGermany, 3, 42, 1);
    EXPECT_EQ(gWideRiverRequest, 1);
    gWideRiverRequest = 0;
}

// The picker's outputs reach the generator: the winter of Lapland, and the
// desert buildings of an earlier pick are gone.
TEST_F(BattleLocationSetUp, TheWinterOfLaplandReachesTheGenerator) {
    gDesertBuildings = 1;
    Fight(kGermany, kFinland, 10, 44, 1);
    EXPECT_EQ(+gScenario.location, 125);
    EXPECT_EQ(gClimateCode, 2);
    EXPECT_EQ(gRailwayChance, 0);
    EXPECT_EQ(gDesertBuildings, 0);
}

namespace {

// What the battle view was asked to show of the battle's particulars: the
// side, with the location name as it stood then.
std::vector<std::string> gShownParticulars;

void NoteParticulars(int side) {
    gShownParticulars.push_back(std::to_string(side) + " " + gScenario.locationName);
}

} // namespace

// Once the place is named, player 1 is shown the battle's particulars; the
// scenario editor keeps its own screen.
TEST_F(BattleLocationSetUp, PlayerOneIsShownTheParticularsOfTheNamedPlace) {
    BattleView view;
    view.showBattleInfo = NoteParticulars;
    InstallBattleView(view);
    const struct {
        uint8_t editor;
        std::vector<std::string> shown;
    } cases[] = {{0, {"0 Sword Beach, Normandy"}}, {1, {}}};
    for (const auto& c : cases) {
        gShownParticulars.clear();
        gEditorMode = c.editor;
        gWaterCondition = 2;
        Fight(kBritain, kGermany, 6, 44, 1);
        EXPECT_EQ(gShownParticulars, c.shown) << "editor " << +c.editor;
    }
    gEditorMode = 0;
    gWaterCondition = 0;
    InstallSilentBattleView();
}

// Prices, national ratings, the artillery limit and the class tables.
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/unitcost.h"
#include "purchase/tests/purchasetestsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(QualityAdjustedCostTest, PricesOfTheWorkedExamples) {
    struct Case {
        int cost, experience, morale, price;
    };
    const Case cases[] = {
        {100, 104, 75, 110}, // 1.10 at single precision: exactly 110
        {25, 110, 75, 28},      {100, 40, 40, 71},  {100, 73, 80, 104},
        {1, 30, 30, 1},         {100, 71, 75, 100}, // neutral ratings keep the base cost
        {40000, 71, 75, 40000},                     // an order of battle's cost is unsigned
    };
    for (const Case& c : cases)
        EXPECT_EQ(QualityAdjustedCost(c.morale, c.experience, c.cost), c.price)
            << c.cost << "/" << c.experience << "/" << c.morale;
}

TEST(YearBandTest, BandsOfTheYears) {
    const int years[][2] = {{30, 0}, {38, 0}, {39, 1}, {44, 6},  {45, 7},
                            {49, 7}, {50, 8}, {69, 9}, {90, 12}, {99, 12}};
    for (const auto& y : years)
        EXPECT_EQ(YearBand(y[0]), y[1]) << y[0];
}

TEST(NationRatingsTest, TableRowsAndTheLateYears) {
    EXPECT_EQ(NationExperience(16, 1), 75);
    EXPECT_EQ(NationMorale(2, 2), 55);
    EXPECT_EQ(NationExperience(1, 9), 0); // Slovak Republic after 1949
    EXPECT_EQ(NationMorale(1, 12), 55);
    EXPECT_EQ(NationExperience(3, 8), 60); // Manchukuo
    EXPECT_EQ(NationMorale(8, 10), 60);    // Vichy France
    EXPECT_EQ(NationExperience(16, 9), 70);
    // Codes without a nation, inside and outside the table, get plain ratings.
    EXPECT_EQ(NationExperience(10, 3), NationExperience(255, 3));
    EXPECT_EQ(NationMorale(99, 12), NationMorale(200, 12));
}

TEST(ClassTablesTest, EveryClassHasOneMobilityAndOneCategory) {
    int perMobility[8] = {};
    for (int c = 0; c < kUnitClasses; ++c) {
        ASSERT_LT(gClassMovement[c], 8) << c;
        ++perMobility[gClassMovement[c]];
        EXPECT_GE(gClassCategory[c], 1) << c;
        EXPECT_LE(gClassCategory[c], 7) << c;
    }
    EXPECT_EQ(perMobility[5], 1); // the assault boat alone
    EXPECT_EQ(perMobility[6], 3); // 33-35
    EXPECT_EQ(perMobility[7], 9);
    EXPECT_STREQ(gUnitClassNames[44], "Fighter-Bomber");
    for (int c = 0; c < kUnitClasses; ++c) {
        EXPECT_EQ(IsAirClass(c), gClassMovement[c] == kMobAir) << c;
        if (IsAirSupportClass(c)) {
            EXPECT_TRUE(IsAirClass(c)) << c;
        }
    }
    EXPECT_TRUE(IsHelicopterClass(53));
    EXPECT_FALSE(IsOffMapSupportClass(53));
    EXPECT_FALSE(IsOffMapSupportClass(62)); // level bombers fly over the map
}

class ArtilleryLimitTest : public PurchaseTest {
  protected:
    void Field(int side, int unitClass, int cost) {
        gUnit[MakeUnit(side, unitClass)].cost = static_cast<int16_t>(cost);
    }
};

TEST_F(ArtilleryLimitTest, MeetingEngagementAndDefenderLimits) {
    int32_t penalty = -1;
    EXPECT_EQ(ArtilleryPercent(0), 0);
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 0);

    Field(0, 10, 250); // artillery
    Field(0, 1, 750);
    SetBattle(43, 6, 1, 1); // meeting engagement: 20 %
    EXPECT_EQ(ArtilleryPercent(0), 25);
    EXPECT_TRUE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 25); // (250 - 200) / 2
    SetBattle(43, 6, 1, 3); // against a defender: 30 %
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 0);
    SetBattle(43, 6, 0, 3); // an assault has no limit
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
}

TEST_F(ArtilleryLimitTest, DefenderWithinAndOverFifteenPercent) {
    SetBattle(43, 6, 3, 0);
    Field(0, 155, 150);
    Field(0, 1, 850);
    int32_t penalty = -1;
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    gUnit[UnitsOf(0)[0]].cost = 160;
    gUnit[UnitsOf(0)[1]].cost = 840;
    EXPECT_EQ(SideCostTotal(0), 1000);
    EXPECT_EQ(SideArtilleryCost(0), 160);
    EXPECT_TRUE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 5); // 160 - 149 = 11, halved
    gRebuildMenuUsed = 1;
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 0);
    gRebuildMenuUsed = 0;
}

TEST_F(ArtilleryLimitTest, PriceFollowsRatingsOrTroopQuality) {
    gScenario.nation[0] = 7; // GB 1943: experience 70, morale 75
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 0), 100);
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 34), 110); // experience 104
    gPref[kPrefCountryExp] = 0;                     // troop quality 70, morale 70
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 0), 100);
    EXPECT_EQ(BaseExperienceRating(0), 70);
    gPref[kPrefTroopQuality0] = 40;
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 0), 89);
    EXPECT_EQ(BaseMoraleRating(0), 75); // morale is national either way
}

} // namespace

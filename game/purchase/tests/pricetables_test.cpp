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

#include <cstddef>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each row gives a base cost, the two ratings and the expected price. The call takes morale first,
// then experience, then cost, so its arguments run opposite to the order of the fields. A cost of
// 1 stays 1 even at ratings of 30 and 30.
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

// Years are two-digit numbers. The pairs 38/39, 44/45 and 49/50 sit on either side of a band
// change, while 45 and 49 share band 7 and 90 and 99 share band 12.
TEST(YearBandTest, BandsOfTheYears) {
    const int years[][2] = {{30, 0}, {38, 0}, {39, 1}, {44, 6},  {45, 7},
                            {49, 7}, {50, 8}, {69, 9}, {90, 12}, {99, 12}};
    for (const auto& y : years)
        EXPECT_EQ(YearBand(y[0]), y[1]) << y[0];
}

// The second argument is a year band as YearBand returns it, not a year. Nation 16 shows that the
// band matters: its experience is 75 in band 1 and 70 in band 9.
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
    // The two results are compared with each other, so the plain rating itself can change without
    // breaking this test.
    EXPECT_EQ(NationMorale(99, 12), NationMorale(200, 12));
}

TEST(ClassTablesTest, EveryClassHasOneMobilityAndOneCategory) {
    int perMobility[8] = {};
    for (int c = 0; c < kUnitClasses; ++c) {
        // This has to be an ASSERT: the value indexes perMobility on the next line, and 8 or more
        // would write past the array.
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
        // The predicate and the mobility table must agree in both directions. Air support is
        // checked one way only: such a class must be an air class, but an air class need not give
        // air support.
        EXPECT_EQ(IsAirClass(c), gClassMovement[c] == kMobAir) << c;
        if (IsAirSupportClass(c)) {
            EXPECT_TRUE(IsAirClass(c)) << c;
        }
    }
    EXPECT_TRUE(IsHelicopterClass(53));
    EXPECT_FALSE(IsOffMapSupportClass(53));
    EXPECT_FALSE(IsOffMapSupportClass(62)); // level bombers fly over the map
}

// The classes of a member list such as "0, 11-15, 17".
std::vector<int> MemberClasses(const char* list) {
    std::vector<int> classes;
    std::istringstream in(list);
    std::string item;
    // Splitting at commas leaves a leading blank on later items, which std::stoi skips. An empty
    // item would make it throw, so a list must not end in a comma.
    while (std::getline(in, item, ',')) {
        const std::size_t dash = item.find('-');
        const int first = std::stoi(item.substr(0, dash));
        // A single number is a range of one. Both ends count: "11-15" gives 11, 12, 13, 14 and 15.
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        for (int c = first; c <= last; ++c)
            classes.push_back(c);
    }
    return classes;
}

// The two class tables against their members written as lists of classes;
// a class of no category list is infantry (4).
TEST(ClassTablesTest, EveryClassSitsInItsMemberLists) {
    struct Members {
        int value;
        const char* list;
    };
    const Members categories[] = {
        {kCatArmour, "0, 11-15, 17-19, 21, 22, 30, 35-39, 44, 50, 52, 53, 57, 59, 62, 102-108, "
                     "120-124, 128-132, 134, 135, 137, 139, 159, 175, 228, 230, 231, 240, 243, "
                     "244, 253, 254"},
        {kCatCarrier, "23-25, 32-34, 41, 47, 125-127, 133, 136, 138, 232, 252, 255"},
        {kCatGun, "5-9, 16, 29, 151-154, 157, 158, 184, 196, 200-202, 224, 237, 238, 242"},
        {kCatSupport, "2, 4, 165, 193, 194, 206, 217, 233, 241"},
        {kCatSoft, "26-28, 42, 48, 56, 60, 61, 109, 167, 180-183"},
        {kCatArtillery, "10, 31, 43, 46, 155, 156, 197-199"},
    };
    // Together these lists must name each class exactly once; unlike the categories, mobility has
    // no default for a class left out.
    const Members mobilities[] = {
        {kMobFoot, "0-10, 16, 20, 29, 31, 40, 45, 51, 54, 55, 58, 63-101, 109-119, 140-158, "
                   "160-166, 168-174, 176-179, 182, 184-186, 189-196, 200-229, 233-239, 241, "
                   "242, 244-251, 254"},
        {kMobWheeled, "26-28, 48, 49, 56, 136, 138, 181, 187, 188, 232"},
        {kMobWheeledArmour, "11, 23, 52, 108, 126, 167, 183, 230, 240"},
        {kMobTracked, "12-15, 17-19, 21, 22, 24, 25, 30, 32, 36-39, 57, 59, 102-107, 120-125, "
                      "127-135, 137, 139, 159, 175, 180, 231, 252, 253"},
        {kMobBoat, "41, 43, 46, 197-199"},
        {kMobAssaultBoat, "42"},
        {kMobAmphibious, "33-35"},
        {kMobAir, "44, 47, 50, 53, 60-62, 243, 255"},
    };
    int category[kUnitClasses], mobility[kUnitClasses];
    for (int c = 0; c < kUnitClasses; ++c) {
        category[c] = kCatInfantry;
        // No list uses -1, so it marks a class not yet placed. It reveals a second listing in the
        // loop below, and a class in no list still holds it at the final comparison and fails
        // there.
        mobility[c] = -1;
    }
    for (const Members& m : categories)
        for (int c : MemberClasses(m.list))
            category[c] = m.value;
    for (const Members& m : mobilities)
        for (int c : MemberClasses(m.list)) {
            EXPECT_EQ(mobility[c], -1) << "class " << c << " in two mobility lists";
            mobility[c] = m.value;
        }
    for (int c = 0; c < kUnitClasses; ++c) {
        EXPECT_EQ(gClassCategory[c], category[c]) << c;
        EXPECT_EQ(gClassMovement[c], mobility[c]) << c;
    }
}

class ArtilleryLimitTest : public PurchaseTest {
  protected:
    // Adds one unit to the side and overwrites its cost, so that the totals are round numbers and
    // the percentages can be worked out by hand.
    void Field(int side, int unitClass, int cost) {
        gUnit[MakeUnit(side, unitClass)].cost = static_cast<int16_t>(cost);
    }
};

TEST_F(ArtilleryLimitTest, MeetingEngagementAndDefenderLimits) {
    // Starting at -1 proves that the call writes 0 to the penalty even when it returns false. A
    // side without units has a total cost of 0 and must still give 0 percent.
    int32_t penalty = -1;
    EXPECT_EQ(ArtilleryPercent(0), 0);
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 0);

    Field(0, 10, 250); // artillery
    // The side now costs 1000, of which 250 is artillery, hence the 25 percent below. The units
    // stay the same for the rest of the test; only the missions change.
    Field(0, 1, 750);
    SetBattle(43, 6, 1, 1); // meeting engagement: 20 %
    EXPECT_EQ(ArtilleryPercent(0), 25);
    EXPECT_TRUE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 25); // (250 - 200) / 2
    // The limit is now 300 of 1000, so 250 fits, and the penalty of 25 left by the previous call
    // must be cleared.
    SetBattle(43, 6, 1, 3); // against a defender: 30 %
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 0);
    SetBattle(43, 6, 0, 3); // an assault has no limit
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
}

TEST_F(ArtilleryLimitTest, DefenderWithinAndOverFifteenPercent) {
    SetBattle(43, 6, 3, 0);
    // 150 of 1000 is exactly 15 percent, which still counts as within the limit.
    Field(0, 155, 150);
    Field(0, 1, 850);
    int32_t penalty = -1;
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    // Units come back in the order they were made, so index 0 is the artillery. Moving 10 points
    // from one unit to the other keeps the total at 1000 and changes only the artillery share.
    gUnit[UnitsOf(0)[0]].cost = 160;
    gUnit[UnitsOf(0)[1]].cost = 840;
    EXPECT_EQ(SideCostTotal(0), 1000);
    EXPECT_EQ(SideArtilleryCost(0), 160);
    EXPECT_TRUE(ArtilleryOverloadPoints(0, penalty));
    // The halving drops the remainder: 11 / 2 gives 5.
    EXPECT_EQ(penalty, 5); // 160 - 149 = 11, halved
    // With this flag set the same units, still over 15 percent, bring no overload and the penalty
    // returns to 0.
    gRebuildMenuUsed = 1;
    EXPECT_FALSE(ArtilleryOverloadPoints(0, penalty));
    EXPECT_EQ(penalty, 0);
    // The flag is a global, so it is cleared again rather than left set after the test.
    gRebuildMenuUsed = 0;
}

TEST_F(ArtilleryLimitTest, PriceFollowsRatingsOrTroopQuality) {
    gScenario.nation[0] = 7; // GB 1943: experience 70, morale 75
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 0), 100);
    // The last argument raises the experience: 70 + 34 = 104. With morale 75 that is the first row
    // of the worked examples above, 100 becoming 110.
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 34), 110); // experience 104
    // Turning this preference off takes experience from the side's troop quality setting instead
    // of the national table. The price stays 100 at quality 70 and drops to 89 once the quality is
    // 40.
    gPref[kPrefCountryExp] = 0;                     // troop quality 70, morale 70
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 0), 100);
    EXPECT_EQ(BaseExperienceRating(0), 70);
    gPref[kPrefTroopQuality0] = 40;
    EXPECT_EQ(UnitCostForSide(100, 0, 0, 0), 89);
    EXPECT_EQ(BaseMoraleRating(0), 75); // morale is national either way
}

} // namespace

// Formation buying on a small order of battle held in the test.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/purchasetestsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<int> ListedUnits() {
    std::vector<int> units;
    for (const PurchaseEntry& e : gPurchaseList)
        if (e.unit != 0) units.push_back(e.unit);
    return units;
}

class FormationBuyTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        AddUnit(1, 55, 50);  // HQ
        AddUnit(2, 1, 20);   // infantry
        AddUnit(3, 4, 30);   // machine gun
        AddUnit(4, 13, 100); // medium tank
        AddUnit(5, 13, 120); // another medium tank
        AddUnit(6, 5, 40);   // mortar
        AddUnit(7, 12, 60);  // light tank
    }
};

TEST_F(FormationBuyTest, FormationTypesLimitWhatIsExpanded) {
    AddFormation(10, 1, {2, 2, 3}); // platoon
    AddFormation(11, 2, {1, 1010}); // company of a platoon
    struct Case {
        int type;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {5, {1}},             // a battalion HQ buys only its first entry
        {0, {1, 3}},          // a section ignores the nested platoon
        {1, {1, 3}},          // so does a platoon
        {2, {1, 2, 2, 3, 3}}, // a company expands a platoon
        {3, {1, 3}},          // a combat group ignores a nested company
    };
    for (const Case& c : cases) {
        AddFormation(20, c.type, {1, c.type == 3 ? 1011 : 1010, 3});
        Install();
        FormationCost(20, 0);
        EXPECT_EQ(ListedUnits(), c.expect) << "type " << c.type;
    }
}

TEST_F(FormationBuyTest, GroupsAndFormationsOfANestedPurchase) {
    AddFormation(10, 1, {2, 2});
    AddFormation(20, 2, {1, 1010, 3});
    Install();
    Buy(20);
    const PurchaseEntry* l = gPurchaseList;
    EXPECT_EQ(l[0].group, 0);
    EXPECT_EQ(l[1].group, 1);
    EXPECT_EQ(l[1].formation, 10);
    EXPECT_EQ(l[3].group, 1); // an own unit listed after a nested platoon joins it
    const auto units = UnitsOf(0);
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(+gUnit[units[3]].formation, +gUnit[units[1]].formation);
    EXPECT_NE(+gUnit[units[0]].formation, +gUnit[units[1]].formation);
    EXPECT_EQ(gForm[gUnit[units[1]].formation].oobFormation, 10);
    EXPECT_EQ(gForm[gUnit[units[1]].formation].higherHq, units[0]);
    // The side's first purchase: its HQ is the force HQ, whose battle-group
    // level falls on the empty record opened after the list, not on the platoon.
    EXPECT_EQ(gLeader[units[0]].rank, 8);
    EXPECT_EQ(gForm[gUnit[units[0]].formation].level, 1);
    EXPECT_EQ(gForm[gUnit[units[1]].formation].level, 0);
    EXPECT_EQ(CountFormationsOfSide(0), 2);
}

TEST_F(FormationBuyTest, OneTypePerClassAndNestedRunsExpandFilledPositions) {
    AddFormation(10, 1, {5, 0, 7}); // two filled positions: 5 and an empty one
    AddFormation(20, 2, {4, 5, 1010});
    Install();
    FormationCost(20, 0);
    const PurchaseEntry* l = gPurchaseList;
    EXPECT_NE(l[0].unit, 0);
    EXPECT_EQ(l[1].unit, l[0].unit); // two tanks listed, one type
    EXPECT_EQ(l[2].unit, l[0].unit);
    EXPECT_EQ(l[3].unit, 0); // position 1 of the platoon: no unit
    EXPECT_EQ(l[4].unit, 0); // unit 7 at position 2 is never reached
}

TEST_F(FormationBuyTest, FixedRuleAndAssaultBoatPicks) {
    AddUnit(4, 13, 100, 30, 49, 3); // fixed: bought as listed
    AddUnit(5, 13, 10, 30, 49, 3);  // another fixed type never replaces it
    AddUnit(8, 42, 10);             // assault boat
    AddFormation(20, 1, {4, 8});
    Install();
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        FormationCost(20, 0);
        EXPECT_EQ(gPurchaseList[0].unit, 4);
        EXPECT_EQ(gPurchaseList[1].unit, 0);
    }
    AddUnit(8, 42, 10, 30, 49, 3); // a fixed-rule boat listed itself is bought
    Install();
    FormationCost(20, 0);
    EXPECT_EQ(gPurchaseList[1].unit, 8);
}

TEST_F(FormationBuyTest, SupportDiscountByCommandMode) {
    gPref[kPrefCountryExp] = 0; // troop quality 70: the base cost
    AddUnit(6, 10, 100);
    AddFormation(20, 1, {6});
    Install();
    gSupportDiscount = 1;
    const int modes[][2] = {{0, 100}, {1, 75}, {2, 50}};
    for (const auto& m : modes) {
        gArtilleryCommandMode = static_cast<int16_t>(m[0]);
        EXPECT_EQ(FormationCost(20, 0), m[1]);
    }
    EXPECT_EQ(TruncatedProduct(100, 0.6), 59);
    EXPECT_EQ(TruncatedProduct(10, 0.6), 5);
    EXPECT_EQ(TruncatedProduct(100, 0.75), 75);
}

TEST_F(FormationBuyTest, FirstSlotBoughtIsTheForceHeadquarters) {
    AddFormation(1, 0, {1, 2});
    Install();
    Buy(1);
    const auto units = UnitsOf(0);
    ASSERT_EQ(units.size(), 2u);
    const int hq = units[0];
    EXPECT_EQ(gLeader[hq].rank, 8);
    EXPECT_EQ(gForm[gUnit[hq].formation].level, 3);
    EXPECT_EQ(gForm[gUnit[hq].formation].designatedHq, hq);
    // The same purchase behind a unit the side already has: the same draws,
    // a plain section HQ without the force HQ's 10 rally.
    const int forceRally = gLeader[hq].rally;
    ClearBattleState();
    SetBattle(43, 6, 1, 3);
    gScenario.nation[0] = 37;
    gAllowed = 60000;
    SetRandomSeed(1234);
    MakeUnit(0, 1);
    Buy(1);
    const int later = UnitsOf(0)[1];
    EXPECT_EQ(gLeader[later].rank, 3);
    EXPECT_EQ(gLeader[later].rally + 10, forceRally);
    EXPECT_EQ(gForm[gUnit[later].formation].level, 0);
}

TEST_F(FormationBuyTest, AirSupportIsUsedUpOnlyWhenThere) {
    AddUnit(9, 44, 80); // fighter-bomber
    AddFormation(20, 0, {9});
    Install();
    const int cases[][3] = {{0, 0, 0}, {2, 0, 1}, {2, 1, 2}}; // air, editor, after
    for (const auto& c : cases) {
        gAirControl[0] = static_cast<uint8_t>(c[0]);
        gEditorMode = static_cast<uint8_t>(c[1]);
        Buy(20);
        EXPECT_EQ(gAirControl[0], c[2]);
    }
    gEditorMode = 0;
}

TEST_F(FormationBuyTest, ALongNestedListStopsAtSixtyEntries) {
    for (int p = 0; p < 10; ++p)
        AddFormation(30 + p, 1, {2, 3, 2, 3, 2, 3, 2, 3, 2, 3});
    AddFormation(20, 2, {1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039});
    Install();
    FormationCost(20, 0);
    EXPECT_EQ(ListedUnits().size(), 60u);
    EXPECT_EQ(gPurchaseList[59].group, 6);
    Buy(20);
    EXPECT_EQ(UnitsOf(0).size(), 60u);
    EXPECT_LE(gSpent, gAllowed);
    EXPECT_EQ(CountFormationsOfSide(0), 6);
}

TEST_F(FormationBuyTest, PointsRunningShortBuyPartOfAFormation) {
    AddFormation(20, 1, {4, 2, 2});
    Install();
    gAllowed = 60;
    Buy(20);
    EXPECT_EQ(UnitsOf(0).size(), 2u); // the tank is too dear, the infantry is not
    EXPECT_LE(gSpent, gAllowed);
}

TEST_F(FormationBuyTest, SlotsOutsideTheTableAndMissingFilesBuyNothing) {
    AddFormation(20, 1, {2});
    Install();
    for (int slot : {0, -3, 1000, 1006}) {
        EXPECT_EQ(Buy(slot), 0) << slot;
        EXPECT_TRUE(UnitsOf(0).empty()) << slot;
    }
    // No file for this nation: the diagnostic file says so only when the
    // setting asks for it.
    gScenario.nation[0] = 12;
    gDebugFileOn = 0;
    EXPECT_EQ(Buy(20), 0);
    EXPECT_TRUE(UnitsOf(0).empty());
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "debug.txt"));
    gDebugFileOn = 1;
    EXPECT_EQ(Buy(20), 0);
    gDebugFileOn = 0;
    std::ifstream log(dir_.path() / "debug.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("nothing bought for nation 12"), std::string::npos);
}

TEST_F(FormationBuyTest, RatingsStopAtZeroAndMoraleAtNinetyFive) {
    AddUnit(9, 0, 50); // fortification
    AddFormation(20, 1, {2, 9});
    AddUnit(2, 1, 20, 30, 60); // serves on after the war
    auto& f = AddFormation(21, 1, {2});
    f.lastYear = 60;
    f.expMod = static_cast<uint8_t>(-120);
    f.morMod = static_cast<uint8_t>(-120);
    auto& g = AddFormation(22, 1, {2});
    g.morMod = 100;
    g.expMod = 100;
    Install(1); // Slovak Republic after 1949: experience 0
    SetBattle(55, 6, 1, 3);
    Buy(21);
    ASSERT_EQ(UnitsOf(0).size(), 1u);
    const int low = UnitsOf(0).back();
    EXPECT_EQ(+gUnit[low].experience, 0);
    EXPECT_EQ(+gUnit[low].morale, 0);
    SetBattle(43, 6, 1, 3);
    gPref[kPrefCountryExp] = 0;
    gPref[kPrefTroopQuality0] = 95;
    Buy(22);
    const int high = UnitsOf(0).back();
    EXPECT_GT(+gUnit[high].experience, 150); // experience has no cap
    EXPECT_EQ(+gUnit[high].morale, 95);
    Buy(20);
    EXPECT_GT(+gUnit[UnitsOf(0).back()].morale, 95); // a fortification: 30 over the cap
}

} // namespace

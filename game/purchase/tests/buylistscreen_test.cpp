// The buy list screen on the scripted back end: the message for a formation
// without units, the alternatives of a class, swapping them, the support
// discount, buying until the air strikes run out, the long work list, and
// the screen a player sees.
#include "purchase/screens/buylistscreen.h"

#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <string>

namespace {

class BuyList : public PurchaseScreens {
  protected:
    // Opens the buy list of the slot for side 0 the way the purchase screen
    // does: with the availability of the fixture nation worked out.
    void Open(int slot) {
        gActiveSide = 0;
        LoadNationOob(kFixtureNation);
        ComputeUnitAvailability(0);
        SetRandomSeed(5);
        BuyListScreen(0, slot);
    }
    int Price(int unit) { return UnitCostForSide(oob_->units[unit].cost, 0, 0, 0); }
};

} // namespace

// An empty slot, a slot out of its dates, one whose units have all left
// service and one outside the tables: the message alone, nothing bought.
TEST_F(BuyList, AFormationWithoutUnitsShowsOnlyTheMessage) {
    AddUnit(1, 1).lastYear = 40;
    AddFormation(3, 1, {1});
    AddFormation(4, 1, {1}).lastYear = 41;
    for (int slot : {3, 4, 5, 1200, -3}) {
        Begin("");
        Open(slot);
        EXPECT_TRUE(Shows("No units are available for this formation at this date!")) << slot;
        EXPECT_FALSE(Shows("button 2 ")) << slot;
        EXPECT_EQ(CountUnits(0), 0);
        TearDown();
    }
}

TEST_F(BuyList, AClassOfThirtyUnitsListsTheFirstTwentyThree) {
    for (int u = 1; u <= 30; ++u)
        AddUnit(u, 1);
    AddFormation(3, 1, {7});
    Begin("press EXIT\n");
    Open(3);
    EXPECT_TRUE(Shows("button 101 "));
    EXPECT_TRUE(Shows("button 123 "));
    EXPECT_FALSE(Shows("button 124 "));
    EXPECT_TRUE(Shows("Type 23"));
    EXPECT_FALSE(Shows("Type 24"));
}

// A swap puts the unit in every entry of its class and prices the list
// again; with the artillery in Direct Support at three quarters.
TEST_F(BuyList, ASwapChangesEveryEntryOfTheClassAndTheCost) {
    AddUnit(1, 1, 40);
    AddUnit(2, 1, 80);
    AddUnit(3, 4, 30);
    AddFormation(3, 1, {1, 1, 3});
    struct Case {
        uint8_t discount;
        int16_t mode;
        const char* note;
    } cases[] = {{0, 0, nullptr}, {1, 1, "D/S: 75% cost"}, {1, 2, "G/S: 50% cost"}};
    for (const Case& c : cases) {
        Begin("press #102\npress EXIT\n");
        gSupportDiscount = c.discount;
        gArtilleryCommandMode = c.mode;
        Open(3);
        const double factor = c.mode == 1 ? 0.75 : c.mode == 2 ? 0.5 : 1.0;
        auto price = [&](int unit) {
            const int p = Price(unit);
            return c.discount ? TruncatedProduct(p, factor) : p;
        };
        EXPECT_EQ(+gPurchaseList[0].unit, 2);
        EXPECT_EQ(+gPurchaseList[1].unit, 2);
        EXPECT_EQ(+gPurchaseList[2].unit, 3);
        const std::string after = LogAfter("press #102");
        EXPECT_NE(after.find("Cost: " + std::to_string(2 * price(2) + price(3)) + " "),
                  std::string::npos)
            << after.substr(0, 600);
        EXPECT_NE(after.find("Type 2"), std::string::npos);
        if (c.note) {
            EXPECT_NE(after.find(c.note), std::string::npos) << c.note;
        }
        gSupportDiscount = 0;
        gArtilleryCommandMode = 0;
        TearDown();
    }
}

// BUY may be pressed again; the purchase that uses the last air strike
// closes the screen, except in the editor.
TEST_F(BuyList, BuyingTheLastAirStrikeClosesTheScreen) {
    AddUnit(1, 44, 60);
    AddFormation(3, 1, {1});
    Begin("press BUY\n");
    gAirControl[0] = 1;
    Open(3);
    EXPECT_EQ(gAirControl[0], 0);
    EXPECT_EQ(CountUnits(0), 1);
    EXPECT_FALSE(ShowsAfter("press BUY", "button 4 "));
    TearDown();
    Begin("press BUY\npress BUY\npress EXIT\n");
    gAirControl[0] = 3;
    Open(3);
    EXPECT_EQ(gAirControl[0], 1);
    EXPECT_EQ(CountUnits(0), 2);
}

TEST_F(BuyList, ALongWorkListEndsWithAMoreLine) {
    for (int u = 1; u <= 10; ++u)
        AddUnit(u, 1 + (u % 2));
    for (int p = 0; p < 5; ++p)
        AddFormation(20 + p, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AddFormation(3, 2, {1020, 1021, 1022, 1023, 1024});
    Begin("press EXIT\n");
    Open(3);
    EXPECT_TRUE(Shows("--- More (not listed) ---"));
}

// The screen a player sees: a German rifle formation of June 1943 with the
// alternatives of its classes.
TEST_F(BuyList, GoldenBuyList) {
    const std::string shot = (dir_.path() / "buy_list.png").string();
    Begin("move 10 470\nshot " + shot + "\npress EXIT\n");
    gScenario.nation[0] = gOwnNation[0] = 16;
    gActiveSide = 0;
    LoadNationOob(16);
    ComputeUnitAvailability(0);
    SetRandomSeed(5);
    BuyListScreen(0, 208);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/purchase/tests/golden/buy_list.png");
}

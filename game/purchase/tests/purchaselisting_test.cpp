// Which formations the purchase screen lists under which category, in which
// order, and how many pages they fill.
#include "purchase/screens/purchaselisting.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <vector>

namespace {

class Listing : public PurchaseScreens {
  protected:
    // The slots listed under the category for side 0, in list order.
    std::vector<int> Listed(int category) {
        LoadNationOob(kFixtureNation);
        SlotFlags flags;
        ComputeSlotFlags(flags);
        ComputeUnitAvailability(0);
        int16_t slots[kOobSlots];
        const int n = ListPurchaseFormations(0, category, flags, slots, kOobSlots);
        return std::vector<int>(slots, slots + n);
    }
};

} // namespace

TEST_F(Listing, PagesHoldTwentyFiveFormations) {
    struct Case {
        int listed, pages;
    } cases[] = {{0, 1}, {1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(PurchasePageCount(c.listed), +c.pages) << c.listed;
}

// Class categories first, then classes, then slots; the Barge-Carrier in a
// formation's second place stands for it.
TEST_F(Listing, SortsByCategoryThenClassThenSlotWithTheBargeCarrierInFront) {
    AddUnit(1, 1);  // Infantry (category 4)
    AddUnit(2, 2);  // category 5
    AddUnit(3, 48); // Barge-Carrier (category 6)
    AddUnit(4, 26); // a soft transport (category 6, class 26)
    AddUnit(5, 12); // a tank (category 1)
    AddFormation(9, 1, {2});
    AddFormation(4, 1, {1});
    AddFormation(7, 1, {1});
    AddFormation(8, 1, {1, 3}); // lists by its Barge-Carrier under MISC
    AddFormation(6, 1, {4});
    AddFormation(5, 1, {1, 5}); // a second place that is no Barge-Carrier changes nothing
    Begin("");
    EXPECT_EQ(Listed(kInfantryPage), (std::vector<int>{4, 5, 7, 9}));
    EXPECT_EQ(Listed(kMiscPage), (std::vector<int>{6, 8}));
    EXPECT_EQ(RepresentativeClass(8, 0), 48);
}

TEST_F(Listing, AFormationWithFirstYearZeroServesFrom1910) {
    AddUnit(1, 1);
    AddFormation(3, 1, {1}).firstYear = 0;
    Begin("");
    for (int year : {10, 30, 43}) {
        gScenario.year = uint8_t(year);
        EXPECT_EQ(Listed(kInfantryPage), std::vector<int>{3}) << year;
    }
    gScenario.year = 9;
    EXPECT_TRUE(Listed(kInfantryPage).empty());
}

// Air formations: hidden without air strikes except in the editor, never in
// Expand Core. Buy page 5 lists under INFANTRY while strikes remain and
// counts as air without them.
TEST_F(Listing, AirFormationsFollowTheAirStrikesLeft) {
    AddUnit(1, 44); // Fighter-Bomber (category 1, listed under ARTILLERY)
    AddUnit(2, 1);
    AddFormation(3, 1, {1});
    AddFormation(4, 1, {2}, 5);
    Begin("");
    struct Case {
        uint8_t strikes, editor, expandCore;
        std::vector<int> artillery, infantry;
    } cases[] = {
        {2, 0, 0, {3}, {4}}, {0, 0, 0, {}, {}},  {0, 1, 0, {3}, {4}},
        {2, 1, 0, {3}, {4}}, {99, 0, 1, {}, {}},
    };
    for (const Case& c : cases) {
        gAirControl[0] = c.strikes;
        gEditorMode = c.editor;
        gExpandCoreMode = c.expandCore;
        EXPECT_EQ(Listed(kArtilleryPage), c.artillery) << int(c.strikes) << int(c.editor);
        EXPECT_EQ(Listed(kInfantryPage), c.infantry) << int(c.strikes) << int(c.editor);
    }
    gExpandCoreMode = 0;
    gEditorMode = 0;
}

TEST_F(Listing, FortificationsOnlyForADefenderAndNeverInACoreForce) {
    AddUnit(1, 0);   // Fortifications
    AddUnit(2, 254); // Bunker
    AddFormation(3, 1, {1});
    AddFormation(4, 1, {2});
    Begin("");
    struct Case {
        int mission;
        uint8_t coreForce;
        std::vector<int> misc;
    } cases[] = {{3, 0, {3, 4}}, {0, 0, {}}, {1, 0, {}}, {2, 0, {}}, {3, 1, {}}};
    for (const Case& c : cases) {
        gScenario.mission[0] = uint8_t(c.mission);
        gBuyingCoreForce = c.coreForce;
        EXPECT_EQ(Listed(kMiscPage), c.misc) << c.mission << " " << int(c.coreForce);
        EXPECT_TRUE(Listed(kArmourPage).empty());
    }
    gBuyingCoreForce = 0;
}

TEST_F(Listing, SupportModesListOnlyFormationsWhollyOffTheMap) {
    AddUnit(1, 10); // Artillery, off the map
    AddUnit(2, 16); // a towed gun (category 3)
    AddUnit(3, 31); // Rocket, off the map
    AddFormation(3, 1, {1});
    AddFormation(4, 1, {2});
    AddFormation(5, 1, {1, 2});
    AddFormation(6, 1, {3});
    Begin("");
    struct Case {
        int16_t mode;
        std::vector<int> artillery;
    } cases[] = {{0, {4, 3, 5, 6}}, {1, {3, 6}}, {2, {3, 6}}};
    for (const Case& c : cases) {
        gArtilleryCommandMode = c.mode;
        EXPECT_EQ(Listed(kArtilleryPage), c.artillery) << c.mode;
    }
    gArtilleryCommandMode = 0;
}

// Only formations of the listed nation, of a buyable type and inside their
// dates; a company holding an air-support unit never.
TEST_F(Listing, OtherNationsNavalTypesDatesAndAirCompaniesAreNotListed) {
    AddUnit(1, 1);
    AddUnit(2, 44);
    AddFormation(3, 1, {1});
    AddFormation(4, 1, {1}).country = 16;
    AddFormation(5, 4, {1});
    AddFormation(6, 1, {1}).lastYear = 42;
    AddFormation(7, 2, {1, 2});
    AddFormation(8, 5, {1});
    Begin("");
    EXPECT_EQ(Listed(kInfantryPage), std::vector<int>{3});
}

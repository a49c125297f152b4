// The slot predicates and what a side may buy at the battle date.
#include "data/oobcache.h"
#include "data/scenario.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/tests/purchasetestsupport.h"

#include <gtest/gtest.h>

namespace {

class SlotPredicateTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        AddUnit(1, 1, 20);  // infantry
        AddUnit(2, 44, 80); // fighter-bomber
        AddUnit(3, 10, 60); // artillery
        AddUnit(4, 47, 30); // glider: air, not air support
        AddFormation(10, 1, {2});
        AddFormation(11, 1, {4});
        AddFormation(20, 2, {3, 1010}); // air support only inside a nested slot
        AddFormation(21, 1, {});
        AddFormation(22, 1, {3, 2});
        AddFormation(23, 1, {1, 1011});
    }
};

TEST_F(SlotPredicateTest, PredicatesOverSlotsAndNestedSlots) {
    Install();
    LoadNationOob(37);
    struct Case {
        int slot;
        bool air, allOffMap, airSupport, airSupportFlat;
    };
    const Case cases[] = {
        {10, true, true, true, true},  {11, true, false, false, false},
        {20, true, true, true, false}, {21, false, true, false, false},
        {22, true, true, true, true},  {23, true, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormationHasAirClass(c.slot), c.air) << c.slot;
        EXPECT_EQ(FormationIsAllOffMapSupport(c.slot), c.allOffMap) << c.slot;
        EXPECT_EQ(FormationHasAirSupport(c.slot, false), c.airSupport) << c.slot;
        EXPECT_EQ(FormationHasAirSupport(c.slot, true), c.airSupportFlat) << c.slot;
    }
}

TEST_F(SlotPredicateTest, AvailabilityAndTheCheapestUnitOfAClass) {
    AddUnit(5, 1, 20);              // the same adjusted cost as unit 1: the later wins
    AddUnit(6, 1, 5).cost = 1000;   // dearer than any unit of the nation may be
    AddUnit(7, 1, 10, 44, 49);      // not yet in service
    AddUnit(8, 1, 30, 30, 49, 2);   // common: 30 x 0.6 = 17
    AddFormation(30, 2, {1031, 1}); // first entry: nested slot 31
    AddFormation(31, 1, {3});
    for (auto& u : oob_->units)
        u.nation = 37; // the side's own nation code marks what it may buy
    Install();
    ComputeUnitAvailability(0);
    EXPECT_EQ(gUnitAvailable[1], 1);
    EXPECT_EQ(gUnitAvailable[6], 0);
    EXPECT_EQ(gUnitAvailable[7], 0);
    EXPECT_EQ(gCheapestUnitOfClass[1], 8);
    EXPECT_EQ(gCheapestUnitOfClass[10], 3);
    EXPECT_EQ(FormationPictureUnit(30), 3); // the nested slot's first unit stands for it
    EXPECT_EQ(FormationPictureUnit(22), 3);
    oob_->units[8].radioChance = 0;
    Install();
    ComputeUnitAvailability(0);
    EXPECT_EQ(gCheapestUnitOfClass[1], 5);
}

} // namespace

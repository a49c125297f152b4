// Stepping from unit to unit on the map.
#include "battle/rules/nextunit.h"

#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

namespace {

class NextUnit : public BattleTest {};

TEST_F(NextUnit, StepsToTheNextSlotInUse) {
    // Slots 0, 2 and 5 in use; 1, 3 and 4 free.
    for (int i = 0; i < 6; ++i)
        MakeUnit(i % 2, 1, 5 + i, 5);
    // Slots are freed after all six units are made, so the gaps lie between slots that stay in
    // use.
    for (int slot : {1, 3, 4})
        gUnit[slot].inUse = 0;
    struct Case {
        int from;
        bool wrap;
        int next;
    };
    // The start slot need not be in use: from 3 the next is 5. After slot 5 the answer is -1, or 0
    // with wrap, and 999 behaves the same way. Starting at -1 lets slot 0 be found.
    const Case cases[] = {
        {0, false, 2}, {2, false, 5}, {5, false, -1}, {5, true, 0},     {-1, false, 0},
        {3, true, 5},  {1, false, 2}, {999, true, 0}, {999, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " wrap " << c.wrap);
        EXPECT_EQ(NextUnitOnMap(c.from, c.wrap), c.next);
    }
}

TEST_F(NextUnit, TheOnlyUnitComesRoundAgainWithWrap) {
    const int only = MakeUnit(0, 1, 5, 5);
    // With wrap the search comes back as far as the starting slot itself.
    EXPECT_EQ(NextUnitOnMap(only, true), only);
    EXPECT_EQ(NextUnitOnMap(only, false), -1);
}

TEST_F(NextUnit, NoUnitsGivesNoneEvenFromOutsideTheTable) {
    for (int from : {-1, 0, 5, 1200})
        for (bool wrap : {false, true})
            EXPECT_EQ(NextUnitOnMap(from, wrap), -1) << from << " " << wrap;
}

} // namespace

// The shared arithmetic of the combat rules and the scripted draws the
// combat tests run on.
#include "combat/rules/combatmath.h"
#include "combat/tests/drawscript.h"
#include "platform/random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// Products are cut, not rounded. 10 x 0.6 is a hair under 6 and gives 5, where a product rounded
// to double first would give 6; 0.5 and 0.75 are exact and lose nothing.
TEST(CombatMath, ProductsTruncateAsAtExtendedPrecision) {
    // The fraction is its nearest double: 0.6 lies just below, 1.1 just above.
    const struct {
        int value;
        double fraction;
        int expected;
    } cases[] = {{10, 0.6, 5},   {1000, 0.3, 299}, {20, 0.15, 2},
                 {50, 0.7, 34},  {100, 1.2, 119},  {100, 1.1, 110},
                 {20, 0.85, 16}, {-10, 0.5, -5},   {75000, 0.75, 56250}};
    for (const auto& c : cases)
        EXPECT_EQ(TimesFraction(c.value, c.fraction), c.expected) << c.value << " x " << c.fraction;
}

TEST(CombatMath, WeaponIndexesOutsideTheCacheReadAsNoWeapon) {
    gWeaponCache[499].accuracy = 7;
    EXPECT_EQ(WeaponRecordOf(499).accuracy, 7);
    // 499 is the last valid index, so 500 is the first one outside.
    for (int bad : {-1, 500, 32767})
        EXPECT_EQ(WeaponRecordOf(bad).accuracy, 0) << bad;
    // The cache is global, so the changed record is cleared again for later tests.
    gWeaponCache[499] = WeaponRecord{};
}

// Each script lives in its own scope because unused answers are reported when it is destroyed.
// EXPECT_NONFATAL_FAILURE accepts exactly one failure, so a draw with the wrong n must still use
// up its entry.
TEST(DrawScript, AnswersInOrderAndFailsOnWrongUse) {
    {
        zrtest::DrawScript script({{100, 42}, {6, 3}});
        EXPECT_EQ(Random(100), 42);
        EXPECT_EQ(RollDie(6), 4);
    }
    EXPECT_NONFATAL_FAILURE(
        {
            zrtest::DrawScript script({{100, 1}});
            Random(99);
        },
        "another n");
    EXPECT_NONFATAL_FAILURE(
        {
            zrtest::DrawScript script({});
            Random(5);
        },
        "past the script");
    EXPECT_NONFATAL_FAILURE({ zrtest::DrawScript script({{3, 0}}); }, "left over");
}

/*
 * Checks how UpdateUnitDamageIcon turns a unit's class, its men left and its side's alignment into
 * the sprites shown for it. The fixture keeps one unit in slot 0 of the global tables and puts
 * marker values in its location. Draw resets that slot, describes the unit, runs the rule and
 * hands back a copy of the location, which the tests compare with the expected sprites or with the
 * markers.
 */
#include "combat/rules/strengthicons.h"

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"

#include <gtest/gtest.h>

namespace {

class StrengthIcons : public ::testing::Test {
  protected:
    void SetUp() override {
        gUnit[0] = UnitRecord{};
        gUnitCount = 1;
        gLoc[0] = ObjectLocation{};
        // Finding 777 or 888 afterwards means that the rule left that sprite alone. The two
        // directions differ, so a turret turned to match dir[0] shows up as well.
        gLoc[0].sprite[0] = 777;
        gLoc[0].sprite[1] = 888;
        gLoc[0].dir[0] = 4;
        gLoc[0].dir[1] = 2;
    }
    // The tables are global, so what stays in them would reach the tests that run next.
    void TearDown() override {
        gUnit[0] = UnitRecord{};
        gUnitCount = 0;
        gSideAlignment[0] = gSideAlignment[1] = 0;
    }
    // Sets up unit 0 and draws it; gives back its two sprites and turret.
    ObjectLocation Draw(int unitClass, int men, int side, int alignment) {
        // Starting from the markers again keeps the sprites of one case from passing as the result
        // of the next.
        SetUp();
        gUnit[0].unitClass = uint8_t(unitClass);
        gUnit[0].men = uint8_t(men);
        gUnit[0].side = uint8_t(side);
        gUnit[0].inUse = 1;
        gSideAlignment[side & 1] = uint8_t(alignment);
        UpdateUnitDamageIcon(0);
        return gLoc[0];
    }
};

// The first class of the category, for classes the cases do not name.
int ClassOfCategory(int category) {
    for (int c = 0; c < kUnitClasses; ++c)
        if (UnitClassCategory[c] == category &&
            !ClassIn(c, {2,   3,   4,   49,  142, 144, 146, 148, 149, 150, 165, 172,
                         179, 187, 188, 193, 194, 206, 211, 217, 227, 229, 233, 241}))
            return c;
    return -1;
}

} // namespace

TEST_F(StrengthIcons, FiguresFollowTheMenLeftAndTheSidesAlignment) {
    const int rifles = ClassOfCategory(4);
    const int gun = ClassOfCategory(3);
    // A category without a class gives -1, which Draw would cast to class 255, so the test stops
    // here instead.
    ASSERT_GE(rifles, 0);
    ASSERT_GE(gun, 0);
    struct Case {
        int unitClass, men, side, alignment;
        int sprite0, sprite1, turret;
    } cases[] = {
        {rifles, 10, 1, 2, 1209, -1, 0}, {rifles, 1, 0, 2, 1200, -1, 0},
        {rifles, 25, 0, 2, 1218, -1, 0}, {rifles, 5, 0, 4, 5504, -1, 0},
        {gun, 3, 0, 0, 777, 2806, 4},    {gun, 6, 0, 0, 777, 2800, 4},
        {gun, 1, 1, 3, 777, 3109, 4},    {3, 9, 0, 1, 1151, -1, 0},
        {148, 3, 0, 1, 1157, -1, 0},     {2, 4, 0, 3, 1342, -1, 0},
        {241, 4, 1, 0, 1060, -1, 0},
    };
    // The rifles' picture counts up from one man: 1200 + 10 - 1 = 1209, but 25 men give 1218, not
    // 1224. The gun keeps its first sprite and shows its men in the second, where fewer men mean a
    // higher number: 2800 for six, 2806 for three.
    for (const Case& c : cases) {
        ObjectLocation loc = Draw(c.unitClass, c.men, c.side, c.alignment);
        EXPECT_EQ(loc.sprite[0], c.sprite0) << c.unitClass << " " << c.men;
        EXPECT_EQ(loc.sprite[1], c.sprite1) << c.unitClass << " " << c.men;
        // The gun's turret takes the 4 of dir[0]; the units drawn by the first sprite alone have
        // theirs put to 0.
        EXPECT_EQ(loc.dir[1], c.turret) << c.unitClass << " " << c.men;
    }
}

TEST_F(StrengthIcons, UnitsDrawnOtherwiseAreLeftAlone) {
    const int rifles = ClassOfCategory(4);
    // No men left: only the second sprite goes.
    ObjectLocation loc = Draw(rifles, 0, 0, 0);
    EXPECT_EQ(loc.sprite[0], 777);
    EXPECT_EQ(loc.sprite[1], -1);
    // Motorcycle troops and vehicles keep their pictures.
    const int vehicle = ClassOfCategory(1);
    ASSERT_GE(vehicle, 0);
    // Unlike the unit without men above, these keep the second sprite too.
    for (int unitClass : {49, 172, 187, vehicle}) {
        loc = Draw(unitClass, 5, 0, 0);
        EXPECT_EQ(loc.sprite[0], 777) << unitClass;
        EXPECT_EQ(loc.sprite[1], 888) << unitClass;
    }
    // An alignment outside 0..4 changes nothing.
    loc = Draw(rifles, 5, 0, 9);
    EXPECT_EQ(loc.sprite[0], 777);
    // Units not in use or beyond the high-water mark.
    SetUp();
    gUnit[0].unitClass = uint8_t(rifles);
    gUnit[0].men = 5;
    UpdateUnitDamageIcon(0);
    UpdateUnitDamageIcon(1);
    UpdateUnitDamageIcon(-1);
    EXPECT_EQ(gLoc[0].sprite[0], 777);
}

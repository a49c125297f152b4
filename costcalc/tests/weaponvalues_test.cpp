// The weapon value table: range factors, the five values and the special
// kinds, with the Parts' own figures.
#include "costcalc/core/weaponvalues.h"
#include "costcalc/tests/testoob.h"

#include <gtest/gtest.h>

using namespace tallyon;
using namespace tallyontest;

namespace {

// One row of the table: the weapon's fields first, then the two results expected from them.
struct RangeCase {
    const char* what;
    int weaponClass, range, heKill;
    int onMapFactor, effectiveRange;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside RangeCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.what;
}

class RangeTest : public testing::TestWithParam<RangeCase> {};

// The inputs are narrowed to a byte and must stay within 255. The expected effective range may be
// larger, as the 301 in the table shows.
TEST_P(RangeTest, FactorAndEffectiveRange) {
    const RangeCase& c = GetParam();
    zr::OobWeapon w = MakeWeapon("Gun", c.weaponClass);
    w.range = uint8_t(c.range);
    w.kill[0] = uint8_t(c.heKill);
    EXPECT_EQ(OnMapRangeFactor(w), c.onMapFactor) << c.what;
    EXPECT_EQ(EffectiveRange(w), c.effectiveRange) << c.what;
}

// The factors fit range x 5 / 4, rounded down: 150 gives 187, 200 gives 250, 16 gives 20 and 1
// gives 1. The effective range counts each hex past 199 twice when there is an HE kill: 250
// becomes 199 + 2 x 51 = 301.
INSTANTIATE_TEST_SUITE_P(
    WeaponValues, RangeTest,
    testing::Values(RangeCase{"range 200 with HE kill 5 is cut to 150", 5, 200, 5, 187, 201},
                    RangeCase{"class 12 keeps its long range", 12, 200, 5, 250, 201},
                    RangeCase{"range 250 with HE kill doubles past 199", 5, 250, 1, 187, 301},
                    RangeCase{"no HE kill: the range as it is", 5, 250, 0, 187, 250},
                    RangeCase{"class 11 at range 1 fires as 16", 11, 1, 3, 20, 1},
                    RangeCase{"another class at range 1", 5, 1, 3, 1, 1}));

// Works out one weapon in an edition, with the log on.
struct Worked {
    WeaponValues values;
    std::string log;
};

// Every call starts from a new sheet, so the log holds the lines of this weapon alone. The weapon
// is passed directly and is not put into the image.
Worked Work(Edition edition, const zr::OobWeapon& weapon) {
    CostSheet sheet = MakeSheet(edition);
    Worked out;
    out.values = WorkOutWeaponValues(sheet, weapon);
    out.log = sheet.log.text;
    return out;
}

// Penetration, warhead and accuracy are all set, so the zeros can only come from the missing HE
// kill.
TEST(WeaponValues, NoHeKillGivesNoHeValues) {
    zr::OobWeapon w = MakeWeapon("AT Gun", 5);
    w.range = 40, w.pen[0] = 9, w.warhead = 4, w.accuracy = 20;
    const Worked worked = Work(Edition::Tevor, w);
    EXPECT_EQ(worked.values.onMapHe, 0);
    EXPECT_EQ(worked.values.offMapHe, 0);
}

TEST(WeaponValues, HeValuesFromTheirFormula) {
    // F = 10, x = 10 x (129 + 3 + 0 - 2) = 1300, on map 0.52; off map E = 8.
    zr::OobWeapon w = MakeWeapon("Gun", 5);
    // Range 8 gives the factor 8 x 5 / 4 = 10. On map the value is 1300 x 0.0004 = 0.52; off map
    // the effective range 8 replaces the factor, which gives 0.416.
    w.range = 8, w.pen[0] = 129, w.kill[0] = 1;
    const Worked worked = Work(Edition::Tevor, w);
    EXPECT_DOUBLE_EQ(worked.values.onMapHe, 0.52);
    EXPECT_DOUBLE_EQ(worked.values.offMapHe, 8 * 130 * 0.0004);
}

TEST(WeaponValues, ApKludgeUsesHeatValueAndLogsIt) {
    zr::OobWeapon w = MakeWeapon("Odd Gun", 5);
    // An AP penetration of 222 is not priced as such; the HEAT value is taken instead. With no
    // HEAT penetration yet, the AP value is 0, and the log must say why.
    w.pen[1] = 222, w.range = 10;
    Worked worked = Work(Edition::Tevor, w);
    EXPECT_EQ(worked.values.ap, 0);
    EXPECT_NE(worked.log.find("222 Kludge - use HEAT value for AP value\n"), std::string::npos);
    w.heatPen = 30; // HEAT 5 x 30 x 10 / 1500 = 1
    worked = Work(Edition::Tevor, w);
    EXPECT_EQ(worked.values.ap, worked.values.heat);
}

TEST(WeaponValues, SmallHeatValueShowsOne) {
    zr::OobWeapon w = MakeWeapon("Bazooka", 2);
    // By the HEAT formula 5 x 1 x 1 / 1500 is far below 1, yet the value shown is 1. The second
    // half shows that this floor needs a HEAT penetration: with 0 the value stays 0.
    w.heatPen = 1, w.range = 1;
    EXPECT_EQ(Work(Edition::Tevor, w).values.heat, 1);
    w.heatPen = 0;
    EXPECT_EQ(Work(Edition::Tevor, w).values.heat, 0);
}

TEST(WeaponValues, VexApAndSabotBelowTevorPastThirtyHexes) {
    zr::OobWeapon w = MakeWeapon("88mm Gun", 5);
    // Both ranges are past 30 hexes, so AP and sabot are each tested for the difference. Only the
    // order of the editions is checked, not the figures.
    w.pen[1] = 12, w.range = 60, w.sabotPen = 14, w.sabotRange = 45, w.accuracy = 15;
    w.warhead = 5;
    const Worked tevor = Work(Edition::Tevor, w), vex = Work(Edition::Vex, w);
    EXPECT_LT(vex.values.ap, tevor.values.ap);
    EXPECT_LT(vex.values.sabot, tevor.values.sabot);
    // Within 30 hexes both editions agree.
    w.range = 30, w.sabotRange = 30;
    EXPECT_DOUBLE_EQ(Work(Edition::Vex, w).values.ap, Work(Edition::Tevor, w).values.ap);
    EXPECT_DOUBLE_EQ(Work(Edition::Vex, w).values.sabot, Work(Edition::Tevor, w).values.sabot);
}

// The inputs that decide a weapon's special kind, followed by the expected name and code; an empty
// name goes with code 0.
struct SpecialCase {
    const char* what;
    int weaponClass, warhead, heKill, range, accuracy, heatPen, apPen;
    const char* kind;
    int code;
};

void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.what;
}

class SpecialTest : public testing::TestWithParam<SpecialCase> {};

// Every case uses the same weapon name, so the kind can only follow from the class and the
// figures.
TEST_P(SpecialTest, KindAndCode) {
    const SpecialCase& c = GetParam();
    zr::OobWeapon w = MakeWeapon("Weapon", c.weaponClass);
    w.warhead = uint8_t(c.warhead), w.kill[0] = uint8_t(c.heKill), w.range = uint8_t(c.range);
    w.accuracy = uint8_t(c.accuracy), w.heatPen = uint8_t(c.heatPen), w.pen[1] = uint8_t(c.apPen);
    const Worked worked = Work(Edition::Tevor, w);
    EXPECT_EQ(worked.values.kind, c.kind) << c.what;
    EXPECT_EQ(worked.values.code, c.code) << c.what;
}

// Many rows stand on either side of a limit. A machine gun has no kind at 9 hexes, is LMG at 12
// and LMG2 at 16; a class 1 rifle becomes SNIPR between 12 and 13. A HEAT penetration of 40 gives
// INFATW3 even at 2 hexes, where range alone would not raise the kind.
INSTANTIATE_TEST_SUITE_P(
    WeaponValues, SpecialTest,
    testing::Values(SpecialCase{"machine gun short of 10 hexes", 2, 1, 4, 9, 5, 0, 0, "", 0},
                    SpecialCase{"machine gun at 16 hexes", 2, 1, 4, 16, 5, 0, 0, "LMG2", 2},
                    SpecialCase{"light machine gun", 2, 1, 4, 12, 5, 0, 0, "LMG", 1},
                    SpecialCase{"AT weapon at 3 hexes", 2, 3, 0, 3, 5, 10, 0, "INFATW1", 3},
                    SpecialCase{"AT weapon at 4 hexes", 2, 3, 0, 4, 5, 10, 0, "INFATW2", 4},
                    SpecialCase{"heavy AT weapon", 2, 3, 0, 2, 5, 40, 0, "INFATW3", 5},
                    SpecialCase{"flame", 8, 0, 5, 2, 5, 0, 0, "FLAME", 9},
                    SpecialCase{"dual charge", 22, 0, 0, 3, 5, 30, 0, "DC-RPG", 10},
                    SpecialCase{"top attack", 23, 0, 0, 3, 5, 30, 0, "TA-RPG", 11},
                    SpecialCase{"inertial top attack", 24, 0, 0, 3, 5, 30, 0, "NLAW-RPG", 12},
                    SpecialCase{"sniper rifle", 1, 1, 2, 13, 20, 0, 0, "SNIPR", 91},
                    SpecialCase{"long sniper rifle", 1, 1, 2, 20, 20, 0, 0, "SNIPR2", 92},
                    SpecialCase{"rifle", 1, 1, 2, 12, 20, 0, 0, "", 0},
                    SpecialCase{"explosives", 25, 0, 5, 1, 5, 0, 0, "EXPLOSIVES", 99}));

TEST(WeaponValues, TableRowsAndEmptySlots) {
    CostSheet sheet = MakeSheet(Edition::Tevor);
    zr::OobWeapon w = MakeWeapon("Light MG", 2);
    w.accuracy = 8, w.range = 16, w.kill[0] = 5, w.warhead = 1, w.pen[0] = 1;
    PutWeapon(sheet, 3, w);
    PutWeapon(sheet, 4, MakeWeapon("   ", 2)); // a blank name is a free slot
    BuildWeaponValues(sheet);
    // Row 0 holds the headings, so weapon n stands in row n with no shift.
    EXPECT_EQ(sheet.weaponGrid[0][2], "On map HE");
    const WeaponRow& used = sheet.weaponGrid[3];
    EXPECT_EQ(used[0], "3");
    EXPECT_EQ(used[1], "Light MG");
    // F = 20, x = 20 x 16 = 320: 0.128; E = 16: 0.1024.
    EXPECT_EQ(used[2], "0.128");
    // Off map the effective range of 16 takes the place of the factor 20: 16 x 16 x 0.0004 =
    // 0.1024. The grid holds text, so these checks also fix how the numbers are written.
    EXPECT_EQ(used[3], "0.1024");
    EXPECT_EQ(used[7], "LMG2");
    EXPECT_EQ(used[8], "2");
    // Row 1 was never filled and row 4 has a name of spaces; both must come out alike. The number
    // columns hold "0" and not empty text, while number, name and kind are blank.
    for (int row : {1, 4}) {
        const WeaponRow expected = {"", "", "0", "0", "0", "0", "0", "", "0"};
        EXPECT_EQ(sheet.weaponGrid[row], expected) << row;
    }
    EXPECT_EQ(sheet.log.text.find("weapon 4"), std::string::npos);
    // The space after the 1 keeps the search from matching weapon 10 and the other numbers that
    // begin with 1.
    EXPECT_EQ(sheet.log.text.find("weapon 1 "), std::string::npos);
}

} // namespace

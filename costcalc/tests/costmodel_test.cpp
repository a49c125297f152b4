// The cost model: factors, class routines, extras, scaling and the
// ammunition value, with the Parts' own figures; golden debug logs of a
// small sample file (ZR_UPDATE_GOLDEN=1 rewrites them).
#include "common/testsupport/tempdir.h"
#include "costcalc/core/ammovalue.h"
#include "costcalc/core/costrun.h"
#include "costcalc/core/weaponvalues.h"
#include "costcalc/tests/testoob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

using namespace tallyon;
using namespace tallyontest;

namespace {

// Finds the text anywhere in a log. Callers that want a whole value add the line end: "Size cost =
// 400" would also be found in a line ending in 4000, but with "\n" it is not.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One row of the table below: a unit of the given class, the changes to its fields, the factor to
// call and the cost it must return.
struct FactorCase {
    const char* what;
    Edition edition;
    int unitClass;
    // Changes a record from MakeUnit before it is put into the sheet; what it leaves alone keeps
    // MakeUnit's value.
    std::function<void(zr::OobUnitType&)> fields;
    // The signature shared by the factors of the table. One that takes a further argument needs a
    // wrapper, such as FireControlAaa.
    std::function<int(CostSheet&, const UnitData&)> factor;
    int expected;
    const char* logLine; // a line the factor logs, or null
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FactorCase. Without it a failing case would be shown as raw bytes and not by its description.
void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.what;
}

class FactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(FactorTest, Value) {
    const FactorCase& c = GetParam();
    CostSheet sheet = MakeSheet(c.edition);
    zr::OobUnitType type = MakeUnit("Unit", c.unitClass);
    // The order matters: the fields are changed first, PutUnit then stores the record in slot 1,
    // and UnitDataFor reads it back from the sheet. A change to type after PutUnit would not reach
    // the factor.
    c.fields(type);
    PutUnit(sheet, 1, type);
    const UnitData unit = UnitDataFor(sheet, 1);
    EXPECT_EQ(c.factor(sheet, unit), c.expected) << c.what;
    // The line end is added here, so a log line in the table has to be given up to its last
    // character; "AAA radar type unit " keeps its trailing space for that reason.
    if (c.logLine) {
        EXPECT_TRUE(Contains(sheet.log.text, std::string(c.logLine) + "\n")) << c.what << "\n"
                                                                             << sheet.log.text;
    }
}

const Edition T = Edition::Tevor, V = Edition::Vex;

// FireControlCost takes a third argument that the table's signature has no room for; the two
// wrappers fix it to true and false. It matters: the same Vex unit with fire control 120 costs 40
// x 27 = 1080 with the AAA rule and 40 x 68 = 2720 without.
int FireControlAaa(CostSheet& s, const UnitData& u) {
    return FireControlCost(s, u, true);
}
int FireControlPlain(CostSheet& s, const UnitData& u) {
    return FireControlCost(s, u, false);
}

// Expected costs are often written as products so that their parts stay visible. They are integer
// arithmetic from left to right: 40 * 52 / 3 is 2080 / 3 = 693, while 40 * (52 / 3) would be 680.
// Several rows come in pairs that differ in the edition alone, such as vision 40, which costs 2160
// for Vex and three times that, 6480, for Tevor.
INSTANTIATE_TEST_SUITE_P(
    CostFactors, FactorTest,
    testing::Values(
        FactorCase{"size 0 of move class 7", T, 44, [](auto& u) { u.size = 0; }, SizeCost, 400,
                   "Size cost = 400"},
        FactorCase{"size 1 of move class 7", T, 44, [](auto& u) { u.size = 1; }, SizeCost, 0,
                   nullptr},
        FactorCase{"size 0 with a crew of 4", T, 1, [](auto& u) { u.size = 0, u.crew = 4; },
                   SizeCost, 160, nullptr},
        FactorCase{"speed 0", T, 13, [](auto& u) { u.speed = 0; }, GroundMoveCost, -100,
                   "Ground Unit MP cost = -100"},
        FactorCase{"speed 9 on move class 2", T, 1, [](auto& u) { u.speed = 9, u.moveClass = 3; },
                   GroundMoveCost, 40, "Move Class = 2"},
        FactorCase{"lift 150", T, 1, [](auto& u) { u.liftCapacity = 150; }, CarryCapacityCost,
                   40 * 52 / 3, nullptr},
        FactorCase{"lift 150 of a glider", T, 47, [](auto& u) { u.liftCapacity = 150; },
                   CarryCapacityCost, 40 * 55 / 3, nullptr},
        FactorCase{"lift 250 of a cargo plane", T, 60, [](auto& u) { u.liftCapacity = 250; },
                   CarryCapacityCost, 40 * 62 / 3, nullptr},
        FactorCase{"lift 250", T, 1, [](auto& u) { u.liftCapacity = 250; }, CarryCapacityCost,
                   40 * 56 / 3, nullptr},
        FactorCase{"lift 99", T, 1, [](auto& u) { u.liftCapacity = 99; }, CarryCapacityCost,
                   40 * 99 / 3, "carry capacity cost = 1320"},
        FactorCase{"radio 9", T, 1, [](auto& u) { u.radioChance = 9; }, RadioCost, 0, nullptr},
        FactorCase{"radio 10, Vex", V, 1, [](auto& u) { u.radioChance = 10; }, RadioCost, 40,
                   "Radio value = 40"},
        FactorCase{"radio 10, Tevor", T, 1, [](auto& u) { u.radioChance = 10; }, RadioCost, 80,
                   nullptr},
        FactorCase{"radio 70, Vex", V, 1, [](auto& u) { u.radioChance = 70; }, RadioCost, 160,
                   nullptr},
        FactorCase{"radio 70, Tevor", T, 1, [](auto& u) { u.radioChance = 70; }, RadioCost, 200,
                   nullptr},
        FactorCase{"AAA radar 120, Vex", V, 13, [](auto& u) { u.fireControl = 120; },
                   FireControlAaa, 40 * 27, "AAA radar type unit "},
        FactorCase{"AAA radar 120, Tevor", T, 13, [](auto& u) { u.fireControl = 120; },
                   FireControlAaa, 40 * 63, nullptr},
        FactorCase{"fire control 120 without the AAA rule, Vex", V, 13,
                   [](auto& u) { u.fireControl = 120; }, FireControlPlain, 40 * 68, nullptr},
        FactorCase{"fire control of infantry, Tevor", T, 1, [](auto& u) { u.fireControl = 20; },
                   FireControlPlain, 40 * 16, nullptr},
        FactorCase{"range finder 18, Tevor", T, 13, [](auto& u) { u.rangeFinder = 18; },
                   RangeFinderCost, 40 * 41, "RF cost = 1640"},
        FactorCase{"range finder 20 of infantry, Vex", V, 1, [](auto& u) { u.rangeFinder = 20; },
                   RangeFinderCost, 40 * 26, nullptr},
        // 60 x 2.05 = 123 and 100 x 2.05 = 205 exactly, + 5 past 17.
        FactorCase{"range finder 60, Tevor", T, 13, [](auto& u) { u.rangeFinder = 60; },
                   RangeFinderCost, 40 * 128, "RF cost = 5120"},
        FactorCase{"range finder 100, Tevor", T, 13, [](auto& u) { u.rangeFinder = 100; },
                   RangeFinderCost, 40 * 210, nullptr},
        // 120 x 2.05 = 246, + 5, of infantry x 0.75 = 188.
        FactorCase{"range finder 120 of infantry, Tevor", T, 1,
                   [](auto& u) { u.rangeFinder = 120; }, RangeFinderCost, 40 * 188, nullptr},
        FactorCase{"vision 40, Vex", V, 13, [](auto& u) { u.vision = 40; }, VisionCost, 40 * 54,
                   "Thermal or Radar Vision"},
        FactorCase{"vision 40, Tevor", T, 13, [](auto& u) { u.vision = 40; }, VisionCost,
                   3 * 40 * 54, nullptr},
        FactorCase{"vision 0", T, 13, [](auto& u) { u.vision = 0; }, VisionCost, 0, nullptr},
        FactorCase{"spurious EW, Vex", V, 13, [](auto& u) { u.electronicWarfare = 7; },
                   ElectronicWarfareCost, 0, "Spurious EW value of 7"},
        FactorCase{"ARENA, Vex", V, 13, [](auto& u) { u.electronicWarfare = 2; },
                   ElectronicWarfareCost, 480, "ARENA - 2 Shots"},
        FactorCase{"GPS artillery, Vex", V, 57, [](auto& u) { u.electronicWarfare = 15; },
                   ElectronicWarfareCost, 600, "GPS artillery"},
        FactorCase{"EW 15 of a class that is no observer, Vex", V, 13,
                   [](auto& u) { u.electronicWarfare = 15; }, ElectronicWarfareCost, 600,
                   "Spurious EW value of 15"},
        FactorCase{"aircraft speed 9", T, 44, [](auto& u) { u.speed = 9; }, AircraftSpeedCost,
                   800 + 180, nullptr},
        FactorCase{"aircraft armour", T, 44, [](auto& u) { u.armour[0] = 2, u.armour[1] = 1; },
                   AircraftArmourValue, 400 + 600, "Aircraft armour value is 1000"},
        // Hull front 20 (forts keep their plates): 20 / 2 x 40 = 400, / 4 + 6 q.
        FactorCase{"fort ignores its hull side", T, 0,
                   [](auto& u) { u.armour[0] = 20, u.armour[1] = 40; }, ArmourValue, 340,
                   "Basic Armour value = 400"},
        FactorCase{"fort without hull side", T, 0, [](auto& u) { u.armour[0] = 20; }, ArmourValue,
                   340, nullptr},
        // a = 30 x 2.75 = 82 + 1 = 83, x 40 = 3320, / 3 = 1106, + 240.
        FactorCase{"tank hull front 30, Tevor", T, 13, [](auto& u) { u.armour[0] = 30; },
                   ArmourValue, 1346, "Basic Armour value = 3320"},
        // B = 30 x 40 / 4 = 300; ERA (11 - 10) x 1.75 = 1, R = 40: + 21, + 240.
        FactorCase{"advanced ERA, Vex", V, 13, [](auto& u) { u.armour[0] = 30, u.era[2] = 11; },
                   ArmourValue, 561, "Unit has Advanced ERA"},
        FactorCase{"no armour at all", T, 13, [](auto&) {}, ArmourValue, 0, nullptr},
        FactorCase{"off-map artillery with nothing", T, 10, [](auto&) {}, CalcOFFMapArty, 3000,
                   "CalcOFFMapArty routine called"}));

// Divides by 40 and applies the multiplier: 4000 gives 100 points. With 1.5, a total of 120 gives
// 4.5 and is expected as 5. The text "0" counts as 0.05, which as a float is slightly more, and 6
// is expected, not 5. Class 1 never falls below 2 points here, even for a negative total, whereas
// classes 42 and 54 may cost 0.
TEST(CostScaling, PointsFromTotals) {
    struct Case {
        int unitClass, total;
        const char* multiplier;
        int points;
    } cases[] = {
        {1, 79, "1.0", 2},     {1, 80, "1.0", 2},      {1, 0, "1.0", 2},
        {54, 0, "1.0", 0},     {42, 39, "1.0", 0},     {1, 120, "1.5", 5},
        {1, 4000, "1", 100},   {1, 40000, "1.0", 999}, {1, 4000, "0", 6},
        {1, 4000, "abc", 100}, {1, 4000, "nan", 100},  {1, 4000, "1e10", 999},
        {1, -4000, "1e10", 2}, {1, 4000, "1e39", 100},
    };
    for (const Case& c : cases) {
        // A new sheet for each case: the cap line of an earlier case would otherwise still be in
        // the log and upset the check below.
        CostSheet sheet = MakeSheet(Edition::Tevor);
        sheet.multiplierText = c.multiplier;
        EXPECT_EQ(ScaledPoints(sheet, c.unitClass, c.total, 40), c.points)
            << c.total << " x " << c.multiplier;
        // The cap must be logged exactly when it applies. 40000 / 40 = 1000 is one point over, so
        // the result is 999 and the line appears.
        EXPECT_EQ(Contains(sheet.log.text, "Cost capped to MAX_COST of 999\n"), c.points == 999)
            << c.total << " x " << c.multiplier;
    }
}

// Text that is no finite number counts as 1. So does "1e39", which is beyond the range of a float,
// while "1e10" is within it and stays. Zero and negative numbers are raised to 0.05.
TEST(CostScaling, MultiplierText) {
    struct Case {
        const char* text;
        float value;
        const char* shown;
    } cases[] = {{"0", 0.05f, "0.05"},     {"abc", 1.0f, "1"},  {"1.0", 1.0f, "1"},
                 {"2.5", 2.5f, "2.5"},     {"", 1.0f, "1"},     {"-3", 0.05f, "0.05"},
                 {"nan", 1.0f, "1"},       {"inf", 1.0f, "1"},  {"1e39", 1.0f, "1"},
                 {"1e10", 1e10f, "1e+10"}, {"1.1", 1.1f, "1.1"}};
    for (const Case& c : cases) {
        CostSheet sheet = MakeSheet(Edition::Tevor);
        sheet.multiplierText = c.text;
        // This call also replaces the text by the value actually used, so the text can be checked
        // only afterwards: "abc" becomes "1" and "1e10" becomes "1e+10".
        EXPECT_EQ(UpdateMultiplier(sheet), c.value) << c.text;
        EXPECT_EQ(sheet.multiplierText, c.shown) << c.text;
    }
}

// A sheet with one unit in slot 1, costed by a whole run.
CostRow CostOne(Edition edition, const zr::OobUnitType& type, std::string* log = nullptr) {
    // The sheet is local, so the row and, if wanted, the log are copied out before it goes. No
    // weapon is put into it: a weapon number on the unit has no weapon defined by this helper.
    CostSheet sheet = MakeSheet(edition);
    PutUnit(sheet, 1, type);
    CalculateAllUnitCosts(sheet);
    if (log) *log = sheet.log.text;
    return sheet.costGrid[1];
}

// For these classes the cost does not depend on the unit. The expected log line also pins the
// wording, which has "rafts" for Tevor and "boats" for Vex.
TEST(UnitCost, FixedCostClasses) {
    struct Case {
        Edition edition;
        int unitClass;
        const char* points;
        const char* line;
    } cases[] = {
        {T, 55, "50", "Extras - HQ always costs 50"},
        {V, 55, "50", "Extras - HQ always costs 50"},
        {T, 54, "0", "Extras -crews and assault rafts are zero cost"},
        {T, 42, "0", "Extras -crews and assault rafts are zero cost"},
        {V, 54, "0", "Extras -crews and assault boats are zero cost"},
    };
    for (const Case& c : cases) {
        zr::OobUnitType type = MakeUnit("Unit", c.unitClass);
        // Crew, armour and speed that would cost points in another class, to show that the fixed
        // cost replaces them and is not added to them.
        type.crew = 9, type.armour[0] = 80, type.speed = 20;
        std::string log;
        const CostRow row = CostOne(c.edition, type, &log);
        EXPECT_EQ(row[kColScaled], c.points) << c.unitClass;
        EXPECT_TRUE(Contains(log, std::string(c.line) + "\n")) << c.unitClass;
    }
}

TEST(UnitCost, EveryOtherClassCostsAtLeastTwo) {
    for (Edition edition : {T, V})
        for (int c = 0; c < kClassCount; ++c) {
            // Classes 42 and 54 are the free ones of the test above, so the minimum does not hold
            // for them.
            if (c == 42 || c == 54) continue;
            zr::OobUnitType type = MakeUnit("Unit", c);
            // Speed 0 gives a negative ground movement cost, -100 in the factor table. The scaled
            // cost must be held at 2 nevertheless.
            type.speed = 0; // lowers the base below zero
            EXPECT_GE(std::stoi(CostOne(edition, type)[kColScaled]), 2) << c;
        }
}

TEST(UnitCost, ForwardObserverVehicleTakesItsExtrasTwice) {
    // Calcothers: crew 2 (80) + survivability 10 (20) = 100.
    zr::OobUnitType type = MakeUnit("FO Halftrack", 57);
    // The cost 33 and the nation 16 take no part in the calculation; they are set to show that the
    // row carries them over unchanged.
    type.crew = 2, type.survivability = 10, type.speed = 1, type.cost = 33, type.nation = 16;
    std::string log;
    const CostRow row = CostOne(T, type, &log);
    // The extras of 30 x 40 = 1200 enter twice: 100 + 1200 = 1300, and 1300 + 1200 = 2500. The
    // points are 2500 / 40 = 62.5 with the fraction dropped, so 62.
    const CostRow expected = {"1",    "FO Halftrack", "100", "0",          "1300", "1200",
                              "2500", "62",           "33",  "FO Vehicle", "16"};
    EXPECT_EQ(row, expected);
    EXPECT_TRUE(Contains(log, "Extras - 30 for FOO\n"));
}

// A slot without a unit still gets a row with its number, but the calculated cells stay empty and
// are not "0". Code that reads the scaled cost as a number has to allow for that, as the save test
// does.
TEST(UnitCost, FreeSlotRow) {
    CostSheet sheet = MakeSheet(T);
    CalculateAllUnitCosts(sheet);
    const CostRow expected = {"5", "UNUSED", "0", "", "", "", "", "", "0", "", ""};
    EXPECT_EQ(sheet.costGrid[5], expected);
    // A sheet with nothing but free slots must leave no ">>>>>" in the log.
    EXPECT_EQ(sheet.log.text.find(">>>>>"), std::string::npos);
    EXPECT_EQ(sheet.points[5], 0);
}

// The class number alone does not decide: 228 is the demolition class in Tevor and 134 in Vex, and
// each is an ordinary class in the other edition.
TEST(UnitCost, DemolitionClassOfEachEdition) {
    struct Case {
        Edition edition;
        int unitClass;
        bool demolition;
    } cases[] = {{T, 228, true}, {V, 134, true}, {V, 228, false}, {T, 134, false}};
    for (const Case& c : cases) {
        // 10 q + radio 20: 2 x 4 q, + 5 charges x q: 920 + the ammunition.
        zr::OobUnitType type = MakeUnit("Sappers", c.unitClass);
        // With q = 40 the fixed part is 400 + 2 x 160 for the radio + 5 x 40 for the charges =
        // 920.
        type.radioChance = 20, type.weapon[0] = 1, type.rounds[0][0] = 5;
        std::string log;
        const CostRow row = CostOne(c.edition, type, &log);
        EXPECT_EQ(Contains(log, "DoDemolition routine called\n"), c.demolition) << c.unitClass;
        if (c.demolition) {
            EXPECT_EQ(row[kColBase], "1");
            // The ammunition is read from the row and not fixed here, so this checks the sum
            // alone. The base cell says 1 for this routine, so the total cannot be worked out from
            // the cells of the row.
            EXPECT_EQ(row[kColCost], std::to_string(920 + std::stoi(row[kColAmmo])));
            EXPECT_EQ(row[kColExtras], "0");
        }
    }
}

// Four rifles cost 120 at size 0 but 40 at size 1: 10 a slot, and 80 more at size 0. A single
// rifle at size 0 gets 10 without the 80. The last case adds up to 10 + 80 + 66 + 80 = 236.
TEST(InfantryExtras, WeaponSlots) {
    struct Case {
        int size;
        int weapons[4];
        int extras;
    } cases[] = {
        {0, {1, 1, 1, 1}, 120},
        {1, {1, 1, 1, 1}, 40},
        {0, {1, 0, 0, 0}, 10},
        {0, {1, 250, 255, 0}, 10},            // numbers the file has no weapon for are empty slots
        {0, {2, 0, 0, 0}, 50},                // an LMG adds q
        {0, {3, 0, 0, 0}, 10 + 80 + 66 + 80}, // AT type 2 with 13 rounds
    };
    for (const Case& c : cases) {
        CostSheet sheet = MakeSheet(T);
        // The weapons go into numbers 1 to 3, which are the numbers the cases use in their slots.
        PutWeapon(sheet, 1, MakeWeapon("Rifle", 1));
        zr::OobWeapon lmg = MakeWeapon("LMG", 2);
        lmg.range = 12, lmg.warhead = 1, lmg.kill[0] = 4;
        PutWeapon(sheet, 2, lmg);
        zr::OobWeapon at = MakeWeapon("Panzerfaust", 2);
        at.range = 4, at.warhead = 3, at.heatPen = 15;
        PutWeapon(sheet, 3, at);
        zr::OobUnitType type = MakeUnit("Squad", 68);
        type.size = uint8_t(c.size);
        for (int k = 0; k < 4; ++k)
            type.weapon[k] = uint8_t(c.weapons[k]);
        // 10 AP and 3 HEAT rounds make the 13 rounds of the last case. They are set in the other
        // cases too and must not change the extras there.
        type.rounds[0][1] = 10, type.heatRounds = 3;
        PutUnit(sheet, 1, type);
        // Works out the values from the weapons in the sheet, so it has to come after the last
        // PutWeapon and before the extras are asked for.
        BuildWeaponValues(sheet);
        EXPECT_EQ(InfantryWeaponExtras(sheet, UnitDataFor(sheet, 1)), c.extras)
            << c.weapons[0] << " size " << c.size;
    }
}

// A tank with a weapon in its first slot gets no infantry extras, but the routine still logs its
// two lines with zeros.
TEST(InfantryExtras, NotForOtherClasses) {
    CostSheet sheet = MakeSheet(T);
    PutWeapon(sheet, 1, MakeWeapon("Gun", 5));
    zr::OobUnitType type = MakeUnit("Tank", 13);
    type.weapon[0] = 1;
    PutUnit(sheet, 1, type);
    BuildWeaponValues(sheet);
    EXPECT_EQ(InfantryWeaponExtras(sheet, UnitDataFor(sheet, 1)), 0);
    EXPECT_TRUE(Contains(sheet.log.text, "scratch value = 0\nExtras added = 0\n"));
}

// A sheet whose weapon 1 fires HE rounds worth 0.52 on the map and AP rounds
// worth 1.
CostSheet AmmoSheet(Edition edition) {
    CostSheet sheet = MakeSheet(edition);
    zr::OobWeapon w = MakeWeapon("Gun", 5);
    w.range = 8, w.pen[0] = 129, w.kill[0] = 1;
    PutWeapon(sheet, 1, w);
    // The AP rounds belong to weapon 2. Weapon 1 has no AP value, which the tests use for the case
    // of rounds worth 0.
    zr::OobWeapon ap = MakeWeapon("AP Gun", 5);
    ap.pen[1] = 2, ap.range = 150;
    PutWeapon(sheet, 2, ap);
    // Comes after both weapons, since the values are worked out from what the sheet holds at this
    // moment.
    BuildWeaponValues(sheet);
    return sheet;
}

// First the cost of a number of rounds, then the value of a whole unit with its minimums. 10 HE
// rounds at 0.52 make 5.2 and cost 6, so a fraction counts as a whole. No rounds or no weapon cost
// 0 at the first level, but at the second a unit with rounds and no weapon still pays 40.
TEST(AmmoValue, RoundCostsAndFloors) {
    CostSheet sheet = AmmoSheet(T);
    EXPECT_EQ(HeRoundsCost(sheet, 1, 10, false), 6);
    EXPECT_EQ(HeRoundsCost(sheet, 1, 0, false), 0);
    EXPECT_EQ(HeRoundsCost(sheet, 0, 10, false), 0);
    EXPECT_EQ(ApRoundsCost(sheet, 1, 5), 1); // a value of 0 costs 1 for the lot

    struct Case {
        Edition edition;
        int unitClass, weapon, he, ap;
        int value;
    } cases[] = {
        {T, 13, 1, 10, 0, 40},   // 6, raised to 13, x 3 = 39, raised to 40
        {T, 13, 0, 10, 0, 40},   // HE rounds without a weapon still pay the floor
        {T, 13, 250, 10, 0, 40}, // as does a weapon number the file lacks
        {T, 13, 1, 0, 0, 0},     {V, 9, 2, 0, 20, 105}, // 20 x 1.75 = 35, x 3
        {V, 13, 2, 0, 20, 60},                          // not artillery: 20, x 3
    };
    for (const Case& c : cases) {
        // Each case has its own sheet, because the log and the ammunition cell are checked after
        // the call.
        CostSheet s = AmmoSheet(c.edition);
        zr::OobUnitType type = MakeUnit("Unit", c.unitClass);
        type.weapon[0] = uint8_t(c.weapon), type.rounds[0][0] = uint8_t(c.he);
        type.rounds[0][1] = uint8_t(c.ap);
        PutUnit(s, 1, type);
        EXPECT_EQ(CalculateAmmoValue(s, UnitDataFor(s, 1), false), c.value)
            << c.unitClass << " weapon " << c.weapon;
        // The line about the minimum must appear for a unit with rounds and be absent for one
        // without, even where the value is above the minimum, as with 105.
        EXPECT_EQ(Contains(s.log.text, "min cost of arming"), c.value > 0);
        // Besides returning the value, the call writes it as text into the unit's row, so row 1 is
        // filled without a full run.
        EXPECT_EQ(s.costGrid[1][kColAmmo], std::to_string(c.value));
    }
}

// The rounding decides the result: 2 x 0.0048 is 0.0096, which counts as 1 before the factors 12
// and 33 are applied. With the fraction dropped the bombs would be free.
TEST(AmmoValue, AircraftClusterBombs) {
    CostSheet sheet = MakeSheet(T);
    zr::OobWeapon bombs = MakeWeapon("Cluster Bombs", 14);
    bombs.range = 1, bombs.kill[0] = 1, bombs.pen[0] = 1;
    PutWeapon(sheet, 1, bombs); // F = 1, x = 2 x 6 = 12: 0.0048 a round
    zr::OobUnitType plane = MakeUnit("Bomber", 44);
    plane.weapon[0] = 1, plane.rounds[0][0] = 2;
    PutUnit(sheet, 1, plane);
    BuildWeaponValues(sheet);
    // 2 rounds cost 1, x 12 = 12, x 33.
    EXPECT_EQ(AircraftAmmoValue(sheet, UnitDataFor(sheet, 1)), 396);
}

// The golden logs: one unit of each class routine in a small file.
void ExpectGoldenLog(Edition edition, const char* file) {
    CostSheet sheet = MakeSheet(edition);
    FillSampleOob(sheet);
    CalculateAllUnitCosts(sheet);
    // The grid follows the log in the same text, so the golden file also catches a change in a
    // cell that no log line mentions.
    std::string report = sheet.log.text + "--- grid\n";
    // The report takes rows 1 to 14; a sample unit in a higher slot would show in the log but not
    // in this grid.
    for (int u = 1; u <= 14; ++u) {
        for (const std::string& cell : sheet.costGrid[u])
            report += cell + "|";
        report += "\n";
    }
    const std::filesystem::path golden = std::filesystem::path(TALLYON_GOLDEN_DIR) / file;
    const char* update = std::getenv("ZR_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the file; with another value, or without the variable, the
    // report is compared.
    if (update && std::string(update) == "1") {
        // Binary mode keeps the line ends as they are in the report, so that a golden file is the
        // same on each platform.
        std::ofstream(golden, std::ios::binary) << report;
        // Marks the test as skipped, so a run that rewrites the files is not taken for one that
        // compared them. It leaves this function at once, and the comparison below is not reached.
        GTEST_SKIP() << "rewrote " << golden;
    }
    EXPECT_EQ(report, zrtest::ReadText(golden)) << "ZR_UPDATE_GOLDEN=1 rewrites " << golden;
}

TEST(GoldenLog, Tevor) {
    ExpectGoldenLog(T, "tevor_run.txt");
}

TEST(GoldenLog, Vex) {
    ExpectGoldenLog(V, "vex_run.txt");
}

// Two runs over the same sheet must give the same file. If the second were appended, the file
// would differ from the first and hold a second start line.
TEST(DebugLog, EachRunReplacesTheLog) {
    zrtest::TempDir dir;
    CostSheet sheet = MakeSheet(T);
    FillSampleOob(sheet);
    // Set before the first run, as the run itself writes the log to this path.
    sheet.log.file = dir.path() / "ZRQDebug.txt";
    CalculateAllUnitCosts(sheet);
    const std::string first = zrtest::ReadText(sheet.log.file);
    CalculateAllUnitCosts(sheet);
    const std::string second = zrtest::ReadText(sheet.log.file);
    EXPECT_EQ(first, second);
    // The start line is at offset 0, and the search from offset 1 below finds no other, so the
    // file holds exactly one run.
    EXPECT_EQ(second.rfind("== Start Run ==\n", 0), 0u);
    EXPECT_EQ(second.find("== Start Run ==", 1), std::string::npos);
    EXPECT_TRUE(second.ends_with("\n== End Run ==\n"));
    EXPECT_EQ(second.find('\r'), std::string::npos);

    sheet.log.enabled = false; // no log: no file and no lines
    // The file of the earlier runs has to go first, or its presence would say nothing about the
    // run without a log. The text in memory is not cleared here: the run must empty it itself.
    std::filesystem::remove(sheet.log.file);
    CalculateAllUnitCosts(sheet);
    EXPECT_FALSE(std::filesystem::exists(sheet.log.file));
    EXPECT_TRUE(sheet.log.text.empty());
}

} // namespace

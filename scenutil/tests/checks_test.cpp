// The unit problem checks on units and weapons set in the game's tables.
#include "common/oobfile.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "scenutil/core/unitchecks.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <cstring>

using namespace scurran;

namespace {

// These tests set units and weapon entries by hand in the global tables, run
// CheckUnitWeaponsAndAmmo and compare the marks it leaves in the state, one per weapon slot and
// one per ammunition kind. The tables outlive a single case, so a case clears what an earlier one
// could have left before it writes its own values. The last test takes another path: it asks
// IsOobSlotEmpty about entries of a nation's order of battle, at the ends of the index range and
// past them.
struct Weapon {
    const char* name;
    uint8_t apPen, sabotPen, heatPen, heKill;
};

// The ammunition arrays are indexed by kind: HE is 0, AP is 1, and SABOT and HEAT take 2 and 3. A
// 1 in wantAmmo marks a kind the check must report.
struct CheckCase {
    const char* what;
    int unitClass;
    int slot;   // weapon slot 0..3
    int weapon; // weapon number in the slot
    Weapon w;   // the weapon table entry of that number
    uint8_t ammo[4];
    // The mark holds the number of the faulty weapon, not a flag: 7 or 600 in the cases below.
    int wantWeaponProblem; // -1 none
    uint8_t wantAmmo[4];
};

class UnitChecks : public scurrantest::ScurranInstallation {};

} // namespace

TEST_F(UnitChecks, WeaponAndAmmunitionRules) {
    // The expected marks depend on more than one field. Five AP rounds on a weapon with AP 0 mark
    // AP for class 5 but not for classes 44 and 62. Three AP rounds on AP 222 with HEAT 0 are
    // marked too, although the AP value is not zero, and HEAT 80 clears the mark.
    const CheckCase cases[] = {
        {"aircraft class 44 fires AP from a weapon without AP",
         44,
         0,
         7,
         {"Bomb", 0, 0, 0, 9},
         {0, 5, 0, 0},
         -1,
         {0, 0, 0, 0}},
        {"class 62 likewise", 62, 1, 7, {"Bomb", 0, 0, 0, 9}, {0, 5, 0, 0}, -1, {0, 0, 0, 0}},
        {"a tank's AP on a weapon without AP",
         5,
         0,
         7,
         {"MG", 0, 0, 0, 9},
         {0, 5, 0, 0},
         -1,
         {0, 1, 0, 0}},
        {"SABOT and HEAT on slot 2 are never reported",
         5,
         1,
         7,
         {"Gun", 50, 0, 0, 9},
         {0, 0, 4, 4},
         -1,
         {0, 0, 0, 0}},
        {"SABOT and HEAT on slot 4 are never reported",
         5,
         3,
         7,
         {"Gun", 50, 0, 0, 9},
         {0, 0, 4, 4},
         -1,
         {0, 0, 0, 0}},
        {"SABOT and HEAT on slot 1 without their penetrations",
         5,
         0,
         7,
         {"Gun", 50, 0, 0, 9},
         {0, 0, 4, 4},
         -1,
         {0, 0, 1, 1}},
        {"AP 222 with HEAT 0 is faulty",
         5,
         0,
         7,
         {"Bazooka", 222, 0, 0, 9},
         {0, 3, 0, 0},
         -1,
         {0, 1, 0, 0}},
        {"AP 222 with HEAT above 0 is not",
         5,
         0,
         7,
         {"Bazooka", 222, 0, 80, 9},
         {0, 3, 0, 0},
         -1,
         {0, 0, 0, 0}},
        {"weapon 0 is never checked", 5, 0, 0, {"", 0, 0, 0, 0}, {9, 9, 9, 9}, -1, {0, 0, 0, 0}},
        {"a named weapon without rounds",
         5,
         2,
         7,
         {"Gun", 50, 0, 0, 9},
         {0, 0, 0, 0},
         7,
         {0, 0, 0, 0}},
        {"an unnamed weapon without rounds",
         5,
         2,
         7,
         {"", 0, 0, 0, 0},
         {0, 0, 0, 0},
         -1,
         {0, 0, 0, 0}},
        {"an unnamed weapon with rounds",
         5,
         2,
         7,
         {"", 50, 0, 0, 9},
         {3, 0, 0, 0},
         7,
         {0, 0, 0, 0}},
        {"HE on a weapon without HE kill, any slot",
         5,
         3,
         7,
         {"Gun", 50, 0, 0, 0},
         {3, 0, 0, 0},
         -1,
         {1, 0, 0, 0}},
        {"a weapon number beyond the table",
         5,
         1,
         600,
         {"", 0, 0, 0, 0},
         {3, 0, 0, 0},
         600,
         {0, 0, 0, 0}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are zeroed for each case, or the previous case's slot and weapon entry would
        // add marks of their own.
        std::memset(gUnit, 0, sizeof gUnit);
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        UnitRecord& u = gUnit[3];
        u.inUse = 1;
        u.unitClass = static_cast<uint8_t>(c.unitClass);
        u.weapon[c.slot] = static_cast<int16_t>(c.weapon);
        std::memcpy(u.ammo[c.slot], c.ammo, 4);
        // The case with weapon 600 has no table entry to fill, and writing one would run past the
        // array. Weapon 0 is skipped too, so its entry keeps the zeros set above.
        if (c.weapon > 0 && c.weapon < kWeaponCacheSize) {
            WeaponRecord& w = gWeaponCache[c.weapon];
            // The copy leaves out the last byte, which is still zero, so even a name that fills
            // the field stays terminated.
            std::strncpy(w.name, c.w.name, sizeof w.name - 1);
            w.pen[kAmmoAp] = c.w.apPen;
            w.pen[kAmmoSabot] = c.w.sabotPen;
            w.pen[kAmmoHeat] = c.w.heatPen;
            w.kill[kAmmoHe] = c.w.heKill;
        }
        CheckUnitWeaponsAndAmmo(*state_);
        // All slots are compared, not just the one filled, so a mark that lands in a wrong slot
        // fails the case as well.
        for (int s = 0; s < kWeaponSlots; ++s) {
            EXPECT_EQ(state_->weaponProblem[3][s], s == c.slot ? c.wantWeaponProblem : -1) << s;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(+state_->ammoProblem[3][s][k], s == c.slot ? c.wantAmmo[k] : 0)
                    << "slot " << s << " kind " << k;
        }
    }
}

TEST_F(UnitChecks, UnitsNotInUseAreNotChecked) {
    std::memset(gUnit, 0, sizeof gUnit);
    // The unit has HE rounds for a weapon without name or HE kill, which the cases above report
    // for a unit in use. Only inUse, left at 0, can keep both results false.
    gUnit[8].weapon[0] = 7;
    gUnit[8].ammo[0][kAmmoHe] = 5;
    std::memset(&gWeaponCache[7], 0, sizeof gWeaponCache[7]);
    CheckUnitWeaponsAndAmmo(*state_);
    EXPECT_FALSE(HasWeaponProblem(*state_, 8));
    EXPECT_FALSE(HasAmmoProblem(*state_, 8));
}

TEST_F(UnitChecks, OobEntryWithoutNameIsAProblem) {
    // Entry 0 of every unit name column is never used, so it has no name;
    // index 0 reads it, not the entry before the column.
    const uint8_t* image = LoadNationOob(16);
    ASSERT_NE(image, nullptr);
    int named = 0;
    // Zero doubles as "none found yet", so the search starts at 1 and stops at the first entry
    // with a name.
    for (int t = 1; t < 1000 && named == 0; ++t)
        if (zr::ReadOobUnitType(image, t).name[0] != 0) named = t;
    // Without a named entry the second case would test index 0 again and expect the opposite
    // result.
    ASSERT_GT(named, 0);
    struct Case {
        // Whether entry 999 has a name depends on the data, so its expected value is read from the
        // image; 1000 and 65535 must count as empty.
        int index;
        bool empty;
    } cases[] = {{0, true},
                 {named, false},
                 {999, zr::ReadOobUnitType(image, 999).name[0] == 0},
                 {1000, true},
                 {65535, true}};
    for (const Case& c : cases) {
        // The flag has to be cleared each time: left true by entry 0, it would fail the named
        // entry that follows.
        state_->problemFound = false;
        EXPECT_EQ(IsOobSlotEmpty(*state_, 16, c.index), c.empty) << c.index;
        EXPECT_EQ(state_->problemFound, c.empty) << c.index;
    }
}

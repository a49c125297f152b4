// Code names, the number-text helpers, the settings file and the pick lists.
#include "oobeditor/core/names.h"
#include "oobeditor/core/picklist.h"
#include "oobeditor/tests/testinstall.h"

#include <gtest/gtest.h>

using namespace rosterix;
using namespace rosterixtest;

// Each row gives a range, raw typed text and the text that should come back. Characters that are
// not digits are dropped before the range is applied, so " 3x00 " reads as 300 and clamps to 255.
// A minus counts only in front: "4-0" becomes 40 and clamps to 25, while "-30" stays negative and
// clamps to -25. The fourteen-digit rows must end at the nearer limit, so a value too big for a
// 32-bit int may not wrap round.
TEST(Names, ClampNumberText) {
    struct Case {
        int minimum, maximum;
        const char* text;
        const char* expected;
    } cases[] = {
        {0, 255, "abc", "0"},
        {0, 255, " 3x00 ", "255"},
        {1, 12, "0", "1"},
        {0, 120, "-5", "0"},
        {0, 255, "", "0"},
        {1, 12, "13", "12"},
        {-25, 25, "-30", "-25"},
        {-25, 25, "4-0", "25"},
        {0, 255, "1a2", "12"},
        {0, 999, "99999999999999", "999"},
        {-25, 25, "-99999999999999", "-25"},
    };
    // The streamed range and text identify the failing row, since every row shares this one check.
    for (const Case& c : cases)
        EXPECT_EQ(ClampNumberText(c.minimum, c.maximum, c.text), c.expected)
            << c.minimum << ".." << c.maximum << " '" << c.text << "'";
    EXPECT_EQ(DigitsOnly("12a3"), "123");
    // Text without digits yields "0" and not an empty string, so callers still get a number.
    EXPECT_EQ(DigitsOnly(""), "0");
    EXPECT_EQ(DigitsOnly("-4x"), "-4");
}

// Names are compared exactly, including the trailing space in "Explosives ". Codes may have gaps:
// purchase page 10 has a name although 7 does not.
TEST(Names, FixedCodeTables) {
    EXPECT_EQ(WeaponClassName(20), "Explosives ");
    EXPECT_EQ(WeaponClassName(12), "Unused Class");
    EXPECT_EQ(MoveClassName(6), "UNUSED");
    EXPECT_EQ(MoveClassName(8), "Snowmobile");
    EXPECT_EQ(BuyPageName(10), "Battalion HQ.");
    EXPECT_EQ(BuyPageName(7), "Unknown");
    EXPECT_EQ(FormTypeName(5), "Bn HQ");
    EXPECT_EQ(FormTypeName(6), "Unknown");
}

TEST(Names, SettingsFile) {
    TestInstall install;
    const RosterixSettings s = ReadRosterixSettings(install.dir.path() / kSettingsFile);
    EXPECT_EQ(NationName(s, 0), "Unused");
    EXPECT_EQ(NationName(s, 12), "Nation 12");
    // Numbers off either end of the nation names give a fallback text; the 100-row nationality
    // list relies on this for row 51.
    EXPECT_EQ(NationName(s, 51), "Unknown");
    EXPECT_EQ(NationName(s, -1), "Unknown");
    EXPECT_EQ(UnitClassName(s, 255), "Class 255");

    // A directory without the settings file must still give usable settings: a marker in place of
    // the names, plus default values.
    zrtest::TempDir empty;
    const RosterixSettings none = ReadRosterixSettings(empty.path() / kSettingsFile);
    EXPECT_EQ(NationName(none, 1), "*NO INI FILE!*");
    EXPECT_EQ(NationName(none, 50), "*NO INI FILE!*");
    EXPECT_EQ(UnitClassName(none, 0), "*NO INI FILE!*");
    EXPECT_EQ(none.transparentColour, 240);
    EXPECT_TRUE(none.hints);
    EXPECT_EQ(none.hintDelayMs, 500);

    zrtest::TempDir odd;
    odd.Write(kSettingsFile, "[rosterix]\ntransparentcolour=300\nHints=0\n");
    const RosterixSettings clamped = ReadRosterixSettings(odd.path() / kSettingsFile);
    // 255 differs from the missing-file default of 240, so this shows that 300 was read and then
    // limited.
    EXPECT_EQ(clamped.transparentColour, 255);
    EXPECT_FALSE(clamped.hints);
}

TEST(PickLists, EntriesOfEachKind) {
    auto record = std::make_unique<OobRecord>();
    TestInstall install;
    const RosterixSettings names = ReadRosterixSettings(install.dir.path() / kSettingsFile);
    struct Case {
        int kind;
        const char* caption;
        std::size_t count;
        int index;
        const char* entry;
    } cases[] = {
        {kPickUnit, "Pick List : Unit", 1000, 0, "000 - NO UNIT"},
        {kPickUnit, "Pick List : Unit", 1000, 7, "007 - "},
        {kPickMoveClass, "Pick List : Movement Class", 10, 4, "04 - Track"},
        {kPickFormationType, "Pick List : Formation Type", 5, 4, "04 - Naval"},
        {kPickNationality, "Pick List : Nationality", 100, 51, "51 - Unknown"},
        {kPickNationality, "Pick List : Nationality", 100, 0, "00 - Unused"},
        {kPickUnitClass, "Pick List : Unit Class", 256, 123, "123 - Class 123"},
        {kPickWeapon, "Pick List : Unit Weapon", 250, 0, "000 - NO WEAPON IN SLOT"},
        {kPickWeaponClass, "Pick List : Weapon Class", 21, 7, "07 - Guns,Howitzers > c. 101mm"},
        {kPickPurchasePage, "Pick List : Purchase Page", 11, 10, "10 - Battalion HQ."},
    };
    for (const Case& c : cases) {
        const PickList list = MakePickList(c.kind, *record, names, 0);
        EXPECT_EQ(list.caption, c.caption);
        // ASSERT leaves the test on a wrong count, so the indexing below cannot run past the end
        // of a short list.
        ASSERT_EQ(list.entries.size(), c.count) << c.caption;
        EXPECT_EQ(list.entries[c.index], c.entry) << c.caption;
        EXPECT_EQ(PickedNumber(list, c.index), c.index);
    }
}

TEST(PickLists, FormationsAboveAPlatoonAreInvalidChoices) {
    auto record = std::make_unique<OobRecord>();
    TestInstall install;
    const RosterixSettings names = ReadRosterixSettings(install.dir.path() / kSettingsFile);
    SetNameText(record->formations[2].name, "1st Platoon");
    record->formations[2].formType = 1;
    SetNameText(record->formations[3].name, "A Company");
    record->formations[3].formType = 2;
    // The last argument decides which formation types may be picked. With 2, type 1 is accepted
    // and type 2 refused.
    const PickList forCompany = MakePickList(kPickFormation, *record, names, 2);
    EXPECT_EQ(forCompany.entries[2], "002 - 1st Platoon");
    EXPECT_EQ(forCompany.entries[3], "003 - XX INVALID CHOICE XX");
    EXPECT_EQ(forCompany.entries[4], "004 - "); // a free slot of type 0
    // A refused formation keeps its row, so later rows still match their slot numbers, but picking
    // it gives 0.
    EXPECT_EQ(PickedNumber(forCompany, 3), 0);
    const PickList forCombatGroup = MakePickList(kPickFormation, *record, names, 3);
    // Slot 2 was valid for 2 but is refused for 3, so the rule is not simply "any lower type"; the
    // type 0 slot 4 can still be picked.
    EXPECT_EQ(forCombatGroup.entries[2], "002 - XX INVALID CHOICE XX");
    EXPECT_EQ(PickedNumber(forCombatGroup, 4), 4);
}

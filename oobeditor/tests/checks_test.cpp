// The check window's reports over a small order of battle of nation 5 in
// which each check has a fault planted: every report is compared with a
// golden line list (ZR_UPDATE_GOLDEN=1 rewrites it), and the cases that
// matter most are named on their own.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "oobeditor/core/checkfinders.h"
#include "oobeditor/core/formationchecks.h"
#include "oobeditor/core/scratchpad.h"
#include "oobeditor/core/unitchecks.h"
#include "oobeditor/tests/testinstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace rosterix;
using rosterixtest::SetName;

namespace {

// Nation whose reports are tested. Records given nation 7 instead, such as unit 8 and formations
// 16 and 30, are there to trip the nationality tests.
constexpr int kNation = 5;

// Months run from 1 to 12 and years are counted from 1900, so 39 stands for 1939. The helpers
// narrow the numbers to bytes.
struct Dates {
    int fromMonth, fromYear, toMonth, toYear;
};
constexpr Dates kWar{1, 39, 12, 45};

// SetUp builds a fresh record for each test, so a test may change units, weapons or formations
// without disturbing the next one. The slot numbers are woven into the expected lines and the
// golden file: adding or altering one planted row can change counts, gaps and report lines in
// several tests at once.
class ChecksTest : public ::testing::Test {
  protected:
    // make_unique value-initialises the record, and the helpers fill in just a few fields, so a
    // slot not mentioned here stays unnamed. Several faults depend on that, such as the references
    // to unit 50, weapon 77 and formation 30.
    void SetUp() override {
        record = std::make_unique<OobRecord>();
        // Class names start at 0 and nation names at 1. Building the name from the number lets an
        // expected line such as "027 - Class 27" be checked by eye.
        for (int c = 0; c < kUnitClasses; ++c)
            names.unitClassNames[c] = "Class " + std::to_string(c);
        for (int n = 1; n <= kNationNames; ++n)
            names.nationNames[n] = "Nation " + std::to_string(n);

        Weapon(1, "Gun A", 1, 50, 10);
        Weapon(2, "Lonely", 1, 50, 10);  // no unit holds it
        Weapon(3, "Only999", 1, 50, 10); // held by unit 999 alone
        Weapon(4, "NoAP", 1, 0, 0);      // no AP effect, no HE effect
        Weapon(5, "HeatAP", 1, 222, 10); // HEAT fired as AP with no HEAT value
        Weapon(6, "Classless", 0, 10, 10);
        Weapon(183, "Special", 1, 10, 10);
        Weapon(249, "Last", 1, 10, 10);

        // Weapon 6 has class 0, so the unused-weapon search lists it although this unit holds it,
        // and a clear leaves slot 2 pointing at an emptied weapon.
        Unit(1, "Panzer", 10, {1, 6}, kWar);
        Unit(2, "Rifles", 1, {4}, kWar);
        // The first index is the weapon slot and the second the ammunition: 0 for HE, 1 for AP.
        // Weapon 4 has neither effect, so these two loads give two separate lines.
        record->units[2].rounds[0][0] = 5;
        record->units[2].rounds[0][1] = 5;
        Unit(3, "Stuka", 44, {5}, kWar);
        // AP rounds for weapon 5 would be reported on a ground class. Class 44 suppresses the
        // line, which the ammunition test proves by changing the class to 10.
        record->units[3].rounds[0][1] = 5;
        Unit(4, "Fighter", 243, {4}, kWar);
        record->units[4].rounds[0][1] = 3;
        // The same one-month lifespan as unit 16. The difference is the class: 20 appears in
        // formation 9, while 27 appears in no formation at all.
        Unit(5, "Short", 20, {}, {1, 40, 1, 40});
        // Formation 20 holds this class from January to June 1940, so the unit outlives its cover
        // by two and a half years and the orphan scan reports 6/40.
        Unit(6, "Gappy", 21, {}, {1, 40, 12, 42});
        Unit(7, "X3 Radio", 1, {}, kWar);
        // The radio values 13, 3 and 23 all end in 3, and the reports treat units 7, 14 and 15,
        // which carry them, as X3 units.
        record->units[7].radioChance = 13;
        Unit(8, "Foreign", 1, {}, kWar);
        record->units[8].nation = 7;
        // Weapon 77 has no name, so this slot shows up among the bad weapon references at the end
        // of the unused-weapon list.
        Unit(9, "Blank gun", 1, {77}, kWar);
        Unit(10, "Null slot", 1, {}, kWar);
        // Slot index 2 holds weapon 0 but has four rounds. Reports count slots from 1, so this
        // appears as weapon slot 3.
        record->units[10].rounds[2][0] = 4;
        // Ends in May 1949, exactly where the date check stops for formation 10: its last year 60
        // is cut to 49 while its last month 5 is kept. An earlier end here would open a gap.
        Unit(11, "Long", 23, {}, {1, 45, 5, 49});
        // Units 12 and 13 start in 1942, but formation 11, which holds them, runs through 1941.
        // Both slots are therefore uncovered from the first month, and each gives one line, not
        // one for every month.
        Unit(12, "Gap A", 24, {}, {1, 42, 12, 45});
        Unit(13, "Gap B", 25, {}, {1, 42, 12, 45});
        // The dates cover formation 12 completely. Its class is still reported as not available
        // because the unit is skipped for its X3 code, which is why a warning follows.
        Unit(14, "X3 Only", 26, {}, kWar);
        record->units[14].radioChance = 3;
        // Starts after and ends before formation 13, which runs from 39 to 45, so both year
        // complaints end up on one report line.
        Unit(15, "X3 Late", 1, {}, {6, 40, 10, 44});
        record->units[15].radioChance = 23;
        Unit(16, "Orphan", 27, {}, {1, 40, 1, 40});
        Unit(18, "Edge", 29, {}, {1, 40, 3, 40});
        // Sits in the last unit slot and is the sole holder of weapon 3. A scan that stopped one
        // slot early would call that weapon unused.
        Unit(999, "LastUnit", 22, {3}, kWar);

        // A slot value above 1000 names a formation, so 1002 is formation 2 and 1030 is formation
        // 30. That one is unnamed and of nation 7, which gives two complaints about slot 3.
        Formation(1, "Pz Coy", 2, kWar, {1, 1002, 1030});
        Formation(2, "Inf Plt", 1, kWar, {2, 7, 1000});
        // Slot 1 is a ground unit and slot 2 is formation 4, which holds the Stuka and a further
        // formation. This plants both the mixed air and ground case and the nesting that is too
        // deep.
        Formation(3, "Air Mix", 3, kWar, {2, 1004});
        Formation(4, "Air Sect", 0, kWar, {3, 1005});
        Formation(5, "Fighters", 0, kWar, {4});
        Formation(6, "Air Mix 5", 3, kWar, {2, 1004});
        // Same contents as formation 3. Buy page 5 permits the mix, so that line must vanish while
        // the nesting line stays.
        record->formations[6].buyPage = 5;
        Formation(7, "Slot1 Form", 2, kWar, {1002});
        Formation(8, "Broken", 2, kWar, {1, 50});
        Formation(9, "Old Form", 1, {3, 25, 6, 60}, {5});
        Formation(10, "Late Form", 1, {1, 45, 5, 60}, {11});
        Formation(11, "Two Gaps", 1, {1, 41, 12, 41}, {12, 13});
        Formation(12, "X3 Sect", 1, {1, 41, 12, 41}, {14});
        Formation(13, "X3 Coy", 2, kWar, {15});
        // Formation 15 starts in January 1943, a month after this one ends, and both are
        // companies. One slot thus feeds two different findings of the date check.
        Formation(14, "Parent", 2, {1, 40, 12, 42}, {1, 1015});
        Formation(15, "Late Sub", 2, {1, 43, 12, 44}, {1});
        Formation(16, "Foreign Coy", 2, kWar, {1});
        record->formations[16].country = 7;
        Formation(17, "Edge Form", 1, {1, 40, 1, 40}, {18});
        Formation(20, "Gap Form", 1, {1, 40, 6, 40}, {6});
        record->formations[30].country = 7; // unnamed, of another nation
    }

    // Sets the two effects the ammunition check looks at: pen[1] for AP and kill[0] for HE. Zero
    // in one of them makes the matching rounds bad.
    void Weapon(int w, const char* name, int weaponClass, int apPen, int heKill) {
        OobWeapon& weapon = record->weapons[w];
        SetName(weapon.name, name);
        weapon.weaponClass = uint8_t(weaponClass);
        weapon.pen[1] = uint8_t(apPen);
        weapon.kill[0] = uint8_t(heKill);
    }
    // Rounds, radio chance and a foreign nation are set by the caller afterwards. The weapon list
    // must fit the unit's weapon array, as the loop has no bound of its own, and its ids must fit
    // a byte.
    void Unit(int u, const char* name, int unitClass, std::vector<int> weapons, Dates d) {
        OobUnit& unit = record->units[u];
        SetName(unit.name, name);
        unit.unitClass = uint8_t(unitClass);
        unit.nation = kNation;
        for (std::size_t k = 0; k < weapons.size(); ++k)
            unit.weapon[k] = uint8_t(weapons[k]);
        unit.firstMonth = uint8_t(d.fromMonth);
        unit.firstYear = uint8_t(d.fromYear);
        unit.lastMonth = uint8_t(d.toMonth);
        unit.lastYear = uint8_t(d.toYear);
    }
    // Slots are filled from the first one on and the rest stay 0. They are 16 bits wide because
    // formation references go beyond 1000.
    void Formation(int f, const char* name, int type, Dates d, std::vector<int> slots) {
        OobFormation& form = record->formations[f];
        SetName(form.name, name);
        form.formType = uint8_t(type);
        form.country = kNation;
        form.firstMonth = uint8_t(d.fromMonth);
        form.firstYear = uint8_t(d.fromYear);
        form.lastMonth = uint8_t(d.toMonth);
        form.lastYear = uint8_t(d.toYear);
        for (std::size_t j = 0; j < slots.size(); ++j)
            form.subunit[j] = uint16_t(slots[j]);
    }

    // Compares whole lines, so spacing counts, including the trailing blank in expected texts such
    // as "UNUSED ".
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Returns the first line containing the part, or -1. Tests that go on to index the line after
    // it assert that the result is not negative first.
    static int IndexOf(const std::vector<std::string>& lines, const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return int(i);
        return -1;
    }
    // Counts lines, not occurrences. The part has to be specific: "Formation 7 - " does not match
    // formation 17, whereas "7 - " would.
    static int CountOf(const std::vector<std::string>& lines, const std::string& part) {
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }

    std::unique_ptr<OobRecord> record;
    RosterixSettings names;
};

// Every report of the window over the fixture against its golden list.
TEST_F(ChecksTest, EveryReportMatchesItsGoldenLines) {
    // The first item of each pair becomes the section heading in the golden file. The broken-link
    // run gets the fixed text "now" as its start time, so the output is the same on every run.
    const std::vector<std::pair<std::string, std::vector<std::string>>> reports = {
        {"class_1", FindFormationsUsingClass(*record, 1)},
        {"template_units", TemplateUnitListLines(*record)},
        {"template_use_7", TemplateUnitUse(*record, 7)},
        {"platoons", PlatoonListLines(*record, kNation)},
        {"platoon_use_2", PlatoonUse(*record, 2)},
        {"companies", CompanyListLines(*record, kNation)},
        {"company_1", CompanyContents(*record, names, 1, kNation)},
        {"units_of_class_1", FindUnitsOfClass(*record, names, 1, kNation)},
        {"foreign_units", FindForeignUnits(*record, names, kNation)},
        {"orphans", FindOrphanClasses(*record, names, kNation).lines},
        {"bad_ammo", FindBadAmmo(*record)},
        {"weapon_users_4", FindWeaponUsers(*record, 4)},
        {"weapons_of_class_1", FindWeaponsOfClass(*record, 1)},
        {"unused_weapons", FindUnusedWeapons(*record)},
        {"broken_links", RunBrokenLinkSearch(*record, kNation, "now")},
        {"x3_dates", RunX3DatesCheck(*record)},
        {"formation_dates", RunFormationDateCheck(*record, names, kNation).lines},
        {"platoons_in_platoons", RunPlatoonsInPlatoons(*record)},
    };
    // The lists of all 999 slots keep their head and their last line.
    std::string text;
    for (const auto& [name, lines] : reports) {
        text += "== " + name + "\n";
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines.size() < 100 || i < 21 || i + 1 == lines.size()) text += lines[i] + "\n";
    }
    const auto golden = zrtest::SourceDir() / "oobeditor/tests/golden/checkreports.txt";
    // The rewrite happens before the comparison, so an update run compares the text with itself.
    // Read the changed golden file before keeping it.
    if (const char* update = std::getenv("ZR_UPDATE_GOLDEN"); update && *update == '1')
        zr::WriteFileAtomic(golden, text.data(), text.size());
    EXPECT_EQ(text, zrtest::ReadText(golden));
}

TEST_F(ChecksTest, FindersListAndCount) {
    const auto byClass = FindFormationsUsingClass(*record, 1);
    // Formations 2, 3, 6 and 13 hold class 1 units. Formation 2 has two of them, units 2 and 7,
    // but counts once.
    EXPECT_EQ(byClass.back(), "4 formations found using UC 1");
    EXPECT_TRUE(Has(byClass, "002  Inf Plt - Available: 01/39-12/45 *X3 CODE*"));

    const auto platoons = PlatoonListLines(*record, kNation);
    // The list keeps a line for every slot, so formation f stands at index f - 1. A formation of
    // the wrong type is marked invalid instead of being dropped, which would shift the numbers.
    EXPECT_EQ(platoons[0], "001 - *INVALID*"); // a company
    EXPECT_EQ(platoons[1], "002 - Inf Plt");
    EXPECT_TRUE(IsInvalidListItem(platoons[0]));
    EXPECT_FALSE(IsInvalidListItem(platoons[1]));
    EXPECT_EQ(CompanyListLines(*record, kNation)[15], "016 - Foreign Coy - Company - nation is 7!");
}

TEST_F(ChecksTest, FindInListAndTheJumpFromAReportLine) {
    // The search ignores case, starts after the current item and wraps round. From item 0, "tiger"
    // gives 2, and from 2 it gives 0. Without another match the current index comes back, as with
    // "nothing" from item 1.
    const std::vector<std::string> items{"001 - Tiger", "002 - Panther", "003 - tiger II"};
    struct Case {
        int current;
        const char* text;
        int expected;
    } cases[] = {
        {-1, "TIGER", 0}, {0, "tiger", 2}, {2, "tiger", 0}, {1, "nothing", 1}, {1, "panther", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(FindInList(items, c.current, c.text), c.expected) << c.current << c.text;
    EXPECT_EQ(FindInList({}, -1, "x"), -1);

    const std::vector<std::string> report{"123 heading", "042 - Panzer", "Run complete", "12",
                                          "000 - none"};
    // With the flag set, the first line is taken as a heading and gives no target even though it
    // starts with a number. The other refusals are a line without a number, one with two digits,
    // number 000 and an index past the end.
    EXPECT_EQ(JumpTarget(report, 0, true), std::nullopt);
    EXPECT_EQ(JumpTarget(report, 0, false), 123);
    EXPECT_EQ(JumpTarget(report, 1, true), 42);
    EXPECT_EQ(JumpTarget(report, 2, true), std::nullopt);
    EXPECT_EQ(JumpTarget(report, 3, true), std::nullopt);
    EXPECT_EQ(JumpTarget(report, 4, true), std::nullopt);
    EXPECT_EQ(JumpTarget(report, 9, true), std::nullopt);
}

TEST_F(ChecksTest, OrphanScanTestsWeeksAfterTheStart) {
    const Report r = FindOrphanClasses(*record, names, kNation);
    EXPECT_TRUE(r.error.empty());
    // Class 27 is in no formation, so the unit is reported as orphaned even though its lifespan is
    // too short for any week to be tested.
    EXPECT_TRUE(Has(r.lines, "016 - Orphan (027 - Class 27)  - ORPHANED -"));
    // A lifespan under 7 days tests nothing.
    EXPECT_EQ(CountOf(r.lines, "016 - Orphan"), 1);
    EXPECT_EQ(CountOf(r.lines, "005 - Short"), 0);
    // Covered in January, uncovered after the formation ends in June.
    EXPECT_TRUE(Has(r.lines, "006 - Gappy (021 - Class 21)  - has no corresponding formation "
                             "at - 6/40"));
    // The formation covers only the first day of the start month; the first
    // week tested lies after it.
    EXPECT_TRUE(Has(r.lines, "018 - Edge (029 - Class 29)  - has no corresponding formation at "
                             "- 1/40"));
    EXPECT_EQ(CountOf(r.lines, "Foreign"), 0);

    // Month 13 cannot be turned into a date. The scan reports this through the error field instead
    // of guessing a month.
    record->units[6].firstMonth = 13;
    EXPECT_EQ(FindOrphanClasses(*record, names, kNation).error, kDateEncodeError);
}

TEST_F(ChecksTest, BadAmmoSkipsAPOnAircraftClasses) {
    const auto lines = FindBadAmmo(*record);
    EXPECT_TRUE(Has(lines, "Unit 2  Rifles weapon slot 1 - NoAP - bad HE ammo "));
    EXPECT_TRUE(Has(lines, "Unit 2  Rifles weapon slot 1 - NoAP - bad AP ammo "));
    EXPECT_TRUE(Has(lines, "Unit 10  Null slot weapon slot 3 - Ammo Issued to null weapon slot"));
    EXPECT_EQ(CountOf(lines, "Stuka"), 0);   // class 44
    EXPECT_EQ(CountOf(lines, "Fighter"), 0); // class 243
    // The rounds and the weapon are unchanged, so the line that now appears shows that the class
    // alone had kept it out.
    record->units[3].unitClass = 10;
    EXPECT_TRUE(Has(FindBadAmmo(*record), "Unit 3  Stuka weapon slot 1 - HeatAP - bad HEAT AP "
                                          "ammo (222 code)"));
}

TEST_F(ChecksTest, UnusedWeaponsListAndClear) {
    const auto listed = FindUnusedWeapons(*record);
    EXPECT_TRUE(Has(listed, "002 - Lonely - UNUSED "));
    EXPECT_TRUE(Has(listed, "006 - Classless - UNUSED ")); // class 0, though unit 1 holds it
    EXPECT_EQ(CountOf(listed, "Only999"), 0);
    // Weapon 183 is missing from this list although no unit holds it, yet the clear below deletes
    // it. Weapon 249 is spared by both.
    EXPECT_EQ(CountOf(listed, "Special"), 0); // 183
    EXPECT_EQ(CountOf(listed, "Last"), 0);    // 249
    EXPECT_TRUE(Has(listed, "009 - Blank gun : Slot 1 : Weapon ID 77"));

    // The clear wipes the weapon's numbers but must leave this byte as it was.
    record->weapons[2].extra = 9;
    // A slot with no name can still carry numbers. The clear has to empty it too, which the row
    // for weapon 100 checks.
    record->weapons[100].weaponClass = 3; // unnamed, unused, with numbers left
    record->weapons[100].pen[1] = 7;
    const auto cleared = ClearUnusedWeapons(*record);
    EXPECT_TRUE(Has(cleared, "002 - Lonely - UNUSED - DELETED "));
    EXPECT_TRUE(Has(cleared, "006 - Classless - UNUSED - DELETED "));
    EXPECT_TRUE(Has(cleared, "183 - Special - UNUSED - DELETED "));
    EXPECT_EQ(record->weapons[2].pen[1], 0);
    EXPECT_EQ(record->weapons[2].extra, 9);
    // Name and class must agree: both present for a weapon that was kept, both gone for one that
    // was cleared.
    const struct {
        int weapon;
        bool kept;
    } after[] = {{1, true},  {3, true},    {249, true}, {2, false},
                 {6, false}, {183, false}, {100, false}};
    for (const auto& c : after) {
        const OobWeapon& w = record->weapons[c.weapon];
        EXPECT_EQ(IsNamed(w.name), c.kept) << c.weapon;
        EXPECT_EQ(w.weaponClass != 0, c.kept) << c.weapon;
    }
    // Clearing does not touch the units, so unit 1 still holds number 6. Now that the weapon is
    // nameless, the search reports the slot as a bad reference.
    EXPECT_TRUE(Has(FindUnusedWeapons(*record), "001 - Panzer : Slot 2 : Weapon ID 6"));
    // An empty weapon 198 takes the bomb; a named one keeps its own record,
    // used or not, and is never cleared.
    EXPECT_EQ(NameText(record->weapons[198].name), "1000lb Bomb");
    EXPECT_EQ(record->weapons[198].kill[0], 96);
    EXPECT_EQ(record->weapons[198].weaponClass, 11);
    SetName(record->weapons[198].name, "Own bomb");
    record->units[1].weapon[3] = 198;
    ClearUnusedWeapons(*record);
    EXPECT_EQ(NameText(record->weapons[198].name), "Own bomb");
    record->units[1].weapon[3] = 0;
    ClearUnusedWeapons(*record);
    EXPECT_EQ(NameText(record->weapons[198].name), "Own bomb");
}

// A run over a record with nothing wrong says how much it looked at, so that
// it does not read like a run that looked at nothing.
TEST(BrokenLinkSearch, EndsWithWhatItCounted) {
    struct Case {
        int formations;
        const char* last;
    } const cases[] = {
        {0, "Run completed: 0 formations checked, 0 problems found"},
        {1, "Run completed: 1 formation checked, 0 problems found"},
        {3, "Run completed: 3 formations checked, 0 problems found"},
    };
    // Comparing the whole list with two lines proves that nothing came between the start and the
    // end. The rows also pin the wording: "1 formation" but "0 formations".
    for (const Case& c : cases) {
        auto record = std::make_unique<OobRecord>();
        SetName(record->units[1].name, "Rifles");
        for (int f = 1; f <= c.formations; ++f) {
            SetName(record->formations[f].name, ("Coy " + std::to_string(f)).c_str());
            record->formations[f].country = kNation;
            record->formations[f].subunit[0] = 1;
        }
        const auto lines = RunBrokenLinkSearch(*record, kNation, "now");
        EXPECT_EQ(lines, (std::vector<std::string>{"Started at now", c.last})) << c.formations;
    }
    // One broken slot counts one problem.
    auto record = std::make_unique<OobRecord>();
    SetName(record->formations[1].name, "Coy");
    record->formations[1].country = kNation;
    // Slot 1 stays 0 and adds no problem, so the single one counted comes from the missing unit 50
    // in slot 2.
    record->formations[1].subunit[1] = 50;
    EXPECT_EQ(RunBrokenLinkSearch(*record, kNation, "now").back(),
              "Run completed: 1 formation checked, 1 problem found");
}

TEST_F(ChecksTest, BrokenLinksAndMixedFormations) {
    const auto lines = RunBrokenLinkSearch(*record, kNation, "now");
    EXPECT_EQ(lines.front(), "Started at now");
    // The closing line counts the named formations looked at and the lines
    // found between the first and the last.
    int named = 0;
    // Formation 16 counts although it belongs to nation 7. Formation 30 does not, because it has
    // no name.
    for (int f = 1; f <= kLastFormation; ++f)
        named += IsNamed(record->formations[f].name) ? 1 : 0;
    EXPECT_EQ(lines.back(), "Run completed: " + std::to_string(named) + " formations checked, " +
                                std::to_string(lines.size() - 2) + " problems found");
    const std::string mixed = "Formation contains mixed air and ground units";
    const int illegal = IndexOf(lines, "Formation 3 - Air Mix - Slot 2 points to sub formation "
                                       "4Air Sect which itself contains formations - ILLEGAL!");
    ASSERT_GE(illegal, 0);
    // The order matters: the mixed-units line comes straight after the slot lines of the same
    // formation.
    EXPECT_EQ(lines[illegal + 1], "Formation 3 - Air Mix - " + std::string(mixed) +
                                      ", but is NOT type 5 purchase screen");
    EXPECT_EQ(CountOf(lines, "Air Mix 5 - " + mixed), 0); // BuyPage 5
    EXPECT_EQ(CountOf(lines, "Air Mix 5 - Slot 2 points to sub formation"), 1);
    EXPECT_EQ(CountOf(lines, "Formation 7 - "), 1);
    EXPECT_TRUE(Has(lines, "Formation 7 - Slot1 Form - Formation in slot 1 or unit>1002"));
    EXPECT_TRUE(Has(lines, "Formation 8 - Broken - Slot 2 Points to a non-existing unit 50"));
    const int missing =
        IndexOf(lines, "Formation 1 - Pz Coy - Slot 3 Points to a non-existing formation 30");
    ASSERT_GE(missing, 0);
    EXPECT_EQ(lines[missing + 1], "Formation 1 - Pz Coy - Slot 3 Points to a sub formation not of "
                                  "the parent nationality 30  (is nation 7)");
    EXPECT_TRUE(Has(lines, "Formation 16 - Foreign Coy - Formation is not of this nationality ( "
                           "is 7 )"));
}

TEST_F(ChecksTest, FormationDateCheckClampsToTheWarYearsAndStopsAtTheFirstGap) {
    const Report r = RunFormationDateCheck(*record, names, kNation);
    ASSERT_TRUE(r.error.empty());
    // Each key ends in a blank so that a formation number matches as a whole. All lines with the
    // key are collected, so an extra one fails the test as surely as a missing one.
    struct Case {
        const char* formation;
        std::vector<std::string> expected;
    } cases[] = {
        // From year 25: examined from 1930 with its own from-month.
        {"Formation 9 ", {"Formation 9  Old Form - Slot 1 Class 20 not available at date 3\\1930"}},
        // To year 60: examined up to 1949 with its own to-month; covered.
        {"Formation 10 ", {}},
        {"Formation 11 ",
         {"Formation 11  Two Gaps - Slot 1 Class 24 not available at date 1\\1941",
          "Formation 11  Two Gaps - Slot 2 Class 25 not available at date 1\\1941"}},
        {"Formation 12 ",
         {"Formation 12  X3 Sect - Slot 1 Class 26 not available at date 1\\1941",
          "WARNING  Formation 12 - Units ignored due to X3 radiocode"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const std::string& line : r.lines)
            if (line.find(c.formation) != std::string::npos) found.push_back(line);
        EXPECT_EQ(found, c.expected) << c.formation;
    }
    EXPECT_TRUE(Has(r.lines, "14 - Parent -  Sub Formation Slot 2 => 15 Late Sub Starts AFTER "
                             "Formation END Date - ERROR!"));
    EXPECT_TRUE(Has(r.lines, "Checking 14 == Parent Sub Formation Slot 2 => 15 Late Sub is a "
                             "COMPANY inside a COMPANY type formation!"));
    // Checks the section listing companies inside companies. It starts two lines below the heading
    // and leaves out the last four lines of the report. rfind at position 0 is a starts-with test.
    const int third = IndexOf(r.lines, "companies containing companies");
    for (std::size_t i = third + 2; i < r.lines.size() - 4; ++i)
        EXPECT_EQ(r.lines[i].rfind("Checking", 0), 0u) << r.lines[i];

    // Month 0 fails just like month 13 does in the orphan scan: an error for the whole run.
    record->formations[9].firstMonth = 0;
    EXPECT_EQ(RunFormationDateCheck(*record, names, kNation).error, kDateEncodeError);
}

TEST_F(ChecksTest, X3DatesAndPlatoonsInPlatoons) {
    const auto x3 = RunX3DatesCheck(*record);
    // Formations 2 and 12 hold X3 units too, but those units last at least as long as their
    // formations. Formation 13 alone adds its two lines to the opening one.
    ASSERT_EQ(x3.size(), 3u);
    EXPECT_EQ(x3[1], "Formation 13 X3 Coy Slot 1 X3 Late");
    EXPECT_EQ(x3[2], " ==>  -- Unit start year (40) > formation start year (39)  -- Unit end "
                     "year (44) < Formation end year (45) ");

    const auto plt = RunPlatoonsInPlatoons(*record);
    EXPECT_TRUE(Has(plt, "Checking 2 == Inf Plt is a platoon"));
    // Slot value 1000 counts as a platoon reference. The 1005 below is in formation 4, which has
    // type 0, so the check is not limited to type 1.
    EXPECT_TRUE(Has(plt, "  ERROR -  Slot 3 contains a platoon (1000)"));
    EXPECT_TRUE(Has(plt, "  ERROR -  Slot 2 contains a platoon (1005)"));
}

// The date check and the platoons check show each named formation on the
// status bar as they reach it, and the last one stays after the run.
TEST_F(ChecksTest, LongChecksLeaveTheLastFormationOnTheStatusBar) {
    int last = 0;
    for (int f = 1; f <= kLastFormation; ++f)
        if (IsNamed(record->formations[f].name)) last = f;
    // The last named formation must come after number 2, or the final status could not be told
    // apart from the earlier one looked for below.
    ASSERT_GT(last, 2);
    const std::string lastStatus =
        "Checking " + std::to_string(last) + " == " + TrimmedName(record->formations[last].name);
    // The two checks take different arguments. Wrapping them gives one signature, so the same loop
    // can test both.
    const std::function<void(const CheckProgress&)> runs[] = {
        [&](const CheckProgress& p) { RunFormationDateCheck(*record, names, kNation, p); },
        [&](const CheckProgress& p) { RunPlatoonsInPlatoons(*record, p); },
    };
    for (const auto& run : runs) {
        std::vector<std::string> shown;
        run([&](const std::string& status, int, int) { shown.push_back(status); });
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), lastStatus);
        EXPECT_GE(CountOf(shown, "Checking 2 == Inf Plt"), 1);
    }
}

TEST(ScratchpadTest, SavesAtomicallyAndReadsBack) {
    zrtest::TempDir dir;
    const auto file = dir.path() / "notes.txt";
    std::string error;
    ASSERT_TRUE(SaveTextLines(file, {"one", "", "three"}, error));
    // The old content must be replaced, not added to. The empty middle line has to survive the
    // round trip, and the failed load below must leave these three lines alone.
    std::vector<std::string> lines{"kept"};
    ASSERT_TRUE(LoadTextLines(file, lines, error));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "three"}));
    EXPECT_FALSE(LoadTextLines(dir.path() / "missing.txt", lines, error));
    EXPECT_EQ(lines.size(), 3u);
    // Saving does not create the missing folder. It fails and leaves a text in error.
    EXPECT_FALSE(SaveTextLines(dir.path() / "no folder" / "x.txt", {"a"}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace

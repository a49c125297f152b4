// The pages: what a typed text commits as, the formation slot rules and the
// cues of the unit page, driven through the editor as the window drives it.
#include "oobeditor/tests/testinstall.h"

#include <gtest/gtest.h>

using namespace rosterix;
using namespace rosterixtest;

namespace {

// Exercises the editor by filling page edits with text, committing, and comparing the record
// behind the page. Each test gets its own installation with one order of battle, opened before the
// test body runs. From there the tests pick a slot, type into the page's edits, then read the
// record, the computed labels, or the messages the recording UI collected. A commit either stores
// the whole page or leaves the record as it was, so refusals are checked by comparing bytes.
class PagesTest : public ::testing::Test {
  protected:
    // The file has to be changed and written before the editor is built, since the editor is
    // expected to list it straight away. The assertions at the end are fatal, so a failed open
    // skips the test body instead of letting it use a record that was not loaded.
    void SetUp() override {
        zr::OobFile file = Decode(SeededOobBytes(11, 7));
        // Formations for the slot rules: 12 a platoon of three units with
        // crew 3, 13 a company, 14 a section, 15 a platoon.
        for (int u : {21, 22, 23})
            file.units[u].crew = 3;
        // With unit 5 at crew 4 and the platoon's three units at 3, a company of both totals 4 + 9
        // = 13, which FormationCommitAndTotals expects.
        file.units[5].crew = 4;
        // Clearing the formation first empties the slots after the third, so generated leftovers
        // cannot add units to the platoon's count.
        file.formations[12] = {};
        SetName(file.formations[12].name, "1st Platoon");
        file.formations[12].formType = 1;
        file.formations[12].subunit[0] = 21;
        file.formations[12].subunit[1] = 22;
        file.formations[12].subunit[2] = 23;
        // These four get a name and a type only; their other fields stay as generated. Type 5 on
        // formation 3 is deliberate: selecting it must trigger the reset to Company.
        for (auto [n, type, name] : {std::tuple{13, 2, "A Company"},
                                     {14, 0, "MG Section"},
                                     {15, 1, "2nd Platoon"},
                                     {3, 5, "Odd HQ"}}) {
            SetName(file.formations[n].name, name);
            file.formations[n].formType = uint8_t(type);
        }
        install.WriteOob(7, zr::EncodeOobFile(file));
        editor = std::make_unique<RosterixEditor>(install.dir.path(), ui);
        ASSERT_EQ(editor->fileList.size(), 1u);
        ASSERT_TRUE(editor->OpenListEntry(0));
    }
    // Returns a reference into the editor's live record, so a test can plant values through it.
    // Comparing before and after needs a copy, not a reference.
    OobRecord& Record() { return editor->store.Record(); }

    // Members are destroyed in reverse order, so the editor goes first, while the folder and the
    // UI it was built with still exist.
    TestInstall install;
    RecordingUi ui;
    std::unique_ptr<RosterixEditor> editor;
};

// One typed text and the value it must leave in the record. The lambdas capture nothing, so they
// convert to the plain function pointer that picks the field to read.
struct UnitCase {
    const char* edit;
    const char* typed;
    int (*stored)(const OobUnit&);
    int expected;
};

} // namespace

TEST_F(PagesTest, UnitCommitCleansAndClampsEveryField) {
    // Stray characters are dropped before the number is clamped: "1a2" becomes 12 and "300" in a
    // byte field 255. A leading minus does count, so "-4" ends at the lower limit 0 and not at 4.
    // Empty text gives 0.
    const UnitCase cases[] = {
        {"UnitCrewEdit", "1a2", [](const OobUnit& u) { return int(u.crew); }, 12},
        {"UnitCrewEdit", "", [](const OobUnit& u) { return int(u.crew); }, 0},
        {"UnitVisionEdit", "300", [](const OobUnit& u) { return int(u.vision); }, 255},
        {"UnitSpeedEdit", "-4", [](const OobUnit& u) { return int(u.speed); }, 0},
        {"UnitMonthAvailEdit", "0", [](const OobUnit& u) { return int(u.firstMonth); }, 1},
        {"UnitMonthUnAvailEdit", "13", [](const OobUnit& u) { return int(u.lastMonth); }, 12},
        {"UnitYrAvailEdit", "130", [](const OobUnit& u) { return int(u.firstYear); }, 120},
        {"UnitCostEdit", "1500", [](const OobUnit& u) { return int(u.cost); }, 999},
        {"UnitIconEdit", "99999", [](const OobUnit& u) { return int(u.icon); }, 65535},
        {"UnitSteelTopEdit", " 7 ", [](const OobUnit& u) { return int(u.armour[6]); }, 7},
        {"UnitWpn4Edit", "400", [](const OobUnit& u) { return int(u.weapon[3]); }, 249},
    };
    editor->SelectSlot(40);
    for (const UnitCase& c : cases) {
        editor->Restore();
        // The class affects the commit: 228 zeroes fields and 60 refuses weapons. A fixed class 1
        // keeps the generated class from disturbing the field under test.
        editor->unitPage.Edit("UnitClassEdit") = "1";
        editor->unitPage.Edit(c.edit) = c.typed;
        editor->Commit();
        EXPECT_EQ(c.stored(Record().units[40]), c.expected) << c.edit << " '" << c.typed << "'";
    }
}

TEST_F(PagesTest, AFieldThatDoesNotConvertStillCommitsTheWholePage) {
    editor->SelectSlot(41);
    editor->unitPage.name = "  New Name ";
    editor->unitPage.Edit("UnitClassEdit") = "1";
    // A minus inside the digits is dropped, giving 12, unlike a leading one. The two edits typed
    // after it show that the commit carries on past this field.
    editor->unitPage.Edit("UnitCrewEdit") = "1-2";
    editor->unitPage.Edit("UnitWpn4Edit") = "3";
    editor->unitPage.Edit("UnitDesertIconEdit") = "77";
    editor->Commit();
    EXPECT_EQ(NameText(Record().units[41].name), "New Name");
    EXPECT_EQ(Record().units[41].crew, 12);
    EXPECT_EQ(Record().units[41].weapon[3], 3);
    EXPECT_EQ(Record().units[41].desertIcon, 77);
}

TEST_F(PagesTest, Class228LosesSpeedSwimAndVision) {
    editor->SelectSlot(42);
    // The class wins over the typed values: 30, 5 and 20 are all discarded and stored as 0.
    editor->unitPage.Edit("UnitClassEdit") = "228";
    editor->unitPage.Edit("UnitSpeedEdit") = "30";
    editor->unitPage.Edit("UnitSwimEdit") = "5";
    editor->unitPage.Edit("UnitVisionEdit") = "20";
    editor->Commit();
    EXPECT_EQ(Record().units[42].speed, 0);
    EXPECT_EQ(Record().units[42].swimSpeed, 0);
    EXPECT_EQ(Record().units[42].vision, 0);
}

TEST_F(PagesTest, EraseThenCommitLeavesAFreeSlotButEwAndCarriedBytes) {
    // Both values are planted before the slot is selected and must survive the erase and the
    // commit, while the fields checked before them fall back to their defaults.
    Record().units[43].electronicWarfare = 9;
    Record().units[43].extra26080 = 8;
    editor->SelectSlot(43);
    editor->Erase();
    editor->Commit();
    const OobUnit& u = Record().units[43];
    EXPECT_EQ(u.name[0], 0);
    EXPECT_EQ(u.nation, 0);
    // An erased date does not become 0: the years and the first month go to 1, the last month to
    // 12.
    EXPECT_EQ(u.firstYear, 1);
    EXPECT_EQ(u.lastYear, 1);
    EXPECT_EQ(u.firstMonth, 1);
    EXPECT_EQ(u.lastMonth, 12);
    EXPECT_EQ(u.crew, 0);
    EXPECT_EQ(u.winterIcon, 0);
    EXPECT_EQ(u.slope[0], 0);
    EXPECT_EQ(u.electronicWarfare, 9);
    EXPECT_EQ(u.extra26080, 8);
}

TEST_F(PagesTest, WeaponAndInfoCommits) {
    editor->ViewerChange(kPageWeapons);
    editor->SelectSlot(7);
    editor->weaponPage.Edit("WeaponAPPenEdit") = "300";
    editor->weaponPage.name = "   MG 42";
    editor->Commit();
    EXPECT_EQ(Record().weapons[7].pen[1], 255);
    EXPECT_EQ(NameText(Record().weapons[7].name), "MG 42");
    editor->weaponPage.Edit("WeaponAPPenEdit") = "222";
    editor->Commit();
    EXPECT_EQ(Record().weapons[7].pen[1], 222);

    editor->ViewerChange(kPageInfo);
    // The text is 23 characters and 57 spaces, 80 in total, so "cut" starts just past the limit
    // and is lost. The trailing spaces must be kept.
    const std::string info = "Starter order of battle" + std::string(57, ' ');
    editor->infoEdit = info + "cut";
    editor->Commit();
    EXPECT_EQ(InfoText(Record()), info);
}

TEST_F(PagesTest, FormationCommitAndTotals) {
    editor->ViewerChange(kPageFormations);
    editor->SelectSlot(3); // stored as type 5
    EXPECT_EQ(Record().formations[3].formType, 2);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().find("This formation code reset to Company"), std::string::npos);
    std::string error;
    // Saved without a commit, so the corrected type in the file proves that selecting the slot
    // changed the record itself and not just the page.
    ASSERT_TRUE(editor->store.SaveOobFile(7, install.OobDir(), error));
    EXPECT_EQ(Decode(install.ReadOob(7)).formations[3].formType, 2);

    editor->SelectSlot(20);
    FormationPage& page = editor->formationPage;
    page.Edit("FormTypeEdit") = "2";
    // A slot below 1000 names a unit, while 1000 + n names formation n, so 1012 is the platoon in
    // formation 12.
    page.Slot(1) = "5";
    page.Slot(2) = "1012";
    for (int j = 3; j <= 10; ++j)
        page.Slot(j) = "0";
    page.Edit("FormExpModEdit") = "40";
    page.Edit("FormMoraleModEdit") = "-30";
    // The totals are taken before the commit, so they count the slots as typed: unit 5 plus the
    // platoon's three units makes 4.
    EXPECT_EQ(TotalCount(page, Record()), 4);
    EXPECT_EQ(TotalCrew(page, Record()), 13);
    editor->Commit();
    const OobFormation& f = Record().formations[20];
    EXPECT_EQ(int8_t(f.expMod), 25);
    EXPECT_EQ(int8_t(f.morMod), -25);
    // Page slots count from 1 and subunit from 0, so slot 2 lands in subunit[1], with its 1000
    // offset kept.
    EXPECT_EQ(f.subunit[1], 1012);

    editor->Erase();
    // Emptying the type edit is a change of it: it reads "0", a platoon's rules.
    EXPECT_EQ(editor->formationPage.Edit("FormTypeEdit"), "0");
    EXPECT_FALSE(editor->formationRules.subFormationsAllowed);
    editor->Commit();
    EXPECT_EQ(Record().formations[20].firstMonth, 1);
    EXPECT_EQ(Record().formations[20].lastMonth, 1);
    EXPECT_EQ(Record().formations[20].formType, 0);
}

TEST_F(PagesTest, FormationSlotRules) {
    struct Case {
        const char* type;
        const char* slot2;
        bool accepted;
        const char* description; // the type label of slot 2
        const char* line;        // the refusal's line
    } cases[] = {
        {"2", "1015", true, "Platoon", ""},
        {"2", "1013", false, "ERROR - Co in a Co!", "The Formation In slot 2 cannot be a COMPANY"},
        {"3", "1015", false, "ERROR - Not a section!", "The formation in slot 2 is not a SECTION"},
        {"3", "1014", true, "Section", ""},
        {"1", "1014", false, "ERROR - form in plt!", "The item in slot 2 is not a UNIT"},
        {"0", "22", true, "unit", ""},
    };
    editor->ViewerChange(kPageFormations);
    for (const Case& c : cases) {
        editor->SelectSlot(30);
        // Copied anew each round, because an accepted case changes the slot that the next refusal
        // is compared with.
        const OobFormation before = Record().formations[30];
        ui.messages.clear();
        FormationPage& page = editor->formationPage;
        page.Edit("FormTypeEdit") = c.type;
        // Slot 1 holds a valid unit and slots 3 to 10 are emptied, so slot 2 alone can cause a
        // refusal.
        page.Slot(1) = "21";
        page.Slot(2) = c.slot2;
        for (int j = 3; j <= 10; ++j)
            page.Slot(j) = "0";
        editor->formationRules = UpdateFormationTypeRules(FormTypeEditExit(page), 30);
        EXPECT_EQ(editor->FormationSlotLabel(2).type, c.description) << c.type << "/" << c.slot2;
        editor->Commit();
        if (c.accepted) {
            EXPECT_TRUE(ui.messages.empty()) << c.type << "/" << c.slot2;
            EXPECT_EQ(Record().formations[30].subunit[1], std::stoi(c.slot2));
        } else {
            // Fatal, because the next lines index both messages: the reason first, then the
            // warning that nothing was saved.
            ASSERT_EQ(ui.messages.size(), 2u) << c.type << "/" << c.slot2;
            EXPECT_NE(ui.messages[0].find(c.line), std::string::npos) << ui.messages[0];
            EXPECT_EQ(ui.messages[1], "Warning: Formation data was NOT saved!");
            EXPECT_EQ(std::memcmp(&Record().formations[30], &before, sizeof before), 0);
            EXPECT_EQ(editor->formationPage.Slot(2), c.slot2); // the edits stay
        }
    }
}

TEST_F(PagesTest, SlotOneHoldsAUnitOnly) {
    editor->ViewerChange(kPageFormations);
    editor->SelectSlot(31);
    FormationPage& page = editor->formationPage;
    // Assigned directly, which skips the clamp to 999 that typing gets. That clamp keeps formation
    // numbers, 1000 and up, out of this slot, so the commit check is what catches it here.
    page.Slot(1) = "1012";
    EXPECT_EQ(editor->FormationSlotLabel(1).date, "ERROR - form in slot 1!");
    editor->Commit();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0], "Error: The item in slot 1 must be a UNIT and not a FORMATION");
    // The refusal with the error icon, the warning after it with the
    // information icon.
    EXPECT_EQ(ui.errors, std::vector<std::string>{ui.messages[0]});
    // Typing into slot 1 clamps on every key release.
    EXPECT_EQ(ClampNumberText(0, 999, "1005"), "999");
}

TEST_F(PagesTest, WeaponsOnAGliderAreRefusedWithABoxForEach) {
    editor->SelectSlot(50);
    const OobUnit before = Record().units[50];
    editor->unitPage.Edit("UnitClassEdit") = "60";
    for (const char* e : {"UnitWpn1Edit", "UnitWpn2Edit", "UnitWpn3Edit", "UnitWpn4Edit"})
        editor->unitPage.Edit(e) = "0";
    // Two of the four weapons are set, so two boxes are expected. Unlike a refused formation, no
    // general warning follows them.
    editor->unitPage.Edit("UnitWpn1Edit") = "5";
    editor->unitPage.Edit("UnitWpn3Edit") = "5";
    editor->Commit();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.errors, ui.messages); // error boxes
    EXPECT_EQ(std::memcmp(&Record().units[50], &before, sizeof before), 0);

    ui.messages.clear();
    editor->unitPage.Edit("UnitClassEdit") = "60";
    for (const char* e : {"UnitWpn1Edit", "UnitWpn2Edit", "UnitWpn3Edit", "UnitWpn4Edit"})
        editor->unitPage.Edit(e) = "0";
    editor->Commit();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Record().units[50].unitClass, 60);
}

TEST_F(PagesTest, UnitFieldCues) {
    struct Case {
        const char* edit;
        const char* value;
        std::string (*caption)(const UnitLabels&);
        const char* expected;
    } cases[] = {
        {"UnitVisionEdit", "40", [](const UnitLabels& l) { return l.visionCaption; }, "TI/GSR"},
        {"UnitVisionEdit", "39", [](const UnitLabels& l) { return l.visionCaption; }, "Vision"},
        {"UnitFCEdit", "105", [](const UnitLabels& l) { return l.fireControlCaption; },
         "AA Radar 6"},
        {"UnitFCEdit", "100", [](const UnitLabels& l) { return l.fireControlCaption; },
         "AA Radar 1"},
        {"UnitFCEdit", "99", [](const UnitLabels& l) { return l.fireControlCaption; },
         "Fire control"},
    };
    // Nothing is committed in this test: the labels must follow the text in the edits.
    editor->SelectSlot(60);
    for (const Case& c : cases) {
        editor->unitPage.Edit(c.edit) = c.value;
        EXPECT_EQ(c.caption(editor->UnitPageLabels()), c.expected) << c.edit << "=" << c.value;
    }
    // The colour warns about a rate of fire that is too low for an armed unit: 0 is red, 1 and -1
    // are fuchsia, 2 is normal. With weapon 1 at "0" or empty, a rate of 0 is normal too.
    struct RofCase {
        const char* weapon1;
        const char* rof;
        Look look;
    } rofCases[] = {{"3", "1", Look::Fuchsia}, {"3", "0", Look::Red},
                    {"0", "0", Look::Normal},  {"", "0", Look::Normal},
                    {"3", "2", Look::Normal},  {"3", "-1", Look::Fuchsia}};
    for (const RofCase& c : rofCases) {
        // The other weapons are emptied so that weapon 1 alone decides whether the unit counts as
        // armed.
        for (const char* e : {"UnitWpn2Edit", "UnitWpn3Edit", "UnitWpn4Edit"})
            editor->unitPage.Edit(e) = "0";
        editor->unitPage.Edit("UnitWpn1Edit") = c.weapon1;
        editor->unitPage.Edit("UnitROFEdit") = c.rof;
        EXPECT_EQ(editor->UnitPageLabels().rateOfFireLook, c.look) << c.weapon1 << "/" << c.rof;
    }
}
